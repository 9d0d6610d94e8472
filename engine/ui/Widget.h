#pragma once
#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace engine::ui {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

// The base of the widget kit: a node with a name and tag for look-ups, and touch handling.
// A touch-enabled, enabled and visible widget claims a touch that begins inside its content
// rectangle (and inside every clipping ancestor) and swallows it; its handler then hears
// began, moved, and ended when the finger is lifted on it or cancelled when it is lifted
// elsewhere. A scroll view around it may take the touch over once the finger starts to drag;
// the widget then hears cancelled. A hidden, touch-disabled or disabled widget neither
// reacts nor blocks the touches meant for what lies below it.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Widget* sender, TouchEventType type)>;

  static Widget* create();
  Widget();

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchListener_ != nullptr; }
  // A disabled widget ignores touches; a button shows its disabled look.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void addTouchEventListener(TouchHandler handler) { touchHandler_ = std::move(handler); }
  bool hasTouchHandler() const { return static_cast<bool>(touchHandler_); }
  // The listener that claims this widget's touches; null while touch is off.
  EventListenerTouchOneByOne* touchListener() const { return touchListener_; }
  // The finger that began on this widget is down and over it.
  bool isHighlighted() const { return highlighted_; }
  // The touch that began on this widget was taken over by a scroll around it: the handler
  // hears cancelled and nothing more of that touch.
  void cancelTouch();

  // The content size follows the widget's picture or text until it is set here.
  void setContentSize(const Size& size) override;

  // True when `worldPoint` is inside the content rectangle and every clipping ancestor.
  bool isTouchInside(Vec2 worldPoint) const;
  // Clipping: children are drawn and touched only inside the content rectangle.
  void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  bool isClippingEnabled() const { return clipping_; }

  // Where the children added to this widget live (a scroll view keeps them in its inner
  // container); look-ups by name or tag search there.
  virtual Node* childHolder() { return this; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;

 protected:
  // Sets the size a picture or text asks for, unless the size was set by hand.
  void adaptContentSize(const Size& size);
  virtual void onTouchEnabledChanged() {}
  // A touch that began on `source` (this widget or one inside it), phase by phase. Returns
  // true while this widget owns the touch: the chain above and below it is then told the
  // touch was cancelled.
  virtual bool interceptTouch(TouchEventType type, Widget* source, Touch* touch) { return false; }

 private:
  bool claimTouch(Touch* touch);
  void followTouch(TouchEventType type, Touch* touch);
  void propagate(TouchEventType type, Touch* touch);
  void fire(TouchEventType type);

  EventListenerTouchOneByOne* touchListener_ = nullptr;
  TouchHandler touchHandler_;
  bool enabled_ = true;
  bool tracking_ = false;
  bool highlighted_ = false;
  bool sizeSetByHand_ = false;
  bool clipping_ = false;
};

// Calls a widget's handler with the widget kept alive and the handler copied first: a handler
// may remove its widget, or replace itself.
template <class Handler, class... Args>
void callHandler(Ref* owner, const Handler& handler, const Args&... args) {
  if (!handler) return;
  Handler call = handler;
  RefPtr<Ref> held(owner);
  call(args...);
}

// Places a node so that its unrotated box has its bottom-left corner at `corner`.
void placeBottomLeft(Node* node, Vec2 corner);

// The node as the kind the caller expects, or nullptr when it is of another kind.
template <class T>
T* dynamicCast(Node* node) {
  return dynamic_cast<T*>(node);
}

// Direct children only; a widget's children are searched where it keeps them.
Node* childByName(Node* parent, const std::string& name);
Node* childByTag(Node* parent, int tag);

template <class T>
T* findChild(Node* parent, const std::string& name) {
  return dynamic_cast<T*>(childByName(parent, name));
}

template <class T>
T* findChild(Node* parent, int tag) {
  return dynamic_cast<T*>(childByTag(parent, tag));
}

}  // namespace engine::ui
