#pragma once
// Drawing order on the battle layer. Bodies stand in depth: whoever's feet are lower stands in
// front. Effects of blows and the damage numbers show over every body, and a level gained over
// them; projectiles fly above it all (their z-order is their own).
#include <algorithm>

namespace depth {

constexpr int kBodies = 20;        // the farthest body; nearer ones draw above it
constexpr int kDepthSpan = 1000;   // feet heights from 0 to this keep apart
constexpr int kEffects = kBodies + kDepthSpan + 1;
constexpr int kNumbers = kEffects + 1;
constexpr int kLevelShow = kNumbers + 1;  // a level gained reads over the numbers of a thick fight

// The z-order of a body whose feet are at height `feet`.
inline int ofFeet(float feet) {
  int height = std::clamp(static_cast<int>(feet), 0, kDepthSpan);
  return kBodies + kDepthSpan - height;
}

}  // namespace depth
