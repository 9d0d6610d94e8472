#include "engine/ui/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/core/Services.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

namespace engine::ui {

namespace {

// ---- geometry -------------------------------------------------------------------------------

// Where a box stands from another, measured along a direction.
struct Bearing {
  float ahead = 0;      // centre to centre, along the direction
  float sideways = 0;   // centre to centre, across it
  bool sameLine = false;  // the boxes overlap across the direction
  float narrower = 0;   // the smaller of the two extents along the direction
};

// Strict on both sides: boxes that only share an edge, such as 0 to 10 and 10 to 20, do not
// overlap.
bool overlap(float minA, float maxA, float minB, float maxB) { return minA < maxB && minB < maxA; }

// Up is positive y here. For Left and Down the difference is negated, so ahead is positive
// whenever the other box lies the asked way: from centre x 300 to 200 going Left, ahead is 100.
// Sideways keeps its sign; nextFocus takes the absolute value.
Bearing bearing(const Rect& from, const Rect& to, FocusDirection direction) {
  float dx = to.getMidX() - from.getMidX(), dy = to.getMidY() - from.getMidY();
  bool across = direction == FocusDirection::Left || direction == FocusDirection::Right;
  Bearing b;
  if (across) {
    b.ahead = direction == FocusDirection::Right ? dx : -dx;
    b.sideways = dy;
    b.sameLine = overlap(from.getMinY(), from.getMaxY(), to.getMinY(), to.getMaxY());
    b.narrower = std::min(from.size.width, to.size.width);
  } else {
    b.ahead = direction == FocusDirection::Up ? dy : -dy;
    b.sideways = dx;
    b.sameLine = overlap(from.getMinX(), from.getMaxX(), to.getMinX(), to.getMaxX());
    b.narrower = std::min(from.size.height, to.size.height);
  }
  return b;
}

Vec2 centreOf(const Rect& box) { return Vec2(box.getMidX(), box.getMidY()); }

Vec2 unitOf(FocusDirection direction) {
  switch (direction) {
    case FocusDirection::Left: return Vec2(-1, 0);
    case FocusDirection::Right: return Vec2(1, 0);
    case FocusDirection::Up: return Vec2(0, 1);
    case FocusDirection::Down: return Vec2(0, -1);
  }
  return Vec2();
}

// ---- targets --------------------------------------------------------------------------------

Rect worldBox(const Node* node) {
  const Size& size = node->getContentSize();
  return node->getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

// The menu is asked which item lies at the centre, so an item covered there by a sibling is no
// target even though the menu's listener would get the touch.
bool reachableItem(MenuItem* item, Vec2 centre, const TouchProbe& probe) {
  auto* menu = dynamic_cast<Menu*>(item->getParent());
  return menu && menu->touchListener() && probe.reaches(menu->touchListener(), centre) && menu->itemAt(centre) == item;
}

// A widget a finger could press where it stands: a button, or one with a handler of its own.
bool answersTouches(Widget* widget) {
  if (dynamic_cast<ScrollView*>(widget)) return false;  // it scrolls what it holds
  bool answers = dynamic_cast<Button*>(widget) || widget->hasTouchHandler();
  return answers && widget->isEnabled() && widget->touchListener();
}

bool reachableWidget(Widget* widget, Vec2 centre, const TouchProbe& probe) {
  return answersTouches(widget) && probe.reaches(widget->touchListener(), centre);
}

// Works from the leaves up: a node is tested only if none of its descendants was taken, and an
// invisible node hides its whole branch. The order of out decides ties in nextFocus, where the
// first of two equal scores stays.
void collect(Node* node, const TouchProbe& probe, std::vector<FocusTarget>& out) {
  if (!node->isVisible()) return;
  size_t before = out.size();
  node->sortAllChildren();
  for (Node* child : node->getChildren()) collect(child, probe, out);
  if (out.size() > before) return;  // what holds buttons is not one itself
  Rect box = worldBox(node);
  Vec2 centre = centreOf(box);
  auto* item = dynamic_cast<MenuItem*>(node);
  auto* widget = dynamic_cast<Widget*>(node);
  if ((item && reachableItem(item, centre, probe)) || (widget && reachableWidget(widget, centre, probe))) {
    out.push_back({node, box});
  }
}

// The widgets that answer touches inside `view` (shown, enabled) whose centre it has scrolled out
// of sight; none when the view itself is out of a finger's reach (a page covers it).
void collectScrolledAway(Node* node, ScrollView* view, const Rect& shown, const TouchProbe& probe,
                         std::vector<FocusTarget>& out) {
  if (!node->isVisible()) return;
  size_t before = out.size();
  for (Node* child : node->getChildren()) collectScrolledAway(child, view, shown, probe, out);
  auto* widget = dynamic_cast<Widget*>(node);
  if (out.size() > before || !widget || !answersTouches(widget)) return;
  Rect box = worldBox(node);
  if (!shown.containsPoint(centreOf(box))) out.push_back({node, box});
}

void collectHidden(Node* node, const TouchProbe& probe, std::vector<FocusTarget>& out) {
  if (!node->isVisible()) return;
  auto* view = dynamic_cast<ScrollView*>(node);
  Rect shown = view ? worldBox(view) : Rect();
  if (view && view->touchListener() && probe.reaches(view->touchListener(), centreOf(shown))) {
    collectScrolledAway(view->getInnerContainer(), view, shown, probe, out);
  }
  for (Node* child : node->getChildren()) collectHidden(child, probe, out);
}

int indexOf(const std::vector<FocusTarget>& targets, const Node* node) {
  if (!node) return -1;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].node == node) return static_cast<int>(i);
  }
  return -1;
}

