// magic_e: random splits. Draws rand() & 1 for every vertex, again and again,
// until the edges inside one side weigh at most half the total (64-bit).
// Seeded from the time of day. A side is bit 16 of the generator's state, which
// follows the state's low 17 bits alone (period 2^17); an attempt takes n draws,
// so the attempts repeat after P = 2^17 / gcd(n, 2^17). For 1 <= n <= 100179,
// P >= 2 and attempt j + P/2 starts n * P/2 draws after attempt j, an odd
// multiple of 2^16; 2^16 steps add 2^16 to the state modulo 2^17 (multiplier
// 4k + 1, odd increment), so that attempt draws the complement of attempt j,
// which keeps the same edges inside one side. Gives up after P/2 bad attempts
// (n = 0: after 1), as none of the later ones could pass (a positive loop
// makes every split bad); never earlier.
// Cost: O(n + m) per attempt; two fixed tables of 100179 entries.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>

const int max_size = 100179;
const int draw_period = 1 << 17;  // period of the generator's low 17 bits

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
    const int attempt_period = draw_period / std::gcd(n, draw_period);  // n = 0: 1
    // Attempt j + P/2 draws the complement of attempt j: no later attempt can pass.
    const int attempt_limit = attempt_period > 1 ? attempt_period / 2 : 1;
    for (int attempt = 1;; attempt++) {
        for (int i = 0; i < n; i++) side[i] = rand() & 1;
        long long same_side_weight = 0;
        for (int i = 0; i < m; i++)
            if (side[edges[i].u] == side[edges[i].v]) same_side_weight += edges[i].weight;
        if (2 * same_side_weight <= total_weight) break;
        if (attempt >= attempt_limit) {
            fprintf(stderr, "magic_e: no good split in %d attempt%s\n", attempt_limit,
                    attempt_limit == 1 ? "" : "s");
            return 1;
        }
    }
    for (int i = 0; i < n; i++) printf("%d ", side[i]);
    putchar('\n');
    return 0;
}
