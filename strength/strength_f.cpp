// strength_f: strength_c through file streams, written with no line end:
// F(2n + 1) mod 1000000007 by a loop from F(1), F(2), exact 64-bit product,
// signed remainder.
// Cost: O(n) time, constant memory.
#include <cstdio>
#include <fstream>

static const int modulus = 1000000007;

static int failed(const char* what, const char* file) {
    fprintf(stderr, "strength_f: %s %s\n", what, file);
    return 2;
}

int main() {
    std::ifstream in("strength.in");
    if (!in) return failed("cannot open", "strength.in");
    std::ofstream out("strength.out");
    if (!out) return failed("cannot open", "strength.out");
    int k = 0, n = 0;
    in >> k >> n;
    // Numbers are read without allocating: a bad stream is a read error, not
    // the end of the input.
    if (in.bad()) return failed("cannot read", "strength.in");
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
    // The number reaches the file only when the stream closes.
    out.close();
    if (out.fail()) return failed("cannot write", "strength.out");
    return 0;
}
