// quobrant_a: random search. For every k, round_budget / (n + 1) random splits
// of the items, each priced group by group; prints the least total found.
// Randomised, never below the true optimum but may stay above it. Draws from
// rand seeded with 580, so the output is fixed for a given input.
// Cost: about 2 * round_budget draws and moves per k, O(n * round_budget).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

struct setup {
    setup() {
        if (!freopen("quobrant.in", "r", stdin)) {
            fprintf(stderr, "quobrant_a: cannot open quobrant.in\n");
            exit(2);
        }
        if (!freopen("quobrant.out", "w", stdout)) {
            fprintf(stderr, "quobrant_a: cannot open quobrant.out\n");
            exit(2);
        }
        srand(580);
    }
    ~setup() {}
} setup;

int n, group_fee, free_count;
vector<long long> prices;  // input order, never sorted
const int round_budget = 1000000;

// Works on its own copy of the group.
long long group_cost(vector<long long> group, int k) {
    sort(group.begin(), group.end());
    reverse(group.begin(), group.end());
    // In 64 bits: k + free_count must not wrap into a small group size.
    if (free_count > 0 && (long long)group.size() >= (long long)k + free_count)
        group.resize(group.size() - free_count);
    long long sum = 0;
    for (long long p : group) sum += p;
    return sum + (long long)group_fee;
}

int main() {
    cin >> n;
    cin >> group_fee;
    cin >> free_count;
    if (n < 0) {
        fprintf(stderr, "quobrant_a: negative item count\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "quobrant_a: more than 100000000 items\n");
        return 1;
    }
    prices.resize(n);
    for (int i = 0; i < n; i++) cin >> prices[i];
    if (n <= 0) return 0;
    for (int k = 1; k <= n; k++) {
        long long best = 1000000000000000000LL;
        for (long long trial = 0; trial < (long long)round_budget / (long long)(n + 1); trial++) {
            vector<long long> work = prices;
            long long total = 0;
            while (!work.empty()) {
                int s = (int)work.size();
                int w = rand() % s + 1;
                // The library shuffle's own order of draws and exchanges.
                for (int i = 1; i < s; i++) {
                    int j = rand() % (i + 1);
                    if (j != i) swap(work[i], work[j]);
                }
                vector<long long> group;
                for (int t = 0; t < w; t++) {
                    group.push_back(work.back());
                    work.pop_back();
                }
                total += group_cost(group, k);
            }
            if (total < best) best = total;
        }
        cout << best << ' ';
    }
    return 0;
}
