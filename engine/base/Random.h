#pragma once
#include <cstdint>

namespace engine {

// The two random sources of the game: C rand() and a seedable uniform 32-bit generator.
// seedRandom seeds both, so a run with the same seed repeats exactly.
void seedRandom(uint32_t seed);
uint32_t randomUint32();
// Both sources as a new process has them, before anyone seeds them.
void unseedRandom();

}  // namespace engine
