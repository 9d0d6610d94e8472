#pragma once
#include "engine/base/RefPtr.h"
#include "engine/ui/Layout.h"

namespace engine {
class EventListenerWheel;
}

namespace engine::ui {

enum class ScrollDirection { None, Horizontal, Vertical, Both };

// A window onto a larger inner container. Children added to the view go into the container.
// A finger that moves more than a few points along the scroll direction drags the container
// (taking the touch over from the widget it began on), a release carries on with inertia,
// and past an end the container gives way and springs back when bounce is on (it stops at
// the end otherwise). The mouse wheel over the view scrolls it. Clips its children; anchor
// at the bottom-left. The container's position is that of its bottom-left corner in the
// view: (0, 0) shows the container's bottom-left, and a new or resized container shows its top.
class ScrollView : public Layout {
 public:
  static ScrollView* create();
  ScrollView();
  ~ScrollView() override;

  virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
  ScrollDirection getDirection() const { return direction_; }
  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  bool isBounceEnabled() const { return bounce_; }
  void setInertiaEnabled(bool enabled) { inertia_ = enabled; }
  bool isInertiaEnabled() const { return inertia_; }

  // Never smaller than the view.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
  Layout* getInnerContainer() const { return inner_.get(); }
  Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
  // Moves the container there at once, or glides it there; both stop at the ends.
  void jumpTo(Vec2 position);
  void scrollTo(Vec2 position);
  bool isDragging() const { return dragging_; }
  // Dragged, gliding or springing back.
  bool isMoving() const { return dragging_ || motion_ != Motion::None; }

  using Layout::addChild;
  void addChild(Node* child, int zOrder, int tag) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildren() override;
  Node* childHolder() override { return inner_.get(); }
  void setContentSize(const Size& size) override;
  void onEnter() override;

 protected:
  bool interceptTouch(TouchEventType type, Widget* source, Touch* touch) override;
  void onTouchEnabledChanged() override;
  // The finger let go of a drag, moving at `velocity` points a second.
  virtual void onDragReleased(Vec2 velocity);
  // A turn of the wheel over the view, in notches (positive: away from the user, rightwards).
  virtual void onWheel(Vec2 notches);
  // The nearest place for the container within the ends.
  Vec2 clamped(Vec2 position) const;

 private:
  enum class Motion { None, Inertia, Glide };
  void step(float dt);
  void stepInertia(float dt);
  void stepGlide(float dt);
  void dragBy(Vec2 delta);
  Vec2 alongDirection(Vec2 delta) const;
  bool isPastAnEnd() const { return clamped(inner_->getPosition()) != inner_->getPosition(); }

  RefPtr<Layout> inner_;
  Size requestedInner_;
  EventListenerWheel* wheelListener_ = nullptr;
  ScrollDirection direction_ = ScrollDirection::Vertical;
  bool bounce_ = true;
  bool inertia_ = true;
  bool tracking_ = false;
  bool dragging_ = false;
  Vec2 touchStart_, lastTouch_;
  Vec2 dragSinceStep_, velocity_;
  float lastStep_ = 1.0f / 60;
  Motion motion_ = Motion::None;
  Vec2 glideTarget_;
};

}  // namespace engine::ui
