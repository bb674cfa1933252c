// glasses_b: as glasses_a, but V is rounded to double before the extended
// division (differs from glasses_a only for |V| above 2^53); vertices in a
// growable list of records; skips a glass of negative count; prints "%.8f\n".
// Cost: O(total vertices), one glass held at a time.
#include <cstdio>
#include <vector>

using namespace std;

struct vertex {
    int x, y;
};

static long long cross_product(const vertex& a, const vertex& b) {
    return (long long)a.x * b.y - (long long)a.y * b.x;
}

static int open_failed(const char* file) {
    fprintf(stderr, "glasses_b: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("glasses.in", "r", stdin)) return open_failed("glasses.in");
    if (!freopen("glasses.out", "w", stdout)) return open_failed("glasses.out");
    int glass_count = 0;
    long long volume = 0;
    scanf("%d%lld", &glass_count, &volume);
    // No real test is this large; stop before looping or sizing memory by it.
    if (glass_count > 100000000) {
        fprintf(stderr, "glasses_b: more than 100000000 glasses\n");
        return 1;
    }
    long long total_doubled_area = 0;
    for (int g = 0; g < glass_count; g++) {
        int k = 0;
        scanf("%d", &k);
        if (k <= 0) continue;
        if (k > 100000000) {
            fprintf(stderr, "glasses_b: more than 100000000 vertices in a glass\n");
            return 1;
        }
        vector<vertex> p;
        for (int i = 0; i < k; i++) {
            // A vertex missing from a short input reads as 0, as in glasses_a.
            int x = 0, y = 0;
            scanf("%d%d", &x, &y);
            p.push_back(vertex{x, y});
        }
        long long s = 0;
        for (int i = 0; i < k; i++) s += cross_product(p[i], p[(i + 1) % k]);
        total_doubled_area += s < 0 ? -s : s;
    }
    if (total_doubled_area == 0) {
        fprintf(stderr, "glasses_b: total doubled area is 0\n");
        return 1;
    }
    double v = (double)volume;
    long double q = (long double)v / (long double)total_doubled_area;
    double level = (double)(q + q);
    printf("%.8f\n", level);
    return 0;
}
