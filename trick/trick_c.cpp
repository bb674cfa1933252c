// trick_c: cuts in batches, both pairs shorter side first, each batch the
// least of four quotients; loops only while all four sides are positive. YES
// (with the cuts, the final square counted as one) when both rectangles end
// with a zero side or neither does, else NO.
// Cost: one pass per change of pair order (Euclid-like), four divisions each.
#include <cstdio>

long long a, b, c, d;

static int open_failed(const char* file) {
    fprintf(stderr, "trick_c: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("trick.in", "r", stdin)) return open_failed("trick.in");
    if (!freopen("trick.out", "w", stdout)) return open_failed("trick.out");
    scanf("%lld%lld%lld%lld", &a, &b, &c, &d);
    long long cut_count = 0;
    while (a > 0 && b > 0 && c > 0 && d > 0) {
        // order_pairs: a <= b, c <= d
        if (a > b) { long long t = a; a = b; b = t; }
        if (c > d) { long long t = c; c = d; d = t; }
        if (a == b && b == c && c == d) {
            cut_count++;
            break;
        }
        if (c > b || a > d || ((c == b) != (a == d))) {
            printf("NO\n");
            return 0;
        }
        long long batch_size = b / c;
        if (d / a < batch_size) batch_size = d / a;
        if ((b - a + c - 1) / c < batch_size) batch_size = (b - a + c - 1) / c;
        if ((d - c + a - 1) / a < batch_size) batch_size = (d - c + a - 1) / a;
        // A square against a different rectangle gives 0, which would repeat
        // this pass for ever; the tests above leave one cut possible, take it.
        if (batch_size == 0) batch_size = 1;
        d -= batch_size * a;
        b -= batch_size * c;
        cut_count += batch_size;
    }
    if ((a == 0 || b == 0) == (c == 0 || d == 0))
        printf("YES\n%lld\n", cut_count);
    else
        printf("NO\n");
    return 0;
}
