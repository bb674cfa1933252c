// mervalt_a: for every test, the number of cuts of N's digits into exactly K
// pieces (no leading zeros, neighbouring gaps within [L, R]) by a forward
// counting table ways[start of last piece][end of last piece][pieces], kept
// modulo 1000000007. Piece values are converted afresh from the text each time.
// Cost: O(len^3 * K) conversions of at most 19 characters per test.
#include <climits>
#include <cstdio>
#include <iostream>
#include <string>

// No using-directive: std::modulus would clash with the table's modulus.

const int modulus = 1000000007;
const long long no_previous = -1;

int ways[20][20][20];
long long min_gap, max_gap;

static bool difference_ok(long long v, long long p) {
    if (p == no_previous) return true;
    long long d = v - p;
    long long s = d < 0 ? -1 : 0;
    long long gap = (d ^ s) - s;  // the smallest value stays negative
    return min_gap <= gap && gap <= max_gap;
}

static int open_failed(const char* file) {
    fprintf(stderr, "mervalt_a: cannot open %s\n", file);
    return 2;
}

static int stop(const char* limit) {
    fprintf(stderr, "mervalt_a: %s\n", limit);
    return 1;
}

int main() {
    if (!freopen("mervalt.in", "r", stdin)) return open_failed("mervalt.in");
    if (!freopen("mervalt.out", "w", stdout)) return open_failed("mervalt.out");
    int T = 0;
    std::cin >> T;
    // A negative count would only end after wrapping around.
    if (T < 0) return stop("T below 0");
    while (T--) {
        long long N = 0;
        int K = 0;
        if (!(std::cin >> N)) {
            bool range = N == LLONG_MAX || N == LLONG_MIN;
            return stop(range ? "N beyond the signed 64-bit range" : "fewer than T readable tests");
        }
        if (!(std::cin >> min_gap >> max_gap >> K)) return stop("fewer than T readable tests");
        // The minus sign would become part of a piece, which cannot be converted.
        if (N < 0) return stop("N below 0");
        // At most 19 digits: no cut into 20 or more pieces, none into fewer than 0.
        if (K < 0 || K >= 20) {
            std::cout << 0 << "\n";
            continue;
        }
        std::string digits = std::to_string(N);
        int len = digits.size();
        for (int d0 = 0; d0 <= len; d0++)
            for (int d1 = 0; d1 <= len; d1++)
                for (int c = 0; c <= K; c++) ways[d0][d1][c] = 0;
        ways[0][0][0] = 1;
        for (int i = 0; i <= len; i++)
            for (int j = i; j <= len; j++)
                for (int k = 1; k <= K; k++) {
                    int e = ways[i][j][k - 1];
                    if (e == 0) continue;
                    long long p = i == 0 ? no_previous : std::stoll(digits.substr(i - 1, j - i + 1));
                    for (int g = 1; g <= len - j; g++) {
                        if (g > 1 && digits[j] == '0') continue;
                        long long v = std::stoll(digits.substr(j, g));
                        if (difference_ok(v, p)) {
                            int& cell = ways[j + 1][j + g][k];
                            cell += e;
                            if (cell > modulus - 1) cell -= modulus;
                        }
                    }
                }
        int answer = 0;
        for (int i = 0; i <= len; i++) {
            answer += ways[i][len][K];
            if (answer >= modulus) answer -= modulus;
        }
        std::cout << answer << "\n";
    }
    return 0;
}
