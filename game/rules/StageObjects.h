#pragma once
// What a stage map's objects mean to the battle: the group they stand in, their names, the
// enemy kinds their types name, and where the enemies appear.
#include <string>

namespace rules {

constexpr const char* kObjectGroup = "Objects";
constexpr const char* kArrowObject = "translate";  // where the go-on arrow stands
constexpr const char* kEnemyObject = "enemy";      // a group of enemies, or one big one
constexpr const char* kBossObject = "boss";        // the stage's boss
constexpr const char* kBlockObject = "block";      // sets the walking band's top by the level's posY

// Objects name their kind as "enemy<k>" or "boss<k>".
constexpr const char* kEnemyTypePrefix = "enemy";
constexpr const char* kBossTypePrefix = "boss";

// The kind `type` names when it is `prefix` followed by a number from `first` to `last`
// written without leading zeros, else 0.
inline int kindNamed(const std::string& type, const std::string& prefix, int first, int last) {
  if (type.compare(0, prefix.size(), prefix) != 0) return 0;
  std::string digits = type.substr(prefix.size());
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
  if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  int kind = std::stoi(digits);
  return kind >= first && kind <= last ? kind : 0;
}

// The boss kinds that give the HUD a boss panel, in the order the stage schedule takes them.
constexpr int kPanelBossKinds[] = {8, 9, 10, 11, 17};
constexpr bool hasBossPanel(int kind) {
  for (int boss : kPanelBossKinds) {
    if (boss == kind) return true;
  }
  return false;
}

// The most "enemy" and "boss" objects a map may hold: each brings up to seven enemies, all made
// at the battle's start and stepped every frame, so the battle's cost grows with them. Far above
// the largest real map (15 objects); a map holding more does not start its battle.
constexpr int kMostSpawnObjects = 128;
inline bool isSpawnObjectName(const std::string& name) { return name == kEnemyObject || name == kBossObject; }

// Enemies appear half a tile above the object's y, and up to 99 points higher still.
constexpr int spawnHeight(int objectY, int tileHeight) { return static_cast<int>(tileHeight * 0.5f + objectY); }
constexpr int kSpawnScatter = 100;

}  // namespace rules
