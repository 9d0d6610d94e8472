#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Menu.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

using D = FocusDirection;

struct MoveCase {
  const char* layout;
  std::vector<Rect> boxes;
  int from;
  D direction;
  int expected;
};

// Boxes of 100 × 40, as buttons are, at their bottom-left corners.
Rect box(float x, float y) { return Rect(x, y, 100, 40); }

const std::vector<Rect> kRow = {box(0, 0), box(120, 0), box(240, 0)};
const std::vector<Rect> kColumn = {box(0, 0), box(0, 60), box(0, 120)};
const std::vector<Rect> kGrid = {box(0, 0), box(120, 0), box(0, 60), box(120, 60)};
// The same row far away, and a box near but a row up.
const std::vector<Rect> kFarInRow = {box(0, 0), box(600, 0), box(130, 50)};
// Nothing in the row: the nearer one wins, a step sideways counting twice.
const std::vector<Rect> kOffRow = {box(0, 0), box(300, 60), box(160, 120)};
// Only a little to the right, well above: that is up, not right.
const std::vector<Rect> kShifted = {box(0, 0), box(30, 100)};
// A small button and a wide bar beside it.
const std::vector<Rect> kSmallAndWide = {Rect(0, 0, 40, 40), Rect(60, 0, 400, 40)};

TEST(NextFocus, MovesByDirectionAcrossLayouts) {
  const MoveCase cases[] = {
      {"row", kRow, 0, D::Right, 1},           {"row", kRow, 1, D::Right, 2},
      {"row", kRow, 2, D::Right, -1},          {"row", kRow, 2, D::Left, 1},
      {"row", kRow, 1, D::Up, -1},             {"row", kRow, 1, D::Down, -1},
      {"column", kColumn, 0, D::Up, 1},        {"column", kColumn, 2, D::Down, 1},
      {"column", kColumn, 1, D::Left, -1},     {"grid", kGrid, 0, D::Right, 1},
      {"grid", kGrid, 0, D::Up, 2},            {"grid", kGrid, 3, D::Left, 2},
      {"grid", kGrid, 3, D::Down, 1},          {"far in row", kFarInRow, 0, D::Right, 1},
      {"far in row", kFarInRow, 0, D::Up, 2},  {"off row", kOffRow, 0, D::Right, 2},
      {"shifted", kShifted, 0, D::Right, -1},  {"shifted", kShifted, 0, D::Up, 1},
      {"small and wide", kSmallAndWide, 0, D::Right, 1}, {"small and wide", kSmallAndWide, 1, D::Left, 0},
      {"from nowhere", kRow, 5, D::Left, -1},  {"from nowhere", kRow, -1, D::Right, -1},
  };
  for (const MoveCase& c : cases) {
    EXPECT_EQ(nextFocus(c.boxes, c.from, c.direction), c.expected)
        << c.layout << " from " << c.from << " going " << static_cast<int>(c.direction);
  }
}

class Focus : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    navigator_ = FocusNavigator::create([this] { return scene; });
    Director::getInstance()->setOverlay(navigator_);
  }
  void TearDown() override {
    Director::getInstance()->setOverlay(nullptr);
    UiFixture::TearDown();
  }
  // A named 96 × 40 button centred at (x, y) that counts its taps.
  Button* button(Node* parent, const std::string& name, float x, float y) {
    Button* made = Button::create("button.png", "button_pressed.png");
    made->setName(name);
    made->setPosition(x, y);
    made->addTouchEventListener([this, name](Widget*, TouchEventType type) {
      if (type == TouchEventType::Ended) pressed.push_back(name);
    });
    parent->addChild(made);
    return made;
  }
  // A horizontal scroll view of `size` at `corner`, three times as wide inside.
  ScrollView* scrollView(Vec2 corner, Size size) {
    ScrollView* view = ScrollView::create();
    view->setContentSize(size);
    view->setPosition(corner);
    view->setDirection(ScrollDirection::Horizontal);
    view->setInnerContainerSize(Size(size.width * 3, size.height));
    view->setTouchEnabled(true);
    scene->addChild(view);
    return view;
  }
  // A touch-enabled layer over the whole screen, as a page is.
  Layout* page(int zOrder = 10) {
    Layout* made = Layout::create();
    made->setContentSize(Size(960, 640));
    made->setTouchEnabled(true);
    scene->addChild(made, zOrder);
    return made;
  }
  std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const FocusTarget& target : focusTargets(scene)) names.push_back(target.node->getName());
    return names;
  }
  FocusNavigator* navigator() { return navigator_; }
  std::string focused() {
    Node* node = navigator()->focused();
    return node ? node->getName() : "";
  }
  void key(const std::string& name) {
    input()->keyPressed(name);
    input()->keyReleased(name);
  }
  void pad(const std::string& name) {
    input()->controllerButton(name, true);
    input()->controllerButton(name, false);
  }

  std::vector<std::string> pressed;

 private:
  FocusNavigator* navigator_ = nullptr;
};

}  // namespace

