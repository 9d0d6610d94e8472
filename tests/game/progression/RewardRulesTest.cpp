/*
 * Checks the login reward, which grows with the minutes since it was last collected, and the gift
 * packs, which open by player level and can be taken once. The pure calculation is tried first on
 * pairs of times; the collecting calls then run on a profile with the game clock set by hand.
 * Collecting pays and stores the current time, so each later amount depends on the collection
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/storage/Settings.h"
#include "game/progression/ProgressionFixture.h"
#include "progression/Rewards.h"

using progression::GiftPack;
using progression::Payment;

namespace {

class RewardRulesTest : public ProgressionFixture {
 protected:
  // Pack rows are numbered from 1, so the count is one more than the packs: nine packs give ten
  // rows.
  static int rows(const std::vector<GiftPack>& packs) { return static_cast<int>(packs.size()) + 1; }
};

TEST_F(RewardRulesTest, LoginRewardByMinutesSinceTheLastCollection) {
  struct Case {
    const char *last, *now;
    Payment paid;  // gold, ingots
  };
  // Each minute pays 20 gold up to 10000, and every full five minutes one ingot, so 499 minutes
  // give 9980 and 99. Past 500 minutes the ingots drop to a flat 50. Minutes are compared with the
  // seconds cut off, which is why one second across a minute boundary counts as a whole minute.
  const Case cases[] = {
      {"2024-03-09 10:00:00", "2024-03-09 10:04:00", {80, 0}},
      {"2024-03-09 10:00:00", "2024-03-09 18:19:00", {9980, 99}},     // 499 minutes
      {"2024-03-09 10:00:00", "2024-03-09 18:20:00", {10000, 100}},   // 500
      {"2024-03-09 10:00:00", "2024-03-09 18:21:00", {10000, 50}},    // 501: past the cap
      {"2024-03-09 10:00:59", "2024-03-09 10:01:00", {20, 0}},        // seconds ignored
      {"2024-03-09 10:00:00", "2024-03-09 10:00:59", {0, 0}},
      {"2024-03-09 10:00:00", "2024-03-09 09:59:00", {0, 0}},         // the clock set back
      {"2024-03-09 10:00:00", "2189-03-09 10:00:00", {10000, 50}},    // far ahead, no overflow
      {"2024-12-31 23:58:00", "2025-01-01 00:03:00", {100, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(progression::loginRewardFor(at(c.last), at(c.now)), c.paid) << c.last << " to " << c.now;
  }
}

TEST_F(RewardRulesTest, CollectingPaysStoresTheTimeAndASecondTapPaysNothing) {
  setClock("2024-03-09 10:00:00");
  EXPECT_EQ(progression::collectLoginReward(), (Payment{10000, 50})) << "a new profile has never collected";
  EXPECT_EQ(profile()->getmoney(), 30000);
  EXPECT_EQ(profile()->getcoin(), 250);
  engine::Settings* settings = engine::Settings::getInstance();
  // The fields are stored as std::tm holds them: years since 1900, months and days of the year
  // from 0. March 9 of a leap year is 31 + 29 + 8 = 68.
  EXPECT_EQ(settings->getIntegerForKey("year"), 124);
  EXPECT_EQ(settings->getIntegerForKey("month"), 2);
  EXPECT_EQ(settings->getIntegerForKey("day"), 9);
  EXPECT_EQ(settings->getIntegerForKey("wday"), 6);
  EXPECT_EQ(settings->getIntegerForKey("yday"), 68);
  EXPECT_EQ(settings->getIntegerForKey("hour"), 10);
  EXPECT_EQ(settings->getIntegerForKey("minute"), 0);
  EXPECT_EQ(progression::collectLoginReward(), (Payment{0, 0}));

  setClock("2024-03-09 09:00:00");  // set back: nothing, and the earlier time is kept from now
  EXPECT_EQ(progression::collectLoginReward(), (Payment{0, 0}));
  EXPECT_EQ(settings->getIntegerForKey("hour"), 9);
  setClock("2024-03-09 09:25:00");
  // Asking for the pending reward stores nothing, so collecting right after still pays the same 25
  // minutes: 500 gold and 5 ingots.
  EXPECT_EQ(progression::pendingLoginReward(), (Payment{500, 5}));
  EXPECT_EQ(progression::collectLoginReward(), (Payment{500, 5}));
  EXPECT_EQ(profile()->getmoney(), 30500);
}

TEST_F(RewardRulesTest, TheClockRunsWithTheFrames) {
  setClock("2024-03-09 10:00:30");
  // Sixty steps make a second, so 31 seconds pass and 10:00:30 becomes 10:01:01.
  for (int i = 0; i < 60 * 31; ++i) engine::Director::getInstance()->stepLogic();
  std::tm now = game_clock::now();
  EXPECT_EQ(now.tm_min, 1);
  EXPECT_EQ(now.tm_sec, 1);
}

TEST_F(RewardRulesTest, PacksOpenWithThePlayerLevelAndStayCollected) {
  profile()->setPlayerLevel(4);
  EXPECT_EQ(rows(progression::giftPacks()), 9) << "no support row at level 4";
  profile()->setPlayerLevel(5);
  std::vector<GiftPack> packs = progression::giftPacks();
  ASSERT_EQ(rows(packs), 10);
  EXPECT_EQ(packs.back().row, 9);
  EXPECT_EQ(packs.back().pays, (Payment{50000, 500}));
  // At level 5 the support pack is listed but still locked; being shown and being open are
  // separate conditions.
  EXPECT_EQ(packs.back().state, GiftPack::State::Locked);
  EXPECT_FALSE(progression::collectGiftPack(1)) << "pack 1 opens at level 10";

  profile()->setPlayerLevel(10);
  packs = progression::giftPacks();
  EXPECT_EQ(packs[0].state, GiftPack::State::Open);
  EXPECT_EQ(packs[0].pays, (Payment{40000, 200}));
  EXPECT_EQ(packs[1].state, GiftPack::State::Locked);
  ASSERT_TRUE(progression::collectGiftPack(1));
  EXPECT_EQ(profile()->getmoney(), 60000);
  EXPECT_EQ(profile()->getcoin(), 400);
  EXPECT_FALSE(progression::collectGiftPack(1));
  // Reloading shows that both the collected mark and the gold were saved.
  restart();
  EXPECT_EQ(progression::giftPacks()[0].state, GiftPack::State::Collected);
  EXPECT_EQ(profile()->getmoney(), 60000);

  profile()->setPlayerLevel(90);
  ASSERT_TRUE(progression::collectGiftPack(9));
  EXPECT_EQ(rows(progression::giftPacks()), 9) << "the support row goes once collected";
  EXPECT_EQ(profile()->getcoin(), 900);
  // Numbers on either side of 1 to 9 are refused, even at a level that opens pack 9.
  EXPECT_FALSE(progression::collectGiftPack(0));
  EXPECT_FALSE(progression::collectGiftPack(10));
}

}  // namespace
