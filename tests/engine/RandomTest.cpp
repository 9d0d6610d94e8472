#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<int> draws(uint32_t seed, size_t count) {
  engine::seedRandom(seed);
  std::vector<int> out;
  for (size_t i = 0; i < count; ++i) out.push_back(engine::randomInt());
  return out;
}

// The same numbers on every platform: the first draws of seed 1 are those of the desktop's C
// library, which every recording and measured run so far was made with.
TEST(Random, SeedOneGivesTheKnownSequence) {
  EXPECT_EQ(draws(1, 5), (std::vector<int>{1804289383, 846930886, 1681692777, 1714636915, 1957747793}));
  EXPECT_EQ(draws(0, 3), draws(1, 3));  // as the C library, seed 0 is seed 1
}

#ifdef __GLIBC__
// Where the C library is the one the sequence comes from, the two agree draw for draw, over
// small, large and top-bit seeds.
TEST(Random, MatchesTheDesktopCLibrary) {
  for (uint32_t seed : {0u, 1u, 7u, 12345u, 2147483647u, 2147483648u, 3000000000u, 4294967295u}) {
    std::srand(seed);
    std::vector<int> expected;
    for (int i = 0; i < 2000; ++i) expected.push_back(std::rand());
    EXPECT_EQ(draws(seed, 2000), expected) << "seed " << seed;
  }
}
#endif

TEST(Random, ReseedingRepeatsBothSources) {
  engine::seedRandom(42);
  int first = engine::randomInt();
  uint32_t uniform = engine::randomUint32();
  engine::randomInt();
  engine::seedRandom(42);
  EXPECT_EQ(engine::randomInt(), first);
  EXPECT_EQ(engine::randomUint32(), uniform);
  // The uniform source is the standard Mersenne twister: its 10000th number from the default
  // seed is fixed by the language.
  engine::seedRandom(5489u);
  for (int i = 0; i < 9999; ++i) engine::randomUint32();
  EXPECT_EQ(engine::randomUint32(), 4123659995u);
}

}  // namespace