std::vector<Rect> boxesOf(const std::vector<FocusTarget>& targets) {
  std::vector<Rect> boxes;
  for (const FocusTarget& target : targets) boxes.push_back(target.box);
  return boxes;
}

// The nearest ancestor that scrolls along the asked axis. A vertical list inside a horizontal
// pager is passed over when moving Left or Right, so the pager is the one found.
ScrollView* scrollViewAround(Node* node, FocusDirection direction) {
  bool across = direction == FocusDirection::Left || direction == FocusDirection::Right;
  for (Node* parent = node->getParent(); parent; parent = parent->getParent()) {
    auto* view = dynamic_cast<ScrollView*>(parent);
    if (!view) continue;
    ScrollDirection scrolls = view->getDirection();
    if (scrolls == ScrollDirection::Both || scrolls == (across ? ScrollDirection::Horizontal : ScrollDirection::Vertical)) {
      return view;
    }
  }
  return nullptr;
}

bool holds(const Node* view, const Node* node) {
  for (const Node* parent = node->getParent(); parent; parent = parent->getParent()) {
    if (parent == view) return true;
  }
  return false;
}

// Where a scroll view stands, to put it back.
struct ViewPlace {
  Vec2 container;
  int page = 0;
};

ViewPlace placeOf(ScrollView* view) {
  auto* pages = dynamic_cast<PageView*>(view);
  return {view->getInnerContainerPosition(), pages ? pages->getCurrentPageIndex() : 0};
}

void putBack(ScrollView* view, const ViewPlace& place) {
  if (auto* pages = dynamic_cast<PageView*>(view)) pages->setCurrentPageIndex(place.page);
  else view->jumpTo(place.container);
}

