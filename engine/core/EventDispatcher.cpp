/*
 * Delivers touches, keys, controller input and wheel turns to registered listeners. A new touch, a
 * key, a button, an axis or a wheel turn walks an ordered snapshot from listenersInOrder, asking
 * hears again before each call because an earlier callback may have changed the answer. The later
 * events of a touch skip that ordering and go to the listeners stored as claims under its finger.
 * Removal during a dispatch sets a flag, and the list is cleaned once the outermost dispatch has
 * closed.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Services.h"

namespace engine {

namespace {

// Guards listener removal while a dispatch walks the list.
struct DispatchScope {
  // A count rather than a flag, because a callback may start another dispatch: the inner one ends
  // at depth 1 and purgeRemoved still holds back. Each dispatch closes its scope before it calls
  // purgeRemoved, which would otherwise return without purging.
  explicit DispatchScope(int& depth) : depth_(depth) { ++depth_; }
  ~DispatchScope() { --depth_; }
  int& depth_;
};

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return makeAutoreleased<EventListenerTouchOneByOne>(); }
EventListenerKeyboard* EventListenerKeyboard::create() { return makeAutoreleased<EventListenerKeyboard>(); }
EventListenerController* EventListenerController::create() { return makeAutoreleased<EventListenerController>(); }

EventListenerWheel* EventListenerWheel::create() { return makeAutoreleased<EventListenerWheel>(); }

// Flips y from the design space, where it grows upwards, to one measured from the top: with a
// design height of 640, y = 100 gives 540.
Vec2 Touch::getLocationInView() const {
  return Vec2(location_.x, Services::getInstance()->designSize().height - location_.y);
}

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  listener->removed_ = false;
  listeners_.push_back(listener);
}

// Priority 0 is refused because fixed priorities sort either before the scene graph (below 0) or
// after it (above 0), and 0 is what node-tied listeners carry.
void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener || priority == 0) return;
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  listener->removed_ = false;
  listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || listener->removed_) return;
  listener->removed_ = true;
  listener->node_ = nullptr;
  // Claims are raw pointers, so they must go before the purge below can release the listener.
  forgetClaims(listener);
  purgeRemoved();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
  bool any = false;
  for (const RefPtr<EventListener>& listener : listeners_) {
    if (listener->node_ != node || listener->removed_) continue;
    listener->removed_ = true;
    listener->node_ = nullptr;
    forgetClaims(listener.get());
    any = true;
  }
  // Purging waits until the loop is over, since it swaps the list that the loop is walking.
  if (any) purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
  for (const RefPtr<EventListener>& listener : listeners_) {
    listener->removed_ = true;
    listener->node_ = nullptr;
  }
  // The fingers themselves stay down, with no claims: their later moves and ends find the finger
  // but call no listener.
  for (auto& finger : fingers_) finger.second.claimed.clear();
  purgeRemoved();
}

void EventDispatcher::purgeRemoved() {
  if (dispatching_ > 0) return;
  // The removed go after the list is whole again: freeing a listener frees its callbacks.
  std::vector<RefPtr<EventListener>> kept;
  for (RefPtr<EventListener>& listener : listeners_) {
    if (!listener->removed_) kept.push_back(std::move(listener));
  }
  // After the swap the local vector holds the old entries: moved-out pointers, which are empty,
  // and the removed listeners, released when it goes out of scope. The kept ones stay in the order
  // they were added.
  listeners_.swap(kept);
}

bool EventDispatcher::hears(const EventListener* listener) const {
  if (listener->removed_ || !listener->enabled_) return false;
  if (!listener->node_) return true;
  // Without a ListenerNodes a node-tied listener is deaf, so one that passes here proves nodes_ is
  // set; listenersInOrder relies on that when it asks for the draw order.
  return nodes_ && nodes_->hearsInput(listener->node_);
}

// Sorts the listeners that hear now into three groups and joins them. Fixed priorities -5 and 2
// with nodes drawn 3rd and 7th come out as -5, 7th, 3rd, 2. Equal fixed priorities keep the order
// they were added in.
RefSnapshot<EventListener> EventDispatcher::listenersInOrder(EventListener::Kind kind) const {
  std::vector<EventListener*> before, graph, after;
  for (const RefPtr<EventListener>& held : listeners_) {
    EventListener* listener = held.get();
    if (listener->kind() != kind || !hears(listener)) continue;
    if (listener->node_) graph.push_back(listener);
    else if (listener->fixedPriority_ < 0) before.push_back(listener);
    else after.push_back(listener);
  }
  auto byPriority = [](const EventListener* a, const EventListener* b) { return a->fixedPriority() < b->fixedPriority(); };
  std::stable_sort(before.begin(), before.end(), byPriority);
  std::stable_sort(after.begin(), after.end(), byPriority);
  if (!graph.empty()) {
    std::unordered_map<const Node*, long> order = nodes_->drawOrder();
    auto rank = [&order](const EventListener* l) {
      auto it = order.find(l->node());
      return it == order.end() ? -1L : it->second;
    };
    // Nodes missing from the draw order rank -1 and are dropped here, before the sort, so they do
    // not end up as the lowest listeners.
    graph.erase(std::remove_if(graph.begin(), graph.end(), [&](const EventListener* l) { return rank(l) < 0; }),
                graph.end());
    // Top-most first; listeners of one node keep the order they were added in.
    std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
      return rank(a) > rank(b);
    });
  }
  before.insert(before.end(), graph.begin(), graph.end());
  before.insert(before.end(), after.begin(), after.end());
  return RefSnapshot<EventListener>(before);
}

void EventDispatcher::forgetClaims(const EventListener* listener) {
  for (auto& finger : fingers_) {
    std::vector<EventListenerTouchOneByOne*>& claimed = finger.second.claimed;
    claimed.erase(std::remove(claimed.begin(), claimed.end(), listener), claimed.end());
  }
}

bool EventDispatcher::holdsAFinger(const EventListenerTouchOneByOne* listener) const {
  for (const auto& finger : fingers_) {
    const std::vector<EventListenerTouchOneByOne*>& claimed = finger.second.claimed;
    if (std::find(claimed.begin(), claimed.end(), listener) != claimed.end()) return true;
  }
  return false;
}

void EventDispatcher::touchBegan(Vec2 location, int finger) {
  auto down = fingers_.find(finger);
  // A finger that begins again while still down has its old touch cancelled first, at its last
  // known place. This comes before the enabled check, so it happens even while the dispatcher is
  // off.
  if (down != fingers_.end()) finishTouch(true, down->second.touch.getLocation(), finger);
  if (!enabled_) return;
  Finger& touch = fingers_[finger];
  touch.touch.begin(location);
  {
    DispatchScope scope(dispatching_);
    bool swallowed = false;
    for (EventListener* listener : listenersInOrder(EventListener::Kind::Touch)) {
      auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
      // Once a touch is swallowed the rest of the snapshot is passed over. A listener already
      // holding a finger is skipped without blocking those below it.
      if (swallowed || !hears(listener) || !touchListener->onTouchBegan || holdsAFinger(touchListener)) continue;
      if (touchListener->onTouchBegan(&touch.touch)) {
        // A handler may remove its own listener and still return true. forgetClaims has then
        // already run, so storing the claim now would leave a raw pointer that nothing clears. The
        // touch is still swallowed if the listener swallows.
        if (!touchListener->removed_) touch.claimed.push_back(touchListener);
        swallowed = touchListener->isSwallowTouches();
      }
    }
  }
  purgeRemoved();
}

void EventDispatcher::touchMoved(Vec2 location, int finger) {
  auto down = fingers_.find(finger);
  if (down == fingers_.end()) return;
  Touch& touch = down->second.touch;
  touch.moveTo(location);
  {
    DispatchScope scope(dispatching_);
    // Neither enabled_ nor hears is asked here: a listener that claimed the finger keeps hearing
    // it when it is disabled or its node is hidden, until it is removed. The snapshot lets a
    // handler remove listeners, which edits the claims, during the loop.
    for (EventListenerTouchOneByOne* listener : RefSnapshot<EventListenerTouchOneByOne>(down->second.claimed)) {
      if (!listener->removed_ && listener->onTouchMoved) listener->onTouchMoved(&touch);
    }
  }
  purgeRemoved();
}

namespace {
bool wouldClaim(const EventListenerTouchOneByOne* listener, Vec2 point) {
  return !listener->claims || listener->claims(point);
}
}  // namespace

TouchProbe EventDispatcher::probeTouches() const {
  // An empty order makes reaches answer false for every listener.
  if (!enabled_) return TouchProbe(RefSnapshot<EventListener>(std::vector<EventListener*>()));
  return TouchProbe(listenersInOrder(EventListener::Kind::Touch));
}

bool TouchProbe::reaches(const EventListenerTouchOneByOne* listener, Vec2 point) const {
  for (EventListener* offered : order_) {
    auto* touch = static_cast<const EventListenerTouchOneByOne*>(offered);
    // The asked listener is reached before any swallower above it took the point, so its own
    // answer decides. A swallower above that would not claim the point lets the search go on.
    if (touch == listener) return wouldClaim(touch, point);
    if (touch->isSwallowTouches() && wouldClaim(touch, point)) return false;
  }
  return false;
}

void EventDispatcher::touchEnded(Vec2 location, int finger) { finishTouch(false, location, finger); }

void EventDispatcher::touchCancelled() {
  std::vector<int> down;
  // The finger numbers are copied first because finishTouch erases from the map, and each is
  // looked up again since a handler may have ended another finger meanwhile.
  for (const auto& finger : fingers_) down.push_back(finger.first);
  for (int finger : down) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) finishTouch(true, it->second.touch.getLocation(), finger);
  }
}

void EventDispatcher::finishTouch(bool cancelled, Vec2 location, int finger) {
  auto down = fingers_.find(finger);
  if (down == fingers_.end()) return;
  // The finger leaves before its listeners hear of it, so they may take a new one at once; its
  // Touch stays alive for the handlers.
  Touch touch = down->second.touch;
  touch.moveTo(location);
  // The claims must be copied before the erase, which destroys the vector holding them.
  RefSnapshot<EventListenerTouchOneByOne> claimed(down->second.claimed);
  fingers_.erase(down);
  {
    DispatchScope scope(dispatching_);
    for (EventListenerTouchOneByOne* listener : claimed) {
      auto& handler = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
      if (!listener->removed_ && handler) handler(&touch);
    }
  }
  purgeRemoved();
}

void EventDispatcher::keyPressed(const std::string& key) {
  if (!enabled_) return;
  {
    DispatchScope scope(dispatching_);
    for (EventListener* listener : listenersInOrder(EventListener::Kind::Keyboard)) {
      auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
      if (hears(listener) && keyboard->onKeyPressed) keyboard->onKeyPressed(key);
    }
  }
  purgeRemoved();
}

// Unlike keyPressed this ignores enabled_, so a key held when the dispatcher is turned off still
// reports its release.
void EventDispatcher::keyReleased(const std::string& key) {
  {
    DispatchScope scope(dispatching_);
    for (EventListener* listener : listenersInOrder(EventListener::Kind::Keyboard)) {
      auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
      if (hears(listener) && keyboard->onKeyReleased) keyboard->onKeyReleased(key);
    }
  }
  purgeRemoved();
}

void EventDispatcher::controllerButton(const std::string& button, bool pressed) {
  // Presses are dropped while off but releases pass, as with keys. Axis values are not gated
  // either, so a stick returning to 0 is still heard.
  if (!enabled_ && pressed) return;
  {
    DispatchScope scope(dispatching_);
    for (EventListener* listener : listenersInOrder(EventListener::Kind::Controller)) {
      auto* controller = static_cast<EventListenerController*>(listener);
      if (hears(listener) && controller->onButton) controller->onButton(button, pressed);
    }
  }
  purgeRemoved();
}

void EventDispatcher::controllerAxis(const std::string& axis, float value) {
  {
    DispatchScope scope(dispatching_);
    for (EventListener* listener : listenersInOrder(EventListener::Kind::Controller)) {
      auto* controller = static_cast<EventListenerController*>(listener);
      if (hears(listener) && controller->onAxis) controller->onAxis(axis, value);
    }
  }
  purgeRemoved();
}

void EventDispatcher::wheelScrolled(Vec2 location, Vec2 notches) {
  if (!enabled_) return;
  {
    DispatchScope scope(dispatching_);
    bool used = false;
    for (EventListener* listener : listenersInOrder(EventListener::Kind::Wheel)) {
      auto* wheel = static_cast<EventListenerWheel*>(listener);
      // Returning false passes the turn on to the next listener; the first true ends the offering.
      if (!used && hears(listener) && wheel->onScroll) used = wheel->onScroll(location, notches);
    }
  }
  purgeRemoved();
}

}  // namespace engine
