// pots_c: reference: one exchange of two positions that puts every recorded
// misplaced number in place. Records even numbers at odd positions and
// positive odd numbers at even positions (a negative odd number leaves -1 by
// 2 and is never recorded); one of each: the even number's position first;
// none: "1 3" when n >= 3; otherwise "-1 -1".
// Cost: O(n) time and memory.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <vector>

using namespace std;

static const int max_numbers = 1073741823;

static int open_failed(const char* file) {
    fprintf(stderr, "pots_c: cannot open %s\n", file);
    return 2;
}

static int stop(const char* why) {
    fprintf(stderr, "pots_c: %s\n", why);
    return 1;
}

int main() {
    if (!freopen("pots.in", "r", stdin)) return open_failed("pots.in");
    if (!freopen("pots.out", "w", stdout)) return open_failed("pots.out");
    int n = 0;
    cin >> n;
    if (n < 0) return stop("n below 0");
    if (n > max_numbers) return stop("n above 1073741823");
    // Zero-filled: numbers missing from a short input stay 0.
    int* numbers = (int*)calloc(n > 0 ? n : 1, sizeof(int));
    if (!numbers) return stop("cannot hold n numbers");
    for (int i = 0; i < n; i++) cin >> numbers[i];
    try {
        vector<int> misplaced[2];
        for (int i = 0; i < n; i++) {
            int r = numbers[i] % 2;
            if (r == i % 2) misplaced[r].push_back(i);
        }
        free(numbers);
        size_t s0 = misplaced[0].size(), s1 = misplaced[1].size();
        if (s0 != s1 || s0 >= 2)
            cout << "-1 -1" << endl;
        else if (s0 == 1)
            cout << misplaced[0][0] + 1 << ' ' << misplaced[1][0] + 1 << endl;
        else if (n >= 3)
            cout << "1 3" << endl;
        else
            cout << "-1 -1" << endl;
    } catch (const bad_alloc&) {
        return stop("cannot hold the misplaced positions");
    }
    return 0;
}
