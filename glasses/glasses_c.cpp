// glasses_c: glasses_a's quotient, read by stream extraction and written by
// the output stream in general notation with 20 significant digits (trailing
// zeros dropped; exponent in this library's two-digit form, 1e-05), then '\n'.
// Cost: O(total vertices), one glass held at a time.
#include <cstdio>
#include <cstdlib>
#include <iostream>

using namespace std;

static long long cross_product(int ax, int ay, int bx, int by) {
    return (long long)ax * by - (long long)ay * bx;
}

static int open_failed(const char* file) {
    fprintf(stderr, "glasses_c: cannot open %s\n", file);
    return 2;
}

static int stop(const char* why) {
    fprintf(stderr, "glasses_c: %s\n", why);
    return 1;
}

int main() {
    if (!freopen("glasses.in", "r", stdin)) return open_failed("glasses.in");
    if (!freopen("glasses.out", "w", stdout)) return open_failed("glasses.out");
    int glass_count = 0;
    long long volume = 0;
    cin >> glass_count >> volume;
    // No real test is this large; stop before looping or sizing memory by it.
    if (glass_count > 100000000) return stop("more than 100000000 glasses");
    long long total_doubled_area = 0;
    for (int g = 0; g < glass_count; g++) {
        int k = 0;
        cin >> k;
        if (k == 0) continue;
        if (k < 0) return stop("negative vertex count");
        if (k > 100000000) return stop("more than 100000000 vertices in a glass");
        int* x = (int*)calloc(k, sizeof(int));
        int* y = (int*)calloc(k, sizeof(int));
        if (!x || !y) {
            free(x);
            free(y);
            return stop("cannot hold the vertices of a glass");
        }
        for (int i = 0; i < k; i++) cin >> x[i] >> y[i];
        long long s = 0;
        for (int i = 0; i < k; i++) {
            int j = (i + 1) % k;
            s += cross_product(x[i], y[i], x[j], y[j]);
        }
        total_doubled_area += s < 0 ? -s : s;
        free(x);
        free(y);
    }
    if (total_doubled_area == 0) return stop("total doubled area is 0");
    long double v = (long double)volume;
    double level = (double)((v + v) / (long double)total_doubled_area);
    cout.precision(20);
    cout << level << '\n';
    return 0;
}
