#pragma once
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListener;
}

namespace engine::ui {

class ScrollView;

enum class FocusDirection { Left, Right, Up, Down };

// The box among `boxes` that a focus on boxes[from] moves to in `direction`, or -1 when none
// lies that way. A box lies that way when its centre is ahead of the current centre by at
// least half the narrower of the two boxes. Of those, the ones that share the current box's
// row (or column) come first, then the nearest, a step sideways counting twice a step ahead.
int nextFocus(const std::vector<Rect>& boxes, int from, FocusDirection direction);

// Something a focus can stand on: a shown, enabled widget button, or any touch-enabled widget
// with a touch handler and no such widget inside it, or a shown, enabled menu item, that a touch
// beginning at its centre would reach (no swallowing listener above it takes the touch first).
struct FocusTarget {
  Node* node = nullptr;
  Rect box;  // world coordinates
};
// The targets under `root` in drawing order.
std::vector<FocusTarget> focusTargets(Node* root);

// Where the focus goes when a screen, a page or a popup comes up: its first control, or its
// likeliest choice. The focus moves there (or is shown there first) once, even from a button that
// can still be reached, as long as `target` lives and can be reached; the last one named wins.
void preferFocus(Node* target);

// A focus that the keyboard's arrows, a game pad's d-pad or its left stick move between the
// focus targets of the screen, and that Enter or the pad's A presses with a touch at its centre,
// down while the key is held and up when it is let go: the path a finger takes, so what swallows
// touches and what a handler does behave as for a finger. Keys and pad buttons are heard
// whatever listens beside it; back keys are left to the screens.
//
// The focus shows, as a glowing gold outline, from the first arrow or press (which only shows it)
// until a touch comes from elsewhere. When its button is gone or out of reach (a page opened over
// it, or closed), it goes back to the last button it stood on that can be reached again, or else
// to the one nearest the screen's centre; a screen may send it elsewhere (preferFocus). In a scroll
// view, a move that would leave the view, or that finds nothing, scrolls it one view that way, or
// turns its page, and goes on there; the focus leaves the view only where it shows nothing more
// that way. A move may also go to a widget that a scroll view (one a finger could reach) has
// scrolled out of sight, and whatever the focus lands on inside a scroll view is scrolled wholly
// into sight.
//
// It is drawn over the screen, not in it: the director draws it as its overlay.
class FocusNavigator : public Node {
 public:
  // `screen` gives the node whose targets the focus moves between (the running scene).
  static FocusNavigator* create(std::function<Node*()> screen);
  ~FocusNavigator() override;

  // The focus moves and presses only while `active` says so (a battle's controls may own the
  // keys); unset, always.
  void setActiveWhen(std::function<bool()> active) { active_ = std::move(active); }

  void move(FocusDirection direction);
  void pressDown();
  void pressUp();
  // The target the focus stands on now; nullptr while it is hidden or inactive or there is none.
  Node* focused() const;

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;

 private:
  friend class engine::Creation;
  explicit FocusNavigator(std::function<Node*()> screen) : screen_(std::move(screen)) {}
  bool init() override;
  bool isActive() const { return !active_ || active_(); }
  std::vector<FocusTarget> targets() const;
  // The index in `targets` of where the focus stands now, -1 when there is no target.
  int current(const std::vector<FocusTarget>& targets) const;
  void focusOn(Node* node);
  // Scrolls `view`, which holds `from`, one view `direction`-wards and returns the target in it
  // the focus goes on to; nullptr, with the view as it was, when there is none.
  Node* scrollOn(ScrollView* view, Node* from, FocusDirection direction);
  void stickTilted(Vec2 tilt);
  void touchFromElsewhere();

  std::function<Node*()> screen_;
  std::function<bool()> active_;
  WeakRef<Node> focus_;
  std::vector<WeakRef<Node>> history_;  // where it stood before, the latest last
  unsigned preferenceTaken_ = 0;        // the last preferFocus the focus has gone to or past
  bool shown_ = false;
  bool pressing_ = false;  // its own touch is being delivered
  bool holding_ = false;   // its own touch is down
  Vec2 heldAt_;
  Vec2 tilt_;
  bool stickResting_ = true;
  std::vector<EventListener*> listeners_;  // the dispatcher holds them
};

}  // namespace engine::ui
