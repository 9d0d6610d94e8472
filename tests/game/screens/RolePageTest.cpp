/*
 * Opens the hero page over a prepared profile and checks its bag, worn items, totals and notices
 * through the widgets a player sees. Items are put into the profile before the page opens, then
 * cells, slots and panel buttons are pressed, and labels and profile are compared. Cells and slots
 * are found by tag, panels and labels by name. The starter item takes the first cell, 1001, so the
 * first item a test adds to the bag is in 1002.
 */
#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "game/screens/PageFixture.h"
#include "screens/CRoleLayer.h"

using namespace engine;
using engine::ui::ImageView;
using engine::ui::Text;
using engine::ui::Widget;

namespace {

class RolePageTest : public PageFixture {
 protected:
  CRoleLayer* openRole() { return role = open<CRoleLayer>(kRole); }
  Widget* tree() { return at<Widget>(role, {"#1003", "PlayerInfoPageLayer"}); }
  std::string text(const std::vector<std::string>& path) { return textAt(tree(), path); }
  ImageView* cell(int tag) {
    ui::PageView* bag = at<ui::PageView>(tree(), {"Panel_bag", "PageView_bag"});
    // Integer division turns the distance from kCellTag into the bag page: 0 to 24 is page 0, 25
    // to 49 is page 1. The cell is searched for on that page only.
    return ui::findChild<ImageView>(bag->getPage((tag - CRoleLayer::kCellTag) / 25), tag);
  }
  ImageView* slot(int k) { return at<ImageView>(tree(), {"#" + std::to_string(CRoleLayer::kSlotTag + k)}); }
  Widget* panel(const char* name) { return at<Widget>(tree(), {name}); }
  void pressIn(const char* panelName, const char* widget) { pressNode(at(panel(panelName), {widget})); }

