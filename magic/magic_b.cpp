// magic_b: reference greedy. Vertices are placed in increasing number; each
// joins the side on which its already placed neighbours weigh less (64-bit
// sums, a tie or no placed neighbour gives side 0). Deterministic.
// Cost: O(n + m) time, 2m pairs of memory.
#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

static int open_failed(const char* file) {
    fprintf(stderr, "magic_b: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("magic.in", "r", stdin)) return open_failed("magic.in");
    if (!freopen("magic.out", "w", stdout)) return open_failed("magic.out");
    int n = 0, m = 0;
    cin >> n >> m;
    if (n < 0) {
        fprintf(stderr, "magic_b: negative number of vertices\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "magic_b: more than 100000000 vertices\n");
        return 1;
    }
    vector<vector<pair<int, int>>> adjacency(n);
    vector<int> side(n, 0);
    for (int i = 0; i < m; i++) {
        int a = 0, b = 0, w = 0;  // an early end of input leaves vertex 0, caught below
        scanf("%d%d%d", &a, &b, &w);
        if (a < 1 || a > n || b < 1 || b > n) {
            fprintf(stderr, "magic_b: vertex %d outside 1 to %d\n", a < 1 || a > n ? a : b, n);
            return 1;
        }
        int u = a - 1, v = b - 1;
        adjacency[u].push_back({v, w});
        adjacency[v].push_back({u, w});
    }
    for (int v = 0; v < n; v++) {
        long long s0 = 0, s1 = 0;
        for (const auto& [t, w] : adjacency[v]) {
            if (t >= v) continue;  // not placed yet, or the vertex itself
            if (side[t] == 0)
                s0 += w;
            else
                s1 += w;
        }
        side[v] = s0 > s1 ? 1 : 0;
    }
    if (n > 0)
        for (int i = 0; i < n; i++) printf("%d ", side[i]);
    return 0;
}
