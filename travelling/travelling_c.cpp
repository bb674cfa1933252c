// travelling_c: variant: the climb of travelling_b with no length limit. It
// forms the repdigit after every one it counts, so it needs L <= 10^18 - 1 and
// R <= 10^18 - 2 (the one after 10^18 - 1 does not fit); beyond, it stops.
// Cost: at most 19 steps per digit.
#include <cstdio>
#include <iostream>

using namespace std;

static int open_failed(const char* file) {
    fprintf(stderr, "travelling_c: cannot open %s\n", file);
    return 2;
}

static int stop(const char* why) {
    fprintf(stderr, "travelling_c: %s\n", why);
    return 1;
}

int main() {
    if (!freopen("travelling.in", "r", stdin)) return open_failed("travelling.in");
    if (!freopen("travelling.out", "w", stdout)) return open_failed("travelling.out");
    long long low = 0, high = 0;
    cin >> low >> high;
    // Outside these bounds some step below leaves 64 bits: the climb for 9
    // passes 10^18 - 1, or counts it and forms the next.
    if (low > 999999999999999999LL) return stop("L above 999999999999999999");
    if (high > 999999999999999998LL) return stop("R above 999999999999999998");
    int count = 0;
    for (int digit = 1; digit <= 9; digit++) {
        long long x = digit;
        while (x < low) x = x * 10 + digit;
        if (x > high) continue;
        do {
            count++;
            x = x * 10 + digit;
        } while (x <= high);
    }
    cout << count << '\n';
    return 0;
}
