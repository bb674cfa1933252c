// exhibition_e: "YES" when at most k values have AND 0 over the 12 flag bits,
// by the table of the fewest values per mask, the empty choice at mask 4095.
// No shortcut for large k. File streams.
// Cost: O(n * 4096).
#include <algorithm>
#include <cstdio>
#include <fstream>

using namespace std;

const int full_mask = 4095;

int fewest[full_mask + 1];

static int stop(const char* why, int code) {
    fprintf(stderr, "exhibition_e: %s\n", why);
    return code;
}

int main() {
    ifstream in("exhibition.in");
    if (!in) return stop("cannot open exhibition.in", 2);
    ofstream out("exhibition.out");
    if (!out) return stop("cannot open exhibition.out", 2);
    int n = 0, k = 0;
    in >> n >> k;
    // Numbers are read without allocating: a bad stream is a read error, not
    // the end of the input.
    if (in.bad()) return stop("cannot read exhibition.in", 2);
    if (n < 0) return stop("n below 0", 1);
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) return stop("more than 100000000 values", 1);
    int* values = new int[n]();
    for (int i = 0; i < n; i++) in >> values[i];
    if (in.bad()) {
        delete[] values;
        return stop("cannot read exhibition.in", 2);
    }
    // n + 1 stands for unreached: no choice needs more than n values.
    for (int m = 0; m < full_mask; m++) fewest[m] = n + 1;
    // i & v never exceeds i: each value joins a choice at most once per pass.
    for (int t = 0; t < n; t++) {
        int v = values[t];
        for (int i = 0; i <= full_mask; i++) fewest[i & v] = min(fewest[i & v], fewest[i] + 1);
    }
    out << (fewest[0] <= k ? "YES" : "NO");
    delete[] values;
    // The word reaches the file only when the stream closes.
    out.close();
    if (out.fail()) return stop("cannot write exhibition.out", 2);
    return 0;
}
