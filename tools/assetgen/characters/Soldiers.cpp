// The foot soldiers, kinds 1 to 7: about 140 points tall.
#include "tools/assetgen/characters/EnemySheet.h"
#include "tools/assetgen/characters/Roster.h"

namespace assetgen {

namespace {

// The same room as kSoldier in Roster.cpp, but a separate constant, so a change to one does not
// reach the other.
constexpr int kSoldierHalfWidth = 72, kSoldierHeight = 156;

// Kind and style are the only things that vary; the scale is fixed at 1.0 and the room is shared.
void writeSoldier(const Context& context, int kind, MoveStyle style) {
  writeFootEnemy(context, kind, rosterFighter(kind), style, 1.0, kSoldierHalfWidth, kSoldierHeight);
}

void writeSpearAndSwordsmen(const Context& context) {
  writeSoldier(context, 1, MoveStyle::Spear);
  writeSoldier(context, 2, MoveStyle::ShieldSabre);
}

void writeArchers(const Context& context) {
  writeSoldier(context, 3, MoveStyle::Bow);
  writeSoldier(context, 5, MoveStyle::Crossbow);
}

void writeHeavies(const Context& context) {
  writeSoldier(context, 4, MoveStyle::Heavy);
  writeSoldier(context, 6, MoveStyle::Sweep);
  writeSoldier(context, 7, MoveStyle::Club);
}

}  // namespace

// Each name lists the kinds its function writes, so moving a kind to another function means
// renaming both generators.
REGISTER_GENERATOR("enemies-1-2", writeSpearAndSwordsmen);
REGISTER_GENERATOR("enemies-3-5", writeArchers);
REGISTER_GENERATOR("enemies-4-6-7", writeHeavies);

}  // namespace assetgen
