#include "controls/GoOnHint.h"

#include <algorithm>
#include <cmath>

#include "rules/GoOnArrow.h"

namespace {

constexpr float kEdge = 60;          // the hint's middle from the window's edge
constexpr float kOverArrow = 45;     // the hint's middle over the arrow's top edge
constexpr float kLowest = 230;       // above the skill buttons and the stick
constexpr float kBelowTop = 130;     // below the panels and the pause button
constexpr float kDown = 90;

float towards(engine::Vec2 from, engine::Vec2 to) {
  constexpr float kDegrees = 57.2957795f;
  return -std::atan2(to.y - from.y, to.x - from.x) * kDegrees;
}

}  // namespace

GoOnHintPlace goOnHintPlace(engine::Vec2 arrow, engine::Size win) {
  const float half = rules::kArrowSide / 2.0f;
  bool inView = arrow.x - half >= 0 && arrow.x + half <= win.width && arrow.y - half >= 0 &&
                arrow.y + half <= win.height;
  float highest = win.height - kBelowTop;
  if (inView) return {{arrow.x, std::min(arrow.y + half + kOverArrow, highest)}, kDown};
  engine::Vec2 at(std::clamp(arrow.x, kEdge, win.width - kEdge), std::clamp(arrow.y, kLowest, highest));
  return {at, towards(at, arrow)};
}
