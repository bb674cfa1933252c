// trick_d: trick_b's batches without the take-back, the trace and the
// assertion: a batch stands even when it leaves a side negative, and the
// passes go on with negative sides as with positive ones.
// YES (cuts + 1) when both rectangles are the same square, else NO.
// Cost: one pass per change of pair order (Euclid-like), two divisions each.
#include <cstdio>
#include <iostream>

using namespace std;

static int open_failed(const char* file) {
    fprintf(stderr, "trick_d: cannot open %s\n", file);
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
        // order_pairs: a <= b, c >= d
        if (a > b) swap(a, b);
        if (c < d) swap(c, d);
        if (!(a < c && b > d)) break;
        if (a == 0 || d == 0) break;  // a zero here comes from the input; no quotient
        long long batch_size = min(quot(c - d + a - 1, a), quot(b - a + d - 1, d));
        // A batch of no cuts would repeat this pass for ever. Take one cut
        // where it shortens something; with both shorter sides negative it
        // only lengthens b and c, which makes no progress.
        if (batch_size == 0) {
            if (a < 0 && d < 0) break;
            batch_size = 1;
        }
        // A negative batch (negative sides, or sums wrapped on huge ones)
        // takes cuts back, and the next pass tends to redo them for ever.
        if (batch_size < 0) break;
        b -= batch_size * d;
        c -= batch_size * a;
        cut_count += batch_size;
        if (c == 0 || b == 0 || d == 0 || a == 0) break;
    }
    cout << "NO\n";
    return 0;
}
