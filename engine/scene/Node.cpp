/*
 * Keeps the scene tree and carries entry, exit, cleanup and drawing down through it. A node owns
 * one hand-counted reference to each child, while parent_ is a plain back pointer. Actions and
 * timed callbacks live in the shared ActionManager and Scheduler with the node as their target;
 * running_ decides whether new ones start paused, and onEnter() and onExit() resume and pause
 * them. Changes of z-order only mark the child list, which visit() sorts before it draws.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/RefSnapshot.h"
#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"

namespace engine {

namespace {

// Shared by all nodes and raised on each insertion or reordering, so among equal z-orders the
// child with the higher number is drawn later.
long g_nextArrival = 0;

Scheduler* scheduler() { return Services::getInstance()->scheduler(); }
ActionManager* actions() { return Services::getInstance()->actionManager(); }

// Runs `step` on each child that is still a child when its turn comes: a child's callback may
// add or remove children, its own siblings or itself.
template <class Step>
void forEachChild(const Node& parent, Step step) {
  for (Node* child : RefSnapshot<Node>(parent.getChildren())) {
    if (child->getParent() == &parent) step(child);
  }
}

// A tie counts as false: a new child has the highest arrival number, so after a sibling of equal
// z-order it is already in place and no sort is needed.
bool drawsBefore(const Node* a, const Node* b) {
  if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
  return false;
}

}  // namespace

Node* Node::create() { return makeAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
  for (Node* child : children_) {
    // Someone else may still hold the child, which must not keep a pointer to this freed parent.
    child->parent_ = nullptr;
    child->release();  // the reference insertChild() took
  }
  // Nothing may call back into a freed node.
  if (Services::exists()) {
    Services* services = Services::getInstance();
    services->actionManager()->removeAllActionsFromTarget(this);
    services->scheduler()->unscheduleAllForTarget(this);
    services->eventDispatcher()->removeEventListenersForTarget(this);
  }
}

// ---- children -------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
  // A child that already has a parent is left where it is. To move a node, hold a reference,
  // remove it with cleanup false if its actions should survive, then add it.
  if (!child || child->parent_ || child == this) return;
  child->tag_ = tag;
  insertChild(child, zOrder);
  // Under a parent that is not running, the child waits for the parent's own onEnter() to reach
  // it.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

// children_ holds plain pointers because getChildren() hands the list out as one; the reference
// each child costs is taken here and dropped in detachChild() and the destructor, nowhere else.
void Node::insertChild(Node* child, int zOrder) {
  child->retain();
  child->parent_ = this;
  child->zOrder_ = zOrder;
  child->orderOfArrival_ = g_nextArrival++;
  if (!children_.empty() && drawsBefore(child, children_.back())) childrenNeedSort_ = true;
  children_.push_back(child);
}

// `index` must be the child's place in children_. The exit calls and cleanup come before the link
// is cut, so the child's handlers can still reach their parent; release() comes last because it
// may free the child.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup, the actions and callbacks of a running child stay registered, paused by
  // onExit(), and go on when it enters again.
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  children_.erase(children_.begin() + static_cast<long>(index));
  child->release();  // the reference insertChild() took
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Taking the last child each time shifts no others, and looping until the list is empty also
// removes children that an exit handler adds.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

// The parent may hold the last reference, so this node may be gone when the call returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) return;
  child->zOrder_ = zOrder;
  // The fresh number moves the child in front of siblings with the same z-order, even when its own
  // z-order did not change.
  child->orderOfArrival_ = g_nextArrival++;
  childrenNeedSort_ = true;
}

void Node::setLocalZOrder(int zOrder) {
  if (parent_) {
    parent_->reorderChild(this, zOrder);
  } else {
    zOrder_ = zOrder;
  }
}

// Looks at direct children only and returns the first match in list order. Untagged children carry
// kInvalidTag, so a search for that value finds one of them.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

void Node::sortAllChildren() {
  if (!childrenNeedSort_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenNeedSort_ = false;
}

// ---- properties -----------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
  return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
  // Runs after the size is stored, so an override sees the new one; it runs even when the size is
  // unchanged.
  onContentChanged();
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }
void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }
void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

bool Node::isVisibleInTree() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return true;
}

// ---- geometry -------------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
  Vec2 anchor = getAnchorPointInPoints();
  // Adding the anchor here makes position_ place the bottom-left corner, while scale and rotation
  // still turn about the anchor. A 960 by 640 node at (0, 0) with a centred anchor and scale 2
  // gets tx = 480 - 960 = -480, so its middle stays at x = 480.
  Vec2 origin = ignoreAnchor_ ? position_ + anchor : position_;
  AffineTransform t;
  if (rotation_ != 0) {
    // Clockwise rotation in a y-up space.
    float radians = rotation_ * 3.14159265358979f / 180.0f;
    // At 90 degrees c is 0 and s is 1, so with scale 1 the point (1, 0) goes to (0, -1): right
    // turns to down.
    float c = std::cos(radians), s = std::sin(radians);
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
  } else {
    t.a = scaleX_;
    t.d = scaleY_;
  }
  // origin + M * (p - anchor)
  t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Each ancestor is multiplied on the left, so the node's own transform applies first. Nothing is
  // cached; each call walks up to the root.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
  return t;
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- life in the running scene --------------------------------------------------------------

void Node::onEnter() {
  // Set before the children enter, so that a child added by one of their handlers is entered by
  // addChild().
  running_ = true;
  forEachChild(*this, [](Node* child) { child->onEnter(); });
  resume();
}

void Node::onEnterTransitionDidFinish() {
  forEachChild(*this, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
  forEachChild(*this, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
  pause();
  // Cleared before the children exit, so a child added by one of their handlers is not entered
  // into a node that is leaving.
  running_ = false;
  forEachChild(*this, [](Node* child) { child->onExit(); });
}

// Unlike onExit(), which pauses, this drops the actions and callbacks, so entering again resumes
// none of them. Event listeners stay until the destructor.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  forEachChild(*this, [](Node* child) { child->cleanup(); });
}

// ---- actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  actions()->addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions()->removeAction(action); }
void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions()->getNumberOfRunningActionsInTarget(this); }

// ---- scheduling -----------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
  // The lambda holds no reference to the node; the destructor unschedules by target, so it is not
  // called on a freed one.
  scheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
  schedule(std::move(callback), 0, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  scheduler()->schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

// Affects this node alone, not its children, and leaves running_ as it is. A later onEnter()
// resumes the node even if it was paused by hand.
void Node::pause() {
  scheduler()->pauseTarget(this);
  actions()->pauseTarget(this);
}

void Node::resume() {
  scheduler()->resumeTarget(this);
  actions()->resumeTarget(this);
}

// ---- drawing --------------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
  if (!visible_) return;
  sortAllChildren();
  AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  // The product is computed as int, so it does not overflow: 128 under 128 gives 16384 / 255 = 64.
  uint8_t opacity = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
  // Without the cascade the children start from 255 again, so the opacity of ancestors further up
  // stops here too.
  uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
  size_t i = 0;
  // Relies on the sort above: with z-orders -1, 0 and 3, this loop draws -1 and stops, the node
  // draws itself, and the last loop continues with 0 and 3.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, transform, childOpacity);
  draw(renderer, transform, opacity);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, childOpacity);
}

}  // namespace engine