TEST_F(Focus, TargetsAreWhatATouchAtTheirCentreWouldReach) {
  button(scene, "plain", 100, 100);
  button(scene, "disabled", 250, 100)->setEnabled(false);
  button(scene, "hidden", 400, 100)->setVisible(false);
  // A panel that answers touches itself is no target when buttons lie in it.
  Layout* panel = Layout::create();
  panel->setContentSize(Size(300, 200));
  panel->setPosition(500, 0);
  panel->setTouchEnabled(true);
  panel->addTouchEventListener([](Widget*, TouchEventType) {});
  scene->addChild(panel);
  button(panel, "in panel", 150, 100);
  ImageView* cell = ImageView::create("coin.png");
  cell->setName("cell");
  cell->setPosition(100, 300);
  cell->setTouchEnabled(true);
  cell->addTouchEventListener([](Widget*, TouchEventType) {});
  scene->addChild(cell);
  ImageView* picture = ImageView::create("coin.png");  // touch-enabled but answering nothing
  picture->setPosition(200, 300);
  picture->setTouchEnabled(true);
  scene->addChild(picture);
  // Of a scroll view, what shows inside it.
  ScrollView* view = scrollView(Vec2(0, 400), Size(300, 100));
  button(view, "shown in view", 150, 50);
  button(view, "scrolled away", 600, 50);
  // Menu items that are shown and enabled.
  MenuItemSprite* item = MenuItemSprite::create(Sprite::create("button.png"), nullptr, nullptr, nullptr);
  item->setName("item");
  MenuItemSprite* off = MenuItemSprite::create(Sprite::create("button.png"), nullptr, nullptr, nullptr);
  off->setName("item off");
  off->setEnabled(false);
  Menu* menu = Menu::create({item, off});
  menu->alignItemsHorizontallyWithPadding(20);
  menu->setPosition(700, 500);
  scene->addChild(menu);
  EXPECT_EQ(targetNames(), (std::vector<std::string>{"plain", "in panel", "cell", "shown in view", "item"}));

  // A page over them hides all but what is on it or above it.
  Layout* over = page();
  button(over, "on the page", 480, 320);
  MenuItemSprite* above = MenuItemSprite::create(Sprite::create("button.png"), nullptr, nullptr, nullptr);
  above->setName("above the page");
  Menu* aboveMenu = Menu::create({above});
  aboveMenu->setPosition(100, 600);
  scene->addChild(aboveMenu, 20);
  EXPECT_EQ(targetNames(), (std::vector<std::string>{"on the page", "above the page"}));
  over->setVisible(false);
  EXPECT_EQ(targetNames().size(), 6u);
  input()->setEnabled(false);  // as during a scene's fade
  EXPECT_TRUE(targetNames().empty());
  input()->setEnabled(true);
}