// Scrolls every scroll view around `node` so that it shows the node: a page view turns to the page
// that holds it, another view moves the least that brings the node's box inside (its near edge
// first when it is larger than the view), along the ways it scrolls.
void bringIntoView(Node* node) {
  for (Node* parent = node->getParent(); parent; parent = parent->getParent()) {
    auto* view = dynamic_cast<ScrollView*>(parent);
    if (!view) continue;
    if (auto* pages = dynamic_cast<PageView*>(view)) {
      for (int i = 0; i < static_cast<int>(pages->getPageCount()); ++i) {
        Widget* page = pages->getPage(i);
        if ((page == node || holds(page, node)) && i != pages->getCurrentPageIndex()) pages->setCurrentPageIndex(i);
      }
      continue;
    }
    Rect box = view->getNodeToWorldTransform().inverted().applyToRect(worldBox(node));
    const Size& size = view->getContentSize();
    auto shift = [](float low, float high, float side) {
      if (high - low > side || low < 0) return -low;
      return high > side ? side - high : 0.0f;
    };
    ScrollDirection scrolls = view->getDirection();
    bool alongX = scrolls == ScrollDirection::Horizontal || scrolls == ScrollDirection::Both;
    bool alongY = scrolls == ScrollDirection::Vertical || scrolls == ScrollDirection::Both;
    Vec2 by(alongX ? shift(box.getMinX(), box.getMaxX(), size.width) : 0,
            alongY ? shift(box.getMinY(), box.getMaxY(), size.height) : 0);
    if (by != Vec2()) view->jumpTo(view->getInnerContainerPosition() + by);
  }
}

// Moves the view one view along `direction`; false when it is at its end already.
bool scrollOneView(ScrollView* view, FocusDirection direction) {
  if (auto* pages = dynamic_cast<PageView*>(view)) {
    int page = pages->getCurrentPageIndex() + (direction == FocusDirection::Right ? 1 : -1);
    if (page < 0 || page >= static_cast<int>(pages->getPageCount())) return false;
    pages->setCurrentPageIndex(page);
    return true;
  }
  // The container moves against the direction: with a view 400 wide, Right shifts it by -400 in x.
  // If the jump leaves it where it was, the view is at its end.
  Vec2 before = view->getInnerContainerPosition();
  Vec2 step = unitOf(direction);
  const Size& size = view->getContentSize();
  view->jumpTo(before - Vec2(step.x * size.width, step.y * size.height));
  return view->getInnerContainerPosition() != before;
}

// ---- the outline ----------------------------------------------------------------------------

const Color4B kGlow(255, 214, 110, 255);
const Color4B kRim(240, 186, 70, 255);
const Color4B kCorner(255, 244, 186, 255);
const Color4B kEdge(90, 30, 14, 220);  // a dark line along the rim, so it reads on light ground too

void fill(Renderer* renderer, float x, float y, float w, float h, Color4B color) {
  AffineTransform at = AffineTransform::identity();
  at.tx = x;
  at.ty = y;
  renderer->fillRect(at, Size(w, h), color);
}

// A frame of bars `width` wide, `gap` outside the box.
void frame(Renderer* renderer, const Rect& box, float gap, float width, Color4B color) {
  float x = box.getMinX() - gap - width, y = box.getMinY() - gap - width;
  float w = box.size.width + 2 * (gap + width), h = box.size.height + 2 * (gap + width);
  // The two full-width bars hold the corners and the side bars stop short of them; an overlap
  // would make a translucent colour denser there.
  fill(renderer, x, y, w, width, color);
  fill(renderer, x, y + h - width, w, width, color);
  fill(renderer, x, y + width, width, h - 2 * width, color);
  fill(renderer, x + w - width, y + width, width, h - 2 * width, color);
}

// Bright brackets on the frame's four corners.
void corners(Renderer* renderer, const Rect& box, float gap, float width, float length, Color4B color) {
  float left = box.getMinX() - gap - width, right = box.getMaxX() + gap;
  float bottom = box.getMinY() - gap - width, top = box.getMaxY() + gap;
  for (float x : {left, right}) {
    for (float y : {bottom, top}) {
      // On the far sides the bar is pulled back to end at the outer edge: with width 5 and length
      // 16 it starts 11 before x. Comparing floats is exact here because x is a copy of left or
      // right.
      float alongX = x == left ? x : x + width - length;
      float alongY = y == bottom ? y : y + width - length;
      fill(renderer, alongX, y, length, width, color);
      fill(renderer, x, alongY, width, length, color);
    }
  }
}

