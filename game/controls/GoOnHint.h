#pragma once
#include "engine/base/Geometry.h"

// Where the HUD's hint to the go-on arrow stands and which way it points, for an arrow whose
// middle is at `arrow` on the window (design points, `win` its size): just over the arrow while
// the arrow is in view, pointing down at it; else on the window's edge on the arrow's side, at
// its height kept between the panels at the top and the buttons at the foot, pointing at it.
struct GoOnHintPlace {
  engine::Vec2 at;
  float rotation = 0;  // degrees clockwise; 0 points right
};
GoOnHintPlace goOnHintPlace(engine::Vec2 arrow, engine::Size win);
