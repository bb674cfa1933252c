// testgen: writes one random quobrant test to standard output from five
// integers item_count group_fee free_count price_low price_high; every price
// is drawn uniformly from [price_low, price_high] by the library generator
// seeded from the whole command line. Cost: O(item_count).
#include <cstdlib>
#include <iostream>

#include "testlib.h"

using namespace std;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 6)
        quitf(_fail, "usage: testgen item_count group_fee free_count price_low price_high");
    int item_count = atoi(argv[1]);
    int group_fee = atoi(argv[2]);
    int free_count = atoi(argv[3]);
    int price_low = atoi(argv[4]);
    int price_high = atoi(argv[5]);
    cout << item_count << ' ' << group_fee << ' ' << free_count << '\n';
    if (item_count <= 0) return 0;
    for (int i = 0; i < item_count; i++) cout << rnd.next(price_low, price_high) << '\n';
    return 0;
}
