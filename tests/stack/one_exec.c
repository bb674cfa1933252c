/* one_exec [--refuse] PROGRAM [ARG...]: runs PROGRAM as a judge's sandbox
 * may, allowing the one execve that starts it and killing the process at
 * any other (--refuse: failing it with EPERM instead).
 * The filter tells its own execve by the path pointer it passes: the
 * program's image cannot hand the kernel that same address. */
#include <errno.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

extern char** environ;

#define ARG0_LO (offsetof(struct seccomp_data, args[0]))
#define ARG0_HI (offsetof(struct seccomp_data, args[0]) + 4)

int main(int argc, char** argv) {
    int first = 1;
    unsigned int refusal = SECCOMP_RET_KILL_PROCESS;
    if (argc > 1 && strcmp(argv[1], "--refuse") == 0) {
        refusal = SECCOMP_RET_ERRNO | EPERM;
        first = 2;
    }
    if (argc <= first) {
        fprintf(stderr, "usage: one_exec [--refuse] PROGRAM [ARG...]\n");
        return 2;
    }
    char* path = argv[first];
    uint64_t allowed = (uint64_t)(uintptr_t)path;
    struct sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_execveat, 5, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_execve, 0, 5),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ARG0_LO),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (uint32_t)allowed, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ARG0_HI),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (uint32_t)(allowed >> 32), 1, 0),
        BPF_STMT(BPF_RET | BPF_K, refusal),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog prog = {(unsigned short)(sizeof code / sizeof code[0]), code};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) != 0) {
        perror("one_exec: seccomp");
        return 2;
    }
    execve(path, argv + first, environ);
    perror("one_exec: execve");
    return 2;
}
