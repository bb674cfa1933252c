// Every program runs with a 256 MiB stack. On Linux the main thread's stack
// is sized from RLIMIT_STACK at exec time, so raise the soft limit and
// re-execute once, before any static initialiser of the program runs.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace {
constexpr rlim_t stack_reserve = 268435456;

__attribute__((constructor(101))) void reserve_stack(int, char** argv, char**) {
    rlimit lim;
    if (getrlimit(RLIMIT_STACK, &lim) != 0) return;
    if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= stack_reserve) return;
    rlim_t want = stack_reserve;
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < want) want = lim.rlim_max;
    if (want <= lim.rlim_cur) return;
    lim.rlim_cur = want;
    if (setrlimit(RLIMIT_STACK, &lim) != 0) return;
    execve("/proc/self/exe", argv, environ);
    // Could not re-execute: carry on with the stack we have.
}
}  // namespace
