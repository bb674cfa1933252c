// Every program runs with a 256 MiB stack. On Linux the main thread's stack
// is sized from RLIMIT_STACK at exec time, so where the hard limit allows it
// raise the soft limit and re-execute once, before any static initialiser of
// the program runs. Where it does not (a shell's `ulimit -s` sets both), main
// runs on a stack of its own of that size, still on the one thread.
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

bool main_stack_ready = false;

__attribute__((constructor(101))) void reserve_stack(int, char** argv, char**) {
    rlimit lim;
    if (getrlimit(RLIMIT_STACK, &lim) != 0) return;
    if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= stack_reserve) {
        main_stack_ready = true;
        return;
    }
    // A hard limit below the reserve: main gets a stack of its own instead.
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < stack_reserve) return;
    lim.rlim_cur = stack_reserve;
    if (setrlimit(RLIMIT_STACK, &lim) != 0) return;
    execve("/proc/self/exe", argv, environ);
    // Could not re-execute: this process keeps its small stack, so main
    // moves to one of its own.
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
    if (!main_stack_ready) {
        void* base = mmap(nullptr, guard_size + stack_reserve, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        // No room for it (an address-space limit): carry on with the stack we have.
        if (base != MAP_FAILED && mprotect(base, guard_size, PROT_NONE) == 0) {
            char* bottom = static_cast<char*>(base) + guard_size;
            saved_argc = argc;
            saved_argv = argv;
            saved_envp = envp;
#if defined(__SANITIZE_ADDRESS__)
            __sanitizer_start_switch_fiber(&saved_fake_stack, bottom, stack_reserve);
#endif
            platform_call_on_stack(bottom + stack_reserve, main_on_own_stack);
        }
    }
#endif
    return platform_guarded_main(argc, argv, envp);
}
