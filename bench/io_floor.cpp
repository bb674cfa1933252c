// The I/O floor for benchmarks: reads every token of PROBLEM.in with the
// given calls and writes OUT_BYTES bytes with the given calls, as OUT_TOKENS
// numbers when given, else as "1 " pairs, computing nothing.
// Usage: io_floor READ WRITE PROBLEM OUT_BYTES[:OUT_TOKENS] [TOKENS]
// (TOKENS: read only that many, for programs that stop reading early)
//   READ:  scanf | cin | cin-nosync | fstream | cin-string | fstream-string
//          | cin-scanf (the first token by extraction, the rest by scanf,
//          on synchronised streams)
//   WRITE: printf | cout | fstream | cout-flush (one number per line, each
//          flushed, as a program whose tied cin flushes cout before reading)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: io_floor READ WRITE PROBLEM OUT_BYTES[:OUT_TOKENS] [TOKENS]\n");
        return 2;
    }
    std::string read = argv[1], write = argv[2], problem = argv[3];
    // OUT_BYTES or OUT_BYTES:OUT_TOKENS
    long long out_bytes = std::atoll(argv[4]), out_tokens = 0;
    if (const char* colon = std::strchr(argv[4], ':')) out_tokens = std::atoll(colon + 1);
    std::string in_name = problem + ".in", out_name = problem + ".out";
    long long left = argc == 6 ? std::atoll(argv[5]) : -1;  // -1: every token
    long long sum = 0;
    if (read == "cin-nosync") std::ios::sync_with_stdio(false);
    if (read == "fstream" || read == "fstream-string") {
        std::ifstream in(in_name);
        long long x;
        std::string s;
        if (read == "fstream")
            while (left-- != 0 && in >> x) sum += x;
        else
            while (left-- != 0 && in >> s) sum += static_cast<long long>(s.size());
    } else {
        if (!std::freopen(in_name.c_str(), "r", stdin)) return 2;
        long long x;
        std::string s;
        if (read == "cin-scanf") {
            if (left-- != 0 && std::cin >> x) sum += x;
            while (left-- != 0 && std::scanf("%lld", &x) == 1) sum += x;
        } else if (read == "scanf")
            while (left-- != 0 && std::scanf("%lld", &x) == 1) sum += x;
        else if (read == "cin-string")
            while (left-- != 0 && std::cin >> s) sum += static_cast<long long>(s.size());
        else
            while (left-- != 0 && std::cin >> x) sum += x;
    }
    // Keeps the reads from being optimised away.
    if (sum == 42424242424242LL) std::fprintf(stderr, "!\n");
    std::ofstream file;
    if (write == "fstream") {
        file.open(out_name);
    } else if (!std::freopen(out_name.c_str(), "w", stdout)) {
        return 2;
    }
    // out_tokens numbers of about equal length, one blank or line end after
    // each, as many bytes in all as the program wrote (numbers of at most 18
    // digits); without a token count, "1 " pairs.
    long long per = out_tokens > 0 && out_bytes >= 2 * out_tokens ? (out_bytes - out_tokens) / out_tokens : 0;
    long long longer = per ? (out_bytes - out_tokens) % out_tokens : 0;
    long long count = per ? out_tokens : out_bytes / 2;
    long long pow10[18] = {1};
    for (int i = 1; i < 18; i++) pow10[i] = pow10[i - 1] * 10;
    for (long long i = 0; i < count; i++) {
        long long digits = per ? per + (i < longer) : 1;
        long long value = pow10[(digits > 18 ? 18 : digits) - 1];
        char end = write == "cout-flush" || (per && i + 1 == count) ? '\n' : ' ';
        if (write == "fstream")
            file << value << end;
        else if (write == "printf")
            std::printf("%lld%c", value, end);
        else if (write == "cout-flush")
            std::cout << value << end << std::flush;
        else
            std::cout << value << end;
    }
    if (!per && out_bytes % 2) {
        if (write == "fstream")
            file << "\n";
        else
            std::cout << "\n";
    }
    return 0;
}
