// magic_a: heaviest edges first. Edges sorted as (w, u, v) triples and walked
// from the last; an edge with one placed end puts the other on the opposite
// side, an edge with two free ends draws rand() % 2 for its first end.
// Vertices on no edge keep side 0. Cost: O(m log m) time, O(n + m) memory.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <tuple>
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
        fprintf(stderr, "magic_a: cannot open %s\n", file);
        exit(2);
    }
} setup_files;

vector<int> side;
vector<int> assigned;

int main() {
    int n = 0, m = 0;
    cin >> n >> m;
    if (n < 0) {
        fprintf(stderr, "magic_a: negative number of vertices\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "magic_a: more than 100000000 vertices\n");
        return 1;
    }
    side.resize(n, 0);
    assigned.resize(n, 0);
    vector<tuple<int, int, int>> edge_list;
    for (int i = 0; i < m; i++) {
        int a = 0, b = 0, w = 0;
        cin >> a >> b >> w;
        if (a < 1 || a > n || b < 1 || b > n) {
            fprintf(stderr, "magic_a: vertex %d outside 1 to %d\n", a < 1 || a > n ? a : b, n);
            return 1;
        }
        edge_list.emplace_back(w, a - 1, b - 1);
    }
    sort(edge_list.begin(), edge_list.end());
    for (auto it = edge_list.rbegin(); it != edge_list.rend(); ++it) {
        int u = get<1>(*it), v = get<2>(*it);
        if (!assigned[u] && !assigned[v]) {
            assigned[v] = 1;
            assigned[u] = 1;
            side[u] = rand() % 2;
            // For an edge from a vertex to itself this overwrites the draw.
            side[v] = side[u] == 0 ? 1 : 0;
        } else if (!assigned[u]) {
            assigned[u] = 1;
            side[u] = side[v] == 0 ? 1 : 0;
        } else if (!assigned[v]) {
            assigned[v] = 1;
            side[v] = side[u] == 0 ? 1 : 0;
        }
    }
    for (int i = 0; i < n; i++) cout << side[i] << ' ';
    return 0;
}
