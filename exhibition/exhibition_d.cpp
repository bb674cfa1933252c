// exhibition_d: the table of exhibition_b (masks reachable with exactly j
// values), always run over every value before the verdict. k >= 12 takes the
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
    fprintf(stderr, "exhibition_d: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("exhibition.in", "r", stdin)) return open_failed("exhibition.in");
    if (!freopen("exhibition.out", "w", stdout)) return open_failed("exhibition.out");
    int n = 0, k = 0;
    cin >> n >> k;
    if (n < 0) {
        fprintf(stderr, "exhibition_d: n below 0\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "exhibition_d: more than 100000000 values\n");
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
            for (int j = k; j >= 1; j--) reach[j][m & v] |= reach[j - 1][m];
    }
    cout << (reach[k][0] ? "YES" : "NO") << endl;
    delete[] values;
    return 0;
}
