// travelling_b: per digit, climbs to the first repdigit not below L and counts
// up to R, never past 18 digits. Prints what travelling_a prints for every
// input (an L above 10^18 - 1 gives 0: no repdigit of 18 digits reaches it).
// Cost: at most 18 steps per digit.
#include <cstdio>
#include <iostream>

using namespace std;

static const int max_repdigit_length = 18;

static int open_failed(const char* file) {
    fprintf(stderr, "travelling_b: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("travelling.in", "r", stdin)) return open_failed("travelling.in");
    if (!freopen("travelling.out", "w", stdout)) return open_failed("travelling.out");
    long long low = 0, high = 0;
    cin >> low >> high;
    int count = 0;
    for (int digit = 1; digit <= 9; digit++) {
        long long x = digit;
        int len = 1;
        // A repdigit longer than 18 digits is never counted, so the climb can
        // end there; going on would overflow for 9 once L passes 10^18 - 1.
        while (x < low && len < max_repdigit_length) {
            x = x * 10 + digit;
            len++;
        }
        if (x < low || x > high) continue;
        for (;;) {
            count++;
            if (len == max_repdigit_length) break;
            x = x * 10 + digit;
            len++;
            if (x > high) break;
        }
    }
    cout << count << '\n';
    return 0;
}
