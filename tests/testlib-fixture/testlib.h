// Build fixture standing in for a full generator library header: the
// bundled header's generator, plus rand and srand defined here with external
// C linkage, as the full library does to keep generators off the C library's
// generator. A program that also links another rand or srand fails to link
// against this folder.
#pragma once
#include "../../platform/testlib/testlib.h"

extern "C" int rand(void) noexcept {
    quitf(_fail, "rand is not for generators: draw with rnd.next");
}

extern "C" void srand(unsigned int) noexcept {
    quitf(_fail, "srand is not for generators: registerGen seeds rnd");
}
