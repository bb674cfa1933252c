// exhibition_c: "YES" when at most k values have AND 0, by the table of the
// fewest values per AND, indexed by the value itself over all its bits (so
// every value must lie in 0..32899). No shortcut for large k.
// Cost: O(n * 32900).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

using namespace std;

const int table_size = 32900;
const int unreached = 1000000007;

struct setup_type {
    setup_type() {
        if (!freopen("exhibition.in", "r", stdin)) open_failed("exhibition.in");
        if (!freopen("exhibition.out", "w", stdout)) open_failed("exhibition.out");
        srand(580);
    }
    ~setup_type() {}
    static void open_failed(const char* file) {
        fprintf(stderr, "exhibition_c: cannot open %s\n", file);
        exit(2);
    }
} setup;

int main() {
    int n = 0, k = 0;
    cin >> n >> k;
    if (n < 0) {
        fprintf(stderr, "exhibition_c: n below 0\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "exhibition_c: more than 100000000 values\n");
        return 1;
    }
    int* values = new int[n]();
    for (int i = 0; i < n; i++) cin >> values[i];
    for (int i = 0; i < n; i++)
        if (values[i] < 0 || values[i] >= table_size) {
            fprintf(stderr, "exhibition_c: value outside 0..32899\n");
            delete[] values;
            return 1;
        }
    int* fewest = new int[table_size];
    for (int i = 0; i < table_size; i++) fewest[i] = unreached;
    for (int i = 0; i < n; i++) fewest[values[i]] = 1;
    // i & v never exceeds i: each value joins a choice at most once per pass.
    for (int t = 0; t < n; t++) {
        int v = values[t];
        for (int i = 0; i < table_size; i++) fewest[i & v] = min(fewest[i & v], fewest[i] + 1);
    }
    cout << (fewest[0] > k ? "NO" : "YES");
    delete[] fewest;
    delete[] values;
    return 0;
}
