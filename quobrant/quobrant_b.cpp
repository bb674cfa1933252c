// quobrant_b: for every k, full groups of k + free_count items from the dearest
// end plus one rest group, then the cheapest full groups merged into the rest
// while a merge does not raise the total. Every growable array bumps through
// one fixed pool that is never given back; running out stops on an assertion.
// Agrees with the enumerations for non-negative prices. Cost: O(n log n).
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <iostream>
#include <vector>

using namespace std;

const int MAX_MEM = 209715200;
alignas(8) char mem_pool[MAX_MEM];
int mpos = 0;

template <class T>
struct pool_allocator {
    typedef T value_type;
    T* allocate(size_t count) {
        T* p = (T*)(mem_pool + mpos);
        mpos += (int)(count * sizeof(T));
        assert(mpos <= MAX_MEM);
        return p;
    }
    void deallocate(T*, size_t) {}
    pool_allocator() {}
    template <class U>
    pool_allocator(const pool_allocator<U>&) {}
    template <class U>
    bool operator==(const pool_allocator<U>&) const { return true; }
    template <class U>
    bool operator!=(const pool_allocator<U>&) const { return false; }
};

// No alignment is added between allocations, so 64-bit values may start at
// any multiple of 4: packed records keep those accesses well defined.
struct sum64 {
    long long v;
} __attribute__((packed));

struct full_group {
    long long paid;  // its k dearest prices
    long long free;  // its free_count cheapest prices
} __attribute__((packed));

int n;
long long group_fee;
int free_count;

static int open_failed(const char* file) {
    fprintf(stderr, "quobrant_b: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("quobrant.in", "r", stdin)) return open_failed("quobrant.in");
    if (!freopen("quobrant.out", "w", stdout)) return open_failed("quobrant.out");
    scanf("%d%lld%d", &n, &group_fee, &free_count);
    if (n > 0 && free_count < 0) {
        fprintf(stderr, "quobrant_b: negative free_count\n");
        return 1;
    }
    vector<int, pool_allocator<int>> prices;
    int price = 0;
    for (int i = 0; i < n; i++) {
        scanf("%d", &price);
        prices.push_back(price);
    }
    sort(prices.begin(), prices.end());
    // prefix_sum[i]: the i cheapest prices.
    vector<sum64, pool_allocator<sum64>> prefix_sum(1, sum64{0});
    for (int p : prices) prefix_sum.push_back(sum64{prefix_sum.back().v + (long long)p});
    vector<full_group, pool_allocator<full_group>> groups;
    for (int k = 1; k <= n; k++) {
        groups.clear();
        long long total = 0;
        int short_group = 0;
        int i = n - 1;
        do {
            if (i - free_count - k >= -1) {
                int top = i + 1 - k;
                full_group g = {prefix_sum[i + 1].v - prefix_sum[top].v,
                                prefix_sum[top].v - prefix_sum[top - free_count].v};
                groups.push_back(g);
                total += g.paid + group_fee;
            } else {
                short_group = 1;
                total += prefix_sum[i + 1].v + group_fee;
            }
            i -= k + free_count;
        } while (i >= 0);
        if (!groups.empty()) {
            // Each x is the change from one full group fewer; merging goes on
            // through x = 0.
            long long x = groups.back().free - prefix_sum[free_count].v -
                          short_group * group_fee;
            if (x <= 0) {
                groups.pop_back();
                total += x;
                while (!groups.empty()) {
                    x = groups.back().free - group_fee;
                    if (x > 0) break;
                    total += x;
                    groups.pop_back();
                }
            }
        }
        cout << total << " ";
    }
    cout << "\n";
    return 0;
}
