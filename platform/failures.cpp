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

extern "C" int __real_main(int argc, char** argv, char** envp);
extern "C" FILE* __real_freopen(const char* path, const char* mode, FILE* stream);

// Each program's build names it, so a stop says whose it is whatever name
// the binary was started under.
extern "C" const char platform_program_name[];

namespace {
const char* program_name() { return platform_program_name; }

// The files a stop names are the ones the program reopened; a stream it
// never reopened is named as the stream. Plain pointers: start-up objects
// reopen files before this file's own initialisers would run.
const char* reopened_in = "standard input";
const char* reopened_out = "standard output";

[[noreturn]] void file_failure(const char* what, const char* file) {
    std::fprintf(stderr, "%s: %s %s\n", program_name(), what, file);
    std::fflush(stderr);
    _exit(2);
}

// Runs after every other exit handler and before the runtime's own flush.
void check_files() {
    // A read error is not the end of the input: whatever was answered from
    // it is not a success.
    if (std::ferror(stdin)) file_failure("cannot read", reopened_in);
    std::cout.flush();
    bool failed = std::cout.bad();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) failed = true;
    if (failed) file_failure("cannot write", reopened_out);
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
    if (f && path && (stream == stdin || stream == stdout)) {
        // Kept to the end: a stop at exit may name it.
        if (const char* kept = strdup(path)) (stream == stdin ? reopened_in : reopened_out) = kept;
    }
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
