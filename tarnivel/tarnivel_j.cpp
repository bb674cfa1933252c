// tarnivel_j: the six partner rules of tarnivel_d over bags, unsorted
// (key, count) lists searched from the front whose entries are never removed;
// prints what tarnivel_d prints. Cost: per query, linear in the sizes of the
// bags it touches, so quadratic in q when many segments share a length or end.
#include <cstdio>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

using namespace std;

const int MAX_QUERIES = 100179;
const int BOUND = 500000000;  // disjoint partners count only with left ends within +-BOUND

struct bag {
    vector<pair<int, int>> items;  // (key, count), in order of first add

    void add(int key, int delta) {
        for (auto& e : items)
            if (e.first == key) {
                e.second += delta;
                return;
            }
        items.push_back(make_pair(key, delta));
    }
};

map<int, bag> by_length;  // length -> left ends
map<int, bag> by_left;    // left end -> right ends
map<int, bag> by_right;   // right end -> left ends
bag inside_marks;         // +1 at b - n + 2, -1 at a + 1 for segments shorter than n - 1

int n, q;
long long answer;
int seg_left[MAX_QUERIES], seg_right[MAX_QUERIES];
char present[MAX_QUERIES];  // only to refuse removals of segments that are not present

static int count_partners(int l, int r) {
    int len = r - l;
    if (len > n) return 0;
    int x = n - len;
    int s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0;
    for (auto& e : by_length[x].items)
        if (r < e.first && e.first <= BOUND) s1 += e.second;
    for (auto& e : by_length[x].items)
        if (e.first >= -BOUND && e.first < l - x) s2 += e.second;
    for (auto& e : by_length[n].items)
        if (e.first >= l - x && e.first <= l) s3 += e.second;
    for (auto& e : by_right[r + x].items)
        if (e.first > l && e.first <= r) s4 += e.second;
    for (auto& e : by_left[l - x].items)
        if (e.first >= l && e.first < r) s5 += e.second;
    int total = s1 + s2 + s3 + s4 + s5;
    if (len == n) {
        for (auto& e : inside_marks.items)
            if (e.first < l + 2) s6 += e.second;
        total += s6;
    }
    return total;
}

static int open_failed(const char* file) {
    fprintf(stderr, "tarnivel_j: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("tarnivel.in", "r", stdin)) return open_failed("tarnivel.in");
    if (!freopen("tarnivel.out", "w", stdout)) return open_failed("tarnivel.out");
    scanf("%d%d", &n, &q);
    if (q <= 0) return 0;
    if (q > MAX_QUERIES) {
        fprintf(stderr, "tarnivel_j: more than %d queries\n", MAX_QUERIES);
        return 1;
    }
    for (int i = 0; i < q; i++) {
        int type = 0;
        scanf("%d", &type);
        if (type == 1) {
            scanf("%d%d", &seg_left[i], &seg_right[i]);
            int l = seg_left[i], r = seg_right[i];
            answer += count_partners(l, r);
            by_length[r - l].add(l, +1);
            by_left[l].add(r, +1);
            by_right[r].add(l, +1);
            if (r - l < n - 1) {
                inside_marks.add(r - n + 2, +1);
                inside_marks.add(l + 1, -1);
            }
            present[i] = 1;
        } else {
            int k = 0;
            scanf("%d", &k);
            if (k < 1 || k > q || !present[k - 1]) {
                fprintf(stderr, "tarnivel_j: query %d: k = %d names no present segment\n", i + 1, k);
                return 1;
            }
            present[k - 1] = 0;
            int l = seg_left[k - 1], r = seg_right[k - 1];
            by_length[r - l].add(l, -1);
            by_left[l].add(r, -1);
            by_right[r].add(l, -1);
            if (r - l < n - 1) {
                inside_marks.add(r - n + 2, -1);
                inside_marks.add(l + 1, +1);
            }
            answer -= count_partners(l, r);
        }
        printf("%lld\n", answer);
    }
    return 0;
}
