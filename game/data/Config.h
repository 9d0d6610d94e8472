#pragma once
#include <map>
#include <vector>

#include "data/Records.h"
#include "engine/base/Ref.h"

class GameData;

constexpr const char* kSkillTableFile = "skillsconfig.json";
constexpr const char* kEquipmentTableFile = "cloth.json";

// The game's fixed data: the seventeen enemy kinds (built in code), the skills table
// ("skillsconfig.json") and the equipment table ("cloth.json"). Created once at start-up and
// kept for the whole run; everything it hands out is a copy.
class Config : public engine::Ref {
 public:
  static Config* sharedConfig();
  // Drops the instance so that the next sharedConfig() reads the tables again (the game
  // starting afresh); the projectile arrays stay.
  static void destroyInstance();

  ~Config() override;

  void readSkills();
  void ReadZhuangBei();

  std::vector<EnemyType> getEnemyType() const { return enemyTypes; }
  std::map<int, ZhuangBeiType> getZhuangBei() const { return clothTable; }
  std::map<int, tagServerSkillInfo> getSkills() const { return skillTable; }

 private:
  // The profile's skill loader looks skills up in the table directly.
  friend class GameData;
  friend class engine::Creation;

  Config();

  std::vector<EnemyType> enemyTypes;
  std::map<int, tagServerSkillInfo> skillTable;
  std::map<int, ZhuangBeiType> clothTable;
};
