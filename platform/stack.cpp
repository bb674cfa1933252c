// Every program runs with a 256 MiB stack, decided once at start-up, before
// any static initialiser of the program runs:
// - the soft stack limit already grants it: nothing to do;
// - the hard limit allows it and nothing is mapped in the way below the
//   stack: raise the soft limit where the program stands. The main thread's
//   stack grows on demand up to the soft limit, read at each fault, so it
//   counts against an address-space limit only as it is used, and it takes
//   no second execve, which a judge's sandbox may punish;
// - otherwise, as the address-space limit allows: a 256 MiB stack of the
//   program's own for main, on the same thread, or a second start with the
//   soft limit raised, whose kernel then leaves the room below the stack.
// Whatever the first choice cannot get falls back on the other, and failing
// both, the soft limit is raised as far as the hard one allows.
#include <errno.h>
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

extern char** environ;

extern "C" int platform_guarded_main(int argc, char** argv, char** envp);

namespace {
constexpr rlim_t stack_reserve = 268435456;
// Below the own stack, so that running off its end faults at once.
constexpr size_t guard_size = 1 << 20;
// The kernel keeps a growing stack this far from the mapping below it (its
// default gap is 1 MiB); twice that leaves room for a larger setting.
constexpr uintptr_t stack_gap = 2 << 20;
constexpr uintptr_t page = 4096;

// Lowest usable byte of the own stack; null while main keeps the system's.
char* own_stack = nullptr;

// Mapped as growing down, which the kernel counts as stack, not as data: a
// data limit (ulimit -d) that holds the program's heap still holds it. The
// guard keeps the flag when mprotect splits it off, and faults all the same.
bool map_own_stack() {
#if defined(__x86_64__)
    void* base = mmap(nullptr, guard_size + stack_reserve, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK | MAP_GROWSDOWN,
                      -1, 0);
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

uintptr_t string_end(const char* s) { return reinterpret_cast<uintptr_t>(s) + std::strlen(s) + 1; }

// True where [low, high) holds no mapping. Probes with reserve-only
// mappings, no reads, so the start makes the same calls in every run; the
// pieces shrink where an address-space limit cannot take a larger one.
bool nothing_mapped(uintptr_t low, uintptr_t high) {
    uintptr_t piece = 64 << 20;
    while (low < high) {
        uintptr_t len = high - low < piece ? high - low : piece;
        void* want = reinterpret_cast<void*>(low);
        void* got = mmap(want, len, PROT_NONE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
        if (got == MAP_FAILED) {
            if (errno != ENOMEM || piece <= (64 << 10)) return false;
            piece /= 2;
            continue;
        }
        munmap(got, len);
        // A kernel that does not know the flag takes the address as a hint.
        if (got != want) return false;
        low += len;
    }
    return true;
}

// Whether the stack can grow in place to the whole reserve: the kernel
// measures the limit from the stack's top, which lies above every string
// that the start put on it.
bool room_below_stack(char** argv, char** envp) {
    char here;
    uintptr_t sp = reinterpret_cast<uintptr_t>(&here);
    uintptr_t top = sp;
    for (char** a = argv; a && *a; a++) top = top > string_end(*a) ? top : string_end(*a);
    for (char** e = envp; e && *e; e++) top = top > string_end(*e) ? top : string_end(*e);
    if (const char* name = reinterpret_cast<const char*>(getauxval(AT_EXECFN)))
        top = top > string_end(name) ? top : string_end(name);
    if (top < stack_reserve + stack_gap) return false;
    uintptr_t low = (top - stack_reserve - stack_gap) & ~(page - 1);
    // The stack's own mapping reaches a little below where the start stands
    // (the kernel gives it 128 KiB to begin with): the probe stops short of it.
    uintptr_t high = (sp & ~(page - 1)) - (1 << 20);
    return low < high && nothing_mapped(low, high);
}

// A second execve may be punished by a sandbox (a seccomp filter, a
// tracer) or cannot restart the program (the loader was started by name,
// so /proc/self/exe is the loader). One read of the status file, into a
// buffer of its own, so the start's calls stay the same from run to run.
bool may_execute_again() {
    // The kernel gives no interpreter base where it started the loader
    // itself (the programs are all linked dynamically).
    if (getauxval(AT_BASE) == 0) return false;
    static char status[16384];
    int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ssize_t got = read(fd, status, sizeof status - 1);
    close(fd);
    if (got <= 0) return false;
    status[got] = '\0';
    const char* tracer = std::strstr(status, "\nTracerPid:\t");
    const char* filter = std::strstr(status, "\nSeccomp:\t");
    return tracer && filter && std::strncmp(tracer + 12, "0\n", 2) == 0 &&
           std::strncmp(filter + 10, "0\n", 2) == 0;
}

bool raise_soft_limit(rlimit lim, rlim_t to) {
    lim.rlim_cur = to;
    return setrlimit(RLIMIT_STACK, &lim) == 0;
}

// Returns where the limit cannot be raised or the execve fails; the soft
// limit then stays raised, giving what room there is below the stack.
void execute_with_reserve(rlimit lim, char** argv) {
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < stack_reserve) return;
    if (!may_execute_again() || !raise_soft_limit(lim, stack_reserve)) return;
    execve("/proc/self/exe", argv, environ);
}

__attribute__((constructor(101))) void reserve_stack(int, char** argv, char** envp) {
    rlimit lim;
    if (getrlimit(RLIMIT_STACK, &lim) != 0) return;
    if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= stack_reserve) return;
    bool hard_allows = lim.rlim_max == RLIM_INFINITY || lim.rlim_max >= stack_reserve;
    if (hard_allows && room_below_stack(argv, envp) && raise_soft_limit(lim, stack_reserve))
        return;
    rlimit space;
    bool space_limited = getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY;
    if (space_limited) {
        // The own stack would take 257 MiB of the limit from the heap.
        execute_with_reserve(lim, argv);
        if (map_own_stack()) return;
    } else {
        // Fails under strict overcommit, for one.
        if (map_own_stack()) return;
        execute_with_reserve(lim, argv);
    }
    raise_soft_limit(lim, hard_allows ? stack_reserve : lim.rlim_max);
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
