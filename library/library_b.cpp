// library_b: reference for the unit-time problem: decides exactly whether every
// request gets a whole step t of its own with x + z <= t <= y. Sweeps the steps
// one by one, serving the waiting request with the smallest deadline, and jumps
// to the next release when nothing waits. Cost: O(n log n), independent of the
// times.
#include <algorithm>
#include <iostream>
#include <set>
#include <utility>

using namespace std;

const int max_requests = 100005;

pair<int, int> job_pairs[max_requests];  // (release, deadline)
set<pair<int, int>> deadline_set;        // (deadline, entry) of waiting requests

static bool job_order(const pair<int, int>& a, const pair<int, int>& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second < b.second;
}

static int stop(const char* why, int code) {
    cerr << "library_b: " << why << "\n";
    return code;
}

// Every answer, the early NO included, is checked first: unsynchronised, cin
// reads the file itself, so a read error marks cin bad and leaves
// ferror(stdin), which the platform checks at exit, clear.
static int answer(const char* word) {
    if (cin.bad()) return stop("cannot read library.in", 2);
    cout << word << endl;
    return 0;
}

int main() {
    ios::sync_with_stdio(false);
    if (!freopen("library.in", "r", stdin)) return stop("cannot open library.in", 2);
    if (!freopen("library.out", "w", stdout)) return stop("cannot open library.out", 2);
    int n = 0;
    cin >> n;
    if (cin.bad()) return stop("cannot read library.in", 2);
    if (n < 0) return stop("negative number of requests", 1);
    if (n > max_requests) return stop("more than 100005 requests", 1);
    for (int i = 0; i < n; i++) {
        int x = 0, y = 0, z = 0;
        cin >> x >> y >> z;
        if (x + z > y) return answer("NO");
        job_pairs[i] = {x + z, y};
    }
    if (cin.bad()) return stop("cannot read library.in", 2);
    sort(job_pairs, job_pairs + n, job_order);
    if (n == 0) return answer("YES");
    int now = job_pairs[0].first;
    int taken = 0;
    int waiting = 0;
    while (true) {
        // now meets every release exactly: it moves by one while requests wait
        // and jumps to the next release when none does.
        if (now == job_pairs[taken].first) {
            while (taken < n && job_pairs[taken].first == now) {
                deadline_set.insert({job_pairs[taken].second, taken});
                waiting++;
                taken++;
            }
        }
        if (deadline_set.begin()->first < now) return answer("NO");
        deadline_set.erase(deadline_set.begin());
        waiting--;
        if (waiting != 0 || taken == n)
            now++;
        else
            now = job_pairs[taken].first;
        if (taken == n) break;
    }
    while (!deadline_set.empty()) {
        if (deadline_set.begin()->first < now) return answer("NO");
        deadline_set.erase(deadline_set.begin());
        now++;
    }
    return answer("YES");
}
