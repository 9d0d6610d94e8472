/*
 * Turns the campaign's records into Markdown: a table of battles, a summary and a fight forecast
 * by band, and a shopping list. Both band tables split the records into groups of pointers and
 * reduce each group to one row, which relies on the records standing in campaign order. The
 * forecast is worked out from the stat rules, while the other tables retell what the battles
 * recorded.
 */
#include "tools/balance/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>

#include "data/Config.h"
#include "progression/Shop.h"
#include "rules/Combat.h"
#include "rules/Stages.h"

namespace {

using rules::kFirstCityLevel;
constexpr int kBand = 8;

// The text holds at most 511 bytes and is cut off beyond that; item names, whose length is not
// known here, are appended with + instead. The attribute lets the compiler check the arguments
// against the pattern.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
  char text[512];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

std::string placeName(int level) {
  return rules::isCityLevel(level) ? format("city %d", level - kFirstCityLevel) : format("stage %d", level);
}

// Rounds down, so 1 of 3 gives 33; an empty whole gives 0 instead of a division by zero.
int percent(int part, int whole) { return whole > 0 ? 100 * part / whole : 0; }

// Battles grouped in eights: stages 0–7, 8–15, …, then cities 0–7, ….
std::vector<std::vector<const BattleRecord*>> bands(const std::vector<BattleRecord>& records) {
  // The groups point into `records`, which must stay alive and unchanged while they are used. A
  // group is opened only when a battle is about to go in, so none is empty and front() and back()
  // can be called on each.
  std::vector<std::vector<const BattleRecord*>> groups;
  int current = -1;
  for (const BattleRecord& record : records) {
    // The 100 keeps cities apart from stages: stage 9 falls in band 1, city 9 in band 101.
    int band = rules::isCityLevel(record.level) ? 100 + (record.level - kFirstCityLevel) / kBand : record.level / kBand;
    if (band != current) groups.emplace_back(), current = band;
    groups.back().push_back(&record);
  }
  return groups;
}

std::string bandName(const std::vector<const BattleRecord*>& band) {
  // Names the battles really fought, not the band's bounds: a run from stage 5 on starts with
  // "stages 5–7".
  int first = band.front()->level, last = band.back()->level;
  if (first < kFirstCityLevel) return format("stages %d–%d", first, last);
  return format("cities %d–%d", first - kFirstCityLevel, last - kFirstCityLevel);
}

// One cell of the fight table: basic hits to kill / best-skill hits to kill · blows survived. All
// use the mean roll, so a real fight scatters around them. The enemy's defence plays no part; its
// hit points at that level are simply divided by the hero's damage and rounded up, 1000 by 300
// giving 4.
std::string hitsAndBlows(const HeroType& hero, int skillPercent, const EnemyType& kind, int level,
                         const rules::Shooters& shooters) {
  using rules::kMeanShare;
  double hp = rules::enemyHitPoints(kind.hp, level);
  double attack = rules::enemyAttack(kind.ap, level);
  double basic = kMeanShare * hero.ap * rules::kBasicAttackPercent / 100;
  double skill = kMeanShare * hero.ap * skillPercent / 100;
  bool magic = rules::defenceAgainst(rules::hitOf(kind.type, shooters)) == rules::Defence::Magic;
  // The least loss keeps the blow above zero when the hero's defence exceeds the attack, so the
  // division below holds.
  double blow = std::max(kMeanShare * (attack - (magic ? hero.magic : hero.defend)), double{rules::kLeastLoss});
  // The blow that empties the bar is not survived: 500 hit points against blows of 100 give 5 - 1
  // = 4, and 450 also give 4.
  int survived = static_cast<int>(std::ceil(hero.hp / blow)) - 1;
  std::string blows = survived > 99 ? ">99" : std::to_string(survived);
  return format("%d/%d · %s", static_cast<int>(std::ceil(hp / basic)),
                skill > 0 ? static_cast<int>(std::ceil(hp / skill)) : 0, blows.c_str());
}

}  // namespace

std::string battleTable(const std::vector<BattleRecord>& records) {
  std::string out =
      "| battle | level in → out | attack / hit points / defence / magic | tries | clear (s) | damage taken | hp left | "
      "lowest hp | potions | kills | gold earned | gold held after | ingots earned | ingots held after |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const BattleRecord& r : records) {
    const BattleOutcome& o = r.outcome;
    std::string result = r.won ? "" : o.timedOut ? " (time out)" : " (lost)";
    const HeroType& h = r.heroIn;
    // Not capped at 100: 1500 lost by a hero with 1000 hit points reads 150 %.
    long taken = o.maxHp > 0 ? 100 * o.damageTaken / o.maxHp : 0;
    out += format("| %s%s | %d → %d | %d / %d / %d / %d | %d | %.0f | %ld %% | %d %% | %d %% | %d | %d/%d | %ld | %d | %ld | %d |\n",
                  placeName(r.level).c_str(), result.c_str(), r.levelIn, r.levelOut, h.ap, h.hp, h.defend, h.magic,
                  r.tries, o.clearFrame / 60.0, taken, percent(o.hpLeft, o.maxHp), static_cast<int>(100 * o.lowestHp),
                  o.potionsUsed, o.kills, o.spawned, r.goldGained, r.moneyOut, r.ingotsGained, r.coinOut);
  }
  return out;
}

