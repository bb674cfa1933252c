// tarnivel_l: brute force over fixed arrays. Tests the added or removed segment
// against the present segments of earlier queries and moves a running total;
// no bound on where a partner lies.
// Cost: O(q) per query, O(q^2) in all; no allocation.
#include <algorithm>
#include <cstdio>
#include <iostream>

using namespace std;

int n, q;
int seg_left[100179], seg_right[100179];
char present[100179];
long long answer;

int union_length(int a, int b, int c, int d) {
    if (b < c || d < a) return (b - a) + (d - c);
    return max(b, d) - min(a, c);
}

static int open_failed(const char* file) {
    fprintf(stderr, "tarnivel_l: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("tarnivel.in", "r", stdin)) return open_failed("tarnivel.in");
    if (!freopen("tarnivel.out", "w", stdout)) return open_failed("tarnivel.out");
    scanf("%d%d", &n, &q);
    if (q <= 0) return 0;
    if (q > 100179) {
        fprintf(stderr, "tarnivel_l: more than 100179 queries\n");
        return 1;
    }
    for (int c = 0; c < q; c++) {
        int type = 0;
        scanf("%d", &type);
        if (type == 1) {
            scanf("%d%d", &seg_left[c], &seg_right[c]);
            present[c] = 1;
            for (int j = 0; j < c; j++)
                if (present[j] && union_length(seg_left[j], seg_right[j], seg_left[c], seg_right[c]) == n)
                    answer++;
        } else {
            int k = 0;
            scanf("%d", &k);
            if (k < 1 || k > q || !present[k - 1]) {
                fprintf(stderr, "tarnivel_l: query %d: k = %d names no present segment\n", c + 1, k);
                return 1;
            }
            present[k - 1] = 0;
            for (int j = 0; j < c; j++)
                if (present[j] && union_length(seg_left[j], seg_right[j], seg_left[k - 1], seg_right[k - 1]) == n)
                    answer--;
        }
        printf("%lld\n", answer);
    }
    return 0;
}
