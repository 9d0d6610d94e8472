// The three save files of the writable folder: "myskills.json", "myzhuangbei.json" and
// "myhero.json". Each holds {"data":[...]} in compact form with sorted keys and a line feed,
// and is replaced atomically, through the WriteQueue, whenever its list changes.
#include <set>

#include "data/Config.h"
#include "data/GameData.h"
#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "engine/storage/WriteQueue.h"
#include "rules/Skills.h"

namespace {

const char* const kSkillsFile = "myskills.json";
const char* const kItemsFile = "myzhuangbei.json";
const char* const kHeroFile = "myhero.json";

// An upper bound for levels read from the item file: an entry with level 250 is loaded as level
// 200.
constexpr int kMaxItemLevel = 200;

std::string savePath(const char* fileName) { return engine::FileUtils::getInstance()->getWritableFilePath(fileName); }

engine::json::Value itemEntry(int index, int level, int type, int user) {
  return {{"index", index}, {"level", level}, {"type", type}, {"user", user}};
}

// What the game writes: {"data":[...]}, or null for a list with no entries.
bool hasSaveShape(const engine::json::Value& document) {
  if (document.is_null()) return true;
  auto data = document.is_object() ? document.find("data") : document.end();
  return document.is_object() && data != document.end() && data->is_array();
}

// One line for the entries a file keeps that the tables do not know, naming the first few.
void logKeptRows(const char* fileName, const std::vector<engine::json::Value>& rows) {
  if (rows.empty()) return;
  constexpr size_t kNamed = 4;
  std::string named;
  for (size_t i = 0; i < rows.size() && i < kNamed; ++i) named += " " + engine::json::writeCompact(rows[i]);
  if (rows.size() > kNamed) named += " and " + std::to_string(rows.size() - kNamed) + " more";
  engine::log("%s: %zu entries are no skill or item of the tables; kept as they are:%s", fileName, rows.size(),
              named.c_str());
}

}  // namespace

std::vector<std::string> GameData::saveFiles() { return {kSkillsFile, kItemsFile, kHeroFile}; }

GameData::SaveText GameData::readSaveFile(const char* fileName, engine::json::Value& document) {
  std::string path = savePath(fileName), text;
  engine::ReadStatus status = engine::FileUtils::getInstance()->readFile(path, text, engine::limits::kMaxSaveFileBytes);
  if (status != engine::ReadStatus::Unreadable && text.empty()) return SaveText::Empty;
  if (status == engine::ReadStatus::Read && engine::json::parse(text, document, path)) {
    if (hasSaveShape(document)) return SaveText::Document;
    engine::log("%s: not a save file's {\"data\":[...]}; read as holding nothing", path.c_str());
  }
  // The player's file is kept aside at the first write, not silently replaced by what little we read.
  engine::WriteQueue::getInstance()->keepAsideBeforeReplacing(path);
  return SaveText::Unreadable;
}

bool GameData::writeSaveFile(const char* fileName, const engine::json::Value& entries) {
  std::string text = (entries.empty() ? "null" : engine::json::writeCompact({{"data", entries}})) + "\n";
  if (!engine::WriteQueue::withinLimit(text)) {
    if (toldTooLong.insert(fileName).second) {
      engine::log("%s: the list would take %zu bytes, over the %zu the game reads back; the change is not made",
                  fileName, text.size(), engine::limits::kMaxSaveFileBytes);
    }
    return false;
  }
  engine::WriteQueue::getInstance()->write(savePath(fileName), std::move(text));
  if (engine::trace::enabled()) engine::trace::emit("save", {{"file", fileName}});
  return true;
}

// Skills.

void GameData::readSkills() {
  engine::json::Value document;
  SaveText found = readSaveFile(kSkillsFile, document);
  if (found == SaveText::Empty) {
    // A new player: skills 1 and 2 learned and on the bar, the others still to learn.
    int missing = 0;
    for (int type = 1; type <= rules::kSkillTypes; ++type) {
      bool learned = type <= 2;
      if (!addSkillFromTable(type, learned ? 1 : 0, learned ? type : -1)) ++missing;
    }
    if (missing > 0) engine::log("skillsconfig.json lacks %d of the skill types 1 to %d", missing, rules::kSkillTypes);
    saveSkills();
    return;
  }
  if (found == SaveText::Unreadable) return;
  for (const engine::json::Value& entry : engine::json::dataArray(document)) {
    if (!addSkillFromSave(entry)) keptSkillRows.push_back(entry);
  }
  logKeptRows(kSkillsFile, keptSkillRows);
}

bool GameData::addSkillFromSave(const engine::json::Value& entry) {
  const auto& table = Config::sharedConfig()->skillTable;
  auto row = table.find(engine::json::getInt(entry, "type"));
  if (!entry.is_object() || row == table.end()) return false;
  tagServerSkillInfo skill = row->second;
  skill.level = engine::json::getInt(entry, "level");
  skill.pos = engine::json::getInt(entry, "pos");
  skillList.push_back(skill);
  return true;
}

