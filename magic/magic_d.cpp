// magic_d: reads the graph and writes rand() % 2 for every vertex, without
// looking at the edges. Seeded with 580, so the sides follow the generator.
// Cost: O(n + m) time, constant memory.
#include <cstdio>
#include <cstdlib>
#include <iostream>

using namespace std;

struct setup {
    setup() {
        if (!freopen("magic.in", "r", stdin)) open_failed("magic.in");
        if (!freopen("magic.out", "w", stdout)) open_failed("magic.out");
        srand(580);
    }
    ~setup() {}
    static void open_failed(const char* file) {
        fprintf(stderr, "magic_d: cannot open %s\n", file);
        exit(2);
    }
} setup_files;

int main() {
    int n = 0, m = 0;
    cin >> n >> m;
    if (n < 0) {
        fprintf(stderr, "magic_d: negative number of vertices\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "magic_d: more than 100000000 vertices\n");
        return 1;
    }
    for (int i = 0; i < m; i++) {
        int a = 0, b = 0, w = 0;
        cin >> a >> b >> w;
        // Unused, but a bad vertex means a bad test; an early end of input
        // reads as vertex 0 and stops the loop here.
        if (a < 1 || a > n || b < 1 || b > n) {
            fprintf(stderr, "magic_d: vertex %d outside 1 to %d\n", a < 1 || a > n ? a : b, n);
            return 1;
        }
    }
    if (n > 0)
        for (int i = 0; i < n; i++) cout << rand() % 2 << ' ';
    return 0;
}
