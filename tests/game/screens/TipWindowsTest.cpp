/*
 * Puts the tip window into a running scene and checks what it builds and how it closes. The first
 * two tests read the window's children back by type or picture and compare positions, colours and
 * drawing order, once for the form with a single text and picture and once for the form with two
 * of both. The last test works by taps, with a touch counter below the windows to show whether a
 * press got past them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "game/app/AppFixture.h"
#include "game/app/PictureMatch.h"
#include "screens/TipWindows.h"

using engine::Vec2;

namespace {

class TipWindowsTest : public AppFixture {
 protected:
  // The close button: 30 points inside the top-right corner of the 520 × 380 frame.
  static constexpr Vec2 kClose{480 + 260 - 30, 320 + 190 - 30};

  std::vector<engine::Label*> labels(TipWindows* window) { return childrenOfKind<engine::Label>(window); }
};

TEST_F(TipWindowsTest, OneLineFormShowsTextAbovePictureAndCloseInTheCorner) {
  TipWindows* window = TipWindows::create("获得 装备", "yuanbao1.png");
  scene->addChild(window, 10);
  auto frames = childrenShowing(window, "windows.png");
  ASSERT_EQ(frames.size(), 1u);
  // The frame is centred here, so at 520 × 380 it spans x 220 to 740 and y 130 to 510.
  EXPECT_EQ(frames[0]->getPosition(), Vec2(480, 320));
  EXPECT_EQ(frames[0]->getLocalZOrder(), -1);
  EXPECT_EQ(frames[0]->getContentSize(), engine::Size(520, 380));

  ASSERT_EQ(labels(window).size(), 1u);
  engine::Label* label = window->getLabel();
  EXPECT_EQ(label, labels(window)[0]);
  EXPECT_EQ(label->getString(), "获得 装备");
  EXPECT_EQ(label->getFontSize(), 32);
  EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 0));
  EXPECT_EQ(label->getPosition(), Vec2(480, 440));

  auto pictures = childrenShowing(window, "yuanbao1.png");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->getPosition(), Vec2(480, 320));

  auto menus = childrenOfKind<engine::Menu>(window);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0]->getPosition(), kClose);
  EXPECT_EQ(menus[0]->getLocalZOrder(), 1);
  EXPECT_EQ(buttonPictures(menus[0], {"quit_1.png", "quit_2.png"}),
            (std::vector<std::string>{"quit_1.png", "quit_2.png"}));
}

TEST_F(TipWindowsTest, TwoLineFormPutsTheSecondLineAboveTheFirst) {
  TipWindows* window = TipWindows::create("元宝 +1", "yuanbao1.png", "金币 +100", "yingzi.png");
  scene->addChild(window, 10);
  ASSERT_EQ(labels(window).size(), 2u);
  EXPECT_EQ(window->getLabel()->getString(), "元宝 +1");
  EXPECT_EQ(window->getLabel()->getPosition(), Vec2(530, 260));
  // The index relies on child order: the first line's label comes before the second's, and
  // getLabel() gives the first.
  engine::Label* second = labels(window)[1];
  EXPECT_EQ(second->getString(), "金币 +100");
  EXPECT_EQ(second->getPosition(), Vec2(530, 380));
  EXPECT_EQ(second->getColor(), engine::Color3B(255, 255, 0));

  auto first = childrenShowing(window, "yuanbao1.png");
  auto upper = childrenShowing(window, "yingzi.png");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(upper.size(), 1u);
  // The rows lie 60 points below and above the centre at y 320, with the pictures 50 to the left
  // and the texts 50 to the right of x 480.
  EXPECT_EQ(first[0]->getPosition(), Vec2(430, 260));
  EXPECT_EQ(upper[0]->getPosition(), Vec2(430, 380));
  EXPECT_EQ(upper[0]->getLocalZOrder(), 2);
}

TEST_F(TipWindowsTest, CloseRemovesTheWindowAndWindowsStackAndCloseInTurn) {
  // A screen below that would react to a press.
  TouchCounter* below = TouchCounter::addTo(scene, 0);

  TipWindows* earlier = TipWindows::create("一", "yuanbao1.png");
  TipWindows* later = TipWindows::create("二", "yingzi.png");
  scene->addChild(earlier, 10);
  scene->addChild(later, 10);
  tap({300, 200});  // inside the frames, not on a button: the screen below stays untouched
  EXPECT_EQ(below->touches, 0);

  // Both windows have their close button at this same point, so the press must reach the later one
  // alone; if both reacted, the next check would find none left.
  tap(kClose);
  ASSERT_EQ(childrenOfKind<TipWindows>(scene).size(), 1u);
  EXPECT_EQ(childrenOfKind<TipWindows>(scene)[0], earlier);
  tap(kClose);
  EXPECT_TRUE(childrenOfKind<TipWindows>(scene).empty());
  tap(kClose);
  EXPECT_EQ(below->touches, 1);  // with the windows gone the press reaches the screen
}

}  // namespace
