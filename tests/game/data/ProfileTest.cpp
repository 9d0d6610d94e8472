/*
 * Checks how a player's profile starts, changes and survives a restart, by comparing what GameData
 * returns with the text stored in the settings and save files. The first profile() call after a
 * start does the loading and writes default files, so tests prepare or delete files before it.
 * restart() ends the run, and the next profile() call reads everything back, which separates
 * values that were stored from values held in memory.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/storage/Settings.h"
#include "game/data/DataFixture.h"

namespace {

class ProfileTest : public DataFixture {};

// Compared byte for byte, so key order and the final newline count. The level here is 0, although
// the same run holds the starter item in memory at level 1.
const char* const kStarterFile = "{\"data\":[{\"index\":0,\"level\":0,\"type\":100,\"user\":-1}]}\n";

TEST_F(ProfileTest, FreshInstallation) {
  GameData* data = profile();
  EXPECT_EQ(data->getlevel(), 1);
  EXPECT_EQ(data->getmaplevel(), 1);
  EXPECT_EQ(data->getmapLevel(), 0);
  EXPECT_EQ(data->getxp(), 1);
  EXPECT_EQ(data->getmoney(), 20000);
  EXPECT_EQ(data->getcoin(), 200);
  EXPECT_EQ(data->getnModel(), 1);
  EXPECT_FALSE(data->getstageWon());
  // The getters above answered with defaults, yet none was stored: "null" is what settingText
  // gives for a key with no stored value.
  for (const char* key : {"level", "maplevel", "xp", "money", "coin"}) {
    EXPECT_EQ(settingText(key), "null") << key;
  }

  EXPECT_EQ(readSave("myskills.json"),
            "{\"data\":[{\"level\":1,\"pos\":1,\"type\":1},{\"level\":1,\"pos\":2,\"type\":2},"
            "{\"level\":0,\"pos\":-1,\"type\":3},{\"level\":0,\"pos\":-1,\"type\":4},"
            "{\"level\":0,\"pos\":-1,\"type\":5},{\"level\":0,\"pos\":-1,\"type\":6},"
            "{\"level\":0,\"pos\":-1,\"type\":7},{\"level\":0,\"pos\":-1,\"type\":8},"
            "{\"level\":0,\"pos\":-1,\"type\":9}]}\n");
  EXPECT_EQ(readSave("myzhuangbei.json"), kStarterFile);
  EXPECT_FALSE(saveExists("myhero.json"));
  EXPECT_TRUE(engine::Settings::getInstance()->getBoolForKey("bengkui"));

  std::vector<ZhuangBeiType> items = data->getZhuangbei();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].type, 100);
  EXPECT_EQ(items[0].level, 1);
  EXPECT_EQ(items[0].picture, "eat1.png");
  EXPECT_EQ(data->getBagZhuangs().size(), 1u);

  HeroType hero = data->getHero();
  EXPECT_EQ(hero.level, 1);
  EXPECT_EQ(hero.baseHp, 5500);
  EXPECT_EQ(hero.hp, 5500);
  EXPECT_EQ(hero.baseAp, 275);
  EXPECT_EQ(hero.ap, 275);
  EXPECT_EQ(hero.defend, 0);
  EXPECT_EQ(hero.magic, 0);
  for (int slot = 0; slot < kEquipSlots; ++slot) EXPECT_FALSE(data->bHasEqu(slot));
}

TEST_F(ProfileTest, ScalarsWriteThrough) {
  GameData* data = profile();
  data->setMapMaxLevel(70);
  EXPECT_EQ(settingText("maplevel"), "63");  // the campaign's last stage
  // A lower stage replaces a higher one, so the setter caps its argument but does not keep the
  // maximum.
  data->setMapMaxLevel(12);
  EXPECT_EQ(settingText("maplevel"), "12");
  EXPECT_EQ(data->getmaplevel(), 12);
  // Coins may go below zero: 200 - 500 is stored as -300.
  data->addCoin(-500);
  EXPECT_EQ(data->getcoin(), -300);
  EXPECT_EQ(settingText("coin"), "-300");
  data->addMoney(150);
  EXPECT_EQ(settingText("money"), "20150");
  data->setMoney(7);
  EXPECT_EQ(settingText("money"), "7");
  data->setCoin(9);
  EXPECT_EQ(settingText("coin"), "9");
  data->addXp(41);
  EXPECT_EQ(settingText("xp"), "42");
  data->setxp(0);  // memory only, until the next addXp
  EXPECT_EQ(settingText("xp"), "42");
  // Adding nothing still writes, which brings the stored 42 down to the 0 held in memory.
  data->addXp(0);
  EXPECT_EQ(settingText("xp"), "0");
  data->setCountryLevel(7);
  EXPECT_EQ(settingText("countrylevel7"), "true");
  // Money is 7 here, so a plain int sum would overflow.
  data->addMoney(INT_MAX);
  EXPECT_EQ(data->getmoney(), INT_MAX);  // held, not wrapped to a negative amount

  restart();
  EXPECT_EQ(profile()->getmaplevel(), 12);
  EXPECT_EQ(profile()->getcoin(), 9);
  EXPECT_EQ(profile()->getxp(), 0);
}

TEST_F(ProfileTest, PlayerLevelRaisesTheTotalsAtOnce) {
  GameData* data = profile();
  // Four levels above the first add 2000 hp to 5500 and 100 ap to 275. After the restart the same
  // totals must come back from stored data.
  data->setPlayerLevel(5);
  EXPECT_EQ(settingText("level"), "5");
  EXPECT_EQ(data->getHero().level, 5);
  EXPECT_EQ(data->getHero().hp, 7500);
  EXPECT_EQ(data->getHero().ap, 375);
  restart();
  EXPECT_EQ(profile()->getHero().hp, 7500);
  EXPECT_EQ(profile()->getHero().ap, 375);
}

TEST_F(ProfileTest, StarterFileThenSevenItemsOverThreeStarts) {
  profile();
  EXPECT_EQ(readSave("myzhuangbei.json"), kStarterFile);
  restart();

  // Removed between two runs, so the next profile() call finds no file and writes the seven-item
  // list, while its own memory gets just the starter item.
  ASSERT_EQ(::remove(savePath("myzhuangbei.json").c_str()), 0);
  EXPECT_EQ(profile()->getZhuangbei().size(), 1u);  // this run keeps the starter item only
  EXPECT_EQ(readSave("myzhuangbei.json"),
            "{\"data\":[{\"index\":0,\"level\":0,\"type\":100,\"user\":-1},"
            "{\"index\":1,\"level\":40,\"type\":305,\"user\":1},"
            "{\"index\":2,\"level\":40,\"type\":407,\"user\":2},"
            "{\"index\":3,\"level\":40,\"type\":502,\"user\":3},"
            "{\"index\":4,\"level\":40,\"type\":601,\"user\":4},"
            "{\"index\":5,\"level\":40,\"type\":704,\"user\":5},"
            "{\"index\":6,\"level\":40,\"type\":805,\"user\":6}]}\n");
  EXPECT_FALSE(profile()->bHasEqu(0));
  restart();

  // The third start reads the seven items. Those with user 1 to 6 fill slots 0 to 5, and the
  // starter item, with user -1, is left as the bag's one entry.
  GameData* data = profile();
  EXPECT_EQ(data->getZhuangbei().size(), 7u);
  EXPECT_EQ(data->getBagZhuangs().size(), 1u);
  HeroType hero = data->getHero();
  const int kinds[] = {305, 407, 502, 601, 704, 805};
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    EXPECT_TRUE(data->bHasEqu(slot));
    EXPECT_EQ(hero.equip[slot].type, kinds[slot]);
    EXPECT_EQ(hero.equip[slot].level, 40);
    EXPECT_EQ(hero.equip[slot].user, slot + 1);
  }
  // Level-40 items give five times their table bonuses.
  EXPECT_EQ(hero.ap, 275 + 5 * (25 + 10));
  // A bonus grows by level/10 of itself, so level 40 gives 1 + 4 = 5 times: 5500 + 5 * 190 = 6450.
  EXPECT_EQ(hero.hp, 5500 + 5 * (100 + 50 + 40));
  EXPECT_EQ(hero.defend, 5 * (10 + 20 + 6));
  EXPECT_EQ(hero.magic, 5 * (8 + 6 + 12));
  // Item bonuses go into the totals and leave the base values alone.
  EXPECT_EQ(hero.baseAp, 275);
  EXPECT_EQ(hero.baseHp, 5500);
}

TEST_F(ProfileTest, BengkuiIsNotFlushedByItsWriter) {
  profile();
  EXPECT_EQ(settingText("bengkui"), "null");
  // Any stored setting would do here: writing the coins also carries out the flag that was waiting
  // in memory.
  profile()->addCoin(1);
  EXPECT_EQ(settingText("bengkui"), "true");
}

}  // namespace
