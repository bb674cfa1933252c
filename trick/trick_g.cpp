// trick_g: compares the two areas first (NO if they differ, YES 0 if the
// first rectangle has a side not above 0), then one cut per pass with both
// pairs shorter side first, until a cut leaves b at 0: YES with the cuts made,
// the last square's cut included (32-bit count, wrapping); NO when a cut
// cannot be made. Cost: one pass per cut.
#include <cstdio>

long long a, b, c, d;

static int open_failed(const char* file) {
    fprintf(stderr, "trick_g: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("trick.in", "r", stdin)) return open_failed("trick.in");
    if (!freopen("trick.out", "w", stdout)) return open_failed("trick.out");
    scanf("%lld%lld%lld%lld", &a, &b, &c, &d);
    if (a * b != c * d) {
        printf("NO\n");
        return 0;
    }
    if (a <= 0 || b <= 0) {
        printf("YES\n0\n");
        return 0;
    }
    int cut_count = 0;
    for (;;) {
        // order_pairs: a <= b, c <= d
        if (a > b) { long long t = a; a = b; b = t; }
        if (c > d) { long long t = c; c = d; d = t; }
        if (b < c || a > d) {
            printf("NO\n");
            return 0;
        }
        b -= c;
        d -= a;
        cut_count++;
        if (b == 0) {
            printf("YES\n%d\n", cut_count);
            return 0;
        }
    }
}
