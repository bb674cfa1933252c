// strength_f: strength_c through file streams, written with no line end:
// F(2n + 1) mod 1000000007 by a loop from F(1), F(2), exact 64-bit product,
// signed remainder.
// Cost: O(n) time, constant memory.
#include <cstdio>
#include <fstream>

static const int modulus = 1000000007;

static int open_failed(const char* file) {
    fprintf(stderr, "strength_f: cannot open %s\n", file);
    return 2;
}

int main() {
    std::ifstream in("strength.in");
    if (!in) return open_failed("strength.in");
    std::ofstream out("strength.out");
    if (!out) return open_failed("strength.out");
    int k = 0, n = 0;
    in >> k >> n;
    int m = 2 * n;
    int a = 1;
    if (m > 1) {
        int b = 1;
        // m - 1 steps, i = 3 .. m + 1; counted in 64 bits, since m + 1 can be
        // the largest int and an int counter would then never pass it.
        for (long long i = 3; i <= (long long)m + 1; i++) {
            int t = (a + b) % modulus;
            b = a;
            a = t;
        }
    }
    out << (int)((long long)a * k % modulus);
    return 0;
}
