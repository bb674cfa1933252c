// cloak_c: both pairings, half truncated toward zero in integers: x / 2.
// Cost: constant.
#include <cstdio>
#include <iostream>

using namespace std;

// True when a covers x halved and truncated toward zero (x = 5 needs a >= 2, x = -5 needs a >= -2)
// and b covers y whole.
static bool half_fits(int a, int b, int x, int y) { return a >= x / 2 && b >= y; }

static int open_failed(const char* file) {
    fprintf(stderr, "cloak_c: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("cloak.in", "r", stdin)) return open_failed("cloak.in");
    if (!freopen("cloak.out", "w", stdout)) return open_failed("cloak.out");
    int a = 0, b = 0, c = 0, d = 0;
    // Numbers missing from a short input stay 0.
    cin >> a >> b >> c >> d;
    // Tries both pairings: c halved against a with d against b, then d halved against a with c
    // against b.
    if (half_fits(a, b, c, d) || half_fits(a, b, d, c))
        cout << "YES" << endl;
    else
        cout << "NO" << endl;
    return 0;
}
