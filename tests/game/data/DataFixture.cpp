/*
 * Gives each data test its own writable folder and asset root, and puts the file utilities back
 * afterwards. Profile and tables are singletons that load from whatever paths are set, so a change
 * of root or a simulated restart goes together with dropping them. The remaining helpers look at
 * the save files directly, past the profile, or build items and save texts for the tests.
 */
#include "game/data/DataFixture.h"

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/GameState.h"
#include "engine/base/Limits.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "rules/AssetFolders.h"

namespace {

// Nothing of the test before, or of the run so far, reaches what comes next.
void dropSingletons() { game_state::startFresh(); }

}  // namespace

void DataFixture::SetUp() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  oldRoot_ = files->getAssetRoot();
  oldSearchPaths_ = files->getSearchPaths();
  oldWritable_ = files->writablePathSetting();  // the player's own folder is never claimed
  files->setAssetRoot(HERO_FIXTURE_DIR "/data");
  files->setSearchPaths(rules::searchFolders());
  files->setWritablePath(folder_);
  dropSingletons();
}

void DataFixture::TearDown() {
  // Dropped before the old paths return, so that nothing built on the test's folder lives on under
  // them.
  dropSingletons();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetRoot(oldRoot_);
  files->setSearchPaths(oldSearchPaths_);
  files->setWritablePath(oldWritable_);
}

void DataFixture::useGameTables() {
  // Tables already read from the small fixture would otherwise stay in memory and hide the new
  // root.
  dropSingletons();
  engine::FileUtils::getInstance()->setAssetRoot(HERO_SOURCE_DIR "/assets");
}

void DataFixture::restart() {
  // Flushed before the drop, or settings changed only in memory would be lost and the next start
  // would not see them.
  engine::Settings::getInstance()->flushIfDirty();
  dropSingletons();
}

bool DataFixture::saveExists(const std::string& name) const {
  return engine::FileUtils::getInstance()->isFileExist(savePath(name));
}

std::string DataFixture::readSave(const std::string& name) const {
  std::ifstream in(savePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DataFixture::writeSave(const std::string& name, const std::string& text) const {
  std::ofstream(savePath(name), std::ios::binary) << text;
}

std::vector<std::string> DataFixture::filesInFolder() const {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder_.c_str());
  if (!dir) return names;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  // readdir promises no order, so the names are sorted for tests to compare.
  std::sort(names.begin(), names.end());
  return names;
}

std::string DataFixture::settingText(const std::string& key) {
  std::ifstream in(engine::FileUtils::getInstance()->getWritablePath() + "settings.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::json::Value values;
  if (!engine::json::parse(text, values) || !values.is_object() || !values.contains(key)) {
    return "null";
  }
  return values[key].dump();
}

ZhuangBeiType itemOfKind(int type, int index, int level) {
  // at() throws for a kind that the current tables lack.
  ZhuangBeiType item = Config::sharedConfig()->getZhuangBei().at(type);
  item.index = index;
  item.level = level;
  item.user = -1;
  return item;
}

std::string bagAtTheLimit() {
  auto entry = [](int index, int level, int user) {
    return "{\"index\":" + std::to_string(index) + ",\"level\":" + std::to_string(level) +
           ",\"type\":502,\"user\":" + std::to_string(user) + "}";
  };
  const std::string head = "{\"data\":[", tail = "]}\n";
  std::vector<std::string> entries = {entry(0, 9, 3)};
  // 9 + 41 + 3 = 53 bytes with the worn item alone; index 1 adds a comma and 42 bytes, making 96.
  size_t size = head.size() + entries[0].size() + tail.size();
  for (int index = 1;; ++index) {
    std::string next = entry(index, 1, -1);
    // Stops with a gap smaller than one more entry. The gap is then closed a byte at a time by
    // raising entries from index 1 on, which keep their index and so grow by the level's extra
    // digit only.
    if (size + 1 + next.size() > engine::limits::kMaxSaveFileBytes) break;
    size += 1 + next.size();
    entries.push_back(next);
  }
  // Level 10 takes one byte more than level 1.
  for (size_t i = 1; size < engine::limits::kMaxSaveFileBytes; ++i, ++size) entries[i] = entry(int(i), 10, -1);
  std::string text = head;
  for (size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
  return text + tail;
}
