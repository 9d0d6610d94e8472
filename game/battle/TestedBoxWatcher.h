#pragma once
#include "engine/base/Geometry.h"

// Told of every box the combat code tests against the enemies, as it tests it: the hero's melee
// hit boxes and the ground his arrows swept (the makers' overlay draws them).
class TestedBoxWatcher {
 public:
  virtual void tested(const engine::Rect& box) = 0;

 protected:
  ~TestedBoxWatcher() = default;
};
