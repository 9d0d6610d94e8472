/*
 * Builds the game's shared tables the first time they are asked for and hands out the same object
 * afterwards. Enemy kinds come from rows in the code, skills and equipment from JSON assets, each
 * keyed by its type. A table file that cannot be read leaves its table empty, and the rest still
 * loads.
 */
#include "data/Config.h"

#include "data/AssetTable.h"
#include "engine/base/RefPtr.h"
#include "fight/Bullet.h"
#include "rules/EnemyKinds.h"

namespace {

// Never destroyed: the shared tables stay until the end of the run.
engine::RefPtr<Config>& instance() {
  static auto* config = new engine::RefPtr<Config>();
  return *config;
}

// The enemy kinds, kind k at position k − 1. Balance notes in assets/balance.md rely on
// these numbers; the opening is made fair by the maps and the stage table, not by them.
std::vector<EnemyType> enemyKinds() {
  struct Row { int hp, ap, xp; };
  static const Row rows[] = {
      {2000, 150, 20},    {3000, 200, 30},    {4000, 500, 50},    {5000, 800, 100},
      {5000, 1000, 150},  {6000, 1200, 200},  {8000, 1500, 200},  {10000, 1500, 500},
      {12000, 1800, 500}, {15000, 1800, 800}, {18000, 1800, 800}, {20000, 2000, 800},
      {20000, 2000, 800}, {20000, 2000, 1000}, {20000, 2000, 1000}, {20000, 2000, 1000},
      {20000, 2000, 300},
  };
  static_assert(sizeof rows / sizeof rows[0] == rules::kEnemyKinds, "one row for every enemy kind");
  std::vector<EnemyType> kinds;
  // Types count from 1 while the vector counts from 0: the first row, with 2000 hp, becomes type 1
  // at position 0, and the last becomes type 17 at position 16.
  int type = 1;
  for (const Row& row : rows) {
    EnemyType kind;
    kind.type = type;
    kind.name = rules::enemySheet(type);
    kind.hp = row.hp;
    kind.ap = row.ap;
    kind.xp = row.xp;
    kinds.push_back(kind);
    ++type;
  }
  return kinds;
}

}  // namespace

Config* Config::sharedConfig() {
  if (!instance()) {
    // Stored before the loading starts, so a call to sharedConfig() made during it gets this
    // object instead of building a second one.
    instance() = engine::makeRetained<Config>();
    instance()->readSkills();
    instance()->ReadZhuangBei();
    createProjectileArrays();
  }
  return instance().get();
}

// Drops only the shared reference; the next sharedConfig() call builds a new object and reads the
// files again.
void Config::destroyInstance() { instance() = nullptr; }

Config::Config() : enemyTypes(enemyKinds()) {}

Config::~Config() = default;

void Config::readSkills() {
  engine::json::Value document;
  if (!readAssetTable(kSkillTableFile, document)) return;
  int position = 0;
  for (const engine::json::Value& row : engine::json::dataArray(document)) {
    tagServerSkillInfo skill;
    skill.type = engine::json::getInt(row, "type");
    skill.openLevel = engine::json::getInt(row, "level");
    skill.name = engine::json::getString(row, "name");
    skill.des = engine::json::getString(row, "des");
    skill.picture = engine::json::getString(row, "picture");
    skill.skillscd = engine::json::getInt(row, "skillscd");
    skill.skillscdg = engine::json::getInt(row, "skillscdg");
    skill.ap = engine::json::getInt(row, "ap");
    skill.level = 0;
    skill.pos = -1;
    // Counts rows of the file, including those dropped as duplicates: rows of types 5, 5 and 7
    // leave indexes 0 and 2.
    skill.index = position++;
    skillTable.emplace(skill.type, skill);  // an earlier row of the same type wins
  }
}

void Config::ReadZhuangBei() {
  engine::json::Value document;
  if (!readAssetTable(kEquipmentTableFile, document)) return;
  for (const engine::json::Value& row : engine::json::dataArray(document)) {
    ZhuangBeiType item;
    item.type = engine::json::getInt(row, "type");
    item.name = engine::json::getString(row, "name");
    item.picture = engine::json::getString(row, "picture");
    item.defend = engine::json::getInt(row, "defend");
    item.magic = engine::json::getInt(row, "magic");
    item.star = engine::json::getInt(row, "star");
    item.hp = engine::json::getInt(row, "hp");
    item.ap = engine::json::getInt(row, "ap");
    item.money = engine::json::getInt(row, "money");
    // Index, level and user are not read from the file; every item type starts with these same
    // values, unlike skills, whose index follows the row.
    item.index = 0;
    item.level = 1;
    item.user = -1;
    clothTable.emplace(item.type, item);  // an earlier row of the same type wins
  }
}
