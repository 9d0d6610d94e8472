#pragma once
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The listener of a joystick. While a finger holds the stick it hears one update a frame: the
// knob's direction in degrees (0 right, about 90 up) and as a unit vector, and how far the knob
// is pushed (0 to 1).
class JoystickDelegate {
 public:
  virtual ~JoystickDelegate() = default;
  virtual void onJoystickUpdate(engine::Node* joystick, float angle, engine::Vec2 direction, float power) = 0;
  virtual void onJoystickActivated(engine::Node* joystick) {}
  virtual void onJoystickDeactivated(engine::Node* joystick) {}
};
