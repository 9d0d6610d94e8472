// The generals on foot, kinds 8, 9, 11, 15 and 16: half as tall again as a soldier and more.
#include "tools/assetgen/characters/EnemySheet.h"
#include "tools/assetgen/characters/Roster.h"

namespace assetgen {

namespace {

void writeGeneral(const Context& context, int kind, MoveStyle style, double scale) {
  writeFootEnemy(context, kind, rosterFighter(kind), style, scale, int(74 * scale), 240);
}

void writeSpearGenerals(const Context& context) {
  writeGeneral(context, 8, MoveStyle::Sweep, 1.5);
  writeGeneral(context, 9, MoveStyle::Spear, 1.48);
}

void writeGiants(const Context& context) {
  writeGeneral(context, 11, MoveStyle::TwinHammers, 1.5);
  writeGeneral(context, 16, MoveStyle::Heavy, 1.52);
}

void writeSorcerer(const Context& context) { writeGeneral(context, 15, MoveStyle::Caster, 1.48); }

}  // namespace

REGISTER_GENERATOR("enemies-8-9", writeSpearGenerals);
REGISTER_GENERATOR("enemies-11-16", writeGiants);
REGISTER_GENERATOR("enemy-15", writeSorcerer);

}  // namespace assetgen
