// pots_d: reads only n and prints n + 1 and -n, both wrapping in 32 bits; the
// numbers are never read.
// Cost: constant.
#include <cstdio>
#include <iostream>

using namespace std;

static int open_failed(const char* file) {
    fprintf(stderr, "pots_d: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("pots.in", "r", stdin)) return open_failed("pots.in");
    if (!freopen("pots.out", "w", stdout)) return open_failed("pots.out");
    int n = 0;
    cin >> n;
    cout << n + 1 << ' ' << -n << endl;
    return 0;
}
