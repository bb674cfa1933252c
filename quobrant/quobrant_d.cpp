// quobrant_d: the enumeration of quobrant_c over fixed arrays with formatted
// input and output: for every k, the least cost over every number of full
// groups of k + free_count items, by prefix sums of the prices in descending
// order. At most 300179 items. Cost: O(n log n).
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace std;

int n, group_fee, free_count;
int prices[300179];
long long prefix_sum[300180];  // prefix_sum[i]: the i dearest prices

static int open_failed(const char* file) {
    fprintf(stderr, "quobrant_d: cannot open %s\n", file);
    return 2;
}

static int too_far(const char* limit) {
    fprintf(stderr, "quobrant_d: %s\n", limit);
    return 1;
}

int main() {
    if (!freopen("quobrant.in", "r", stdin)) return open_failed("quobrant.in");
    if (!freopen("quobrant.out", "w", stdout)) return open_failed("quobrant.out");
    scanf("%d%d%d", &n, &group_fee, &free_count);
    if (n < 0) return too_far("negative item count");
    if (n > 300179) return too_far("more than 300179 items");
    if (n > 0 && free_count < 0) return too_far("negative free_count");
    for (int i = 0; i < n; i++) scanf("%d", &prices[i]);
    if (n != 0) sort(prices, prices + n, greater<int>());
    if (n > 0) {
        for (int i = 0; i < n; i++) prefix_sum[i + 1] = prefix_sum[i] + (long long)prices[i];
        for (int k = 1; k <= n; k++) {
            // In 64 bits: k + free_count must not wrap into a small group size.
            long long f = (long long)k + free_count;
            long long best = 4557430888798830399LL;  // every byte 0x3F
            long long acc = 0;
            long long rem = n;  // items from g to the end
            long long g = 0;    // first item of the rest group
            do {
                long long tail = f <= rem ? prefix_sum[n - free_count] : prefix_sum[n];
                long long candidate = group_fee + acc + tail - prefix_sum[g];
                if (candidate < best) best = candidate;
                if (g + f < n) acc += group_fee + prefix_sum[g + k] - prefix_sum[g];
                g += f;
                rem -= f;
            } while (g < n);
            printf("%lld ", best);
        }
    }
    putchar('\n');
    return 0;
}