// Appends a skill in either case; the result only tells whether the table had a row for the type,
// which readSkills uses to count the missing ones.
bool GameData::addSkillFromTable(int type, int level, int pos) {
  const auto& table = Config::sharedConfig()->skillTable;
  auto row = table.find(type);
  // A type the table lacks still gets a blank skill: the skills screen counts on one skill
  // per type, in type order.
  tagServerSkillInfo skill;
  if (row != table.end()) skill = row->second;
  // Set after the copy, so that a blank skill carries its type too.
  skill.type = type;
  skill.level = level;
  skill.pos = pos;
  skillList.push_back(skill);
  return row != table.end();
}

bool GameData::saveSkills() {
  engine::json::Value entries = engine::json::Value::array();
  for (const tagServerSkillInfo& skill : skillList) {
    entries.push_back({{"level", skill.level}, {"pos", skill.pos}, {"type", skill.type}});
  }
  for (const engine::json::Value& row : keptSkillRows) entries.push_back(row);
  return writeSaveFile(kSkillsFile, entries);
}

// Equipment.

void GameData::readZhuangbei() {
  engine::json::Value document;
  SaveText found = readSaveFile(kItemsFile, document);
  if (found == SaveText::Empty) {
    addStarterItem();
    saveDefaultZhuang();
  } else if (found == SaveText::Document) {
    std::set<int> indexesRead;
    int shared = 0;
    for (const engine::json::Value& entry : engine::json::dataArray(document)) {
      if (!addItemFromSave(entry)) {
        keptItemRows.push_back(entry);
      } else if (!indexesRead.insert(engine::json::getInt(entry, "index")).second) {
        ++shared;
      }
    }
    logKeptRows(kItemsFile, keptItemRows);
    if (shared > 0) {
      engine::log("%s: %d items share an index with an item before them; every item is numbered by its place",
                  kItemsFile, shared);
    }
  }
  recomputeHero();
}

void GameData::addStarterItem() {
  ZhuangBeiType starter;
  starter.type = 100;
  starter.index = 0;
  starter.level = 1;
  starter.picture = "eat1.png";
  starter.user = -1;
  // The starter has user -1, so it goes into both lists, as addItemFromSave does with an unworn
  // item.
  ownedItems.push_back(starter);
  bagItems.push_back(starter);
}

bool GameData::addItemFromSave(const engine::json::Value& entry) {
  int level = engine::json::getInt(entry, "level");
  if (level > kMaxItemLevel) level = kMaxItemLevel;
  const auto& table = Config::sharedConfig()->clothTable;
  auto row = table.find(engine::json::getInt(entry, "type"));
  if (!entry.is_object() || row == table.end()) return false;
  ZhuangBeiType item = row->second;
  // Its place among the owned items, as the writer numbers it: two items of one index in a
  // hand-edited file would otherwise be worn, raised and sold together.
  item.index = static_cast<int>(ownedItems.size());
  item.level = level;
  item.user = engine::json::getInt(entry, "user");
  setBonusesAtLevel(item, row->second);
  ownedItems.push_back(item);
  int slot = slotOfKind(item.type);
  if (item.user > 0 && slot >= 0) {
    hero.equip[slot] = item;
  } else if (item.user < 0) {
    bagItems.push_back(item);
  }
  return true;
}

bool GameData::saveZhuangBei() {
  engine::json::Value entries = engine::json::Value::array();
  int position = 0;
  for (const ZhuangBeiType& item : ownedItems) {
    entries.push_back(itemEntry(position++, item.level, item.type, item.user));
  }
  // As they were read, but for "index", which is every entry's place in the list.
  for (engine::json::Value row : keptItemRows) {
    if (row.is_object()) row["index"] = position;
    ++position;
    entries.push_back(row);
  }
  return writeSaveFile(kItemsFile, entries);
}

void GameData::saveDefaultZhuang() {
  engine::Settings* store = engine::Settings::getInstance();
  // The flag outlives the item file: the first call finds it unset, sets it and writes the starter
  // alone, while a later call writes the set from saveUse.
  if (store->getBoolForKey("bengkui", false)) {
    saveUse();
    return;
  }
  store->setBoolForKey("bengkui", true);  // flushed by the next write of the store
  writeSaveFile(kItemsFile, engine::json::Value::array({itemEntry(0, 0, 100, -1)}));
}

void GameData::saveUse() {
  // The starter item and a full set of level-40 equipment, worn in slots 1 to 6.
  static const int kinds[] = {305, 407, 502, 601, 704, 805};
  engine::json::Value entries = engine::json::Value::array({itemEntry(0, 0, 100, -1)});
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    // Index 0 is the starter's, so slot 0 becomes index 1, type 305, user 1. A user above 0 makes
    // addItemFromSave treat the item as worn.
    entries.push_back(itemEntry(slot + 1, 40, kinds[slot], slot + 1));
  }
  writeSaveFile(kItemsFile, entries);
}

// Hero.

void GameData::saveHero() {
  writeSaveFile(kHeroFile, engine::json::Value::array(
                               {{{"level", hero.level}, {"type", hero.type}, {"xp", hero.xp}}}));
}

// Writes a fresh hero to the file without touching the hero in memory.
void GameData::saveDefault() {
  writeSaveFile(kHeroFile,
                engine::json::Value::array({{{"level", 1}, {"type", 1}, {"xp", 1}}}));
}
