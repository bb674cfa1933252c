// exhibition_a: "YES" when the values' AND over the 12 flag bits can reach 0.
// k >= 12: the shortcut (AND of all values). Smaller k: a greedy count of the
// values that lower the running AND in ascending order, compared with k; it
// neither finds the fewest values nor checks that the AND reached 0.
// Cost: O(n log n).
#include <algorithm>
#include <cstdio>
#include <iostream>

using namespace std;

const int full_mask = 4095;
const int flag_count = 12;

// Every flag bit is clear in some value, i.e. the AND of all values clears them.
static bool all_flags_clear(const int* values, int n) {
    for (int b = 0; b < flag_count; b++) {
        bool found = false;
        for (int i = 0; i < n && !found; i++) found = !(values[i] >> b & 1);
        if (!found) return false;
    }
    return true;
}

static int open_failed(const char* file) {
    fprintf(stderr, "exhibition_a: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("exhibition.in", "r", stdin)) return open_failed("exhibition.in");
    if (!freopen("exhibition.out", "w", stdout)) return open_failed("exhibition.out");
    int n = 0, k = 0;
    cin >> n >> k;
    if (n < 0) {
        fprintf(stderr, "exhibition_a: n below 0\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "exhibition_a: more than 100000000 values\n");
        return 1;
    }
    int* values = new int[n]();
    for (int i = 0; i < n; i++) scanf("%d", &values[i]);
    if (k >= flag_count) {
        cout << (all_flags_clear(values, n) ? "YES\n" : "NO\n");
        delete[] values;
        return 0;
    }
    sort(values, values + n);
    int mask = full_mask, drop_count = 0;
    for (int i = 0; i < n && mask != 0; i++) {
        int next = mask & values[i];
        if (next != mask) drop_count++;
        mask = next;
    }
    cout << (k < drop_count ? "NO" : "YES") << endl;
    delete[] values;
    return 0;
}
