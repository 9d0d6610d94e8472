#pragma once
// Where the hero and the enemies may stand on a battle map: heights of the feet, measured up
// from the map's bottom, and the reach along it.

namespace rules {

constexpr int kBandBottom = 80;      // the lowest the hero and the small kinds go
constexpr int kBigEnemyFloor = 150;  // the big kinds keep above this
constexpr int kOpenBandTop = 300;    // the highest, on a map without a "block" object
constexpr int kBlockDrop = 50;       // a "block" sets the top this far below the level's posY

// The level's posY, by its last digit.
constexpr int levelPosY(int level) {
  int digit = level % 10;
  return (digit == 0 || digit == 2 || digit == 5 || digit == 6) ? 400 : digit == 8 ? 450 : 420;
}
constexpr int walkingBandTop(int posY, bool hasBlock) { return hasBlock ? posY - kBlockDrop : kOpenBandTop; }

// The hero's picture stays within these bounds across the map, so he is always seen whole.
constexpr int kHeroLeftmost = 60;     // its left edge never goes below this
constexpr int kHeroRightMargin = 30;  // nor its right edge above the map's width less this

}  // namespace rules
