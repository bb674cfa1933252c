// exhibition_b: "YES" when exactly k values have AND 0 over the 12 flag bits,
// by the table of masks reachable with exactly j of the values read so far;
// stops at the first value after which mask 0 is reachable. k >= 12 takes the
// shortcut (AND of all values, any count).
// Cost: O(n * 4096 * k), a 48 KiB table on the stack.
#include <cstdio>
#include <cstring>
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
    fprintf(stderr, "exhibition_b: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("exhibition.in", "r", stdin)) return open_failed("exhibition.in");
    if (!freopen("exhibition.out", "w", stdout)) return open_failed("exhibition.out");
    int n = 0, k = 0;
    cin >> n >> k;
    if (n < 0) {
        fprintf(stderr, "exhibition_b: n below 0\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "exhibition_b: more than 100000000 values\n");
        return 1;
    }
    int* values = new int[n]();
    for (int i = 0; i < n; i++) scanf("%d", &values[i]);
    if (k >= flag_count) {
        cout << (all_flags_clear(values, n) ? "YES\n" : "NO\n");
        delete[] values;
        return 0;
    }
    // No choice of a negative number of values exists (and row k would lie
    // before the table).
    if (k < 0) {
        cout << "NO" << endl;
        delete[] values;
        return 0;
    }
    bool reach[flag_count][full_mask + 1];
    memset(reach, 0, sizeof reach);
    reach[0][full_mask] = true;
    for (int t = 0; t < n; t++) {
        int v = values[t];
        // Rows descend so that a value joins each choice at most once.
        for (int m = 0; m <= full_mask; m++)
            for (int j = k; j >= 1; j--)
                if (reach[j - 1][m]) reach[j][m & v] = true;
        if (reach[k][0]) {
            cout << "YES\n";
            delete[] values;
            return 0;
        }
    }
    cout << "NO" << endl;
    delete[] values;
    return 0;
}
