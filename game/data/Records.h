#pragma once
#include <array>
#include <string>

#include "rules/Combat.h"

// Plain value records that carry the game's data between the static tables, the player
// profile, the battle and the screens. Copies are deep; nothing here is shared.

// One piece of equipment: a row of the equipment table or an item the player owns.
struct ZhuangBeiType {
  int type = 0;    // kind; its hundreds digit names the body slot
  int index = 0;   // number of an owned item (0 in table rows)
  int level = 0;   // upgrade level of an owned item (1 in table rows)
  int defend = 0;
  int magic = 0;
  int ap = 0;
  int hp = 0;
  int star = 0;
  std::string name;
  std::string picture;
  int user = 0;    // > 0 worn (slot + 1), < 0 in the bag, 0 neither (−1 in table rows)
  int money = 0;   // shop price in ingots
};

// One of the hero's skills: a skills-table row plus the player's progress in it.
struct tagServerSkillInfo {
  int type = 0;
  int level = 0;      // the player's level in the skill, 0 = not learned
  int openLevel = 0;  // hero level from which the skill can be used
  int pos = 0;        // skill-bar slot 1..4, or −1
  int ap = 0;         // base attack bonus in percent; + 10 per skill level
  int index = 0;      // row position in the skills table
  int skillscd = 0;   // cooldown in seconds
  int skillscdg = 0;
  std::string picture;
  std::string name;
  std::string des;
};

// One kind of enemy or boss; `level` is set by the spawner.
struct EnemyType {
  int type = 0;
  std::string name;
  int hp = 0;
  int ap = 0;
  int xp = 0;
  int level = 0;
};

// One row of the stage table or of the city table.
struct GameResult {
  std::string name;
  int xp = 0;
  int coin = 0;
  int sword = 0;
  int card = 0;
  int chalevel = 0;
  std::string boss;
  std::string picture;
};

// The hero's stats and the items worn in the six body slots.
struct HeroType {
  int type = 0;
  int id = 0;
  int status = 0;
  int baseHp = 0;
  int baseAp = 0;
  int hp = 0;
  int ap = 0;
  int magic = 0;
  int defend = 0;
  int level = 0;
  int xp = 0;
  std::array<ZhuangBeiType, 6> equip{};
};

constexpr int kEquipSlots = 6;

// Body slot of an equipment kind (0..5), or −1 for kinds that are never worn.
inline int slotOfKind(int type) { return type >= 300 && type <= 899 ? (type - 300) / 100 : -1; }

// The game's arithmetic, from the rules it shares with its tools.
using rules::addClamped;
using rules::clampToInt;
using rules::scaleByLevel;

// Gives an owned item the four bonuses of its level, from the base values of its table row.
inline void setBonusesAtLevel(ZhuangBeiType& item, const ZhuangBeiType& row) {
  item.defend = rules::statAtLevel(row.defend, item.level);
  item.magic = rules::statAtLevel(row.magic, item.level);
  item.ap = rules::statAtLevel(row.ap, item.level);
  item.hp = rules::statAtLevel(row.hp, item.level);
}
