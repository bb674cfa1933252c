// repetition_a: the largest k such that motif repeated k times is a
// subsequence of text, by one greedy scan (each match taken as early as
// possible). Cost: O(|text|), no copies of either word.
#include <cstdio>
#include <iostream>
#include <string>

using namespace std;

static int count_repetitions(const string& motif, const string& text) {
    int count = 0;
    size_t pos = 0;
    if (text.empty()) return 0;
    for (char ch : text) {
        if (ch == motif[pos]) {
            pos++;
            if (pos == motif.size()) {
                count++;
                pos = 0;
            }
        }
    }
    return count;
}

static int open_failed(const char* file) {
    fprintf(stderr, "repetition_a: cannot open %s\n", file);
    return 2;
}

int main() {
    if (!freopen("repetition.in", "r", stdin)) return open_failed("repetition.in");
    if (!freopen("repetition.out", "w", stdout)) return open_failed("repetition.out");
    string motif, text;
    cin >> motif >> text;
    // String extraction swallows a failed allocation: it sets badbit and
    // keeps the part read, which would be counted as if it were the text.
    if (cin.bad()) {
        fprintf(stderr, "repetition_a: out of memory\n");
        return 1;
    }
    cout << count_repetitions(motif, text) << endl;
    return 0;
}
