/*
 * Checks which widget hears a touch, and in which phases. A table pairs a scene with finger
 * actions and the exact list of events expected; the builders give their widgets listeners that
 * write "name:phase" into one shared list, so order and absence are tested as well as presence.
 * The fixture plays the actions with a frame after each, then compares the lists. Two further
 * tests look at state instead: the look of a button while it is held, and the position of a scroll
 * view while it is dragged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a phase added
// later; the "?" is left for values outside the enum.
const char* phaseName(TouchEventType type) {
  switch (type) {
    case TouchEventType::Began: return "began";
    case TouchEventType::Moved: return "moved";
    case TouchEventType::Ended: return "ended";
    case TouchEventType::Cancelled: return "cancelled";
  }
  return "?";
}

using Heard = std::vector<std::string>;

// Names the widget and makes it report its touches, then returns it with its own type so that
// creation can be wrapped in the call. The name is copied into the listener, but heard is held by
// reference and must outlive any touch the widget gets.
template <class T>
T* listened(T* widget, const std::string& name, Heard& heard) {
  widget->setName(name);
  widget->addTouchEventListener(
      [&heard, name](Widget*, TouchEventType type) { heard.push_back(name + ":" + phaseName(type)); });
  return widget;
}

// Every scene has a touch-enabled page under everything, which hears what the widgets let through.
Layout* page(Scene* scene, Heard& heard) {
  Layout* page = listened(Layout::create(), "page", heard);
  // The whole 960 × 640 design area, so a touch that no widget takes is still heard by the page.
  page->setContentSize(Size(960, 640));
  page->setTouchEnabled(true);
  scene->addChild(page);
  return page;
}

// A 96 × 40 button centred at (200, 200): it covers x 152..248, y 180..220.
Button* buttonAt200(Node* parent, Heard& heard, const std::string& name = "button") {
  Button* button = listened(Button::create("button.png", "button_pressed.png"), name, heard);
  button->setPosition(200, 200);
  parent->addChild(button);
  return button;
}

// A horizontal scroll view over x 100..500, y 100..300 with a button centred at (300, 200) and
// one at (700, 200), beyond the view's right edge.
void buttonsInScrollView(Scene* scene, Heard& heard) {
  // The view itself has no listener, so its part shows in what the button hears. In the cases
  // below, 4 or 5 points along x still leave the button its touch, 50 points make a drag and
  // cancel it, and 25 points along y do nothing to a horizontal view.
  page(scene, heard);
  ScrollView* view = ScrollView::create();
  view->setName("scroll");
  view->setContentSize(Size(400, 200));
  view->setPosition(100, 100);
  view->setDirection(ScrollDirection::Horizontal);
  view->setInnerContainerSize(Size(1200, 200));
  scene->addChild(view);
  // Positions inside the view are relative to its container, so (200, 100) lands at (300, 200) in
  // the scene. This replaces the (200, 200) set by buttonAt200.
  buttonAt200(view, heard)->setPosition(200, 100);
  buttonAt200(view, heard, "beyond")->setPosition(600, 100);
}

// One finger action at a point of the scene, in design points.
struct Finger {
  enum Kind { Down, Move, Up } kind;
  float x, y;
};

// A row of the table. Expected is the full list of events, so an extra one fails the case just as
// a missing one does.
struct TouchCase {
  const char* what;
  std::function<void(Scene*, Heard&)> build;
  std::vector<Finger> fingers;
  Heard expected;
};

// Built on the first call and kept, so the returned reference stays valid. The scenes are stored
// as functions because the widgets have to be made anew when a case runs.
const std::vector<TouchCase>& touchCases() {
  static const std::vector<TouchCase> cases = {
      {"a tap on a button",
       [](Scene* s, Heard& h) {
         page(s, h);
         buttonAt200(s, h);
       },
       {{Finger::Down, 200, 200}, {Finger::Up, 200, 200}},
       {"button:began", "button:ended"}},
      {"lifted outside the button",
       [](Scene* s, Heard& h) {
         // The button that took the touch keeps hearing its moves outside its area; where the
         // finger lifts decides between ended and cancelled.
         page(s, h);
         buttonAt200(s, h);
       },
       {{Finger::Down, 200, 200}, {Finger::Move, 400, 400}, {Finger::Up, 400, 400}},
       {"button:began", "button:moved", "button:cancelled"}},
      {"out and back in, lifted on the button",
       [](Scene* s, Heard& h) {
         page(s, h);
         buttonAt200(s, h);
       },
       {{Finger::Down, 200, 200}, {Finger::Move, 400, 400}, {Finger::Move, 205, 200}, {Finger::Up, 205, 200}},
       {"button:began", "button:moved", "button:moved", "button:ended"}},
      {"a hidden button neither reacts nor blocks",
       [](Scene* s, Heard& h) {
         page(s, h);
         buttonAt200(s, h)->setVisible(false);
       },
       {{Finger::Down, 200, 200}, {Finger::Up, 200, 200}},
       {"page:began", "page:ended"}},
      {"a button inside a hidden panel neither reacts nor blocks",
       [](Scene* s, Heard& h) {
         page(s, h);
         Layout* panel = Layout::create();
         s->addChild(panel);
         buttonAt200(panel, h);
         // The button's own visible flag is left alone, so the touch search has to take hidden
         // parents into account.
         panel->setVisible(false);
       },
       {{Finger::Down, 200, 200}, {Finger::Up, 200, 200}},
       {"page:began", "page:ended"}},
      {"a touch-disabled button neither reacts nor blocks",
       [](Scene* s, Heard& h) {
         page(s, h);
         // This switch concerns touches alone, while setEnabled in the next case disables the
         // button as a whole. Either must let the touch through to the page.
         buttonAt200(s, h)->setTouchEnabled(false);
       },
       {{Finger::Down, 200, 200}, {Finger::Up, 200, 200}},
       {"page:began", "page:ended"}},
      {"a disabled button neither reacts nor blocks",
       [](Scene* s, Heard& h) {
         page(s, h);
         buttonAt200(s, h)->setEnabled(false);
       },
       {{Finger::Down, 200, 200}, {Finger::Up, 200, 200}},
       {"page:began", "page:ended"}},
      {"the top-most of two buttons takes the touch and swallows it",
       [](Scene* s, Heard& h) {
         page(s, h);
         // Both lie at the same place; the one added later is on top, so the order of these two
         // lines decides the result.
         buttonAt200(s, h, "under");
         buttonAt200(s, h, "over");
       },
       {{Finger::Down, 200, 200}, {Finger::Up, 200, 200}},
       {"over:began", "over:ended"}},
      {"a touch beside every widget reaches the page",
       [](Scene* s, Heard& h) {
         page(s, h);
         buttonAt200(s, h);
       },
       {{Finger::Down, 600, 500}, {Finger::Up, 600, 500}},
       {"page:began", "page:ended"}},
      {"a tap on a button in a scroll view",
       buttonsInScrollView,
       {{Finger::Down, 300, 200}, {Finger::Move, 304, 201}, {Finger::Up, 304, 201}},
       {"button:began", "button:moved", "button:ended"}},
      {"a drag in a scroll view cancels the button it began on",
       buttonsInScrollView,
       {{Finger::Down, 300, 200}, {Finger::Move, 295, 200}, {Finger::Move, 250, 200}, {Finger::Move, 200, 200},
        {Finger::Up, 200, 200}},
       {"button:began", "button:moved", "button:cancelled"}},
      {"a move across a horizontal scroll view does not drag it",
       buttonsInScrollView,
       {{Finger::Down, 300, 190}, {Finger::Move, 300, 215}, {Finger::Up, 300, 215}},
       {"button:began", "button:moved", "button:ended"}},
      {"a button clipped out of its scroll view is not touched there",
       buttonsInScrollView,
       {{Finger::Down, 700, 200}, {Finger::Up, 700, 200}},
       {"page:began", "page:ended"}},
      {"a handler that removes its button",
       [](Scene* s, Heard& h) {
         page(s, h);
         // Takes the place of the listener set by buttonAt200; if both ran, "button:began" would
         // be heard twice.
         buttonAt200(s, h)->addTouchEventListener([&h](Widget* sender, TouchEventType type) {
           h.push_back(std::string("button:") + phaseName(type));
           // Comes last because the sender may not outlast its removal. The later move and lift
           // must reach neither the removed button nor the page below.
           sender->removeFromParent();
         });
       },
       {{Finger::Down, 200, 200}, {Finger::Move, 210, 200}, {Finger::Up, 210, 200}},
       {"button:began"}},
  };
  return cases;
}

class WidgetTouch : public UiFixture {
 protected:
  void play(const std::vector<Finger>& fingers) {
    for (const Finger& finger : fingers) {
      if (finger.kind == Finger::Down) down(finger.x, finger.y);
      if (finger.kind == Finger::Move) move(finger.x, finger.y);
      if (finger.kind == Finger::Up) up(finger.x, finger.y);
      // A frame after each action lets the widgets update between touches, as they would in a
      // running game.
      step();
    }
  }
};

}  // namespace

TEST_F(WidgetTouch, TouchCases) {
  for (const TouchCase& c : touchCases()) {
    SCOPED_TRACE(c.what);
    // Listeners of the previous case refer to a list that ended with it, so those widgets have to
    // go before another touch is played.
    scene->removeAllChildren();
    Heard heard;
    c.build(scene, heard);
    step();
    play(c.fingers);
    EXPECT_EQ(heard, c.expected);
  }
}

// No frame passes between the touches and the checks, so the look must change with the event
// itself. The button covers y 180..220, which makes (200, 210) a return onto it.
TEST_F(WidgetTouch, ButtonLooksPressedWhileTheFingerIsOnIt) {
  Heard heard;
  Button* button = buttonAt200(scene, heard);
  step();
  EXPECT_EQ(button->look(), Button::Look::Normal);
  down(200, 200);
  EXPECT_EQ(button->look(), Button::Look::Pressed);
  move(400, 400);
  EXPECT_EQ(button->look(), Button::Look::Normal);
  move(200, 210);
  EXPECT_EQ(button->look(), Button::Look::Pressed);
  up(200, 210);
  EXPECT_EQ(button->look(), Button::Look::Normal);
  button->setEnabled(false);
  EXPECT_EQ(button->look(), Button::Look::Disabled);
}

TEST_F(WidgetTouch, ScrollViewFollowsTheDragAlongItsDirectionOnly) {
  Heard heard;
  buttonsInScrollView(scene, heard);
  auto* view = findChild<ScrollView>(scene, "scroll");
  // The view is dereferenced below, so the test has to end here if it is not found.
  ASSERT_NE(view, nullptr);
  step();
  down(300, 200);
  move(295, 230);  // 5 across, 30 up: no drag along x yet
  EXPECT_FALSE(view->isDragging());
  move(240, 260);
  // Counted from where the finger went down: 300 - 240 = 60 to the left, including the 5 points
  // before the drag began. The 60 points upwards are ignored.
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-60, 0));
  EXPECT_TRUE(view->isDragging());
  up(240, 260);
  EXPECT_FALSE(view->isDragging());
}
