// Included ahead of every program: the original runtime's limits for the
// generator and the clock that platform/ provides.
#pragma once
#include <cstdlib>
#include <ctime>
#undef RAND_MAX
#define RAND_MAX 32767
#undef CLOCKS_PER_SEC
#define CLOCKS_PER_SEC ((clock_t)1000)
