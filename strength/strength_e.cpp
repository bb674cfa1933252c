// strength_e: variant: K * F(2n + 1) with no modulus at all, every sum and the
// product wrapping in 32 bits; loop of 2n steps (2n in 32 bits).
// Cost: O(n) time, constant memory.
#include <cstdio>
#include <iostream>

using namespace std;

static int open_failed(const char* file) {
    fprintf(stderr, "strength_e: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("strength.in", "r", stdin)) return open_failed("strength.in");
    if (!freopen("strength.out", "w", stdout)) return open_failed("strength.out");
    int k = 0, n = 0;
    cin >> k >> n;
    int m = 2 * n;
    int c = 1;
    if (m > 0) {
        int a = 1, b = 0;
        for (int i = 0; i < m; i++) {
            c = a + b;
            b = a;
            a = c;
        }
    }
    cout << c * k << endl;
    return 0;
}
