// travelling_a: reference: counts the repdigits (one non-zero digit repeated)
// in [L, R] against the list of all 162 repdigits of 1 to 18 digits.
// Cost: constant (162 values).
#include <cstdio>
#include <iostream>
#include <vector>

using namespace std;

static const int max_repdigit_length = 18;

vector<long long> repdigits;

static int open_failed(const char* file) {
    fprintf(stderr, "travelling_a: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("travelling.in", "r", stdin)) return open_failed("travelling.in");
    if (!freopen("travelling.out", "w", stdout)) return open_failed("travelling.out");
    long long low = 0, high = 0;
    cin >> low >> high;
    for (int digit = 1; digit <= 9; digit++) {
        long long x = 0;
        for (int len = 0; len < max_repdigit_length; len++) {
            x = x * 10 + digit;
            repdigits.push_back(x);
        }
    }
    int count = 0;
    for (long long v : repdigits)
        if (low <= v && v <= high) count++;
    cout << count << endl;
    return 0;
}
