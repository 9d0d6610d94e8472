// The tables the game ships, checked against what the code and the screens rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/AssetTable.h"
#include "game/data/DataFixture.h"

namespace {

// The rows are copied after useGameTables has switched the root; taken earlier, they would be the
// small fixture's. Tests use the copy to ask whether a kind named in another table exists.
class GameTablesTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    useGameTables();
    cloth = Config::sharedConfig()->getZhuangBei();
  }
  bool isKind(int type) const { return cloth.count(type) > 0; }
  std::map<int, ZhuangBeiType> cloth;
};

// Bosses take turns in this order, one every fourth stage: stage 7 gives (7 / 4) % 5 = 1, kind 9,
// and stage 23 gives 5 % 5 = 0, kind 8.
const int kBossKinds[] = {8, 9, 10, 11, 17};

TEST_F(GameTablesTest, NineSkillsInTypeOrder) {
  std::vector<tagServerSkillInfo> skills = profile()->GetSkillInfo();
  ASSERT_EQ(skills.size(), 9u);
  // Starts at 1, so no skill may open below level 1. Equal levels are allowed, as the first two
  // skills show.
  int previousOpen = 1;
  for (int i = 0; i < 9; ++i) {
    const tagServerSkillInfo& skill = skills[i];
    EXPECT_EQ(skill.type, i + 1);
    EXPECT_EQ(skill.picture, "jn" + std::to_string(i + 1));
    EXPECT_FALSE(skill.name.empty());
    EXPECT_FALSE(skill.des.empty());
    EXPECT_GT(skill.skillscd, 0);
    EXPECT_GT(skill.ap, 0);
    EXPECT_GE(skill.openLevel, previousOpen) << "skills open in type order";
    previousOpen = skill.openLevel;
  }
  EXPECT_EQ(skills[0].openLevel, 1);
  EXPECT_EQ(skills[1].openLevel, 1);
}

TEST_F(GameTablesTest, EquipmentForEverySlot) {
  ASSERT_TRUE(isKind(100));
  const ZhuangBeiType& starter = cloth.at(100);
  EXPECT_EQ(starter.picture, "eat1.png");
  EXPECT_EQ(starter.star + starter.ap + starter.hp + starter.defend + starter.magic, 0);
  for (int kind : {305, 407, 502, 601, 704, 805}) EXPECT_TRUE(isKind(kind)) << kind;
  std::set<int> slots;
  for (const auto& [type, item] : cloth) {
    // Kind 100 is the starter item and belongs to no slot: slotOfKind gives -1 for it, which the
    // check below would reject.
    if (type == 100) continue;
    int slot = slotOfKind(type);
    ASSERT_GE(slot, 0) << type;
    slots.insert(slot);
    EXPECT_EQ(item.picture, "zb" + std::to_string(type) + ".png");
    EXPECT_FALSE(item.name.empty()) << type;
    EXPECT_GE(item.star, 1) << type;
    EXPECT_LE(item.star, 5) << type;
    EXPECT_GT(item.money, 0) << type;
    EXPECT_GT(item.ap + item.hp + item.defend + item.magic, 0) << type;
  }
  // Slots run from 0 to 5, so six different ones mean that none is without equipment.
  EXPECT_EQ(slots.size(), 6u);
}

// The first profile() starts on an empty folder and gets the starter. The second must read it
// back; handing out another would make two items.
TEST_F(GameTablesTest, StarterItemSurvivesARestart) {
  profile();
  restart();
  std::vector<ZhuangBeiType> items = profile()->getZhuangbei();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].type, 100);
  EXPECT_EQ(profile()->getBagZhuangs().size(), 1u);
}

