// trick_f: built as trick_e and behaves as it for every input: one cut per
// pass until both rectangles are the same square (YES, cuts + 1 counted in 32
// bits, wrapping) or the next cut cannot be made (NO).
// Cost: one pass per cut, so up to the sides themselves (1 N N 1: N passes).
#include <cstdio>
#include <iostream>

using namespace std;

static int open_failed(const char* file) {
    fprintf(stderr, "trick_f: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("trick.in", "r", stdin)) return open_failed("trick.in");
    if (!freopen("trick.out", "w", stdout)) return open_failed("trick.out");
    long long a = 0, b = 0, c = 0, d = 0;
    int cut_count = 0;
    cin >> a >> b >> c >> d;
    for (;;) {
        if (a == b && a == c && c == d) {
            cout << "YES\n" << cut_count + 1 << "\n";
            return 0;
        }
        // order_pairs: a <= b, c >= d
        if (a > b) swap(a, b);
        if (c < d) swap(c, d);
        if (a <= c && b <= d) break;
        if (a >= c && b >= d) break;
        // With both shorter sides negative the cut only lengthens b and c,
        // and every later pass would repeat it: no progress, so give up.
        if (a < 0 && d < 0) break;
        b -= d;
        c -= a;
        cut_count++;
        if (a == 0 || b == 0 || c == 0 || d == 0) break;
    }
    cout << "NO\n";
    return 0;
}
