/*
 * Moves an inner container behind a clipped view by finger, wheel or code. Children added here go
 * into that container, and its position is what scrolls. interceptTouch drags it and on release
 * hands a speed to onDragReleased, which may set motion_ to Inertia or Glide for step to carry on
 * frame by frame. scrollTo starts a glide, while jumpTo stops all motion and places the container
 * at once. Both hold to the range from clamped, which a bouncing drag or inertia may pass for a
 * while.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Services.h"

namespace engine::ui {

namespace {

constexpr float kDragThreshold = 8;      // points the finger moves before a drag starts
constexpr float kFriction = 3;           // inertia decays as exp(-kFriction · t)
constexpr float kPastEndBrake = 25;      // much faster past an end
constexpr float kStopSpeed = 15;         // points a second
constexpr float kGlideRate = 12;         // the gap to a glide's target closes as exp(-kGlideRate · t)
constexpr float kGive = 0.5f;            // past an end the container follows half the finger's move
constexpr float kMostPastEnd = 1.0f / 3;  // of the view's size
constexpr float kWheelStep = 60;         // points a notch

float clampTo(float value, float low, float high) { return std::max(low, std::min(high, value)); }

}  // namespace

ScrollView* ScrollView::create() { return makeAutoreleased<ScrollView>(); }

ScrollView::ScrollView() : inner_(Layout::create()) {
  setClippingEnabled(true);
  // The call names Node because this class's own addChild would put the container inside itself.
  Node::addChild(inner_.get(), 0, kInvalidTag);
  setTouchEnabled(true);
}

ScrollView::~ScrollView() = default;

void ScrollView::onEnter() {
  Layout::onEnter();
  schedule([this](float dt) { step(dt); }, "scroll");
}

// ---- the container ---------------------------------------------------------------------------

void ScrollView::addChild(Node* child, int zOrder, int tag) { inner_->addChild(child, zOrder, tag); }

void ScrollView::removeChild(Node* child, bool cleanup) {
  if (child && child->getParent() == inner_.get()) inner_->removeChild(child, cleanup);
  else Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren() { inner_->removeAllChildren(); }

// The top of the content stays where it was in the view, within the ends.
void ScrollView::setInnerContainerSize(const Size& size) {
  // The size asked for is kept apart from the actual one, which is never smaller than the view. A
  // request of 100 becomes 300 in a view of 300, and can shrink to 200 when the view does.
  requestedInner_ = size;
  const Size& view = getContentSize();
  float top = inner_->getPositionY() + inner_->getContentSize().height;
  Size actual(std::max(size.width, view.width), std::max(size.height, view.height));
  inner_->setContentSize(actual);
  // A container 500 high at y = -200 has its top at 300; grown to 800 it moves to -500 and the top
  // stays at 300.
  inner_->setPositionY(top - actual.height);
  jumpTo(inner_->getPosition());
}

void ScrollView::setContentSize(const Size& size) {
  // The gap above the content has to be measured before the view's height changes.
  float topGap = getContentSize().height - (inner_->getPositionY() + inner_->getContentSize().height);
  Layout::setContentSize(size);
  inner_->setPositionY(size.height - topGap - inner_->getContentSize().height);
  setInnerContainerSize(requestedInner_);
}

Vec2 ScrollView::clamped(Vec2 position) const {
  const Size& view = getContentSize();
  const Size& inner = inner_->getContentSize();
  // A view of 300 over a container of 800 allows -500 to 0; a container no larger than the view
  // can only sit at 0.
  return Vec2(clampTo(position.x, std::min(0.0f, view.width - inner.width), 0),
              clampTo(position.y, std::min(0.0f, view.height - inner.height), 0));
}

void ScrollView::jumpTo(Vec2 position) {
  motion_ = Motion::None;
  velocity_ = Vec2();
  inner_->setPosition(clamped(position));
}

void ScrollView::scrollTo(Vec2 position) {
  glideTarget_ = clamped(position);
  motion_ = Motion::Glide;
}

// ---- touch -----------------------------------------------------------------------------------

Vec2 ScrollView::alongDirection(Vec2 delta) const {
  switch (direction_) {
    case ScrollDirection::Horizontal: return Vec2(delta.x, 0);
    case ScrollDirection::Vertical: return Vec2(0, delta.y);
    case ScrollDirection::Both: return delta;
    case ScrollDirection::None: break;
  }
  return Vec2();
}

// The press goes through to the widget under the finger until the finger has moved far enough
// along the scroll direction; from then on the touch is a drag and this returns true.
bool ScrollView::interceptTouch(TouchEventType type, Widget* source, Touch* touch) {
  Vec2 location = touch->getLocation();
  switch (type) {
    case TouchEventType::Began:
      tracking_ = isEnabled() && isTouchEnabled();
      dragging_ = false;
      touchStart_ = lastTouch_ = location;
      // A finger on a moving container catches it.
      motion_ = Motion::None;
      velocity_ = dragSinceStep_ = Vec2();
      return false;
    case TouchEventType::Moved:
      if (!tracking_) return false;
      if (!dragging_) {
        if (alongDirection(location - touchStart_).length() <= kDragThreshold) return false;
        dragging_ = true;
        // The widget that had the press gives it up, so ending the drag over it does not count as
        // a tap.
        if (source != this) source->cancelTouch();
      }
      // lastTouch_ still holds the starting point on the first drag move, so the container catches
      // up the threshold distance and stays under the finger.
      dragBy(alongDirection(location - lastTouch_));
      lastTouch_ = location;
      return true;
    case TouchEventType::Ended:
    case TouchEventType::Cancelled: {
      if (!tracking_) return false;
      bool dragged = dragging_;
      tracking_ = dragging_ = false;
      if (dragged) {
        // The last moves before the release count toward the speed it leaves with.
        onDragReleased((velocity_ + dragSinceStep_ * (1 / lastStep_)) * 0.5f);
      } else if (isPastAnEnd()) {
        // The finger may have caught the container while it was past an end, and nothing else
        // would bring it back. scrollTo clamps its target, so passing the current position glides
        // to the nearest end.
        scrollTo(inner_->getPosition());
      }
      dragSinceStep_ = Vec2();
      return dragged;
    }
  }
  return false;
}

void ScrollView::dragBy(Vec2 delta) {
  // The speed is built from the finger's full move, even where the container follows only half of
  // it.
  dragSinceStep_ += delta;
  Vec2 position = inner_->getPosition() + delta;
  Vec2 inside = clamped(position);
  if (!bounce_) {
    inner_->setPosition(inside);
    return;
  }
  // Past an end the container gives way by half, up to a third of the view.
  const Size& view = getContentSize();
  Vec2 before = inner_->getPosition();
  if (position.x != inside.x) {
    // From -5 a move of 20 would reach 15, past the end at 0, so the container goes to 5. In a
    // view of 300 it stops at 100.
    position.x = clampTo(before.x + delta.x * kGive, inside.x - view.width * kMostPastEnd,
                         inside.x + view.width * kMostPastEnd);
  }
  if (position.y != inside.y) {
    position.y = clampTo(before.y + delta.y * kGive, inside.y - view.height * kMostPastEnd,
                         inside.y + view.height * kMostPastEnd);
  }
  inner_->setPosition(position);
}

void ScrollView::onDragReleased(Vec2 velocity) {
  velocity_ = alongDirection(velocity);
  // A fling may start past an end; stepInertia then brakes it hard and sends it back.
  if (inertia_ && velocity_.length() > kStopSpeed) motion_ = Motion::Inertia;
  else if (isPastAnEnd()) scrollTo(inner_->getPosition());
}

void ScrollView::onTouchEnabledChanged() {
  if (!isTouchEnabled()) {
    if (wheelListener_) Services::getInstance()->eventDispatcher()->removeEventListener(wheelListener_);
    wheelListener_ = nullptr;
    tracking_ = dragging_ = false;
    return;
  }
  wheelListener_ = EventListenerWheel::create();
  wheelListener_->onScroll = [this](Vec2 location, Vec2 notches) {
    if (!isEnabled() || !isTouchInside(location)) return false;
    // During a drag the wheel moves nothing, as a glide would work against the finger.
    if (!dragging_) onWheel(notches);
    return true;
  };
  Services::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(wheelListener_, this);
}

void ScrollView::onWheel(Vec2 notches) {
  // Counting from the glide's target lets quick notches add up: two notches make 120 points even
  // if the first glide is not over.
  Vec2 from = motion_ == Motion::Glide ? glideTarget_ : inner_->getPosition();
  Vec2 step;
  switch (direction_) {
    // Both wheel axes count, so an ordinary vertical wheel can scroll a horizontal view.
    case ScrollDirection::Horizontal: step = Vec2(notches.y - notches.x, 0); break;
    case ScrollDirection::Vertical: step = Vec2(0, -notches.y); break;
    case ScrollDirection::Both: step = Vec2(-notches.x, -notches.y); break;
    case ScrollDirection::None: return;
  }
  scrollTo(from + step * kWheelStep);
}

// ---- motion ----------------------------------------------------------------------------------

void ScrollView::step(float dt) {
  // This also keeps a zero out of lastStep_, which the release divides by.
  if (dt <= 0) return;
  lastStep_ = dt;
  // A finger held still adds no movement, so the speed halves each frame, 800 to 400 to 200, and a
  // pause before letting go takes the force out of the fling.
  if (dragging_) {
    // Smoothed, so one uneven frame does not decide the fling.
    velocity_ = (velocity_ + dragSinceStep_ * (1 / dt)) * 0.5f;
    dragSinceStep_ = Vec2();
    return;
  }
  if (motion_ == Motion::Inertia) stepInertia(dt);
  else if (motion_ == Motion::Glide) stepGlide(dt);
}

void ScrollView::stepInertia(float dt) {
  Vec2 position = inner_->getPosition() + velocity_ * dt;
  Vec2 inside = clamped(position);
  bool past = inside != position;
  if (past && !bounce_) {
    jumpTo(inside);
    return;
  }
  inner_->setPosition(position);
  // Scaling the exponent by dt makes the slowdown the same at any frame rate. From 600 points a
  // second the stop speed is reached in about 1.2 seconds inside the range, or 0.15 past an end.
  velocity_ = velocity_ * std::exp(-(past ? kPastEndBrake : kFriction) * dt);
  if (velocity_.length() > kStopSpeed) return;
  motion_ = Motion::None;
  velocity_ = Vec2();
  // This comes after motion_ is cleared, since it sets the glide that brings the container back to
  // the end.
  if (past) scrollTo(position);
}

void ScrollView::stepGlide(float dt) {
  Vec2 position = inner_->getPosition();
  Vec2 gap = glideTarget_ - position;
  // Each step closes only a share of the gap, about 18 of 100 points at 60 frames a second, so it
  // never overshoots but needs this snap to finish.
  if (gap.length() < 0.5f) {
    inner_->setPosition(glideTarget_);
    motion_ = Motion::None;
    return;
  }
  inner_->setPosition(position + gap * (1 - std::exp(-kGlideRate * dt)));
}

}  // namespace engine::ui
