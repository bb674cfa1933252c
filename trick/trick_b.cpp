// trick_b: cuts in batches, each sized by two rounded-up divisions to the
// point where one pair would change its order; takes back the last cut of a
// batch that leaves a side negative, traces the four sides of every pass on
// standard error and asserts after every batch that no side is negative.
// YES (cuts + 1) when both rectangles are the same square, else NO.
// Cost: one pass per change of pair order (Euclid-like), two divisions each.
#include <cassert>
#include <cstdio>
#include <iostream>

using namespace std;

static int open_failed(const char* file) {
    fprintf(stderr, "trick_b: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("trick.in", "r", stdin)) return open_failed("trick.in");
    if (!freopen("trick.out", "w", stdout)) return open_failed("trick.out");
    long long a = 0, b = 0, c = 0, d = 0, cut_count = 0;
    cin >> a >> b >> c >> d;
    // The smallest value over -1 wraps to itself; x86 would trap on it.
    auto quot = [](long long x, long long y) {
        return y == -1 ? (long long)(0ULL - (unsigned long long)x) : x / y;
    };
    for (;;) {
        if (a == b && c == d && a == c) {
            cout << "YES\n" << cut_count + 1 << "\n";
            return 0;
        }
        cerr << a << ' ' << b << ' ' << c << ' ' << d << '\n';  // state_trace
        // order_pairs: a <= b, c >= d
        if (a > b) swap(a, b);
        if (c < d) swap(c, d);
        if (!(a < c && b > d)) break;
        if (a == 0 || d == 0) break;  // a zero here comes from the input; no quotient
        long long batch_size = min(quot(c - d + a - 1, a), quot(b - a + d - 1, d));
        // A square against a different rectangle gives 0, which would repeat
        // this pass for ever; the tests above leave one cut possible, take it.
        if (batch_size == 0) batch_size = 1;
        b -= batch_size * d;
        c -= batch_size * a;
        if (b < 0 || c < 0) { b += d; c += a; batch_size--; }
        cut_count += batch_size;
        assert(a >= 0 && b >= 0 && c >= 0 && d >= 0);
        if (c == 0 || b == 0 || d == 0 || a == 0) break;
    }
    cout << "NO\n";
    return 0;
}
