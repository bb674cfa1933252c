// Every program runs with a 256 MiB stack, decided once at start-up, before
// any static initialiser of the program runs:
// - the soft stack limit already grants it: nothing to do;
// - no address-space limit: main runs on a 256 MiB stack of its own, on the
//   same thread. No second execve, which a judge's sandbox may refuse;
// - an address-space limit: raise the soft limit and re-execute once where
//   the hard limit allows, since the main thread's stack counts against the
//   limit only as it grows and the heap keeps its room; otherwise the own
//   stack where it fits.
// Whatever the first choice cannot get falls back on the other, and failing
// both, main keeps the stack the system gave it.
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern char** environ;

extern "C" int platform_guarded_main(int argc, char** argv, char** envp);

namespace {
constexpr rlim_t stack_reserve = 268435456;
// Below the own stack, so that running off its end faults at once.
constexpr size_t guard_size = 1 << 20;

// Lowest usable byte of the own stack; null while main keeps the system's.
char* own_stack = nullptr;

bool map_own_stack() {
#if defined(__x86_64__)
    void* base = mmap(nullptr, guard_size + stack_reserve, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (base == MAP_FAILED) return false;
    if (mprotect(base, guard_size, PROT_NONE) != 0) {
        munmap(base, guard_size + stack_reserve);
        return false;
    }
    own_stack = static_cast<char*>(base) + guard_size;
    return true;
#else
    return false;
#endif
}

// Returns only where the limit cannot be raised or the execve fails.
void reexecute_with_reserve(rlimit lim, char** argv) {
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < stack_reserve) return;
    rlimit raised = lim;
    raised.rlim_cur = stack_reserve;
    if (setrlimit(RLIMIT_STACK, &raised) != 0) return;
    execve("/proc/self/exe", argv, environ);
    // Still this process: leave the limit as it was given.
    setrlimit(RLIMIT_STACK, &lim);
}

__attribute__((constructor(101))) void reserve_stack(int, char** argv, char**) {
    rlimit lim;
    if (getrlimit(RLIMIT_STACK, &lim) != 0) return;
    if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= stack_reserve) return;
    rlimit space;
    bool space_limited = getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY;
    if (!space_limited) {
        // Fails under strict overcommit, for one.
        if (map_own_stack()) return;
        reexecute_with_reserve(lim, argv);
        return;
    }
    reexecute_with_reserve(lim, argv);
    map_own_stack();
}

int saved_argc;
char** saved_argv;
char** saved_envp;
#if defined(__SANITIZE_ADDRESS__)
void* saved_fake_stack;
#endif

[[noreturn]] void main_on_own_stack() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_finish_switch_fiber(saved_fake_stack, nullptr, nullptr);
#endif
    // Returning from main means exit with its value; doing it here keeps the
    // exit handlers on the large stack too.
    std::exit(platform_guarded_main(saved_argc, saved_argv, saved_envp));
}
}  // namespace

#if defined(__x86_64__)
// platform_call_on_stack(top, fn): calls fn with the stack pointer at top
// (16-byte aligned). fn never returns here.
extern "C" void platform_call_on_stack(void* top, void (*fn)());
asm(R"(
    .text
    .p2align 4
    .type platform_call_on_stack, @function
platform_call_on_stack:
    .cfi_startproc
    pushq %rbp
    .cfi_def_cfa_offset 16
    .cfi_offset %rbp, -16
    movq %rsp, %rbp
    .cfi_def_cfa_register %rbp
    movq %rdi, %rsp
    callq *%rsi
    movq %rbp, %rsp
    popq %rbp
    .cfi_def_cfa %rsp, 8
    ret
    .cfi_endproc
    .size platform_call_on_stack, .-platform_call_on_stack
)");
#endif

// The link wraps every program's main (--wrap=main): this runs in its place.
extern "C" int __wrap_main(int argc, char** argv, char** envp) {
#if defined(__x86_64__)
    if (own_stack) {
        saved_argc = argc;
        saved_argv = argv;
        saved_envp = envp;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_start_switch_fiber(&saved_fake_stack, own_stack, stack_reserve);
#endif
        platform_call_on_stack(own_stack + stack_reserve, main_on_own_stack);
    }
#endif
    return platform_guarded_main(argc, argv, envp);
}
