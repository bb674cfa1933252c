// Process clock with 1000 ticks per second, counted from process start like
// the original runtime's (elapsed time, not CPU time).
#include <ctime>

namespace {
timespec clock_start;

__attribute__((constructor(102))) void note_clock_start() {
    clock_gettime(CLOCK_MONOTONIC, &clock_start);
}
}  // namespace

extern "C" clock_t clock(void) noexcept {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    long long ns = (now.tv_sec - clock_start.tv_sec) * 1000000000LL +
                   (now.tv_nsec - clock_start.tv_nsec);
    // Floor, so the clock never reads ahead of the time elapsed.
    long long ms = ns / 1000000LL - (ns % 1000000LL < 0 ? 1 : 0);
    return static_cast<clock_t>(ms);
}
