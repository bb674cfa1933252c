// magic_c: the greedy of magic_b on a fixed table of 200007 neighbour lists
// with 64-bit weights; writes each side as soon as it is decided. Must write
// the same bytes as magic_b. Cost: O(n + m) time; the table always exists.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

struct setup {
    setup() {
        if (!freopen("magic.in", "r", stdin)) open_failed("magic.in");
        if (!freopen("magic.out", "w", stdout)) open_failed("magic.out");
        srand(580);
    }
    ~setup() {}
    static void open_failed(const char* file) {
        fprintf(stderr, "magic_c: cannot open %s\n", file);
        exit(2);
    }
} setup_files;

const int max_vertices = 200007;
vector<pair<int, long long>> adjacency[max_vertices];
vector<int> side;

int main() {
    int n = 0, m = 0;
    cin >> n >> m;
    if (n < 0) {
        fprintf(stderr, "magic_c: negative number of vertices\n");
        return 1;
    }
    if (n > max_vertices) {
        fprintf(stderr, "magic_c: more than %d vertices\n", max_vertices);
        return 1;
    }
    side.resize(n, 0);
    for (int i = 0; i < m; i++) {
        int a = 0, b = 0, w = 0;
        cin >> a >> b >> w;
        if (a < 1 || a > n || b < 1 || b > n) {
            fprintf(stderr, "magic_c: vertex %d outside 1 to %d\n", a < 1 || a > n ? a : b, n);
            return 1;
        }
        int u = a - 1, v = b - 1;
        adjacency[u].push_back({v, w});
        adjacency[v].push_back({u, w});
    }
    if (n <= 0) return 0;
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
        cout << side[v] << ' ';
    }
    return 0;
}
