#pragma once
#include <cstdint>
#include <vector>

#include "data/Records.h"
#include "tools/balance/BattleRun.h"

struct CampaignOptions {
  int firstStage = 0, lastStage = 63;  // lastStage < firstStage: no stages
  int firstCity = 0, lastCity = 30;    // lastCity < firstCity: no cities
  int retries = 3;                     // a lost battle is fought again this many times
  int frameLimit = 6 * 60 * 60;        // a battle not over after this counts as lost
  uint32_t seed = 1;
  bool gifts = true;
  bool keepGoing = false;  // go on after a battle lost for good
  bool quiet = false;      // no progress lines
  int watch = -1;          // the battle level to describe second by second
};

// One battle of the run, the final attempt's outcome with what the hero brought to it.
struct BattleRecord {
  int level = 0;  // 0–63 stage, 100 + i city
  bool won = false;
  int tries = 0;
  int levelIn = 0, levelOut = 0;
  HeroType heroIn;
  int bestSkillPercent = 0;  // the strongest skill on the bar, attack percent at its level
  int skillLevels = 0;       // the levels of every learned skill, added up
  int moneyOut = 0, coinOut = 0;
  // What the battle's attempts brought in: gold and ingots (the clear's pay and the drops) and
  // items picked up.
  long goldGained = 0, ingotsGained = 0;
  int itemsGained = 0;
  std::vector<int> purchases;  // shop purchases before the battle's attempts (888: money pack)
  BattleOutcome outcome;
};

// Plays the stages, then the cities, in order, each retried until won or out of retries; the
// player is managed between battles (Steward). Stops at a battle lost for good unless told
// to keep going.
std::vector<BattleRecord> runCampaign(const CampaignOptions& options);
