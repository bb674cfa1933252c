// tarnivel_m: brute force over fixed arrays that keeps no total: after every
// query it counts all pairs of present segments from zero; no bound on where
// a partner lies.
// Cost: O(q^2) per query, O(q^3) in all; no allocation.
#include <algorithm>
#include <cstdio>
#include <iostream>

using namespace std;

int n, q;
int seg_left[100179], seg_right[100179];
char present[100179];

int union_length(int a, int b, int c, int d) {
    if (b < c || d < a) return (b - a) + (d - c);
    return max(b, d) - min(a, c);
}

static int open_failed(const char* file) {
    fprintf(stderr, "tarnivel_m: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("tarnivel.in", "r", stdin)) return open_failed("tarnivel.in");
    if (!freopen("tarnivel.out", "w", stdout)) return open_failed("tarnivel.out");
    scanf("%d%d", &n, &q);
    if (q <= 0) return 0;
    if (q > 100179) {
        fprintf(stderr, "tarnivel_m: more than 100179 queries\n");
        return 1;
    }
    for (int c = 0; c < q; c++) {
        int type = 0;
        scanf("%d", &type);
        if (type == 1) {
            scanf("%d%d", &seg_left[c], &seg_right[c]);
            present[c] = 1;
        } else {
            int k = 0;
            scanf("%d", &k);
            if (k < 1 || k > q || !present[k - 1]) {
                fprintf(stderr, "tarnivel_m: query %d: k = %d names no present segment\n", c + 1, k);
                return 1;
            }
            present[k - 1] = 0;
        }
        long long count = 0;
        for (int a = 0; a < c; a++) {
            if (!present[a]) continue;
            for (int b = a + 1; b <= c; b++)
                if (present[b] && union_length(seg_left[a], seg_right[a], seg_left[b], seg_right[b]) == n)
                    count++;
        }
        printf("%lld\n", count);
    }
    return 0;
}
