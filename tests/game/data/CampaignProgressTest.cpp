// The campaign's progress: the stages open, the cities held, the hero's level and the end, kept
// under the settings keys the game has always written.
#include <gtest/gtest.h>

#include <climits>

#include "battle/GameLayer.h"
#include "data/CampaignProgress.h"
#include "engine/storage/Settings.h"
#include "game/data/DataFixture.h"

namespace {

class CampaignProgressTest : public DataFixture {
 protected:
  CampaignProgress& progress() { return profile()->progress(); }
};

TEST_F(CampaignProgressTest, WinningAStageOpensTheNextUpToTheLast) {
  struct Case {
    int stage, openBefore;
    int next;
    bool campaignsLast;
    const char* saved;  // "maplevel" after
  };
  const Case cases[] = {
      {0, 1, 1, false, "1"},    // a new player's second stage was open already
      {1, 1, 2, false, "2"},
      {5, 20, 6, false, "20"},  // an earlier stage again closes nothing
      {62, 62, 63, false, "63"},
      {63, 63, 63, true, "63"},  // the last stage leads to itself; no stage 64 opens
      {63, 64, 63, true, "64"},  // a profile that saved 64 keeps it
  };
  for (const Case& c : cases) {
    engine::Settings::getInstance()->setIntegerForKey("maplevel", c.openBefore);
    engine::Settings::getInstance()->flush();
    restart();
    CampaignProgress::StageWon won = progress().winStage(c.stage);
    EXPECT_EQ(won.next, c.next) << c.stage;
    EXPECT_EQ(won.campaignsLast, c.campaignsLast) << c.stage;
    EXPECT_EQ(settingText("maplevel"), c.saved) << c.stage;
    EXPECT_TRUE(progress().isStageOpen(c.next)) << c.stage;
  }
}

TEST_F(CampaignProgressTest, StagesOpenUpToTheMarkAndNoneBeyondTheCampaign) {
  struct Case {
    int mark;
    int stage;
    bool open;
  };
  const Case cases[] = {
      {1, 0, true}, {1, 1, true}, {1, 2, false}, {1, -1, false},
      {63, 63, true}, {64, 63, true}, {64, 64, false},  // a saved 64 opens the whole campaign, no more
  };
  for (const Case& c : cases) {
    engine::Settings::getInstance()->setIntegerForKey("maplevel", c.mark);
    restart();
    EXPECT_EQ(progress().isStageOpen(c.stage), c.open) << c.mark << " " << c.stage;
  }
  progress().openStagesUpTo(70);
  EXPECT_EQ(progress().highestOpenStage(), 63);
  EXPECT_EQ(settingText("maplevel"), "63");
}

TEST_F(CampaignProgressTest, TheThirtiethCityTakenRecordsTheRealm) {
  for (int city = 0; city < 29; ++city) progress().takeCity(city);
  EXPECT_EQ(progress().citiesHeld(), 29);
  EXPECT_EQ(settingText("country30"), "null");
  EXPECT_TRUE(progress().isCityHeld(28));
  EXPECT_FALSE(progress().isCityHeld(29));
  progress().takeCity(29);
  EXPECT_EQ(settingText("countrylevel29"), "true");
  EXPECT_EQ(settingText("country30"), "true");
  restart();
  EXPECT_EQ(progress().citiesHeld(), 30);
}

// The battle's g_level is the profile's level, whoever changes it.
TEST_F(CampaignProgressTest, TheHeroHasOneLevel) {
  EXPECT_EQ(g_level, 1);
  profile()->setPlayerLevel(12);
  EXPECT_EQ(g_level, 12);
  EXPECT_EQ(profile()->getHero().level, 12);
  EXPECT_EQ(settingText("level"), "12");
  restart();
  EXPECT_EQ(g_level, 12);
  EXPECT_EQ(progress().heroLevel(), 12);
}

TEST_F(CampaignProgressTest, TheCampaignIsWonOnceItIsRecorded) {
  EXPECT_FALSE(progress().isWon());
  engine::Settings::getInstance()->setStringForKey("campaignwon", "yes");
  EXPECT_FALSE(progress().isWon());  // not a boolean
  progress().setWon();
  EXPECT_TRUE(progress().isWon());
  EXPECT_EQ(settingText("campaignwon"), "true");
}

// Hand-edited numbers are read into the ranges the game's sums expect (the skills page once
// overflowed on a level of INT_MIN); the file keeps them until the game writes the key.
TEST_F(CampaignProgressTest, LevelsAreReadIntoTheirRange) {
  struct Case {
    int stored, level, stored_map, maplevel;
  };
  const Case cases[] = {{INT_MIN, 1, INT_MIN, 0},  {-3, 1, -1, 0}, {0, 1, 0, 0},
                        {17, 17, 30, 30},          {CampaignProgress::kMaxHeroLevel + 1, CampaignProgress::kMaxHeroLevel, 65, 64},
                        {INT_MAX, CampaignProgress::kMaxHeroLevel, INT_MAX, 64}};
  for (const Case& c : cases) {
    restart();
    writeSave("settings.json", "{\"level\":" + std::to_string(c.stored) + ",\"maplevel\":" +
                                   std::to_string(c.stored_map) + "}");
    EXPECT_EQ(profile()->getlevel(), c.level) << c.stored;
    EXPECT_EQ(profile()->getHero().level, c.level) << c.stored;
    EXPECT_EQ(profile()->getmaplevel(), c.maplevel) << c.stored_map;
  }
}

}  // namespace