void drawOutline(Renderer* renderer, const Rect& box) {
  // A soft glow fading outwards, a gold rim on it edged in dark, and lit corners.
  const uint8_t glow[] = {70, 42, 20};
  for (int ring = 0; ring < 3; ++ring) {
    Color4B color = kGlow;
    color.a = glow[ring];
    frame(renderer, box, 5 + 3 * ring, 3, color);
  }
  frame(renderer, box, 5, 1.5f, kEdge);
  frame(renderer, box, 2, 3, kRim);
  corners(renderer, box, 2, 5, 16, kCorner);
}

// ---- input ----------------------------------------------------------------------------------

const std::map<std::string, FocusDirection> kKeyDirections = {
    {"Left", FocusDirection::Left}, {"Right", FocusDirection::Right},
    {"Up", FocusDirection::Up},     {"Down", FocusDirection::Down}};
const std::map<std::string, FocusDirection> kPadDirections = {
    {"dpleft", FocusDirection::Left}, {"dpright", FocusDirection::Right},
    {"dpup", FocusDirection::Up},     {"dpdown", FocusDirection::Down}};

bool isPressKey(const std::string& key) { return key == "Return" || key == "Keypad Enter"; }

// The left stick moves the focus once as it tilts past the first mark, and again only after it
// has come back under the second.
constexpr float kTiltToMove = 0.6f, kTiltAtRest = 0.3f;
constexpr size_t kHistory = 8;

// The target a screen asked the focus onto, and how many times one was asked for.
struct Preferred {
  WeakRef<Node> target;
  unsigned asked = 0;
};

// Shared by all navigators; each compares asked with the count it last took.
Preferred& preferred() {
  static Preferred wish;
  return wish;
}

}  // namespace

int nextFocus(const std::vector<Rect>& boxes, int from, FocusDirection direction) {
  if (from < 0 || from >= static_cast<int>(boxes.size())) return -1;
  int best = -1;
  bool bestInLine = false;
  float bestScore = 0;
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    if (i == from) continue;
    Bearing b = bearing(boxes[from], boxes[i], direction);
    // Leaves out boxes beside or behind, and those too little ahead: for widths 80 and 40 the
    // centres must be at least 20 apart.
    if (b.ahead <= 0 || b.ahead < b.narrower / 2) continue;
    // Drifting sideways costs double: 100 ahead and 30 across scores 160, worse than 150 straight
    // ahead.
    float score = b.ahead + 2 * std::fabs(b.sideways);
    // A box in line beats any box out of line, however near; the score decides only between two of
    // the same kind.
    bool better = best < 0 || (b.sameLine && !bestInLine) || (b.sameLine == bestInLine && score < bestScore);
    if (!better) continue;
    best = i;
    bestInLine = b.sameLine;
    bestScore = score;
  }
  return best;
}

void preferFocus(Node* target) {
  preferred().target = target;
  // Counted so that asking for the same node twice is a new wish each time; comparing nodes would
  // miss the second.
  ++preferred().asked;
}

std::vector<FocusTarget> focusTargets(Node* root) {
  std::vector<FocusTarget> targets;
  if (!root) return targets;
  TouchProbe probe = Services::getInstance()->eventDispatcher()->probeTouches();
  collect(root, probe, targets);
  return targets;
}

FocusNavigator* FocusNavigator::create(std::function<Node*()> screen) {
  return makeAutoreleased<FocusNavigator>(std::move(screen));
}

