// quobrant_c: for every k, tries every number j of full groups of
// k + free_count items over the prices in descending order and prints the
// least cost; each group is priced from prefix sums. Cost: O(n log n).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

struct setup {
    setup() {
        if (!freopen("quobrant.in", "r", stdin)) {
            fprintf(stderr, "quobrant_c: cannot open quobrant.in\n");
            exit(2);
        }
        if (!freopen("quobrant.out", "w", stdout)) {
            fprintf(stderr, "quobrant_c: cannot open quobrant.out\n");
            exit(2);
        }
        srand(580);
    }
    ~setup() {}
} setup;

int n, group_fee, free_count;
vector<long long> prices;
vector<long long> prefix_sum;  // prefix_sum[i]: the i dearest prices

// The items l .. r of the descending order as one group.
long long group_cost(int l, int r, int k) {
    int len = r - l + 1;
    if (len <= 0) return 0;
    // In 64 bits: k + free_count must not wrap into a small group size.
    if (len >= (long long)k + free_count) r = r - free_count;
    return prefix_sum[r + 1] - prefix_sum[l] + (long long)group_fee;
}

int main() {
    cin >> n;
    cin >> group_fee;
    cin >> free_count;
    if (n < 0) {
        fprintf(stderr, "quobrant_c: negative item count\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "quobrant_c: more than 100000000 items\n");
        return 1;
    }
    if (n > 0 && free_count < 0) {
        fprintf(stderr, "quobrant_c: negative free_count\n");
        return 1;
    }
    prices.resize(n);
    prefix_sum.resize(n + 1);
    for (int i = 0; i < n; i++) cin >> prices[i];
    sort(prices.begin(), prices.end());
    reverse(prices.begin(), prices.end());
    for (int i = 0; i < n; i++) prefix_sum[i + 1] = prefix_sum[i] + prices[i];
    for (int k = 1; k <= n; k++) {
        long long best = group_cost(0, n - 1, k);
        long long acc = 0;
        int c = 0;
        do {
            long long f = (long long)c + k + free_count;
            if (f > n) f = n;
            acc += group_cost(c, (int)f - 1, k);
            long long candidate = acc + group_cost((int)f, n - 1, k);
            if (candidate < best) best = candidate;
            c = (int)f;
        } while (c < n);
        cout << best << ' ';
    }
    return 0;
}
