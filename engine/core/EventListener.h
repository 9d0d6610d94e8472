#pragma once
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
class Touch;

// A listener is tied to a node (scene-graph priority: the node drawn on top hears first) or has
// a fixed priority. It hears nothing while its node is outside the running scene or hidden.
class EventListener : public Ref {
 public:
  enum class Kind { Touch, Keyboard, Controller, Wheel };
  Kind kind() const { return kind_; }
  Node* node() const { return node_; }
  int fixedPriority() const { return fixedPriority_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isRemoved() const { return removed_; }

 protected:
  explicit EventListener(Kind kind) : kind_(kind) {}

 private:
  friend class EventDispatcher;
  Kind kind_;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  bool enabled_ = true;
  bool removed_ = false;
};

// Single-touch listener: a touch is offered at its start; a listener that returns true from
// onTouchBegan claims it and hears its moves and its end. A swallowing listener that claims a
// touch hides it from the listeners below.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  // Whether onTouchBegan would claim a touch beginning at this world point, answered without
  // side effects, for those who ask where a touch would go (EventDispatcher::probeTouches).
  // Unset: the listener claims every touch it is offered.
  std::function<bool(Vec2 worldPoint)> claims;
  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

 private:
  friend class Creation;
  EventListenerTouchOneByOne() : EventListener(Kind::Touch) {}
  bool swallow_ = false;
};

// Keys by their SDL names ("Left", "J", "1", "Escape", ...).
class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  std::function<void(const std::string& key)> onKeyPressed;
  std::function<void(const std::string& key)> onKeyReleased;

 private:
  friend class Creation;
  EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

// Game controller buttons and axes by SDL's controller names ("a", "dpleft", "leftx", ...);
// axis values run from -1 to 1.
class EventListenerController : public EventListener {
 public:
  static EventListenerController* create();
  std::function<void(const std::string& button, bool pressed)> onButton;
  std::function<void(const std::string& axis, float value)> onAxis;

 private:
  friend class Creation;
  EventListenerController() : EventListener(Kind::Controller) {}
};

// The mouse wheel, with the pointer's place in world coordinates. The wheel turns away from
// the user for a positive dy and to the right for a positive dx, in notches. The top-most
// listener that returns true uses the turn up; those below hear nothing of it.
class EventListenerWheel : public EventListener {
 public:
  static EventListenerWheel* create();
  std::function<bool(Vec2 location, Vec2 notches)> onScroll;

 private:
  friend class Creation;
  EventListenerWheel() : EventListener(Kind::Wheel) {}
};

}  // namespace engine
