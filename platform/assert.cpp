// Failed assertions report in the original runtime's words and end the
// program abnormally. The build never defines NDEBUG, so <cassert> stays
// active in optimised builds and lands here.
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" [[noreturn]] void __assert_fail(const char* expr, const char* file,
                                           unsigned int line,
                                           const char*) noexcept {
    const char* base = std::strrchr(file, '/');
    base = base ? base + 1 : file;
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %u\n", expr,
                 base, line);
    std::fflush(stderr);
    std::abort();
}
