/*
 * Keeps a Mersenne Twister beside C rand(); before any seeding it starts from the fixed 5489.
 */
#include "engine/base/Random.h"

#include <cstdlib>
#include <random>

namespace engine {

namespace {
std::mt19937& uniformSource() {
  static std::mt19937 source(5489u);
  return source;
}
}  // namespace

void seedRandom(uint32_t seed) {
  std::srand(seed);
  uniformSource().seed(seed);
}

uint32_t randomUint32() { return uniformSource()(); }

}  // namespace engine
