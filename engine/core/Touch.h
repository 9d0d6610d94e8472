#pragma once
#include "engine/base/Geometry.h"

namespace engine {

// One finger (or the mouse). Locations are in design points with the origin at the bottom-left
// (world coordinates); "in view" locations have the origin at the top-left.
class Touch {
 public:
  void begin(Vec2 location) { start_ = previous_ = location_ = location; }
  void moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
  }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getLocationInView() const;
  Vec2 getDelta() const { return location_ - previous_; }

 private:
  Vec2 location_, previous_, start_;
};

}  // namespace engine
