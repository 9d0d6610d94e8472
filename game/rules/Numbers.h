#pragma once
// The game's arithmetic on its values: signed 32-bit results, worked in 64 bits and held to the
// int range, so that sums of stats, currencies and levels and the level scaling never wrap,
// whatever a hostile save file or settings value holds.
#include <cstdint>
#include <limits>

namespace rules {

// A 64-bit result held to the int range.
constexpr int clampToInt(int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// a + b held to the int range.
constexpr int addClamped(int a, int b) { return clampToInt(int64_t{a} + b); }

// base + base × level / divisor, truncating toward zero: how items, the hero and the enemies
// grow with their level.
constexpr int scaleByLevel(int base, int level, int divisor) {
  return clampToInt(int64_t{base} + int64_t{base} * level / divisor);
}

}  // namespace rules
