/*
 * Writes battle records as comma-separated text, one line per battle under a matching header. Each
 * record is flattened into a list of strings, which a shared helper joins, so header and rows get
 * the same separators and line ends. The battle's name and boss are not in the record and are
 * looked up in the game's tables by level. Fields are matched to columns by position alone.
 */
#include "tools/balance/Csv.h"

#include <algorithm>
#include <cstdio>

#include "data/GameData.h"
#include "rules/Stages.h"

namespace {

using rules::kFirstCityLevel;

// A column added, moved or dropped here needs the same change in the list that row() builds;
// nothing checks that the two agree.
const std::vector<std::string> kColumns = {
    "seed", "order", "battle", "kind", "number", "name", "boss", "won", "tries", "level_in", "level_out",
    "enemy_level", "hp_max", "hp_lost", "hp_lost_share", "hp_left_share", "lowest_hp_share", "potions", "clear_s", "kills",
    "enemies", "gold_gained", "ingots_gained", "items_gained", "gold_held", "ingots_held", "attack",
    "hit_points", "defence", "magic", "best_skill_percent", "skill_levels", "gear_levels", "gear_stars"};

// The pattern must take exactly one double. Text beyond 63 characters is cut off.
std::string number(double value, const char* pattern) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// 30 of 120 gives 0.250, and a whole of 0 gives 0.000 rather than a division by zero. The result
// may pass 1, as damage taken can exceed the full bar when the hero heals.
std::string share(long part, long whole) { return number(whole > 0 ? static_cast<double>(part) / whole : 0, "%.3f"); }

// The stage or city row a battle is played from; a blank row when the table has none.
GameResult tableRow(int level) {
  std::vector<GameResult> rows = rules::isCityLevel(level) ? GameData::shareGameData()->getCountryInfo()
                                                           : GameData::shareGameData()->getResult();
  size_t index = static_cast<size_t>(level % kFirstCityLevel);
  return index < rows.size() ? rows[index] : GameResult{};
}

// The comma is left out while the text is still empty, so the first field must not be empty. Here
// it is the seed or its column name.
std::string line(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& field : fields) text += (text.empty() ? "" : ",") + field;
  return text + "\n";
}

std::string row(uint32_t seed, size_t order, const BattleRecord& r) {
  const BattleOutcome& o = r.outcome;
  const HeroType& h = r.heroIn;
  bool city = rules::isCityLevel(r.level);
  int place = r.level % kFirstCityLevel;
  int gearLevels = 0, gearStars = 0;
  for (const ZhuangBeiType& item : h.equip) {
    // Entries without a positive user add nothing to the gear sums.
    if (item.user <= 0) continue;
    gearLevels += item.level;
    gearStars += item.star;
  }
  int enemyLevel = 0;
  // The highest level among the kinds met, or 0 if none was recorded.
  for (const auto& [kind, level] : o.kinds) enemyLevel = std::max(enemyLevel, level);
  GameResult table = tableRow(r.level);
  // Name and boss are free text from the tables and need csvField; the other fields are numbers or
  // fixed words without commas or quotes.
  return line({
      std::to_string(seed), std::to_string(order), (city ? "city " : "stage ") + std::to_string(place),
      city ? "city" : "stage", std::to_string(place), csvField(table.name), csvField(table.boss),
      r.won ? "1" : "0", std::to_string(r.tries), std::to_string(r.levelIn), std::to_string(r.levelOut),
      std::to_string(enemyLevel), std::to_string(o.maxHp), std::to_string(o.damageTaken), share(o.damageTaken, o.maxHp), share(o.hpLeft, o.maxHp),
      number(o.lowestHp, "%.3f"), std::to_string(o.potionsUsed), number(o.clearFrame / 60.0, "%.2f"),
      std::to_string(o.kills), std::to_string(o.spawned), std::to_string(r.goldGained), std::to_string(r.ingotsGained),
      std::to_string(r.itemsGained), std::to_string(r.moneyOut), std::to_string(r.coinOut), std::to_string(h.ap),
      std::to_string(h.hp), std::to_string(h.defend), std::to_string(h.magic), std::to_string(r.bestSkillPercent),
      std::to_string(r.skillLevels), std::to_string(gearLevels), std::to_string(gearStars)});
}

}  // namespace

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  // A quote inside the field is doubled: the text a"b,c becomes "a""b,c".
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string csvHeader() { return line(kColumns); }

// The order column restarts at 0 for each call and no header is added, so the rows of several
// seeds can follow one header.
std::string csvRows(uint32_t seed, const std::vector<BattleRecord>& records) {
  std::string out;
  for (size_t i = 0; i < records.size(); ++i) out += row(seed, i, records[i]);
  return out;
}
