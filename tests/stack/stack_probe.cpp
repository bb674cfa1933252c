// stack_probe [MIB]: recurses through MIB MiB of stack (default 96) and
// prints 1; dies with a fault unless the program runs on the 256 MiB stack.
#include <cstdio>
#include <cstdlib>

static int depth_sum(int depth) {
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (depth == 0) return frame[0];
    return depth_sum(depth - 1) + frame[0];
}

int main(int argc, char** argv) {
    int mib = argc > 1 ? std::atoi(argv[1]) : 96;
    std::printf("%d\n", depth_sum(mib * 256) != 0);
    return 0;
}
