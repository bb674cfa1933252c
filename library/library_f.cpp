// library_f: the schedule of library_e, sorted by deadline alone. Variant:
// requests with equal deadlines run in whatever order the (unstable) sort
// leaves them, and the verdict can depend on it. Cost: O(n log n).
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

using namespace std;

struct library_job {
    int release, deadline, duration;
};

static bool job_order(const library_job& a, const library_job& b) {
    return a.deadline < b.deadline;
}

static int open_failed(const char* file) {
    fprintf(stderr, "library_f: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("library.in", "r", stdin)) return open_failed("library.in");
    if (!freopen("library.out", "w", stdout)) return open_failed("library.out");
    int n = 0;
    cin >> n;
    if (n < 0) {
        fprintf(stderr, "library_f: negative number of requests\n");
        return 1;
    }
    // No real test is this large; stop before sizing memory or loops by it.
    if (n > 100000000) {
        fprintf(stderr, "library_f: more than 100000000 requests\n");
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
