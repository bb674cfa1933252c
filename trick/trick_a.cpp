// trick_a: up to three batched moves per pass, each the largest batch whose
// last cut still meets the move's strict conditions, found by bisection. YES
// (cuts + 1) when a pass ends with all four sides equal; NO only once the
// process clock has run past 1.9 seconds, so a state no move changes
// repeats until then.
// Cost: per pass three bisections of about log2(side) steps; at most ~1.9 s.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

using namespace std;

static int open_failed(const char* file) {
    fprintf(stderr, "trick_a: cannot open %s\n", file);
    return 2;
}

int main() {
    srand(562);
    if (!freopen("trick.in", "r", stdin)) return open_failed("trick.in");
    if (!freopen("trick.out", "w", stdout)) return open_failed("trick.out");
    long long a = 0, b = 0, c = 0, d = 0, cut_count = 0;
    cin >> a >> b >> c >> d;
    // The smallest value over -1 wraps to itself; x86 would trap on it.
    auto quot = [](long long x, long long y) {
        return y == -1 ? (long long)(0ULL - (unsigned long long)x) : x / y;
    };
    // Largest lo below hi with P(lo - 1); lo stays 0 if none. The bounds are kept
    // exact: on huge sides a wrapped hi - 1 or lo + hi can make the bisection
    // cycle for ever. Below 2^62 this is the plain (lo + hi) / 2 bisection.
    auto bisect_batch = [](long long hi, auto P) {
        long long lo = 0;
        while (lo + 1 < hi) {
            long long mid = lo + (hi - lo) / 2;
            if (P(mid - 1)) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        return lo;
    };
    for (;;) {
        // time_budget: the quotient in extended precision, so 1900 ticks
        // already exceed the double nearest 1.9.
        if ((long double)clock() / 1000 > 1.9) {
            cout << "NO\n";
            return 0;
        }
        // order_pairs: a >= b, c <= d
        if (a < b) swap(a, b);
        if (c > d) swap(c, d);
        if (a != 0 && b != 0) {
            long long lo = bisect_batch(min(quot(c, a) + 7, quot(d, b) + 7), [&](long long j) {
                long long C = c - j * a, D = d - j * b;
                return C < D && C > a && D > b;
            });
            c -= lo * a;
            d -= lo * b;
            cut_count += lo;
        }
        if (c != 0 && d != 0) {
            long long lo = bisect_batch(min(quot(a, c) + 7, quot(b, d) + 7), [&](long long j) {
                return c - j * a < d && b - j * d < a && a - j * c > c && b - j * d > d;
            });
            a -= lo * c;
            b -= lo * d;
            cut_count += lo;
        }
        if (b != 0 && c != 0) {
            long long lo = bisect_batch(min(quot(a, c) + 7, quot(d, b) + 7), [&](long long j) {
                return c - j * a < d && b - j * d < a && d - j * b > b && a - j * c > c;
            });
            a -= lo * c;
            d -= lo * b;
            cut_count += lo;
        }
        if (c == a && b == d && b == c) {
            cout << "YES\n" << cut_count + 1 << "\n";
            return 0;
        }
    }
}
