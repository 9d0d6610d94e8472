#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Limits.h"

#include "game/progression/ProgressionFixture.h"
#include "progression/Equipment.h"
#include "progression/Shop.h"

using progression::Purchase;

namespace {

class ShopRulesTest : public ProgressionFixture {};

// A new profile holds 200 ingots and 20000 gold, so one pack leaves 150 and 70000. Exactly 50
// ingots are enough, 49 are not.
TEST_F(ShopRulesTest, TheMoneyPackTakesFiftyIngots) {
  EXPECT_TRUE(progression::buyMoneyPack());
  EXPECT_EQ(profile()->getcoin(), 150);
  EXPECT_EQ(profile()->getmoney(), 70000);
  profile()->setCoin(50);
  EXPECT_TRUE(progression::buyMoneyPack());
  EXPECT_EQ(profile()->getcoin(), 0);
  profile()->setCoin(49);
  EXPECT_FALSE(progression::buyMoneyPack());
  EXPECT_EQ(profile()->getcoin(), 49);
  EXPECT_EQ(profile()->getmoney(), 120000);
}

TEST_F(ShopRulesTest, AnItemIsPaidWithItsPriceAndDeliveredAtLevelFortyIntoTheBag) {
  profile()->setCoin(400);  // the price of 古锭刀 (305)
  ZhuangBeiType bought;
  ASSERT_EQ(progression::buyItem(305, &bought), Purchase::Bought);
  EXPECT_EQ(profile()->getcoin(), 0);
  ZhuangBeiType inBag = profile()->getBagZhuangs().back();
  EXPECT_EQ(inBag.type, 305);
  EXPECT_EQ(inBag.level, 40);
  EXPECT_EQ(inBag.user, -1);
  EXPECT_EQ(inBag.index, bought.index);
  EXPECT_EQ(inBag.ap, 216 + 216 * 4);
  EXPECT_EQ(progression::buyItem(305), Purchase::NotEnoughIngots);
  EXPECT_EQ(progression::buyItem(999), Purchase::NotForSale);
  EXPECT_EQ(progression::buyItem(progression::kMoneyPack), Purchase::NotForSale);
  // The starter item and the one bought: the three refused purchases added nothing.
  EXPECT_EQ(profile()->getBagZhuangs().size(), 2u);
}

// The player owns items 0 to 3 and sells item 1: the number of items (3) names one still owned.
TEST_F(ShopRulesTest, ABoughtItemTakesAnIndexNoOwnedItemUses) {
  profile()->setCoin(10000);
  for (int type : {301, 401, 501}) ASSERT_EQ(progression::buyItem(type), Purchase::Bought);
  ASSERT_EQ(progression::sell(profile()->getBagZhuangs()[1]), progression::Sale::Sold);
  ZhuangBeiType bought;
  ASSERT_EQ(progression::buyItem(601, &bought), Purchase::Bought);
  for (const ZhuangBeiType& item : profile()->getZhuangbei()) {
    if (item.type != 601) { EXPECT_NE(item.index, bought.index) << item.type; }
  }
}

// A purchase or a raise the items could not be saved with is not made, and its price is not taken:
// not in play, not by a later write of the settings, not by the exit's. The bag is told full.
TEST_F(ShopRulesTest, AChangeTheBagCannotBeSavedWithIsNeitherMadeNorPaidFor) {
  struct Case {
    const char* change;
    std::function<bool()> refused;
  };
  const Case cases[] = {
      {"a purchase", [] { return progression::buyItem(305) == Purchase::BagFull; }},
      {"a raise", [] { return progression::raiseWorn(slotOfKind(502)) == progression::Raise::BagFull; }},
  };
  for (const Case& c : cases) {
    newProfile();
    const std::string bag = bagAtTheLimit();
    ASSERT_EQ(bag.size(), engine::limits::kMaxSaveFileBytes);
    writeSave("myzhuangbei.json", bag);
    profile()->setPlayerLevel(10);
    profile()->setCoin(1000);
    profile()->setMoney(1000000);
    const size_t owned = profile()->getZhuangbei().size();
    ASSERT_EQ(profile()->getHero().equip[slotOfKind(502)].level, 9) << c.change;

    EXPECT_TRUE(c.refused()) << c.change;
    EXPECT_EQ(profile()->getcoin(), 1000) << c.change;
    EXPECT_EQ(profile()->getmoney(), 1000000) << c.change;
    profile()->addMoney(1);  // a later write of the settings alone
    restart();               // and the exit's
    EXPECT_EQ(settingText("coin"), "1000") << c.change;
    EXPECT_EQ(settingText("money"), "1000001") << c.change;
    EXPECT_EQ(readSave("myzhuangbei.json"), bag) << c.change;
    EXPECT_EQ(profile()->getZhuangbei().size(), owned) << c.change;
    EXPECT_EQ(profile()->getHero().equip[slotOfKind(502)].level, 9) << c.change;
  }
}

TEST_F(ShopRulesTest, TheShelvesAreTheShopFileInOrder) {
  std::vector<progression::ShopShelf> shelves = progression::readShopShelves();
  ASSERT_EQ(shelves.size(), 12u);
  EXPECT_EQ(shelves[0].type, progression::kMoneyPack);
  EXPECT_EQ(shelves[0].star, 50);
  EXPECT_EQ(shelves[6].name, "木符");
  EXPECT_EQ(shelves[6].picture, "zb801.png");
}

}  // namespace
