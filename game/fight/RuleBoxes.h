#pragma once
// The rules' boxes as the engine's rectangles, and back: the same corner and size.
#include "engine/base/Geometry.h"
#include "rules/Box.h"

inline rules::Box ruleBox(const engine::Rect& rect) {
  return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}
inline engine::Rect engineRect(const rules::Box& box) { return engine::Rect(box.x, box.y, box.width, box.height); }