TEST_F(Focus, TheFirstInputShowsItThenArrowsPadAndStickMoveIt) {
  button(scene, "left", 280, 320);
  button(scene, "middle", 480, 320);
  button(scene, "right", 680, 320);
  button(scene, "top", 480, 500);
  EXPECT_EQ(focused(), "") << "hidden until the player steers";
  key("Left");
  EXPECT_EQ(focused(), "middle") << "first shown nearest the middle, not moved";
  key("Left");
  EXPECT_EQ(focused(), "left");
  key("Left");
  EXPECT_EQ(focused(), "left") << "nothing further that way";
  pad("dpright");
  EXPECT_EQ(focused(), "middle");
  pad("dpup");
  EXPECT_EQ(focused(), "top");
  // The stick moves once each time it tilts past the mark, up being negative on SDL's axis.
  input()->controllerAxis("lefty", 0.9f);
  EXPECT_EQ(focused(), "middle");
  input()->controllerAxis("leftx", 0.9f);
  EXPECT_EQ(focused(), "middle") << "still tilted: no second move";
  input()->controllerAxis("lefty", 0);
  input()->controllerAxis("leftx", 0);
  input()->controllerAxis("leftx", 0.9f);
  EXPECT_EQ(focused(), "right");
  EXPECT_TRUE(pressed.empty());
}

TEST_F(Focus, APressIsATouchAtTheCentreDownWhileHeld) {
  Button* middle = button(scene, "middle", 480, 320);
  int fired = 0;
  MenuItemSprite* item = MenuItemSprite::create(Sprite::create("button.png"), nullptr, nullptr, [&](Ref*) { ++fired; });
  item->setName("item");
  Menu* menu = Menu::create({item});
  menu->setPosition(480, 100);
  scene->addChild(menu);

  input()->keyPressed("Return");
  input()->keyReleased("Return");
  EXPECT_EQ(focused(), "middle");
  EXPECT_TRUE(pressed.empty()) << "the first press only shows the focus";
  input()->keyPressed("Return");
  EXPECT_TRUE(middle->isHighlighted()) << "held down as by a finger";
  EXPECT_TRUE(pressed.empty());
  input()->keyReleased("Return");
  EXPECT_EQ(pressed, (std::vector<std::string>{"middle"}));
  pad("dpdown");
  input()->controllerButton("a", true);
  EXPECT_TRUE(item->isSelected());
  EXPECT_EQ(focused(), "item") << "a held item stays the focus";
  input()->controllerButton("a", false);
  EXPECT_EQ(fired, 1);
  // Over a page that swallows touches the focus goes to its button, as a finger would.
  Layout* over = page();
  button(over, "on the page", 480, 500);
  EXPECT_EQ(focused(), "on the page");
  pad("a");
  EXPECT_EQ(pressed, (std::vector<std::string>{"middle", "on the page"}));
  EXPECT_EQ(fired, 1);
}

TEST_F(Focus, ItComesBackWhereItStoodWhenAPageCloses) {
  button(scene, "a", 200, 100);
  button(scene, "b", 400, 100);
  key("Right");
  key("Right");
  ASSERT_EQ(focused(), "b");
  Layout* over = page();
  button(over, "close", 900, 600);
  button(over, "ok", 480, 300);
  EXPECT_EQ(focused(), "ok") << "on the page, nearest the middle";
  key("Up");
  EXPECT_EQ(focused(), "close");
  over->removeFromParent();
  step();
  EXPECT_EQ(focused(), "b");

  // A page may name where the focus goes first, and a popup that lets touches through around it
  // takes the focus from what can still be reached.
  over = page();
  button(over, "ok", 480, 300);
  preferFocus(button(over, "first row", 200, 500));
  EXPECT_EQ(focused(), "first row");
  key("Down");
  EXPECT_EQ(focused(), "ok");
  preferFocus(button(over, "popup", 800, 300));
  EXPECT_EQ(focused(), "popup");
  key("Left");
  EXPECT_EQ(focused(), "ok") << "the wish is granted once";
}

