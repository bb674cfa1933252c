// glasses_a: reference: V over the total base area, exact 64-bit shoelace sums,
// the quotient formed in 80-bit extended precision and then rounded to double;
// prints "%.10f\n". Coordinates in two int arrays per glass.
// Cost: O(total vertices), one glass held at a time.
#include <cstdio>
#include <cstdlib>

static long long cross_product(int ax, int ay, int bx, int by) {
    return (long long)ax * by - (long long)ay * bx;
}

static int open_failed(const char* file) {
    fprintf(stderr, "glasses_a: cannot open %s\n", file);
    return 2;
}

static int stop(const char* why) {
    fprintf(stderr, "glasses_a: %s\n", why);
    return 1;
}

int main() {
    if (!freopen("glasses.in", "r", stdin)) return open_failed("glasses.in");
    if (!freopen("glasses.out", "w", stdout)) return open_failed("glasses.out");
    int glass_count = 0;
    long long volume = 0;
    scanf("%d%lld", &glass_count, &volume);
    // No real test is this large; stop before looping or sizing memory by it.
    if (glass_count > 100000000) return stop("more than 100000000 glasses");
    long long total_doubled_area = 0;
    for (int g = 0; g < glass_count; g++) {
        int k = 0;
        scanf("%d", &k);
        if (k == 0) continue;
        if (k < 0) return stop("negative vertex count");
        if (k > 100000000) return stop("more than 100000000 vertices in a glass");
        // Zero-filled, so vertices missing from a short input read as 0.
        int* x = (int*)calloc(k, sizeof(int));
        int* y = (int*)calloc(k, sizeof(int));
        if (!x || !y) {
            free(x);
            free(y);
            return stop("cannot hold the vertices of a glass");
        }
        for (int i = 0; i < k; i++) scanf("%d%d", &x[i], &y[i]);
        long long s = 0;
        for (int i = 0; i < k; i++) {
            int j = (i + 1) % k;
            s += cross_product(x[i], y[i], x[j], y[j]);
        }
        // Per glass, so glasses walked in opposite directions do not cancel.
        total_doubled_area += s < 0 ? -s : s;
        free(x);
        free(y);
    }
    if (total_doubled_area == 0) return stop("total doubled area is 0");
    // The original FPU divides with a 64-bit significand; the result is then
    // rounded once more, to double. Both roundings show in the last digit.
    long double v = (long double)volume;
    double level = (double)((v + v) / (long double)total_doubled_area);
    printf("%.10f\n", level);
    return 0;
}
