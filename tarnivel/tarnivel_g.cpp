// tarnivel_g: flawed variant of tarnivel_d, changed in one bound only: the
// partners starting at l - x are taken with right ends up to r inclusive, so
// a present [l - x, r] of length n, which contains the query's own segment,
// counts twice (again as a containing partner).
// Its totals depend on the order of the queries and can fall below 0.
// After every add or remove query, prints how many pairs
// of present segments have a union of total length n. The present segments sit
// in treaps (one per length, left end and right end, inside three ordered maps)
// plus one treap of difference marks for segments lying inside; a query moves
// the running answer by one partner count of its own segment.
// Disjoint partners count only when their left end is within +-500000000.
// Cost: O(log) expected per query; treap nodes and map entries are kept to exit.
#include <cstdio>
#include <iostream>
#include <map>

using namespace std;

struct treap_node {
    int key;
    int priority;
    int count;
    int total;
    treap_node* left;
    treap_node* right;
};

// One shared sentinel stands for every empty subtree and is never written, so
// its total stays 0. It must exist before any treap: treaps start at it.
static treap_node* make_sentinel() {
    treap_node* s = new treap_node;
    s->key = 0;
    s->priority = 0;
    s->count = 0;
    s->total = 0;
    s->left = s;
    s->right = s;
    return s;
}

treap_node* null_node = make_sentinel();

// Every key of a is below every key of b; on equal priorities b stays on top.
treap_node* merge(treap_node* a, treap_node* b) {
    if (a == null_node) return b;
    if (b == null_node) return a;
    if (a->priority > b->priority) {
        a->right = merge(a->right, b);
        a->total = a->count + a->left->total + a->right->total;
        return a;
    }
    b->left = merge(a, b->left);
    b->total = b->count + b->left->total + b->right->total;
    return b;
}

// Keys below k go to left_out, the rest to right_out.
void split(treap_node* t, int k, treap_node*& left_out, treap_node*& right_out) {
    if (t == null_node) {
        right_out = null_node;
        left_out = null_node;
        return;
    }
    if (t->key < k) {
        left_out = t;
        split(t->right, k, t->right, right_out);
    } else {
        right_out = t;
        split(t->left, k, left_out, t->left);
    }
    t->total = t->count + t->left->total + t->right->total;
}

// Touches the path only when the key is there.
bool add_existing(treap_node* t, int key, int delta) {
    if (t == null_node) return false;
    if (t->key == key) {
        t->count += delta;
        t->total += delta;
        return true;
    }
    if (!add_existing(key < t->key ? t->left : t->right, key, delta)) return false;
    t->total += delta;
    return true;
}

struct treap {
    treap_node* root;

    treap() : root(null_node) {}

    // A key whose count falls to 0 keeps its node, so a later add reuses it.
    void add(int key, int delta) {
        if (add_existing(root, key, delta)) return;
        treap_node *a, *b;
        split(root, key, a, b);
        treap_node* node = new treap_node{key, rand(), delta, delta, null_node, null_node};
        root = merge(merge(a, node), b);
    }

    // Sum of the counts of keys in [lo, hi).
    int range_total(int lo, int hi) {
        treap_node *a, *b, *m, *c;
        split(root, lo, a, b);
        split(b, hi, m, c);
        int result = m->total;
        root = merge(a, merge(m, c));
        return result;
    }

    // Sum of the counts of keys below hi.
    int prefix_total(int hi) {
        treap_node *m, *c;
        split(root, hi, m, c);
        int result = m->total;
        root = merge(m, c);
        return result;
    }
};

map<int, treap> by_length;  // length -> left ends
map<int, treap> by_left;    // left end -> right ends
map<int, treap> by_right;   // right end -> left ends
// Each present segment [a, b] shorter than n - 1 puts +1 at b - n + 2 and -1 at
// a + 1, so a prefix sum up to l + 1 counts the segments strictly inside a
// segment [l, r] of length n.
treap inside_marks;

int n, q;
long long answer;
int seg_left[100179], seg_right[100179];
char present[100179];  // only to refuse removals of segments that are not present

// Present segments whose union with [l, r] has length n; [l, r] itself must
// not be in the indexes.
int count_partners(int l, int r) {
    int len = r - l;
    if (len > n) return 0;
    int x = n - len;  // length of a disjoint partner
    int total = 0;
    total += by_length[x].range_total(r + 1, 500000001);       // disjoint, right of r
    total += by_length[x].range_total(-500000000, l - x);      // disjoint, left of l
    total += by_length[n].range_total(l - x, l + 1);           // length n, containing [l, r]
    total += by_right[r + x].range_total(l + 1, r + 1);        // ends at l + n, starts in (l, r]
    total += by_left[l - x].range_total(l, r + 1);             // starts at r - n, ends in [l, r]
    if (len == n) total += inside_marks.prefix_total(l + 2);   // strictly inside [l, r]
    return total;
}

static int open_failed(const char* file) {
    fprintf(stderr, "tarnivel_g: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("tarnivel.in", "r", stdin)) return open_failed("tarnivel.in");
    if (!freopen("tarnivel.out", "w", stdout)) return open_failed("tarnivel.out");
    scanf("%d%d", &n, &q);
    if (q <= 0) return 0;
    if (q > 100179) {
        fprintf(stderr, "tarnivel_g: more than 100179 queries\n");
        return 1;
    }
    for (int i = 0; i < q; i++) {
        int type = 0;
        scanf("%d", &type);
        if (type == 1) {
            scanf("%d%d", &seg_left[i], &seg_right[i]);
            int l = seg_left[i], r = seg_right[i];
            // Counted before it enters the indexes, so never paired with itself.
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
                fprintf(stderr, "tarnivel_g: query %d: k = %d names no present segment\n", i + 1, k);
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
            // Counted after it left the indexes, so never paired with itself.
            answer -= count_partners(l, r);
        }
        printf("%lld\n", answer);
    }
    return 0;
}
