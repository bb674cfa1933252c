// mervalt_b: for every test, the number of cuts of N's digits into exactly K
// pieces (no leading zeros, neighbouring gaps within [L, R]) by a recursion
// that places one piece after another from the left. No modulus.
// Cost: up to 2^len calls per test, one conversion per tried length.
#include <climits>
#include <cstdio>
#include <iostream>
#include <string>

using namespace std;

const long long no_previous = -1;

long long min_gap, max_gap;
int split_count;

static bool difference_ok(long long v, long long p) {
    if (p == no_previous) return true;
    long long d = v - p;
    long long s = d < 0 ? -1 : 0;
    long long gap = (d ^ s) - s;  // the smallest value stays negative
    return min_gap <= gap && gap <= max_gap;
}

// k pieces still to place, the next one starting at pos; previous is the value
// of the piece just placed.
static void count_splits(const string& digits, int k, int pos, long long previous) {
    int len = digits.size();
    if (pos == len) {
        if (k == 0) split_count++;
        return;
    }
    if (k == 0) return;
    if (len <= pos) return;
    for (int l = 1; l <= len - pos; l++) {
        if (l > 1 && digits[pos] == '0') continue;
        long long v = stoll(digits.substr(pos, l));
        if (difference_ok(v, previous)) count_splits(digits, k - 1, pos + l, v);
    }
}

static int open_failed(const char* file) {
    fprintf(stderr, "mervalt_b: cannot open %s\n", file);
    return 2;
}

static int stop(const char* limit) {
    fprintf(stderr, "mervalt_b: %s\n", limit);
    return 1;
}

int main() {
    if (!freopen("mervalt.in", "r", stdin)) return open_failed("mervalt.in");
    if (!freopen("mervalt.out", "w", stdout)) return open_failed("mervalt.out");
    int T = 0;
    cin >> T;
    // A negative count would only end after wrapping around.
    if (T < 0) return stop("T below 0");
    while (T--) {
        long long N = 0;
        int K = 0;
        if (!(cin >> N)) {
            bool range = N == LLONG_MAX || N == LLONG_MIN;
            return stop(range ? "N beyond the signed 64-bit range" : "fewer than T readable tests");
        }
        if (!(cin >> min_gap >> max_gap >> K)) return stop("fewer than T readable tests");
        // The minus sign would become part of a piece, which cannot be converted.
        if (N < 0) return stop("N below 0");
        string digits = to_string(N);
        split_count = 0;
        count_splits(digits, K, 0, no_previous);
        cout << split_count << "\n";
    }
    return 0;
}
