#pragma once
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

namespace engine {

class Node;

// Delivers input to listeners. Touches go top-most first: fixed priorities below zero, then the
// scene graph from the node drawn last to the node drawn first, then fixed priorities above zero.
class EventDispatcher {
 public:
  ~EventDispatcher();
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(const Node* node);
  void removeAllEventListeners();
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The single touch, in world coordinates.
  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();

  void keyPressed(const std::string& key);
  void keyReleased(const std::string& key);
  void controllerButton(const std::string& button, bool pressed);
  void controllerAxis(const std::string& axis, float value);

 private:
  std::vector<EventListener*> listenersInOrder(EventListener::Kind kind) const;
  bool hears(const EventListener* listener) const;
  void finishTouch(bool cancelled, Vec2 location);
  void purgeRemoved();

  std::vector<EventListener*> listeners_;
  std::vector<EventListenerTouchOneByOne*> claimed_;
  Touch touch_;
  bool touchActive_ = false;
  bool enabled_ = true;
  int dispatching_ = 0;
};

}  // namespace engine