TEST_F(Focus, AMoveOutOfAScrollViewScrollsItOnFirst) {
  ScrollView* view = scrollView(Vec2(100, 100), Size(400, 200));
  button(view, "first", 300, 100);
  button(view, "second", 700, 100);
  button(view, "third", 1100, 100);
  button(scene, "beside", 700, 200);  // right of the view, in the same row
  key("Right");
  ASSERT_EQ(focused(), "first");
  key("Right");
  EXPECT_EQ(focused(), "second") << "the view scrolled rather than the focus leaving it";
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-400, 0));
  key("Right");
  EXPECT_EQ(focused(), "third");
  key("Right");
  EXPECT_EQ(focused(), "beside") << "at its end the focus leaves it";
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-800, 0));
  key("Left");
  EXPECT_EQ(focused(), "third");
  key("Left");
  EXPECT_EQ(focused(), "second");

  // Where the next view holds nothing to stand on, it stays as it was.
  view->jumpTo(Vec2());
  for (Node* child : view->getInnerContainer()->getChildren()) child->setVisible(child->getName() == "first");
  key("Left");
  ASSERT_EQ(focused(), "first");
  key("Right");
  EXPECT_EQ(focused(), "beside");
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2());
  view->removeFromParent();

  // A page view turns its page.
  PageView* pages = PageView::create();
  pages->setContentSize(Size(400, 200));
  pages->setPosition(100, 100);
  pages->setTouchEnabled(true);
  scene->addChild(pages);
  for (const char* name : {"page 1", "page 2"}) {
    Layout* one = Layout::create();
    one->setContentSize(Size(400, 200));
    button(one, name, 200, 100);
    pages->addPage(one);
  }
  scene->getChildByName("beside")->removeFromParent();
  EXPECT_EQ(focused(), "page 1") << "its buttons gone, it stands on what is there";
  key("Right");
  EXPECT_EQ(pages->getCurrentPageIndex(), 1);
  EXPECT_EQ(focused(), "page 2");
}

// A list whose shown rows hold no button, as the skill list does when the shown skills are on the
// bar already: the buttons further down are reached, and each is scrolled wholly into sight.
TEST_F(Focus, AMoveReachesAButtonAListHasScrolledAwayAndShowsIt) {
  ListView* list = ListView::create();
  list->setContentSize(Size(300, 200));
  list->setPosition(300, 100);
  scene->addChild(list);
  for (int row = 0; row < 6; ++row) {
    Layout* cell = Layout::create();
    cell->setContentSize(Size(300, 60));
    if (row >= 3) button(cell, "equip " + std::to_string(row), 150, 30);
    list->pushBackCustomItem(cell);
  }
  button(scene, "close", 450, 400);
  ASSERT_EQ(list->getInnerContainerPosition(), Vec2(0, -160)) << "the top three rows shown, the fourth's top edge";
  ASSERT_EQ(targetNames(), (std::vector<std::string>{"close"})) << "what a finger could press";

  key("Down");
  ASSERT_EQ(focused(), "close");
  key("Down");
  EXPECT_EQ(focused(), "equip 3");
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -130)) << "scrolled just far enough to show the button whole";
  key("Return");
  EXPECT_EQ(pressed, (std::vector<std::string>{"equip 3"}));
  key("Down");
  EXPECT_EQ(focused(), "equip 4") << "on down the list";
  key("Up");
  key("Up");
  EXPECT_EQ(focused(), "close");

  // Under a page that covers it, the list's hidden rows are out of reach as its shown ones are.
  list->jumpTo(Vec2(0, -160));
  Layout* over = page();
  button(over, "ok", 450, 500);
  key("Down");
  EXPECT_EQ(focused(), "ok");
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -160));
}

TEST_F(Focus, AFingerHidesItAndNothingMovesWhileItIsOff) {
  button(scene, "left", 280, 320);
  button(scene, "right", 680, 320);
  bool active = true;
  navigator()->setActiveWhen([&active] { return active; });
  key("Right");
  ASSERT_EQ(focused(), "left");
  tap(900, 600);
  EXPECT_EQ(focused(), "");
  key("Right");
  EXPECT_EQ(focused(), "left") << "shown again where it stood";
  active = false;
  key("Right");
  pad("a");
  pad("a");
  active = true;
  EXPECT_EQ(focused(), "left");
  EXPECT_TRUE(pressed.empty());
}
