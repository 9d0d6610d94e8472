#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Config.h"
#include "data/GameData.h"
#include "support/TempFolder.h"

// A profile on a fresh writable folder, with the small tables of tests/fixtures/data/ as its
// assets (or the game's own tables, see useGameTables). Restores the file utilities after.
class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Points the asset root at the hand-written tables the game ships.
  void useGameTables();
  // Ends the run as a normal exit does and drops the profile and the tables, so the next
  // profile() starts the game again on the same folder.
  void restart();
  GameData* profile() { return GameData::shareGameData(); }

  std::string savePath(const std::string& name) const { return folder_ + name; }
  bool saveExists(const std::string& name) const;
  std::string readSave(const std::string& name) const;
  void writeSave(const std::string& name, const std::string& text) const;
  std::vector<std::string> filesInFolder() const;
  // Value of a settings key in the flushed settings.json, as JSON text; "null" when unset.
  static std::string settingText(const std::string& key);

  TempFolder scratch_{"hero-data"};
  std::string folder_ = scratch_.path() + "/";

 private:
  std::string oldRoot_;
  std::vector<std::string> oldSearchPaths_;
  std::string oldWritable_;
};

// An owned item as the battle's loot or the shop makes it: the table row with an index.
ZhuangBeiType itemOfKind(int type, int index, int level = 1);

// An items file exactly as long as the game reads back: a worn armour of level 9 (kind 502, slot
// 3) and as many level-1 ones in the bag as fit, the last few at level 10 to fill every byte.
// One item more, or a level more, is more than the game may save.
std::string bagAtTheLimit();
