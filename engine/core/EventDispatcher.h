#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefSnapshot.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

namespace engine {

class Node;

// What the dispatcher, which sits below the scene graph, asks of it about the nodes that
// listeners are tied to. Whoever runs the scenes supplies it.
class ListenerNodes {
 public:
  virtual ~ListenerNodes() = default;
  // True while the node's listeners may hear input (in the running scene and shown).
  virtual bool hearsInput(const Node* node) const = 0;
  // The running scene's nodes numbered in drawing order; a node missing from it hears nothing.
  virtual std::unordered_map<const Node*, long> drawOrder() const = 0;
};

// Where touches would go, as the listeners stand at one moment: for finding what a finger could
// press without pressing it.
class TouchProbe {
 public:
  // True when a touch beginning at `point` would be claimed by `listener`: it hears now, it
  // would claim the point, and no swallowing listener offered the touch before it would.
  bool reaches(const EventListenerTouchOneByOne* listener, Vec2 point) const;

 private:
  friend class EventDispatcher;
  explicit TouchProbe(RefSnapshot<EventListener> order) : order_(std::move(order)) {}
  RefSnapshot<EventListener> order_;  // the touch listeners in the order they hear
};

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
  // Until it is set, listeners tied to nodes hear nothing.
  void setListenerNodes(std::unique_ptr<ListenerNodes> nodes) { nodes_ = std::move(nodes); }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Touches in world coordinates, one per finger (0 is the mouse). Fingers are independent: a
  // listener hears the fingers it claimed, and one that holds a finger is not offered another,
  // so a stick and a button can each have their own finger at once.
  void touchBegan(Vec2 location, int finger = 0);
  void touchMoved(Vec2 location, int finger = 0);
  void touchEnded(Vec2 location, int finger = 0);
  // Every finger down is cancelled.
  void touchCancelled();
  // Nothing reaches anything while the dispatcher is off.
  TouchProbe probeTouches() const;

  void keyPressed(const std::string& key);
  void keyReleased(const std::string& key);
  void controllerButton(const std::string& button, bool pressed);
  void controllerAxis(const std::string& axis, float value);
  // A turn of the wheel with the pointer at `location` (world coordinates).
  void wheelScrolled(Vec2 location, Vec2 notches);

 private:
  // The listeners of a kind that hear now, in the order they hear, held for the dispatch.
  RefSnapshot<EventListener> listenersInOrder(EventListener::Kind kind) const;
  bool hears(const EventListener* listener) const;
  struct Finger {
    Touch touch;
    std::vector<EventListenerTouchOneByOne*> claimed;
  };
  void finishTouch(bool cancelled, Vec2 location, int finger);
  bool holdsAFinger(const EventListenerTouchOneByOne* listener) const;
  void forgetClaims(const EventListener* listener);
  void purgeRemoved();

  std::unique_ptr<ListenerNodes> nodes_;
  std::vector<RefPtr<EventListener>> listeners_;
  std::map<int, Finger> fingers_;  // the fingers down; a map keeps each Touch where it is
  bool enabled_ = true;
  int dispatching_ = 0;
};

}  // namespace engine
