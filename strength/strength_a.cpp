// strength_a: K * F(2n + 1) in 32-bit wrap-around, no modulus, by a table of
// n + 2 walk counts advanced n times (state s goes to s + 1 with weight 1, or
// back to 1 with weight s). Agrees with strength_e for 0 <= n < 2^30.
// Cost: O(n^2) time, two tables of n + 2 ints; one allocation per step.
// Refuses n above 10^8 before allocating.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace std;

static int open_failed(const char* file) {
    fprintf(stderr, "strength_a: cannot open %s\n", file);
    return 2;
}

static int stop(const char* why) {
    fprintf(stderr, "strength_a: %s\n", why);
    return 1;
}

int main() {
    if (!freopen("strength.in", "r", stdin)) return open_failed("strength.in");
    if (!freopen("strength.out", "w", stdout)) return open_failed("strength.out");
    int k = 0, n = 0;
    cin >> k >> n;
    if (n < 0) return stop("n below 0");
    // Far beyond any real test: n^2 steps would never end in practice, and
    // near 10^9 the original's 32-bit platform could not hold the two tables.
    if (n > 100000000) return stop("n above 100000000");
    // Slots 0 .. n + 1; sized in 64 bits, n + 2 wraps in int near 2^31.
    size_t slots = (size_t)n + 2;
    int* state_counts = (int*)calloc(slots, sizeof(int));
    if (!state_counts) return stop("cannot allocate n + 2 counts");
    state_counts[1] = 1;
    for (int step = 0; step < n; step++) {
        int* next_state_counts = (int*)calloc(slots, sizeof(int));
        if (!next_state_counts) {
            free(state_counts);
            return stop("cannot allocate n + 2 counts");
        }
        for (size_t s = 1; s <= (size_t)n; s++) {
            next_state_counts[s + 1] += state_counts[s];
            next_state_counts[1] += (int)s * state_counts[s];
        }
        memcpy(state_counts, next_state_counts, slots * sizeof(int));
        free(next_state_counts);
    }
    int a = 0;
    for (size_t s = 0; s < slots; s++) a += state_counts[s];
    free(state_counts);
    cout << a * k << endl;
    return 0;
}
