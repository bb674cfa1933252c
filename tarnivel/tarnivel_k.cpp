// tarnivel_k: brute force over the standard streams. Tests the added or removed
// segment against every present one with the pair rule and moves a running
// total; no bound on where a partner lies. Lists are sized to q.
// Cost: O(q) flag tests per query, O(q^2) in all; two ints and one bit per query.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

// Opens both files before any other global or main runs.
struct setup_files {
    setup_files() {
        if (!freopen("tarnivel.in", "r", stdin)) open_failed("tarnivel.in");
        if (!freopen("tarnivel.out", "w", stdout)) open_failed("tarnivel.out");
        srand(580);
    }
    ~setup_files() {}

    static void open_failed(const char* file) {
        fprintf(stderr, "tarnivel_k: cannot open %s\n", file);
        exit(2);
    }
} setup;

vector<int> seg_left, seg_right;
vector<bool> present;

int n, q;
long long answer;

// [a, b] is a present segment, [c, d] the changed one.
bool is_partner(int a, int b, int c, int d) {
    int length;
    if (a > d || b < c)
        length = (d - c) + (b - a);
    else
        length = max(b, d) - min(a, c);
    return length == n;
}

int main() {
    cin >> n >> q;
    if (q < 0) {
        cerr << "tarnivel_k: negative number of queries\n";
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (q > 100000000) {
        cerr << "tarnivel_k: more than 100000000 queries\n";
        return 1;
    }
    present.resize(q);
    seg_left.resize(q);
    seg_right.resize(q);
    for (int i = 0; i < q; i++) {
        int type = 0;
        cin >> type;
        if (type == 1) {
            cin >> seg_left[i] >> seg_right[i];
            for (int j = 0; j < q; j++)
                if (present[j] && is_partner(seg_left[j], seg_right[j], seg_left[i], seg_right[i]))
                    answer++;
            present[i] = true;
        } else {
            int k = 0;
            cin >> k;
            if (k < 1 || k > q || !present[k - 1]) {
                cerr << "tarnivel_k: query " << i + 1 << ": k = " << k << " names no present segment\n";
                return 1;
            }
            present[k - 1] = false;
            for (int j = 0; j < q; j++)
                if (present[j] && is_partner(seg_left[j], seg_right[j], seg_left[k - 1], seg_right[k - 1]))
                    answer--;
        }
        cout << answer << '\n';
    }
    return 0;
}
