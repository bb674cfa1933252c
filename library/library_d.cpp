// library_d: unit-time sweep that takes requests in by release and keeps the
// waiting deadlines in a multiset. Variant: its steps run on from the first
// release without ever being raised to a later one, so after an idle stretch
// requests are served before their release, and a sentinel release of
// 2000000000 ends the serving; it answers "YES" on some tests that have no
// assignment of steps. Cost: O(n log n), independent of the times.
#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

using namespace std;

const int max_requests = 100498;  // entry n + 1 holds the sentinel

int n;
pair<int, int> job_pairs[100500];  // (release, deadline), from entry 1

static bool job_order(const pair<int, int>& a, const pair<int, int>& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second < b.second;
}

static int open_failed(const char* file) {
    fprintf(stderr, "library_d: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("library.in", "r", stdin)) return open_failed("library.in");
    if (!freopen("library.out", "w", stdout)) return open_failed("library.out");
    scanf("%d", &n);
    if (n < 0) {
        fprintf(stderr, "library_d: negative number of requests\n");
        return 1;
    }
    if (n > max_requests) {
        fprintf(stderr, "library_d: more than 100498 requests\n");
        return 1;
    }
    for (int i = 1; i <= n; i++) {
        int x = 0, y = 0, z = 0;
        scanf("%d%d%d", &x, &y, &z);
        if (x + z > y) {
            puts("NO");
            return 0;
        }
        job_pairs[i] = {x + z, y};
    }
    if (n > 0) sort(job_pairs + 1, job_pairs + n + 1, job_order);
    // Read before the sentinel goes in: with no requests entry 1 is (0, 0).
    int now = job_pairs[1].first - 1;
    job_pairs[n + 1] = {2000000000, 2000000000};
    multiset<int> deadline_set;
    for (int k = 1; k <= n; k++) {
        deadline_set.insert(job_pairs[k].second);
        while (now + 1 < job_pairs[k + 1].first && !deadline_set.empty()) {
            if (*deadline_set.begin() < now + 1) {
                puts("NO");
                return 0;
            }
            now++;
            deadline_set.erase(deadline_set.begin());
        }
    }
    puts("YES");
    return 0;
}
