#pragma once
// The new player of the opening, who mostly mashes: on the battle HUD, cycle after cycle, he
// walks on to the right, swings, turns and swings, turns back and swings, drifts up or down the
// field, and every so often drinks a potion. He never aims. The cycles run on from battle to
// battle: a walk to the right end of a map meets its go-on arrow once the stage is clear.
//
// The steps are played by the HUD tests of the real binary as touches (tests/e2e) and by
// balance_sim --masher on the controls themselves; both time them alike: a hold puts the finger
// on the stick, pushes it the next frame, lets go `frames` later and takes 3 frames in all more
// than that; a tap takes 2 frames.
#include <vector>

namespace masher {

enum class Button { Attack, Skill1, Skill2, Potion };

struct Step {
  enum class Kind { Hold, Tap, Wait };
  Kind kind;
  float dx = 0, dy = 0;  // a hold's push, -1 … 1 each way
  int frames = 0;        // how long a hold pushes, or a wait lasts
  Button button = Button::Attack;
};

constexpr int kFirstFrame = 40;  // the battle has settled
constexpr int kHoldExtra = 3;    // a hold's frames besides its push
constexpr int kTapFrames = 2;
constexpr int kPotionEvery = 9;  // cycles

inline std::vector<Step> cycle(int n) {
  using K = Step::Kind;
  const float drift[] = {-1, -1, 1, 1};  // down twice, up twice: the whole band in four cycles
  std::vector<Step> steps = {
      {K::Hold, 1, 0, 36},   {K::Tap},  {K::Wait, 0, 0, 30},  // walk on and swing
      {K::Tap, 0, 0, 0, Button::Skill1},
      {K::Hold, -1, 0, 2},   {K::Tap},  {K::Wait, 0, 0, 30},  // turn and swing
      {K::Tap, 0, 0, 0, Button::Skill2},
      {K::Hold, 1, 0, 2},    {K::Tap},  {K::Wait, 0, 0, 30},  // turn back and swing
      {K::Hold, 0, drift[n % 4], 24},                         // drift
  };
  if (n % kPotionEvery == kPotionEvery - 1) steps.push_back({K::Tap, 0, 0, 0, Button::Potion});
  return steps;
}

}  // namespace masher
