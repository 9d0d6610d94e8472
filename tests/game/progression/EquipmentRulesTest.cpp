/*
 * Checks the rules for raising, selling and wearing equipment against a real profile built on the
 * game's own tables. Items are put in the bag or worn through the fixture, a rule is called, and
 * the profile is read again for gold, ingots, levels and totals. Rules that take an item get a
 * copy, so a test may alter its stars or level without touching the profile.
 */
#include <gtest/gtest.h>

#include "game/progression/ProgressionFixture.h"
#include "progression/Equipment.h"

using progression::Raise;
using progression::Sale;

namespace {

class EquipmentRulesTest : public ProgressionFixture {};

TEST_F(EquipmentRulesTest, RaisingCostsByLevelAndStarsUpToTwiceThePlayerLevel) {
  struct Case {
    int playerLevel, type, itemLevel, gold;
    Raise result;
    int goldAfter, levelAfter;
  };
  // The cost is 100 × the level being reached × the stars, and the new level may equal twice the
  // player's but not pass it. A refusal leaves both gold and level alone.
  const Case cases[] = {
      {10, 305, 19, 20000, Raise::Done, 20000 - 6000, 20},             // 100 × 20 × 3 stars
      {10, 305, 20, 20000, Raise::AboveTwicePlayerLevel, 20000, 20},  // no higher than 2 × 10
      {21, 305, 40, 12300, Raise::Done, 0, 41},                       // 100 × 41 × 3, every last coin
      {21, 305, 40, 12299, Raise::NotEnoughGold, 12299, 40},
      {50, 100, 1, 99999, Raise::NotRaisable, 99999, 1},              // never worn: the slot is empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 1000 + c.itemLevel);
    // Every case needs its own profile, or the gold and worn items of the one before would carry
    // over.
    newProfile();
    profile()->setPlayerLevel(c.playerLevel);
    profile()->setMoney(c.gold);
    // Kind 100 has no slot and gives a negative number, so slot 0 stands in for it and raiseWorn()
    // is asked about an empty slot.
    int slot = slotOfKind(c.type) < 0 ? 0 : slotOfKind(c.type);
    if (slotOfKind(c.type) >= 0) wear(c.type, c.itemLevel);
    EXPECT_EQ(progression::raiseWorn(slot), c.result);
    EXPECT_EQ(profile()->getmoney(), c.goldAfter);
    if (slotOfKind(c.type) >= 0) { EXPECT_EQ(profile()->getHero().equip[slot].level, c.levelAfter); }
  }
}

TEST_F(EquipmentRulesTest, ANoStarItemShowsNoCostAndCannotBeRaised) {
  ZhuangBeiType item = wear(305, 3);
  item.star = 0;
  EXPECT_FALSE(progression::isRaisable(item));
  // Level 3 is far below the limit of 198 for player level 99, so the refusal comes from the
  // missing stars.
  EXPECT_FALSE(progression::mayRaiseAt(item, 99));
  EXPECT_EQ(progression::raiseCost(wear(408, 7)), 100 * 8 * 5);
}

TEST_F(EquipmentRulesTest, SalePricesByStars) {
  struct Case {
    int star;
    progression::Payment paid;
  };
  // Up to four stars pay 100 gold a star, five stars pay 10 ingots instead, and counts outside 1
  // to 5 pay nothing.
  const Case cases[] = {{0, {0, 0}}, {1, {100, 0}}, {4, {400, 0}}, {5, {0, 10}}, {6, {0, 0}}, {-1, {0, 0}}};
  for (const Case& c : cases) {
    ZhuangBeiType item;
    item.star = c.star;
    EXPECT_EQ(progression::salePrice(item), c.paid) << c.star;
  }
}

TEST_F(EquipmentRulesTest, SellingPaysForABagItemOnly) {
  ZhuangBeiType fourStars = addToBag(307, 1);
  ZhuangBeiType fiveStars = addToBag(308, 1);
  ZhuangBeiType worn = wear(505, 1);
  int money = profile()->getmoney(), coin = profile()->getcoin();
  EXPECT_EQ(progression::sell(fourStars), Sale::Sold);
  EXPECT_EQ(progression::sell(fiveStars), Sale::Sold);
  EXPECT_EQ(profile()->getmoney(), money + 400);
  EXPECT_EQ(profile()->getcoin(), coin + 10);
  EXPECT_EQ(progression::sell(worn), Sale::NotInBag) << "a worn item is not sold";
  EXPECT_EQ(progression::sell(fourStars), Sale::NotInBag) << "an item sold already pays nothing again";
  EXPECT_EQ(profile()->getmoney(), money + 400);
  // This list includes worn items, unlike getBagZhuangs(), which leaves them out.
  EXPECT_EQ(profile()->getZhuangbei().size(), 2u);  // the starter item and the worn one
}

TEST_F(EquipmentRulesTest, WearingSwapsWithTheSlotAndTheTotalsFollow) {
  int ap = profile()->getHero().ap;
  ZhuangBeiType sword = addToBag(305, 10);
  ZhuangBeiType spear = addToBag(306, 1);
  ASSERT_TRUE(progression::wear(sword));
  EXPECT_EQ(profile()->getHero().ap, ap + 216 + 216);  // base + base × 10 / 10
  ASSERT_TRUE(progression::wear(spear));
  EXPECT_EQ(profile()->getHero().equip[0].index, spear.index);
  // The sword's bonus is gone entirely and the spear's is added. At level 1 its extra is 315 × 1 /
  // 10, cut to 31 by whole-number division.
  EXPECT_EQ(profile()->getHero().ap, ap + 315 + 31);
  std::vector<ZhuangBeiType> bag = profile()->getBagZhuangs();
  ASSERT_EQ(bag.size(), 2u);
  // Index 0 is the starter item.
  EXPECT_EQ(bag[1].index, sword.index) << "the sword goes back where the spear was";
  ZhuangBeiType food = profile()->getBagZhuangs()[0];
  EXPECT_FALSE(progression::wear(food)) << "the starter item has no slot";
  EXPECT_FALSE(progression::wear(spear)) << "a worn item is not in the bag";
}

TEST_F(EquipmentRulesTest, AnItemShowsTheBonusesOfItsLevel) {
  ZhuangBeiType bought = Config::sharedConfig()->getZhuangBei().at(405);  // hp 3240, defend 288
  bought.level = 40;
  ZhuangBeiType shown = progression::atItsLevel(bought);
  // Level 40 adds 40 / 10 = 4 times the base on top of the base.
  EXPECT_EQ(shown.hp, 3240 + 3240 * 4);
  EXPECT_EQ(shown.defend, 288 + 288 * 4);
  EXPECT_EQ(shown.level, 40);
}

}  // namespace
