/*
 * Turns the callbacks of one touch listener into calls on a widget's handler, and holds both
 * drawing and touches to clipping rectangles. A claimed touch is offered, phase by phase, to the
 * widget and the widgets around it through propagate, and any of them may take it over. tracking_
 * marks a touch whose closing event is still due: followTouch and cancelTouch both clear it before
 * they fire, so whichever comes first sends the only one. The look-ups at the end search where a
 * widget keeps its children.
 */
#include "engine/ui/Widget.h"

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/RefSnapshot.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/core/Services.h"

namespace engine::ui {

namespace {

// Plain nodes between two widgets are stepped over, so a widget deep inside ordinary nodes still
// finds the one around it.
Widget* widgetAbove(const Node* node) {
  for (Node* parent = node->getParent(); parent; parent = parent->getParent()) {
    if (auto* widget = dynamic_cast<Widget*>(parent)) return widget;
  }
  return nullptr;
}

Node* holderOf(Node* parent) {
  auto* widget = dynamic_cast<Widget*>(parent);
  return widget ? widget->childHolder() : parent;
}

// The widget and those it lies in, held while their handlers run: a handler may remove them.
RefSnapshot<Widget> retainedChain(Widget* first) {
  // The order is innermost first, and propagate relies on it when it offers the touch.
  std::vector<Widget*> chain;
  for (Widget* widget = first; widget; widget = widgetAbove(widget)) chain.push_back(widget);
  return RefSnapshot<Widget>(chain);
}

}  // namespace

Widget* Widget::create() { return makeAutoreleased<Widget>(); }

// A widget fades with everything in it.
Widget::Widget() { setCascadeOpacityEnabled(true); }

void Widget::setTouchEnabled(bool enabled) {
  // The listener exists just while touch is on, so without this return a second enable would
  // register a second listener and lose the first pointer.
  if (enabled == isTouchEnabled()) return;
  if (enabled) {
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->claims = [this](Vec2 point) { return enabled_ && isTouchInside(point); };
    touchListener_->onTouchBegan = [this](Touch* touch) { return claimTouch(touch); };
    touchListener_->onTouchMoved = [this](Touch* touch) { followTouch(TouchEventType::Moved, touch); };
    touchListener_->onTouchEnded = [this](Touch* touch) { followTouch(TouchEventType::Ended, touch); };
    touchListener_->onTouchCancelled = [this](Touch* touch) { followTouch(TouchEventType::Cancelled, touch); };
    Services::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
  } else {
    Services::getInstance()->eventDispatcher()->removeEventListener(touchListener_);
    touchListener_ = nullptr;
    // A touch still down is dropped here without a Cancelled call, and a later cancelTouch does
    // nothing.
    tracking_ = false;
    highlighted_ = false;
  }
  onTouchEnabledChanged();
}

void Widget::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) cancelTouch();
}

void Widget::setContentSize(const Size& size) {
  sizeSetByHand_ = true;
  Node::setContentSize(size);
}

void Widget::adaptContentSize(const Size& size) {
  // Calls the base directly: the override would set sizeSetByHand_ and stop the size from
  // following the next picture or text.
  if (!sizeSetByHand_) Node::setContentSize(size);
}

bool Widget::isTouchInside(Vec2 worldPoint) const {
  for (const Widget* widget = this; widget; widget = widgetAbove(widget)) {
    // The widget's own rectangle counts even when it does not clip. For a button hanging out of a
    // clipping 200 by 100 panel, a point at (210, 50) in the panel may hit the button but fails on
    // the panel.
    if (widget != this && !widget->clipping_) continue;
    Vec2 local = widget->convertToNodeSpace(worldPoint);
    const Size& size = widget->getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
  }
  return true;
}

bool Widget::claimTouch(Touch* touch) {
  if (!enabled_ || !isTouchInside(touch->getLocation())) return false;
  RefPtr<Widget> self(this);  // a handler may remove it
  tracking_ = true;
  highlighted_ = true;
  // Began is fired before the touch is offered around, so a takeover in propagate reaches the
  // handler as Cancelled after its Began.
  fire(TouchEventType::Began);
  propagate(TouchEventType::Began, touch);
  return true;
}

// The widgets around it see the touch first, so a scroll that starts to drag cancels this
// widget's touch before the move reaches its handler.
void Widget::followTouch(TouchEventType type, Touch* touch) {
  RefPtr<Widget> self(this);  // a handler may remove it
  propagate(type, touch);
  // Whoever took the touch over may have called cancelTouch during propagate; the handler has then
  // had its Cancelled.
  if (!tracking_) return;
  bool inside = isTouchInside(touch->getLocation());
  if (type == TouchEventType::Moved) {
    highlighted_ = inside;
    fire(TouchEventType::Moved);
    return;
  }
  tracking_ = false;
  highlighted_ = false;
  // A finger lifted outside gives Cancelled, and a cancelled touch stays so even when it is
  // inside.
  fire(type == TouchEventType::Ended && inside ? TouchEventType::Ended : TouchEventType::Cancelled);
}

// The first widget to return true owns the touch, and those further out do not see this phase.
// Then the others, inside and outside the owner, are told Cancelled. This repeats for each phase
// the owner claims, so interceptTouch must bear several Cancelled calls for one touch.
void Widget::propagate(TouchEventType type, Touch* touch) {
  RefSnapshot<Widget> chain = retainedChain(this);
  Widget* owner = nullptr;
  for (Widget* widget : chain) {
    if (widget->interceptTouch(type, this, touch)) {
      owner = widget;
      break;
    }
  }
  if (!owner) return;
  for (Widget* widget : chain) {
    if (widget != owner) widget->interceptTouch(TouchEventType::Cancelled, this, touch);
  }
}

void Widget::cancelTouch() {
  if (!tracking_) return;
  tracking_ = false;
  highlighted_ = false;
  fire(TouchEventType::Cancelled);
}

void Widget::fire(TouchEventType type) { callHandler(this, touchHandler_, this, type); }

void Widget::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
  if (!clipping_ || !isVisible()) {
    Node::visit(renderer, parentTransform, parentOpacity);
    return;
  }
  AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  // The push needs its pop after the visit, or whatever is drawn later would stay clipped to this
  // widget.
  renderer->pushClip(transform.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height)));
  Node::visit(renderer, parentTransform, parentOpacity);
  renderer->popClip();
}

// The anchor offset grows with the scale: a 100 by 40 node anchored at its middle and scaled by 2,
// with corner (10, 10), is put at (10 + 50 * 2, 10 + 20 * 2) = (110, 50).
void placeBottomLeft(Node* node, Vec2 corner) {
  Vec2 anchor = node->isIgnoreAnchorPointForPosition() ? Vec2() : node->getAnchorPointInPoints();
  node->setPosition(corner.x + anchor.x * node->getScaleX(), corner.y + anchor.y * node->getScaleY());
}

Node* childByName(Node* parent, const std::string& name) {
  // A null parent gives null, so the result of one look-up can be passed straight into the next.
  return parent ? holderOf(parent)->getChildByName(name) : nullptr;
}

Node* childByTag(Node* parent, int tag) { return parent ? holderOf(parent)->getChildByTag(tag) : nullptr; }

}  // namespace engine::ui
