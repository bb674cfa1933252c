// library_a: unit-time sweep over requests sorted by deadline (equal deadlines:
// larger release first). Variant: each pass takes in the next run of equal
// releases whatever the current step, and when nothing waits the step is set
// to the next run's release, even backwards; so it answers both "YES" and "NO"
// where the exact sweep does not. Cost: O(n log n), independent of the times.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

using namespace std;

struct library_job {
    int release, deadline, duration;
};

static bool job_order(const library_job& a, const library_job& b) {
    if (a.deadline != b.deadline) return a.deadline < b.deadline;
    return a.release > b.release;
}

static int open_failed(const char* file) {
    fprintf(stderr, "library_a: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("library.in", "r", stdin)) return open_failed("library.in");
    if (!freopen("library.out", "w", stdout)) return open_failed("library.out");
    int n = 0;
    cin >> n;
    // The sweep starts at the first record's release, so it needs one.
    if (n < 1) {
        fprintf(stderr, "library_a: fewer than 1 request\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "library_a: more than 100000000 requests\n");
        return 1;
    }
    vector<library_job> jobs(n);
    for (int i = 0; i < n; i++) {
        int x = 0, y = 0, z = 0;
        scanf("%d%d%d", &x, &y, &z);
        if (x + z > y) {
            cout << "NO";
            return 0;
        }
        jobs[i] = {x + z, y, z};
    }
    sort(jobs.begin(), jobs.end(), job_order);
    set<pair<int, int>> deadline_set;
    int now = jobs[0].release;
    int taken = 0;
    while (true) {
        if (taken < n) {
            int r = jobs[taken].release;
            do {
                deadline_set.insert({jobs[taken].deadline, taken});
                taken++;
            } while (taken < n && jobs[taken].release == r);
        } else if (deadline_set.empty()) {
            cout << "YES";
            return 0;
        }
        if (now > deadline_set.begin()->first) {
            cout << "NO";
            return 0;
        }
        deadline_set.erase(deadline_set.begin());
        if (deadline_set.empty() && taken < n)
            now = jobs[taken].release;
        else
            now++;
    }
}
