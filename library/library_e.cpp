// library_e: reference for the one-after-another problem: requests run in
// deadline order (equal deadlines: smaller release first), each started as
// early as possible (not before time 0, its release x or the end of the one
// before) for z units; "NO" at the first one that ends after y.
// Cost: O(n log n).
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

using namespace std;

struct library_job {
    int release, deadline, duration;
};

static bool job_order(const library_job& a, const library_job& b) {
    if (a.deadline != b.deadline) return a.deadline < b.deadline;
    return a.release < b.release;
}

static int open_failed(const char* file) {
    fprintf(stderr, "library_e: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("library.in", "r", stdin)) return open_failed("library.in");
    if (!freopen("library.out", "w", stdout)) return open_failed("library.out");
    int n = 0;
    cin >> n;
    if (n < 0) {
        fprintf(stderr, "library_e: negative number of requests\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "library_e: more than 100000000 requests\n");
        return 1;
    }
    vector<library_job> jobs;
    if (n != 0) {
        jobs.resize(n);
        for (int i = 0; i < n; i++) {
            int x = 0, y = 0, z = 0;
            scanf("%d%d%d", &x, &y, &z);
            if (x + z > y) {
                cout << "NO";
                return 0;
            }
            jobs[i] = {x, y, z};
        }
    }
    sort(jobs.begin(), jobs.end(), job_order);
    int finish = 0;
    for (const library_job& job : jobs) {
        int start = max(finish, job.release);
        finish = start + job.duration;
        if (finish > job.deadline) {
            cout << "NO";
            return 0;
        }
    }
    cout << "YES";
    return 0;
}
