// Recurses through about 96 MiB of stack; dies with a fault unless the
// program runs on the 256 MiB stack.
#include <cstdio>

static int depth_sum(int depth) {
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (depth == 0) return frame[0];
    return depth_sum(depth - 1) + frame[0];
}

int main() {
    std::printf("%d\n", depth_sum(96 * 256) != 0);
    return 0;
}
