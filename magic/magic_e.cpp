// magic_e: random splits. Draws rand() & 1 for every vertex, again and again,
// until the edges inside one side weigh at most half the total (64-bit).
// Seeded from the time of day. Gives up after 1000000 attempts or 10 seconds,
// as some graphs have no good split at all (a positive loop, for one).
// Cost: O(n + m) per attempt; two fixed tables of 100179 entries.
#include <cstdio>
#include <cstdlib>
#include <ctime>

const int max_size = 100179;
const int attempt_limit = 1000000;
const clock_t time_limit = 10 * CLOCKS_PER_SEC;

struct edge {
    int u, v, weight;
};

long long total_weight;
int side[max_size];
int m, n;
edge edges[max_size];

static int open_failed(const char* file) {
    fprintf(stderr, "magic_e: cannot open %s\n", file);
    return 2;
}

static int out_of_limits(const char* what) {
    fprintf(stderr, "magic_e: %s\n", what);
    return 1;
}

int main() {
    srand(static_cast<unsigned>(time(nullptr) + 32411));
    if (!freopen("magic.in", "r", stdin)) return open_failed("magic.in");
    if (!freopen("magic.out", "w", stdout)) return open_failed("magic.out");
    scanf("%d%d", &n, &m);
    if (n < 0) return out_of_limits("negative number of vertices");
    if (n > max_size) return out_of_limits("more than 100179 vertices");
    if (m > max_size) return out_of_limits("more than 100179 edges");
    for (int i = 0; i < m; i++) {
        edge& e = edges[i];  // zero until read: an early end of input gives vertex 0
        scanf("%d%d%d", &e.u, &e.v, &e.weight);
        if (e.u < 1 || e.u > n || e.v < 1 || e.v > n) {
            fprintf(stderr, "magic_e: vertex %d outside 1 to %d\n",
                    e.u < 1 || e.u > n ? e.u : e.v, n);
            return 1;
        }
        e.u--;
        e.v--;
        total_weight += e.weight;
    }
    for (int attempt = 1;; attempt++) {
        for (int i = 0; i < n; i++) side[i] = rand() & 1;
        long long same_side_weight = 0;
        for (int i = 0; i < m; i++)
            if (side[edges[i].u] == side[edges[i].v]) same_side_weight += edges[i].weight;
        if (2 * same_side_weight <= total_weight) break;
        if (attempt >= attempt_limit || clock() > time_limit)
            return out_of_limits("no good split within 1000000 attempts or 10 seconds");
    }
    for (int i = 0; i < n; i++) printf("%d ", side[i]);
    putchar('\n');
    return 0;
}
