// The I/O floor for benchmarks: reads every token of PROBLEM.in with the
// given calls and writes OUT_BYTES bytes of "1 " pairs with the given calls,
// computing nothing. Usage: io_floor READ WRITE PROBLEM OUT_BYTES [TOKENS]
// (TOKENS: read only that many, for programs that stop reading early)
//   READ:  scanf | cin | cin-nosync | fstream | cin-string | fstream-string
//          | cin-scanf (the first token by extraction, the rest by scanf,
//          on synchronised streams)
//   WRITE: printf | cout | fstream | cout-flush ("1\n" lines, each flushed,
//          as a program whose synchronised cin flushes cout before reading)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: io_floor READ WRITE PROBLEM OUT_BYTES [TOKENS]\n");
        return 2;
    }
    std::string read = argv[1], write = argv[2], problem = argv[3];
    long long out_bytes = std::atoll(argv[4]);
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
    if (write == "fstream") {
        std::ofstream out(out_name);
        for (long long i = 0; i + 1 < out_bytes; i += 2) out << "1 ";
        if (out_bytes % 2) out << "\n";
    } else {
        if (!std::freopen(out_name.c_str(), "w", stdout)) return 2;
        if (write == "cout-flush") {
            for (long long i = 0; i + 1 < out_bytes; i += 2) std::cout << "1\n" << std::flush;
            if (out_bytes % 2) std::cout << "\n";
            return 0;
        }
        for (long long i = 0; i + 1 < out_bytes; i += 2) {
            if (write == "printf")
                std::printf("%d ", 1);
            else
                std::cout << "1 ";
        }
        if (out_bytes % 2) std::putchar('\n');
    }
    return 0;
}
