// Prints what the platform stand-ins give: generator draws, clock rate,
// and (given "assert") a failed assertion.
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "assert") == 0) {
        int x = argc;
        assert(x < 0);
        return 0;
    }
    for (int i = 0; i < 5; i++) std::printf("%d ", rand());
    std::printf("\n");
    srand(1);
    for (int i = 0; i < 5; i++) std::printf("%d ", rand());
    std::printf("\n");
    srand(580);
    for (int i = 0; i < 5; i++) std::printf("%d ", rand());
    std::printf("\n%d\n", RAND_MAX);
    // Busy-wait 50 ms of wall time and report the clock's advance.
    clock_t start = clock();
    timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    do clock_gettime(CLOCK_MONOTONIC, &t1);
    while ((t1.tv_sec - t0.tv_sec) * 1000000000LL + (t1.tv_nsec - t0.tv_nsec) < 50000000LL);
    long ticks = static_cast<long>(clock() - start);
    std::printf("%s\n", ticks >= 45 && ticks <= 1000 ? "clock ok" : "clock off");
    return 0;
}
