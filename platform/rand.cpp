// The original runtime's generator: a 32-bit linear congruential state,
// 15 bits out per draw. Defining the C names here makes every program use it
// in place of the host library's, so randomised programs print the same
// output on every machine.
#include <cstdint>
#include <cstdlib>

namespace {
std::uint32_t rand_state = 1;
}

extern "C" void srand(unsigned int seed) noexcept { rand_state = seed; }

extern "C" int rand(void) noexcept {
    rand_state = rand_state * 214013u + 2531011u;
    return static_cast<int>((rand_state >> 16) & 0x7FFFu);
}
