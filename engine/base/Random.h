#pragma once
#include <cstdint>

namespace engine {

// The game's two random sources, both the engine's own so that a seed plays the same game on
// every platform (a C library's rand() differs from one library to the next):
// - randomInt: a non-negative number below 2^31, the draws the rules take modulo a range. It is
//   the additive feedback sequence of the desktop's C library rand(), so seeds, recordings and
//   measured runs made before it keep their games;
// - randomUint32: a uniform 32-bit number (a Mersenne twister).
// seedRandom seeds both, so a run with the same seed repeats exactly.
void seedRandom(uint32_t seed);
int randomInt();
uint32_t randomUint32();
// Both sources as a new process has them, before anyone seeds them.
void unseedRandom();

}  // namespace engine
