#include "engine/base/Random.h"

#include <cstdlib>
#include <random>

namespace engine {

namespace {
// C's rand() starts as seeded with 1; the generator with its own default.
constexpr unsigned kRandStart = 1;
constexpr uint32_t kUniformStart = std::mt19937::default_seed;

std::mt19937& uniformSource() {
  static std::mt19937 source(kUniformStart);
  return source;
}
}  // namespace

void seedRandom(uint32_t seed) {
  std::srand(seed);
  uniformSource().seed(seed);
}

uint32_t randomUint32() { return uniformSource()(); }

void unseedRandom() {
  std::srand(kRandStart);
  uniformSource().seed(kUniformStart);
}

}  // namespace engine