TEST_F(GameTablesTest, CampaignStages) {
  std::vector<GameResult> stages = profile()->getResult();
  ASSERT_EQ(stages.size(), 64u);
  std::set<std::string> names;
  std::map<int, std::string> bossNames;
  for (int s = 0; s < 64; ++s) {
    const GameResult& row = stages[s];
    names.insert(row.name);
    EXPECT_FALSE(row.name.empty()) << s;
    EXPECT_GE(row.coin, 1) << s;
    EXPECT_LE(row.coin, 19999) << s;  // above that a clear pays nothing
    // Rewards rise strictly from stage to stage, which makes the last stage the best paid. The
    // city test relies on that when it compares with stages.back() alone.
    if (s > 0) {
      EXPECT_GT(row.xp, stages[s - 1].xp) << s;
      EXPECT_GT(row.coin, stages[s - 1].coin) << s;
    }
    EXPECT_TRUE(isKind(row.sword)) << s;
    // A card is either -1, 0 or a kind from the equipment table; any other number would name an
    // item that does not exist.
    EXPECT_TRUE(row.card == -1 || row.card == 0 || isKind(row.card)) << s;
    if (s % 4 == 3 && s >= 7) {  // the first boss waits until stage 7
      int kind = kBossKinds[(s / 4) % 5];
      EXPECT_EQ(row.picture, "head" + std::to_string(kind) + ".png") << s;
      EXPECT_FALSE(row.boss.empty()) << s;
      // emplace keeps the name already stored for a kind, so each later stage of that boss is
      // compared with its first one. Stage 27 is held to the name from stage 7, as both have kind
      // 9.
      auto known = bossNames.emplace(kind, row.boss).first;
      EXPECT_EQ(known->second, row.boss) << "one name per boss kind, stage " << s;
    } else {
      EXPECT_EQ(row.boss, "") << s;
      EXPECT_EQ(row.picture, "") << s;
    }
  }
  EXPECT_EQ(names.size(), 64u);
  EXPECT_EQ(bossNames.size(), 5u);
}

TEST_F(GameTablesTest, CitiesPayAboveTheCampaign) {
  std::vector<GameResult> stages = profile()->getResult();
  std::vector<GameResult> cities = profile()->getCountryInfo();
  ASSERT_EQ(cities.size(), 31u);
  // back() on an empty list is undefined, so the test ends here if no stage was read.
  ASSERT_FALSE(stages.empty());
  for (int i = 0; i < 31; ++i) {
    const GameResult& row = cities[i];
    EXPECT_FALSE(row.name.empty()) << i;
    EXPECT_EQ(row.picture, "cityhead" + std::to_string(i) + ".png") << i;  // each city's boss its own face
    EXPECT_GT(row.xp, stages.back().xp) << i;
    EXPECT_GT(row.coin, stages.back().coin) << i;
    EXPECT_LE(row.coin, 19999) << i;
    EXPECT_TRUE(isKind(row.sword)) << i;
    EXPECT_TRUE(row.card == -1 || row.card == 0 || isKind(row.card)) << i;
  }
}

// In the shop's rows the field "star" carries the price, so it is compared with the equipment
// table's money and not with its star. A price changed in one table has to change in the other.
TEST_F(GameTablesTest, ShopSellsTableItemsAtTheirPrice) {
  engine::json::Value shop;
  ASSERT_TRUE(readAssetTable("shop.json", shop));
  const engine::json::Value& items = engine::json::dataArray(shop);
  ASSERT_FALSE(items.empty());
  EXPECT_LE(items.size(), 12u) << "two rows of six fit the shop page";
  bool moneyPack = false;
  for (const engine::json::Value& item : items) {
    int type = engine::json::getInt(item, "type");
    EXPECT_FALSE(engine::json::getString(item, "name").empty()) << type;
    // The money pack has its own picture and price and is not looked up among the equipment, hence
    // the continue. The flag makes sure that the shop does offer it.
    if (type == 888) {
      moneyPack = true;
      EXPECT_EQ(engine::json::getString(item, "picture"), "yuanbao2.png");
      EXPECT_EQ(engine::json::getInt(item, "star"), 50);
      continue;
    }
    ASSERT_TRUE(isKind(type)) << type;
    EXPECT_EQ(engine::json::getString(item, "picture"), cloth.at(type).picture);
    EXPECT_EQ(engine::json::getInt(item, "star"), cloth.at(type).money) << "shown price is charged";
  }
  EXPECT_TRUE(moneyPack);
}

}  // namespace
