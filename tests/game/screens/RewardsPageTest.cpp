/*
 * Opens the rewards page on a test profile, presses its collect buttons, and checks the rows, the
 * gold and ingots paid, and what the page shows afterwards. The profile outlives the page, so each
 * test sets what it needs there before opening, and one closes and reopens the page to see what
 * was kept. Rows are read from the children of the list's inner container: a button's tag gives
 * the row, and texts belong to the row whose height they share.
 */
#include <gtest/gtest.h>

#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/screens/PageFixture.h"
#include "screens/JiangLiLayer.h"
#include "screens/TipWindows.h"

using namespace engine;
using engine::ui::Button;

namespace {

class RewardsPageTest : public PageFixture {
 protected:
  JiangLiLayer* openRewards() { return rewards = open<JiangLiLayer>(kRewards); }
  Node* rows() { return rewards->getList()->getInnerContainer(); }
  int rowCount() {
    int count = 0;
    for (Node* child : rows()->getChildren()) {
      auto* image = dynamic_cast<ui::ImageView*>(child);
      // A row is counted by its background picture, because texts and buttons lie beside it in the
      // same container.
      if (image && image->getTextureFile() == "cellbg.png") ++count;
    }
    return count;
  }
  Button* button(int row) { return ui::findChild<Button>(rows(), row); }
  // The texts of the row whose button has tag `row`, left to right.
  std::vector<std::string> texts(int row) {
    std::vector<std::string> found;
    float y = button(row)->getPositionY();
    for (Node* child : rows()->getChildren()) {
      auto* text = dynamic_cast<ui::Text*>(child);
      // The heights are compared exactly, so a text counts only if it stands at the very height of
      // the button. Nothing is sorted: the result keeps the order of the children.
      if (text && text->getPositionY() == y) found.push_back(text->getString());
    }
    return found;
  }

  JiangLiLayer* rewards = nullptr;
};

TEST_F(RewardsPageTest, TenRowsFromLevelFiveEachShowingWhatItPays) {
  profile()->setPlayerLevel(4);
  openRewards();
  EXPECT_EQ(rowCount(), 9);
  // The first page is taken off before the level changes, so the second count comes from rows
  // built at level 5.
  rewards->removeFromParent();
  profile()->setPlayerLevel(5);
  openRewards();
  EXPECT_EQ(rowCount(), 10);
  EXPECT_EQ(texts(0), (std::vector<std::string>{"50", "登录奖励", "10000"}));
  EXPECT_EQ(texts(1), (std::vector<std::string>{"200", "10级\n礼包", "40000"}));
  EXPECT_EQ(texts(8), (std::vector<std::string>{"900", "80级\n礼包", "180000"}));
  EXPECT_EQ(texts(9), (std::vector<std::string>{"500", "90级\n礼包", "50000"}));
  EXPECT_EQ(button(1)->getNormalFile(), "get_0.png");
  EXPECT_FALSE(button(1)->isTouchEnabled());
}

TEST_F(RewardsPageTest, AnOpenPackPaysOnceAndStaysCollected) {
  profile()->setPlayerLevel(10);
  openRewards();
  ASSERT_TRUE(button(1)->isTouchEnabled());
  pressNode(button(1));
  // A new profile has 20000 gold and 200 ingots; the pack adds 40000 and 200.
  EXPECT_EQ(profile()->getmoney(), 60000);
  EXPECT_EQ(profile()->getcoin(), 400);
  EXPECT_FALSE(button(1)->isTouchEnabled());
  EXPECT_EQ(button(1)->getNormalFile(), "");
  pressNode(button(1));
  EXPECT_EQ(profile()->getmoney(), 60000);
  rewards->removeFromParent();
  openRewards();
  EXPECT_FALSE(button(1)->isTouchEnabled());
  EXPECT_EQ(button(1)->getNormalFile(), "") << "collected, also when the page opens again";
}

TEST_F(RewardsPageTest, TheLoginRewardShowsBothAmountsAndOnceCollectedSaysSo) {
  game_clock::set([] {
    std::tm t{};
    engine::local_time::parse("2024-03-09 10:00:00", t);
    return t;
  }());
  openRewards();
  pressNode(button(0));
  std::vector<TipWindows*> windows;
  for (Node* child : rewards->getChildren()) {
    if (auto* window = dynamic_cast<TipWindows*>(child)) windows.push_back(window);
  }
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->getLabel()->getString(), "10000");
  EXPECT_EQ(profile()->getcoin(), 250);
  EXPECT_TRUE(button(0)->isTouchEnabled()) << "the login reward can be collected again later";

  // At once again: nothing has come in, and the window says it is collected, not 0 and 0.
  windows[0]->nextCallback(nullptr);
  pressNode(button(0));
  // The pointers from the first press are dropped, so finding one window again also proves that
  // the first one has gone.
  windows.clear();
  for (Node* child : rewards->getChildren()) {
    if (auto* window = dynamic_cast<TipWindows*>(child)) windows.push_back(window);
  }
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->getLabel()->getString(), "奖励已领取，请稍后再来");
  EXPECT_EQ(profile()->getcoin(), 250);
  EXPECT_EQ(profile()->getmoney(), 30000);
}

}  // namespace