  CRoleLayer* role = nullptr;
};

TEST_F(RolePageTest, ANewBagShowsTheStarterItemWhichOpensNoPanel) {
  openRole();
  EXPECT_EQ(cell(1001)->getName(), "eat1.png");
  EXPECT_FLOAT_EQ(cell(1001)->getScale(), 0.8f);
  EXPECT_EQ(cell(1002)->getName(), "bagitem.png");
  EXPECT_FALSE(cell(1002)->isTouchEnabled());
  pressNode(cell(1001));
  EXPECT_FALSE(panel("Panel_baginfo")->isVisible());
  EXPECT_EQ(text({"Label_hero"}), "LV:1");
  EXPECT_EQ(text({"Label_hp"}), "5500");
  EXPECT_EQ(text({"Label_money"}), "20000");
}

TEST_F(RolePageTest, AWornItemMakesItsSlotTappableAndShowsInTheTotals) {
  addToBag(305, 10);
  openRole();
  pressNode(cell(1002));
  ASSERT_TRUE(panel("Panel_baginfo")->isVisible());
  EXPECT_EQ(text({"Panel_baginfo", "Label_name"}), "古锭刀 LV:10");
  EXPECT_EQ(text({"Panel_baginfo", "Label_ap"}), "432");
  EXPECT_EQ(text({"Panel_baginfo", "Label_star"}), "★★★");
  pressIn("Panel_baginfo", "Button_user");
  EXPECT_FALSE(panel("Panel_baginfo")->isVisible());
  EXPECT_EQ(slot(0)->getName(), "zb305.png");
  EXPECT_EQ(cell(1002)->getName(), "bagitem.png");
  // The hero's own attack at level 1 is 275. The item's 432 is 216 plus a tenth of 216 for each of
  // its 10 levels.
  EXPECT_EQ(text({"Label_ap"}), std::to_string(275 + 432));
  pressNode(slot(0));
  ASSERT_TRUE(panel("Panel_info")->isVisible()) << "the new slot answers at once";
  EXPECT_EQ(text({"Panel_info", "Label_name"}), "古锭刀 LV:10");
}

TEST_F(RolePageTest, SalesShowTheGoldAndTheIngots) {
  addToBag(308, 1);
  addToBag(307, 1);
  openRole();
  pressNode(cell(1002));
  pressIn("Panel_baginfo", "Button_sell");
  EXPECT_EQ(text({"Label_coin"}), "210");
  // The sold item stood before this one, so 307 moves from cell 1003 to 1002 and the next press
  // hits it.
  EXPECT_EQ(cell(1002)->getName(), "zb307.png") << "the bag closes up";
  pressNode(cell(1002));
  pressIn("Panel_baginfo", "Button_sell");
  EXPECT_EQ(text({"Label_money"}), "20400");
  // Only the starter item is left.
  EXPECT_EQ(profile()->getBagZhuangs().size(), 1u);
}

TEST_F(RolePageTest, RaisingShowsTheNewLevelValuesAndNextCostUntilTheGoldRunsOut) {
  // At player level 21 an item may reach level 42, so the second raise, from 41 to 42, can fail
  // only for want of gold.
  profile()->setPlayerLevel(21);
  // This is exactly the cost of the first raise, which leaves 0.
  profile()->setMoney(12300);
  profile()->changeZhuangBei(addToBag(305, 40), 0);
  openRole();
  pressNode(slot(0));
  EXPECT_EQ(text({"Panel_info", "Label_needmoney"}), "12300");
  pressIn("Panel_info", "Button_up");
  EXPECT_EQ(text({"Panel_info", "Label_name"}), "古锭刀 LV:41");
  // The division drops the remainder: 216 * 41 is 8856, a tenth of it is 885, and the sum is 1101.
  EXPECT_EQ(text({"Panel_info", "Label_ap"}), std::to_string(216 + 216 * 41 / 10));
  EXPECT_EQ(text({"Panel_info", "Label_needmoney"}), "12600");
  EXPECT_EQ(text({"Label_money"}), "0");
  EXPECT_EQ(text({"Label_ap"}), std::to_string(profile()->getHero().ap));
  pressIn("Panel_info", "Button_up");
  EXPECT_TRUE(noticeShown(role, "金币不够"));
  EXPECT_EQ(profile()->getHero().equip[0].level, 41);
}

// A level gained in battle (which sets the profile's level) shows on the page with the totals a
// new start of the game gives.
TEST_F(RolePageTest, ALevelGainedShowsTheTotalsOfANewStart) {
  profile()->setPlayerLevel(4);
  profile()->changeZhuangBei(addToBag(305, 10), 0);
  profile()->changeZhuangBei(addToBag(601, 3), 3);
  // Opens the page, reads the five labels and closes it again, so each call shows what a newly
  // built page makes of the profile.
  auto shown = [this] {
    openRole();
    std::vector<std::string> labels;
    for (const char* label : {"Label_hero", "Label_hp", "Label_ap", "Label_defend", "Label_magic"}) {
      labels.push_back(text({label}));
    }
    closeTopPage(scene);
    return labels;
  };
  std::vector<std::string> atFour = shown();
  profile()->setPlayerLevel(5);
  std::vector<std::string> afterLevelUp = shown();
  EXPECT_EQ(afterLevelUp[0], "LV:5");
  // A level is a tenth of the base hit points and attack more.
  EXPECT_EQ(std::stoi(afterLevelUp[1]), std::stoi(atFour[1]) + 500);
  // The attack of 275 at level 1 is a base of 250 plus one tenth, so each level adds 25.
  EXPECT_EQ(std::stoi(afterLevelUp[2]), std::stoi(atFour[2]) + 25);
  GameData::destroyInstance();  // the profile built again from what it saved, as at the next start
  EXPECT_EQ(shown(), afterLevelUp);
}

TEST_F(RolePageTest, NoHigherThanTwiceThePlayerLevel) {
  profile()->setPlayerLevel(10);
  // Level 19 is one below the limit of 2 * 10, so the first raise succeeds and the second is
  // refused.
  profile()->changeZhuangBei(addToBag(301, 19), 0);
  openRole();
  pressNode(slot(0));
  pressIn("Panel_info", "Button_up");
  EXPECT_EQ(text({"Panel_info", "Label_name"}), "铁剑 LV:20");
  pressIn("Panel_info", "Button_up");
  EXPECT_TRUE(noticeShown(role, "等级不得大于玩家等级2倍"));
  EXPECT_EQ(profile()->getHero().equip[0].level, 20);
}

TEST_F(RolePageTest, TheMarkerOfTheBagPageOnShowIsLit) {
  // With the starter item the bag holds 31 items, enough to reach the second page.
  for (int i = 0; i < 30; ++i) addToBag(301, 1);
  openRole();
  EXPECT_EQ(cell(1026)->getName(), "zb301.png") << "item 26 is on the second page";
  // Page indexes count from 0 and the marker names from 1, so index 1 lights Image_select2.
  at<ui::PageView>(tree(), {"Panel_bag", "PageView_bag"})->setCurrentPageIndex(1);
  EXPECT_EQ(role->getBagPage(), 1);
  EXPECT_FALSE(at(tree(), {"Image_select1"})->isVisible());
  EXPECT_TRUE(at(tree(), {"Image_select2"})->isVisible());
  EXPECT_FALSE(at(tree(), {"Image_select3"})->isVisible());
}

TEST_F(RolePageTest, ClosingTheTopPanelFirstThenThePage) {
  addToBag(301, 1);
  openRole();
  pressNode(cell(1002));
  ASSERT_TRUE(panel("Panel_baginfo")->isVisible());
  // The first close takes only the open panel; the page under it must remain.
  EXPECT_TRUE(closeTopPage(scene));
  EXPECT_FALSE(panel("Panel_baginfo")->isVisible());
  EXPECT_TRUE(openPage());
  // The page's close button closes it as soon as it is touched.
  input()->touchBegan(onScreen(at(tree(), {"Button_close"})));
  step();
  EXPECT_FALSE(openPage());
}

}  // namespace