long damagePercent(const BattleRecord& r) {
  return r.outcome.maxHp > 0 ? 100 * r.outcome.damageTaken / r.outcome.maxHp : 0;
}

std::string bandSummary(const std::vector<BattleRecord>& records) {
  std::string out =
      "| band | level in → out | extra tries | clear time, mean / longest (s) | damage taken, median / most | "
      "lowest hp, least | potions | hardest battle |\n|---|---|---|---|---|---|---|---|\n";
  for (const auto& band : bands(records)) {
    int extra = 0, potions = 0;
    double time = 0, longest = 0;
    float lowest = 1;
    std::vector<long> taken;
    const BattleRecord* hardest = band.front();
    // The hardest battle: the most tries, then the most damage taken.
    auto strain = [](const BattleRecord* b) { return b->tries * 100000L + damagePercent(*b); };
    for (const BattleRecord* r : band) {
      extra += r->tries - 1;
      potions += r->outcome.potionsUsed;
      time += r->outcome.clearFrame / 60.0;
      longest = std::max(longest, r->outcome.clearFrame / 60.0);
      lowest = std::min(lowest, r->outcome.lowestHp);
      taken.push_back(damagePercent(*r));
      // On a tie the earlier battle stays the hardest.
      if (strain(r) > strain(hardest)) hardest = r;
    }
    // The row below takes the median from the middle and the most from the end. With eight battles
    // the median is the fifth smallest, not a mean of the middle two.
    std::sort(taken.begin(), taken.end());
    out += format("| %s | %d → %d | %d | %.0f / %.0f | %ld %% / %ld %% | %d %% | %d | %s (%ld %%%s) |\n",
                  bandName(band).c_str(), band.front()->levelIn, band.back()->levelOut, extra, time / band.size(), longest,
                  taken[taken.size() / 2], taken.back(), static_cast<int>(100 * lowest), potions,
                  placeName(hardest->level).c_str(), damagePercent(*hardest),
                  hardest->tries > 1 ? format(", %d tries", hardest->tries).c_str() : "");
  }
  return out;
}

std::string fightTable(const std::vector<BattleRecord>& records, const rules::Shooters& shooters) {
  std::vector<EnemyType> kinds = Config::sharedConfig()->getEnemyType();
  std::string out = "| band | battle | hero level | attack | hit points | defence | magic | best skill |";
  for (size_t k = 1; k <= kinds.size(); ++k) out += format(" k%zu |", k);
  out += "\n|---|---|---|---|---|---|---|---|";
  for (size_t k = 1; k <= kinds.size(); ++k) out += "---|";
  out += "\n";
  for (const auto& band : bands(records)) {
    // The highest level at which each kind was met anywhere in the band. The hero is the one that
    // entered the band's last battle, so the strongest form of each kind is set against the latest
    // gear.
    std::map<int, int> highest;
    for (const BattleRecord* r : band) {
      for (const auto& [kind, level] : r->outcome.kinds) highest[kind] = std::max(highest[kind], level);
    }
    const BattleRecord& last = *band.back();
    const HeroType& hero = last.heroIn;
    out += format("| %s | %s | %d | %d | %d | %d | %d | %d %% |", bandName(band).c_str(), placeName(last.level).c_str(),
                  hero.level, hero.ap, hero.hp, hero.defend, hero.magic, last.bestSkillPercent);
    for (const EnemyType& kind : kinds) {
      // Headings count the table's rows but cells are looked up by type, so column k5 speaks of
      // kind 5 only while type 5 stands in row 5.
      auto met = highest.find(kind.type);
      out += met == highest.end() ? " — |" : " " + hitsAndBlows(hero, last.bestSkillPercent, kind, met->second, shooters) + " |";
    }
    out += "\n";
  }
  return out;
}

std::string shopping(const std::vector<BattleRecord>& records) {
  std::map<int, ZhuangBeiType> table = Config::sharedConfig()->getZhuangBei();
  std::string out;
  for (const BattleRecord& r : records) {
    if (r.purchases.empty()) continue;
    // Merges repeats and sorts by type, so the order of buying is lost. Purchases made before
    // retries are in the same list.
    std::map<int, int> counts;
    for (int type : r.purchases) ++counts[type];
    out += "- before " + placeName(r.level) + ":";
    for (const auto& [type, n] : counts) {
      // The money pack is tested before the item table is searched; a type without a row there is
      // shown as its bare number.
      std::string what = type == progression::kMoneyPack
                             ? format("gold pack (%d gold for %d ingots)", progression::kMoneyPackGold, progression::kMoneyPackPrice)
                         : table.count(type) ? table.at(type).name + " (" + std::to_string(type) + ")"
                                                                          : std::to_string(type);
      out += " " + what + (n > 1 ? format(" ×%d", n) : "") + ";";
    }
    // Each entry ends in a semicolon, and the last one becomes the line break. Records without
    // purchases were skipped, so there is one to replace.
    out.back() = '\n';
  }
  return out.empty() ? "- nothing\n" : out;
}