bool FocusNavigator::init() {
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [this](const std::string& key) {
    auto direction = kKeyDirections.find(key);
    if (direction != kKeyDirections.end()) move(direction->second);
    else if (isPressKey(key)) pressDown();
  };
  keyboard->onKeyReleased = [this](const std::string& key) {
    if (isPressKey(key)) pressUp();
  };
  auto* pad = EventListenerController::create();
  pad->onButton = [this](const std::string& button, bool pressed) {
    auto direction = kPadDirections.find(button);
    if (pressed && direction != kPadDirections.end()) move(direction->second);
    else if (button == "a") pressed ? pressDown() : pressUp();
  };
  // Each axis is reported alone, so the other half of the tilt is taken from the last one seen.
  pad->onAxis = [this](const std::string& axis, float value) {
    // SDL's axes grow rightward and downward.
    if (axis == "leftx") stickTilted(Vec2(value, tilt_.y));
    else if (axis == "lefty") stickTilted(Vec2(tilt_.x, -value));
  };
  // Hears every touch first and claims none: a finger or the mouse hides the focus.
  auto* touches = EventListenerTouchOneByOne::create();
  touches->claims = [](Vec2) { return false; };
  touches->onTouchBegan = [this](Touch*) {
    touchFromElsewhere();
    return false;
  };
  EventDispatcher* dispatcher = Services::getInstance()->eventDispatcher();
  dispatcher->addEventListenerWithFixedPriority(keyboard, 1);
  dispatcher->addEventListenerWithFixedPriority(pad, 1);
  dispatcher->addEventListenerWithFixedPriority(touches, std::numeric_limits<int>::min());
  // Kept for the destructor: the callbacks hold this and must not outlive the navigator.
  listeners_ = {keyboard, pad, touches};
  return true;
}

FocusNavigator::~FocusNavigator() {
  if (!Services::exists()) return;
  for (EventListener* listener : listeners_) Services::getInstance()->eventDispatcher()->removeEventListener(listener);
}

std::vector<FocusTarget> FocusNavigator::targets() const { return focusTargets(screen_ ? screen_() : nullptr); }

// Picks the target the focus stands on, in order: a wish not yet taken, the last focus, the most
// recent past focus still present, then the target nearest the screen's middle. It changes
// nothing, so visit() and focused() can call it each frame; a wish for a node not yet on screen
// stays open until focusOn() runs. The result is -1 only when there are no targets.
int FocusNavigator::current(const std::vector<FocusTarget>& targets) const {
  if (preferred().asked != preferenceTaken_) {
    if (int at = indexOf(targets, preferred().target.get()); at >= 0) return at;
  }
  if (int at = indexOf(targets, focus_.get()); at >= 0) return at;
  for (auto before = history_.rbegin(); before != history_.rend(); ++before) {
    if (int at = indexOf(targets, before->get()); at >= 0) return at;
  }
  Size screen = Services::getInstance()->designSize();
  Vec2 middle(screen.width / 2, screen.height / 2);
  int nearest = -1;
  float nearestDistance = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    float distance = (centreOf(targets[i].box) - middle).length();
    if (nearest < 0 || distance < nearestDistance) {
      nearest = static_cast<int>(i);
      nearestDistance = distance;
    }
  }
  return nearest;
}

void FocusNavigator::focusOn(Node* node) {
  preferenceTaken_ = preferred().asked;  // whatever the focus stands on now was chosen after it
  if (node) bringIntoView(node);
  if (!node || node == focus_.get()) return;
  history_.erase(std::remove_if(history_.begin(), history_.end(),
                                [node](const WeakRef<Node>& old) { return !old || old.get() == node; }),
                 history_.end());
  if (focus_) history_.push_back(focus_);
  if (history_.size() > kHistory) history_.erase(history_.begin());
  focus_ = node;
}

void FocusNavigator::move(FocusDirection direction) {
  if (!isActive()) return;
  std::vector<FocusTarget> all = targets();
  int from = current(all);
  if (from < 0) return;
  if (!shown_) {
    shown_ = true;
    focusOn(all[from].node);
    return;
  }
  int next = nextFocus(boxesOf(all), from, direction);
  // Out of a scroll view only once it has nothing more that way.
  ScrollView* view = scrollViewAround(all[from].node, direction);
  if (view && (next < 0 || !holds(view, all[next].node))) {
    if (Node* scrolled = scrollOn(view, all[from].node, direction)) {
      focusOn(scrolled);
      return;
    }
  }
  // Into a view, what it has scrolled out of sight counts too: a list whose shown rows hold no
  // button still leads to the buttons further down, and the view brings the one chosen into sight.
  std::vector<FocusTarget> reachable = all;
  if (Node* root = screen_ ? screen_() : nullptr) {
    collectHidden(root, Services::getInstance()->eventDispatcher()->probeTouches(), reachable);
  }
  int to = nextFocus(boxesOf(reachable), from, direction);
  focusOn(to >= 0 ? reachable[to].node : all[from].node);
}

