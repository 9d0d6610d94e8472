#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/storage/Json.h"
#include "options/KeyMap.h"

// For whoever builds a stage: F5 builds the running battle again from the files on disk (its map
// with its tilesets and templates, the data tables, the sheets), from the profile as it was when
// the battle started, so a changed map can be played at once. A map that does not read keeps
// the old battle running. With watching on (--watch) a change to one of the battle's files does
// the same by itself. Either way one line says what was reloaded, or why not: in the log, in the
// trace ("reload") and over the battle. Never saved; the key map never takes F5.
//
// One is added to every battle scene as it starts; it remembers the profile then.
class BattleReload : public engine::Node {
 public:
  static constexpr const char* kKey = options::kBattleReloadKey;
  static constexpr float kWatchInterval = 0.5f;  // seconds between looks at the battle's files

  static BattleReload* create(int level);
  static void setWatching(bool watching);
  static bool isWatching();

  // What F5 does. False, with the battle going on as it was, when the map does not read.
  bool reload();

  // The profile's files as they stand: the settings store's values but the options', and the
  // bytes of each save file (none where there is no file).
  struct Profile {
    engine::json::Value settings;
    std::vector<std::pair<std::string, std::optional<std::string>>> saveFiles;
  };

 private:
  friend class engine::Creation;
  explicit BattleReload(int level) : level_(level) {}
  bool init() override;
  // The battle's files and how each stands on disk, to tell a change.
  std::vector<std::pair<std::string, std::string>> fileStamps() const;
  void lookAtFiles();

  int level_;
  Profile atStart_;
  std::vector<std::pair<std::string, std::string>> stamps_;
};
