// Failures of the environment are never a silent answer: an allocation that
// fails, a problem file that cannot be read, an answer that cannot be
// written. Each stops the program with one line on standard error.
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

extern "C" int __real_main(int argc, char** argv, char** envp);
extern "C" FILE* __real_freopen(const char* path, const char* mode, FILE* stream);

namespace {
const char* program_name() { return program_invocation_short_name; }

// The problem files are named after the part of the program's name before
// '_' (cloak_e: cloak.in, cloak.out); testgen writes to standard output.
std::string problem_file(const char* extension, const char* otherwise) {
    const char* name = program_name();
    const char* cut = std::strchr(name, '_');
    if (!cut) return otherwise;
    return std::string(name, cut) + extension;
}

[[noreturn]] void file_failure(const char* what, const std::string& file) {
    std::fprintf(stderr, "%s: %s %s\n", program_name(), what, file.c_str());
    std::fflush(stderr);
    _exit(2);
}

// Runs after every other exit handler and before the runtime's own flush.
void check_files() {
    // A read error is not the end of the input: whatever was answered from
    // it is not a success.
    if (std::ferror(stdin)) file_failure("cannot read", problem_file(".in", "standard input"));
    std::cout.flush();
    bool failed = std::cout.bad();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) failed = true;
    if (failed) file_failure("cannot write", problem_file(".out", "standard output"));
}

__attribute__((constructor(103))) void watch_files() { std::atexit(check_files); }
}  // namespace

extern "C" int platform_guarded_main(int argc, char** argv, char** envp) {
    try {
        return __real_main(argc, argv, envp);
    } catch (const std::bad_alloc&) {
        // main's locals are gone by now, so its file streams have written
        // what they held.
        std::fprintf(stderr, "%s: out of memory\n", program_name());
        std::exit(1);
    }
}

// The link wraps the programs' freopen (--wrap=freopen). A directory opens
// for reading but never reads: it fails here as the unopenable file it is.
extern "C" FILE* __wrap_freopen(const char* path, const char* mode, FILE* stream) {
    FILE* f = __real_freopen(path, mode, stream);
    if (f && mode && mode[0] == 'r') {
        struct stat st;
        if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
            std::fclose(f);
            errno = EISDIR;
            return nullptr;
        }
    }
    return f;
}
