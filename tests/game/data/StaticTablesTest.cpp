/*
 * Pins what the equipment, skill, stage and city tables turn into once read: a repeated kind or
 * type keeps its first row, and a missing key or a value of the wrong type reads as zero or an
 * empty string. Equipment comes from the shared Config and the rest from the profile, which has
 * its tables loaded by the time a getter returns. Reading a table again adds to the list in
 * memory, and a broken table adds nothing.
 */
#include <gtest/gtest.h>

#include "engine/storage/FileUtils.h"
#include "game/data/DataFixture.h"

namespace {

class StaticTablesTest : public DataFixture {};

TEST_F(StaticTablesTest, EquipmentRowsByKind) {
  std::map<int, ZhuangBeiType> cloth = Config::sharedConfig()->getZhuangBei();
  ASSERT_EQ(cloth.count(305), 1u);
  const ZhuangBeiType& sword = cloth.at(305);
  EXPECT_EQ(sword.ap, 25);  // the first of two rows of kind 305
  EXPECT_EQ(sword.name, "古锭刀");
  EXPECT_EQ(sword.picture, "zb305.png");
  EXPECT_EQ(sword.star, 3);
  EXPECT_EQ(sword.money, 200);
  EXPECT_EQ(sword.index, 0);
  EXPECT_EQ(sword.level, 1);
  EXPECT_EQ(sword.user, -1);
  EXPECT_EQ(sword.hp, 0);  // missing key
}

TEST_F(StaticTablesTest, WrongTypesReadAsMissing) {
  // Copied out, as at() gives a reference into the map, which would dangle if the getter returned
  // a temporary.
  const ZhuangBeiType odd = Config::sharedConfig()->getZhuangBei().at(320);
  EXPECT_EQ(odd.name, "");
  EXPECT_EQ(odd.ap, 0);
  EXPECT_EQ(odd.hp, 0);
  EXPECT_EQ(odd.defend, 0);
  EXPECT_EQ(odd.money, 30);

  std::vector<GameResult> stages = profile()->getResult();
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[1].xp, 0);  // "120" is a string
  EXPECT_EQ(stages[2].name, "");
  EXPECT_EQ(stages[2].picture, "");
  EXPECT_EQ(stages[2].boss, "");
}

TEST_F(StaticTablesTest, SkillRowsByType) {
  std::vector<tagServerSkillInfo> skills = profile()->GetSkillInfo();
  ASSERT_EQ(skills.size(), 9u);
  EXPECT_EQ(skills[0].name, "横扫千军");  // the first of two rows of type 1
  EXPECT_EQ(skills[0].index, 0);
  EXPECT_EQ(skills[1].index, 1);
  EXPECT_EQ(skills[2].index, 3);  // row position, counting the dropped duplicate
  EXPECT_EQ(skills[2].skillscdg, 0);
  EXPECT_EQ(skills[2].skillscd, 6);
  EXPECT_EQ(skills[2].openLevel, 4);
  EXPECT_EQ(skills[5].openLevel, 0);  // "level":"20" is a string
  EXPECT_EQ(skills[8].ap, 460);
  EXPECT_EQ(skills[8].picture, "jn9");
  EXPECT_EQ(skills[8].des, "d9");
}

TEST_F(StaticTablesTest, StageAndCityRows) {
  std::vector<GameResult> stages = profile()->getResult();
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[0].name, "涿郡");
  EXPECT_EQ(stages[0].xp, 100);
  EXPECT_EQ(stages[0].sword, 305);
  EXPECT_EQ(stages[0].card, -1);
  EXPECT_EQ(stages[1].coin, 0);
  EXPECT_EQ(stages[1].boss, "张角");
  EXPECT_EQ(stages[1].picture, "head8.png");
  EXPECT_EQ(stages[2].card, 805);
  EXPECT_EQ(stages[2].chalevel, 0);

  std::vector<GameResult> cities = profile()->getCountryInfo();
  ASSERT_EQ(cities.size(), 2u);
  EXPECT_EQ(cities[1].name, "董卓");
  EXPECT_EQ(cities[1].chalevel, 73);
}

TEST_F(StaticTablesTest, ReadingAgainAppendsACopy) {
  // The profile holds the 3 stages and 2 cities already, so a second read makes 3 + 3 = 6 and 2 +
  // 2 = 4, and entry 3 is the first stage again.
  profile()->readResult("map_0.json");
  profile()->readCountry();
  EXPECT_EQ(profile()->getResult().size(), 6u);
  EXPECT_EQ(profile()->getResult()[3].name, "涿郡");
  EXPECT_EQ(profile()->getCountryInfo().size(), 4u);
}

TEST_F(StaticTablesTest, MissingOrBrokenTablesAreEmpty) {
  engine::FileUtils::getInstance()->setAssetRoot(folder_);  // no tables here
  EXPECT_TRUE(Config::sharedConfig()->getZhuangBei().empty());
  EXPECT_TRUE(profile()->getResult().empty());
  EXPECT_TRUE(profile()->getCountryInfo().empty());
  // No skills table: a new player still gets one (blank) skill per type, in type order.
  std::vector<tagServerSkillInfo> skills = profile()->GetSkillInfo();
  ASSERT_EQ(skills.size(), 9u);
  EXPECT_EQ(skills[4].type, 5);
  EXPECT_EQ(skills[4].name, "");

  // JSON cut short, an array at the root, an object where the array of rows belongs, and a bare
  // number. As reading appends, a list still empty after each one shows that no row slipped in,
  // not even from the texts that are valid JSON.
  for (const char* text : {"{\"data\":[", "[{\"type\":1}]", "{\"data\":{\"type\":1}}", "7"}) {
    writeSave("map_0.json", text);  // the asset root is the temporary folder now
    profile()->readResult("map_0.json");
    EXPECT_TRUE(profile()->getResult().empty()) << text;
  }
}

}  // namespace
