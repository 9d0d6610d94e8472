/*
 * Buys from the two tabs of the shop and checks what is paid, what the profile receives and which
 * window or notice answers. Ingots and bag are set in the profile before the shop opens, since the
 * tests compare its labels with those amounts. The first tab sells items and a gold pack for
 * ingots, while the second shows coin packs and refuses each purchase with a message. Message
 * windows are looked for on the tab's page and notices inside the equipment layer, so a test has
 * to search the right parent.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/GameData.h"

#include "engine/scene/Menu.h"
#include "engine/ui/TabControl.h"
#include "engine/storage/FileUtils.h"
#include "game/app/PictureMatch.h"
#include "game/data/DataFixture.h"
#include "game/screens/PageFixture.h"
#include "screens/ShopTabLayer.h"
#include "screens/StoreLayer.h"
#include "screens/TipWindows.h"
#include "screens/shopLayer.h"

using namespace engine;

namespace {

class ShopPageTest : public PageFixture {
 protected:
  ShopTabLayer* openShop() { return shop = open<ShopTabLayer>(kShop); }
  Node* tabPage(int tab) { return shop->getTabs()->getTabContainer(tab); }
  shopLayer* equipment() { return childrenOfKind<shopLayer>(tabPage(0)).at(0); }
  // The buy button of the shop's item of this kind.
  MenuItem* buyButton(int type) {
    // The buttons are spread over several menus, so all of them are searched. A button's tag is
    // the kind of item it sells.
    for (Menu* menu : childrenOfKind<Menu>(equipment())) {
      for (MenuItem* item : childrenOfKind<MenuItem>(menu)) {
        if (item->getTag() == type) return item;
      }
    }
    ADD_FAILURE() << "no buy button for " << type;
    return nullptr;
  }
  std::vector<TipWindows*> windows() { return childrenOfKind<TipWindows>(tabPage(0)); }

  ShopTabLayer* shop = nullptr;
};

TEST_F(ShopPageTest, TheMoneyPackTurnsIngotsIntoGoldAndTheCountAboveFollows) {
  openShop();
  EXPECT_EQ(shop->getCoinLabel()->getString(), "200");
  // The pack costs 50 ingots, 200 down to 150, and pays 50000 gold on top of the 20000 at the
  // start.
  pressNode(buyButton(888));
  EXPECT_EQ(shop->getCoinLabel()->getString(), "150");
  EXPECT_EQ(profile()->getmoney(), 70000);
  ASSERT_EQ(windows().size(), 1u);
  EXPECT_EQ(windows()[0]->getLabel()->getString(), "50000");
}

// A bag too full to be saved with one item more: the purchase is not made, nothing is paid, and the
// notice says why.
TEST_F(ShopPageTest, AFullBagBuysNothingAndSaysSo) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // profile is dropped and read again.
  std::ofstream(FileUtils::getInstance()->getWritablePath() + "myzhuangbei.json") << bagAtTheLimit();
  GameData::destroyInstance();  // read again from that file
  // 140 is the full price of item 801, so a refusal can't come from a lack of ingots.
  profile()->setCoin(140);
  openShop();
  size_t owned = profile()->getZhuangbei().size();
  pressNode(buyButton(801));
  EXPECT_TRUE(noticeShown(at(equipment(), {"notices"}), "背包已满"));
  EXPECT_TRUE(windows().empty());
  EXPECT_EQ(shop->getCoinLabel()->getString(), "140");
  EXPECT_EQ(profile()->getZhuangbei().size(), owned);
}

TEST_F(ShopPageTest, AnItemGoesIntoTheBagAndWithoutIngotsANoticeShows) {
  profile()->setCoin(140);
  openShop();
  pressNode(buyButton(801));  // 木符, 140 ingots: all there are
  EXPECT_EQ(shop->getCoinLabel()->getString(), "0");
  ASSERT_EQ(windows().size(), 1u);
  EXPECT_EQ(windows()[0]->getLabel()->getString(), "木符");
  ZhuangBeiType bought = profile()->getBagZhuangs().back();
  EXPECT_EQ(bought.type, 801);
  EXPECT_EQ(bought.level, 40);
  windows()[0]->removeFromParent();
  pressNode(buyButton(301));
  EXPECT_TRUE(noticeShown(at(equipment(), {"notices"}), "需要金币"));
  // The starter item and the one bought; the refused purchase added nothing.
  EXPECT_EQ(profile()->getBagZhuangs().size(), 2u);
}

TEST_F(ShopPageTest, SixToARowAndTheSeventhOnTheNextRow) {
  openShop();
  // 木符 is the seventh item: first column, 190 points below the first row.
  Node* buy = buyButton(801)->getParent();
  EXPECT_EQ(buy->getPosition(), Vec2(160, 320 - 40 - 190));
  EXPECT_EQ(buyButton(888)->getParent()->getPosition(), Vec2(160, 280));
  // Item 701 stands in the same row as the money pack, 600 points further right.
  EXPECT_EQ(buyButton(701)->getParent()->getPosition(), Vec2(760, 280));
  bool named = false;
  for (Label* label : childrenOfKind<Label>(equipment())) {
    // The name stands 150 points above its buy button: 110 above the middle line instead of 40
    // below it, with the same 190 taken off for the second row.
    if (label->getString() == "木符") named = label->getPosition() == Vec2(160, 320 + 110 - 190);
  }
  EXPECT_TRUE(named);
}

// Every card tells its price's currency: the ingot's picture just before the number.
TEST_F(ShopPageTest, EveryPriceStandsAfterTheIngotsPicture) {
  openShop();
  std::vector<Node*> ingots = childrenShowing(equipment(), "yuanbao1.png");
  int prices = 0;
  for (Label* label : childrenOfKind<Label>(equipment())) {
    // Names and prices are labels of the same kind, so a label counts as a price when it holds
    // nothing but digits.
    if (label->getString().find_first_not_of("0123456789") != std::string::npos) continue;  // a name
    ++prices;
    float left = label->getPositionX() - label->getContentSize().width / 2;
    int before = 0;
    for (Node* ingot : ingots) {
      Rect box = ingot->getBoundingBox();
      // The comparison adds 1 for each picture at the number's height whose right edge is less
      // than 10 points before it. For a number starting at 100, an edge at 95 or 100 counts, one
      // at 90 or 101 doesn't.
      before += box.getMidY() == label->getPositionY() && box.getMaxX() <= left && box.getMaxX() > left - 10;
    }
    EXPECT_EQ(before, 1) << label->getString() << " at " << label->getPositionX();
  }
  EXPECT_EQ(prices, 12);
  // As many pictures as prices, so no ingot stands without a number.
  EXPECT_EQ(ingots.size(), 12u);
}

// The money pack short of ingots says so, as an item does.
TEST_F(ShopPageTest, TheMoneyPackWithoutIngotsSaysTheyAreNeeded) {
  // One ingot short of the price of 50.
  profile()->setCoin(49);
  openShop();
  pressNode(buyButton(888));
  EXPECT_TRUE(noticeShown(at(equipment(), {"notices"}), "需要金币"));
  EXPECT_EQ(profile()->getcoin(), 49);
  EXPECT_EQ(profile()->getmoney(), 20000);
  EXPECT_TRUE(windows().empty());
}

TEST_F(ShopPageTest, TheCoinStoreShowsItsPacksSellsNothingAndSaysSo) {
  openShop();
  shop->getTabs()->setSelectTab(1);
  step();
  StoreLayer* store = childrenOfKind<StoreLayer>(tabPage(1)).at(0);
  std::vector<Label*> labels = childrenOfKind<Label>(store);
  // Six packs with two labels each: the amount of pack n is at 2n and its price at 2n + 1, so 10
  // and 11 belong to pack 5.
  ASSERT_EQ(labels.size(), 12u);
  EXPECT_EQ(labels[0]->getString(), "1000");
  EXPECT_EQ(labels[1]->getString(), "0.99");
  EXPECT_EQ(labels[10]->getString(), "80000");
  EXPECT_EQ(labels[11]->getString(), "49.99");
  EXPECT_GT(labels[0]->getPositionY(), labels[2]->getPositionY()) << "pack 0 on top of the left column";
  EXPECT_LT(labels[0]->getPositionX(), labels[10]->getPositionX());
  EXPECT_EQ(childrenShowing(store, "yuanbao1.png").size(), 1u);
  EXPECT_EQ(childrenShowing(store, "yuanbao6.png").size(), 1u);
  // Each buy button says, in a message window over the tab, that there is no purchase here,
  // with the pack's picture; none changes the profile.
  std::vector<Menu*> menus = childrenOfKind<Menu>(store);
  ASSERT_EQ(menus.size(), 6u);
  for (size_t pack = 0; pack < menus.size(); ++pack) {
    pressNode(childrenOfKind<MenuItem>(menus[pack]).at(0));
    std::vector<TipWindows*> told = childrenOfKind<TipWindows>(tabPage(1));
    // One window each time, because the previous one is closed at the end of the loop body.
    ASSERT_EQ(told.size(), 1u) << pack;
    EXPECT_EQ(told[0]->getLabel()->getString(), "此平台无法购买元宝");
    // Packs count from 0 here and their pictures from 1.
    EXPECT_EQ(childrenShowing(told[0], "yuanbao" + std::to_string(pack + 1) + ".png").size(), 1u) << pack;
    told[0]->nextCallback(nullptr);
  }
  EXPECT_EQ(profile()->getmoney(), 20000);
  EXPECT_EQ(profile()->getcoin(), 200);
}

}  // namespace
