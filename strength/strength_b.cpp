// strength_b: variant: F(2n + 1) mod 1000000007 by a loop of 2n steps (2n in
// 32 bits), but the final product with K is taken in 32 bits and not reduced.
// Cost: O(n) time, constant memory.
#include <cstdio>
#include <iostream>

static const int modulus = 1000000007;

static int open_failed(const char* file) {
    fprintf(stderr, "strength_b: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("strength.in", "r", stdin)) return open_failed("strength.in");
    if (!freopen("strength.out", "w", stdout)) return open_failed("strength.out");
    int k = 0, n = 0;
    std::cin >> k >> n;
    int m = 2 * n;
    int a = 1;
    if (m > 0) {
        int b = 0, c = 1;
        for (int i = 0; i < m; i++) {
            a = (b + c) % modulus;
            b = c;
            c = a;
        }
    }
    std::cout << a * k << std::endl;
    return 0;
}
