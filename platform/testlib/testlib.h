// Stand-in for the generator library that testgen is built with: only what
// testgen uses, written from the library's documented behaviour so that one
// command line yields the same test with either header. Configure with
// -DTESTLIB_INCLUDE_DIR=FOLDER to build against a real testlib.h instead.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

enum TResult { _fail = 3 };

// The failure path in generator mode: "FAIL message" on standard error and
// exit code 3; what standard output already holds is still flushed by exit.
[[noreturn]] inline void quitf(TResult result, const char* format, ...) {
    std::va_list ap;
    va_start(ap, format);
    std::fputs("FAIL ", stderr);
    std::vfprintf(stderr, format, ap);
    std::fputc('\n', stderr);
    va_end(ap);
    std::exit(result);
}

// 48-bit linear congruential generator, seeded from the command line.
class random_t {
public:
    void set_seed(int argc, char* argv[]) {
        unsigned long long s = 3905348978240129619ULL;
        for (int i = 1; i < argc; i++) {
            for (const char* c = argv[i]; *c; c++)
                s = s * multiplier + (unsigned int)(signed char)*c + addend;
            s += multiplier / addend;
        }
        seed = s & mask;
    }

    // A uniform int in [from, to]; the width is taken in 64 bits.
    int next(int from, int to) { return (int)(from + next((long long)to - from + 1)); }

    long long next(long long n) {
        if (n <= 0) quitf(_fail, "random_t::next(long long n): n must be positive");
        const long long limit = 0x7FFFFFFFFFFFFFFFLL / n * n;
        long long bits;
        do
            bits = next_bits63();
        while (bits >= limit);
        return bits % n;
    }

private:
    static const unsigned long long multiplier = 0x5DEECE66DULL;
    static const unsigned long long addend = 0xBULL;
    static const unsigned long long mask = (1ULL << 48) - 1;
    unsigned long long seed = 0;

    long long next_bits(int k) {
        seed = (seed * multiplier + addend) & mask;
        return (long long)(seed >> (48 - k));
    }

    // Generator version 1: the high part is drawn first.
    long long next_bits63() {
        long long high = next_bits(31);
        long long low = next_bits(32);
        return (high << 32) ^ low;
    }
};

inline random_t rnd;

// Generator mode, seeded from every argument after the program name. Only
// generator version 1 exists here. Standard input's binary mode is a no-op
// on this platform.
inline void registerGen(int argc, char* argv[], int version) {
    if (version != 1) quitf(_fail, "registerGen: only generator version 1 is available");
    rnd.set_seed(argc, argv);
}
