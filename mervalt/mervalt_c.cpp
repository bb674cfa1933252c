// mervalt_c: the recursion of mervalt_b over the N token taken as text, as it
// stands (leading zeros kept, any length, no digit test): a piece's value is
// built from character codes minus 48 with 64-bit wrap-around. File streams.
// Cost: up to 2^len calls per test, len the token's length.
#include <cstdio>
#include <fstream>
#include <string>

using namespace std;

const long long no_previous = -1;

string digits;
long long min_gap, max_gap;
int split_count;

static bool difference_ok(long long v, long long p) {
    if (p == no_previous) return true;
    long long d = v - p;
    long long s = d < 0 ? -1 : 0;
    long long gap = (d ^ s) - s;  // the smallest value stays negative
    return min_gap <= gap && gap <= max_gap;
}

static long long piece_value(size_t pos, size_t l) {
    long long v = 0;
    for (size_t q = pos; q < pos + l; q++) v = 10 * v + ((signed char)digits[q] - 48);
    return v;
}

static void count_splits(int k, size_t pos, long long previous) {
    size_t len = digits.size();
    if (pos == len) {
        if (k == 0) split_count++;
        return;
    }
    if (k == 0) return;
    if (pos >= len) return;
    for (size_t l = 1; l <= len - pos; l++) {
        if (l > 1 && digits[pos] == '0') continue;
        long long v = piece_value(pos, l);
        if (difference_ok(v, previous)) count_splits(k - 1, pos + l, v);
    }
}

static int stop(const char* why, int code) {
    fprintf(stderr, "mervalt_c: %s\n", why);
    return code;
}

// The answers are flushed when the stream closes; a line lost there would
// otherwise go unnoticed.
static int close_answers(ofstream& out, int code) {
    out.close();
    if (out.fail()) return stop("cannot write mervalt.out", 2);
    return code;
}

int main() {
    ifstream in("mervalt.in");
    if (!in) return stop("cannot open mervalt.in", 2);
    ofstream out("mervalt.out");
    if (!out) return stop("cannot open mervalt.out", 2);
    // A read error and a failed allocation in the token's extraction both end
    // in badbit alone; rethrown, each keeps its cause. An allocation failure
    // leaves main as such.
    in.exceptions(ios::badbit);
    try {
        int T = 0;
        in >> T;
        for (int i = 0; i < T; i++) {
            int K = 0;
            // A failed read would leave the last token in place for every test left.
            if (!(in >> digits >> min_gap >> max_gap >> K))
                return close_answers(out, stop("fewer than T readable tests", 1));
            split_count = 0;
            count_splits(K, 0, no_previous);
            out << split_count << "\n";
        }
    } catch (const ios_base::failure&) {
        return close_answers(out, stop("cannot read mervalt.in", 2));
    }
    return close_answers(out, 0);
}