// Scrolls one view and returns the target to stand on, or null with the view back where it was.
// The caller's boxes are stale after the scroll, so targets are collected again.
Node* FocusNavigator::scrollOn(ScrollView* view, Node* from, FocusDirection direction) {
  ViewPlace before = placeOf(view);
  if (!scrollOneView(view, direction)) return nullptr;
  // From where the old target has moved to, among what the view shows now.
  std::vector<FocusTarget> shown = targets();
  shown.erase(std::remove_if(shown.begin(), shown.end(),
                             [view, from](const FocusTarget& t) { return t.node == from || !holds(view, t.node); }),
              shown.end());
  // The old target may now be out of reach, yet it is where the search starts, so it goes in last
  // with its new box.
  shown.push_back({from, worldBox(from)});
  int next = nextFocus(boxesOf(shown), static_cast<int>(shown.size()) - 1, direction);
  if (next >= 0) return shown[next].node;
  putBack(view, before);  // nothing to stand on there
  return nullptr;
}

void FocusNavigator::pressDown() {
  // A held key that repeats must not start a second touch before pressUp() ends the first.
  if (!isActive() || holding_) return;
  std::vector<FocusTarget> all = targets();
  int at = current(all);
  if (at < 0) return;
  focusOn(all[at].node);
  if (!shown_) {
    shown_ = true;
    return;
  }
  // Kept so that the release lands where the press did, even if the target moves or vanishes
  // meanwhile.
  heldAt_ = centreOf(all[at].box);
  holding_ = true;
  // The touch passes through this navigator's own touch listener; the flag keeps
  // touchFromElsewhere() from hiding the focus over it.
  pressing_ = true;
  Services::getInstance()->eventDispatcher()->touchBegan(heldAt_);
  pressing_ = false;
}

void FocusNavigator::pressUp() {
  // Also stops a release whose touch a real finger has already replaced.
  if (!holding_) return;
  holding_ = false;
  Services::getInstance()->eventDispatcher()->touchEnded(heldAt_);
}

// One tilt gives one move: 0.7 moves, easing to 0.5 and back to 0.7 does not, and only a dip under
// 0.3 readies the next. A tilt of equal parts counts as horizontal.
void FocusNavigator::stickTilted(Vec2 tilt) {
  tilt_ = tilt;
  if (tilt.length() < kTiltAtRest) {
    stickResting_ = true;
    return;
  }
  if (!stickResting_ || tilt.length() < kTiltToMove) return;
  stickResting_ = false;
  if (std::fabs(tilt.x) >= std::fabs(tilt.y)) move(tilt.x > 0 ? FocusDirection::Right : FocusDirection::Left);
  else move(tilt.y > 0 ? FocusDirection::Up : FocusDirection::Down);
}

void FocusNavigator::touchFromElsewhere() {
  if (pressing_) return;
  shown_ = false;
  holding_ = false;  // the dispatcher has cancelled its touch for this one
}

Node* FocusNavigator::focused() const {
  if (!shown_ || !isActive()) return nullptr;
  std::vector<FocusTarget> all = targets();
  int at = current(all);
  return at >= 0 ? all[at].node : nullptr;
}

void FocusNavigator::visit(Renderer* renderer, const AffineTransform&, uint8_t) {
  if (!shown_ || !isActive()) return;
  // Collected again for each draw, so the outline follows a target that moves and jumps to another
  // when it goes.
  std::vector<FocusTarget> all = targets();
  int at = current(all);
  if (at >= 0) drawOutline(renderer, all[at].box);
}

}  // namespace engine::ui
