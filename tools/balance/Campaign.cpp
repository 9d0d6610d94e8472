/*
 * Fights the chosen stages and then the cities on one shared profile, so the gold, levels and gear
 * of one battle carry into the next. Before each attempt the steward shops and equips against the
 * foes of the attempt before; then the dice are seeded and the battle is played. The gains and
 * purchases of all attempts at a battle add up in one record, while its outcome is that of the
 * last attempt.
 */
#include "tools/balance/Campaign.h"

#include <algorithm>
#include <cstdio>

#include "app/GameApp.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "rules/Combat.h"
#include "rules/Stages.h"
#include "tools/balance/Steward.h"

namespace {

using rules::kFirstCityLevel;

GameData* profile() { return GameData::shareGameData(); }

// Each attempt has a seed of its own, so a change to one battle leaves the others' dice alone.
uint32_t seedFor(uint32_t seed, int level, int attempt) {
  // Unsigned arithmetic wraps at 32 bits, so large seeds are fine, and the same three numbers give
  // the same dice again. Seed 0, stage 0, first attempt gives 1.
  return seed * 2654435761u + static_cast<uint32_t>(level) * 40503u + static_cast<uint32_t>(attempt) * 977u + 1;
}

// The gold of the next few clears: what a finer item about to be worn will be raised with.
int incomeAhead(int level) {
  constexpr int kBattlesAhead = 3;
  // This battle's own row, taken three times, stands for the clears to come. City 103 reads row 3
  // of the city table; a level past the table's end counts as no income.
  std::vector<GameResult> rows = rules::isCityLevel(level) ? profile()->getCountryInfo() : profile()->getResult();
  size_t index = static_cast<size_t>(level % kFirstCityLevel);
  return index < rows.size() ? kBattlesAhead * rows[index].coin : 0;
}

int bestSkillPercent() {
  int best = 0;
  for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
    if (skill.pos < 1 || skill.pos > 4) continue;
    int percent = static_cast<int>(rules::skillPercent(skill.ap, skill.level));
    // An arrow counts with one hit's share, rounded down, whereas skillRate reckons on two hits.
    best = std::max(best, skill.type == rules::kArrowSkill ? percent / rules::kArrowShareDivisor : percent);
  }
  return best;
}

int skillLevels() {
  int sum = 0;
  for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) sum += skill.level;
  return sum;
}

// The profile's holdings, to tell what a battle brought in.
struct Purse {
  long gold = 0, ingots = 0;
  int items = 0;
  static Purse now() {
    return {profile()->getmoney(), profile()->getcoin(), static_cast<int>(profile()->getBagZhuangs().size())};
  }
};

void report(uint32_t seed, const BattleRecord& record) {
  const BattleOutcome& o = record.outcome;
  std::fprintf(stderr, "seed %u %s %3d: %s  try %d  lv %d->%d  %5.1f s  hp %3d%%  low %3d%%  potions %d  kills %d/%d\n",
               seed, rules::isCityLevel(record.level) ? "city " : "stage", record.level % kFirstCityLevel,
               record.won ? "won " : o.timedOut ? "TIME" : "LOST", record.tries, record.levelIn, record.levelOut,
               o.clearFrame / 60.0, o.maxHp ? 100 * o.hpLeft / o.maxHp : 0, static_cast<int>(100 * o.lowestHp),
               o.potionsUsed, o.kills, o.spawned);
}

}  // namespace

std::vector<BattleRecord> runCampaign(const CampaignOptions& options) {
  std::vector<int> levels;
  for (int s = options.firstStage; s <= options.lastStage; ++s) levels.push_back(s);
  for (int c = options.firstCity; c <= options.lastCity; ++c) levels.push_back(kFirstCityLevel + c);
  Steward steward(options.gifts);
  Threat threat;
  std::vector<BattleRecord> records;
  for (int level : levels) {
    BattleRecord record;
    record.level = level;
    record.levelIn = profile()->getlevel();
    // With 3 retries a battle is fought up to four times.
    for (int attempt = 0; attempt <= options.retries && !record.won; ++attempt) {
      steward.prepare(threat, incomeAhead(level));
      record.purchases.insert(record.purchases.end(), steward.purchases().begin(), steward.purchases().end());
      if (attempt == 0) {
        // Read after the steward's first round, so the record shows the gear the hero fought in.
        record.heroIn = profile()->getHero();
        record.bestSkillPercent = bestSkillPercent();
        record.skillLevels = skillLevels();
      }
      GameApp::chooseLevel(level);
      engine::seedRandom(seedFor(options.seed, level, attempt));
      // Taken after the steward's sales and purchases, which would otherwise be mixed into the
      // battle's gains.
      Purse before = Purse::now();
      record.outcome = playBattle(level, options.frameLimit, level == options.watch);
      Purse after = Purse::now();
      record.goldGained += after.gold - before.gold;
      record.ingotsGained += after.ingots - before.ingots;
      record.itemsGained += after.items - before.items;
      record.tries = attempt + 1;
      record.won = record.outcome.won;
      // A lost attempt tells the steward what to arm against in the retry, a won one what to
      // expect at the next level.
      threat = threatOf(record.outcome.kinds, record.outcome.largestGroup);
    }
    record.levelOut = profile()->getlevel();
    record.moneyOut = profile()->getmoney();
    record.coinOut = profile()->getcoin();
    if (!options.quiet) report(options.seed, record);
    records.push_back(record);
    // The record is already stored, so a battle that ends the run still appears in the reports.
    if (!record.won && !options.keepGoing) break;
  }
  return records;
}
