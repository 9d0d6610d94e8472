/*
 * Pins the number rules behind levels: experience needed, growth of a base value with level, the
 * slot read from an item's kind, and the enemy table. Tables of inputs and results cover rounding,
 * clamping and values out of range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/data/DataFixture.h"

namespace {

class CurveAndScalingTest : public DataFixture {};

// The fraction is dropped at each level, not once at the end: 399 * 1.1 = 438.9 gives 438 for
// level 4, where 300 * 1.1^4 = 439.23 would give 439.
TEST_F(CurveAndScalingTest, ExperienceCurveInSinglePrecision) {
  const struct { int level, need; } cases[] = {
      {0, 300},  {1, 330},  {2, 363},  {3, 399},   {4, 438},   {5, 481},   {6, 529},
      {7, 581},  {8, 639},  {9, 702},  {10, 772},  {11, 849},  {12, 933},  {13, 1026},
      {20, 1996}, {30, 5171}, {40, 13404},
  };
  for (const auto& c : cases) EXPECT_EQ(profile()->getexp(1.1f, c.level), c.need) << c.level;
}

// A negative level counts as level 0. 300 << 22 is 1258291200, the last doubling that still fits
// an int.
TEST_F(CurveAndScalingTest, ExperienceCurveStaysInRange) {
  EXPECT_EQ(profile()->getexp(1.1f, -3), 300);
  EXPECT_EQ(profile()->getexp(1.1f, 400), INT_MAX);
  EXPECT_EQ(profile()->getexp(2.0f, 22), 300 << 22);
}

// The product comes before the division: 25 * 7 / 10 is 17, while 25 / 10 * 7 would be 14. Results
// beyond int stop at its ends.
TEST(LevelScaling, ItemsHeroesAndEnemies) {
  const struct { int base, level, divisor, expected; } cases[] = {
      {25, 40, 10, 125},     // item ap at level 40
      {25, 7, 10, 42},       // 25 + 175 / 10
      {25, -3, 10, 18},      // 25 + (−75 / 10), truncated toward zero
      {2000, 7, 5, 4800},    // enemy hp
      {150, 7, 10, 255},     // enemy attack
      {2000, 10, 5, 6000},
      {150, 10, 10, 300},
      {5000, 1, 10, 5500},   // hero hp at level 1
      {250, 1, 10, 275},     // hero attack at level 1
      {250, INT_MAX, 10, INT_MAX},
      {INT_MAX, 200, 10, INT_MAX},
      {-1000, INT_MAX, 10, INT_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scaleByLevel(c.base, c.level, c.divisor), c.expected)
        << c.base << " at level " << c.level;
  }
}

// For 300 to 899 the slot is type / 100 - 3; other kinds get -1.
TEST(BodySlots, HundredsDigitNamesTheSlot) {
  const struct { int type, slot; } cases[] = {
      {305, 0}, {300, 0}, {399, 0}, {407, 1}, {502, 2}, {601, 3}, {704, 4}, {805, 5}, {899, 5},
      {100, -1}, {299, -1}, {900, -1}, {888, 5}, {-305, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(slotOfKind(c.type), c.slot) << c.type;
}

TEST_F(CurveAndScalingTest, EnemyKindsInOrder) {
  std::vector<EnemyType> kinds = Config::sharedConfig()->getEnemyType();
  // Asserted first, since the rows index up to kinds[16].
  ASSERT_EQ(kinds.size(), 17u);
  const struct { int type, hp, ap, xp; } rows[] = {
      {1, 2000, 150, 20},     {2, 3000, 200, 30},     {3, 4000, 500, 50}, {7, 8000, 1500, 200}, {8, 10000, 1500, 500},
      {11, 18000, 1800, 800}, {14, 20000, 2000, 1000}, {17, 20000, 2000, 300},
  };
  for (const auto& row : rows) {
    const EnemyType& kind = kinds[row.type - 1];
    EXPECT_EQ(kind.type, row.type);
    EXPECT_EQ(kind.name, "enemy" + std::to_string(row.type));
    EXPECT_EQ(kind.hp, row.hp);
    EXPECT_EQ(kind.ap, row.ap);
    EXPECT_EQ(kind.xp, row.xp);
    EXPECT_EQ(kind.level, 0);
  }
}

}  // namespace
