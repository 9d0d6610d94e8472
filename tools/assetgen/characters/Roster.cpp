// The enemy kinds: who they are, what they wear and wield, and how their sheets are drawn.
// Soldiers (1 to 7) are told apart by headgear, weapon and the colour of their clothes; the
// bosses and big soldiers (8 to 17) are generals, riders and engines in grander colours.
// A kind is its outfit below and its row in the table at the end.
#include "tools/assetgen/characters/Roster.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/rules/EnemyKinds.h"
#include "tools/assetgen/characters/Engines.h"
#include "tools/assetgen/characters/Mounted.h"

namespace assetgen {

namespace {

// ----- outfits -----

Build burly(double extra) {
  Build b;
  b.chest += 2.5 * extra;
  b.waist += 3 * extra;
  b.belly = 3 * extra;
  b.armThickness += 1.2 * extra;
  b.legThickness += 1.2 * extra;
  b.headRadius += 0.5 * extra;
  return b;
}

// Kind 1: a Yellow Turban rebel, rags and a head cloth, with a plain spear.
Fighter rebel() {
  Fighter f;
  f.build.chest = 12;
  f.build.waist = 9.5;
  Look& l = f.look;
  l.skin = {0.90, 0.72, 0.55};
  l.tunic = {0.72, 0.55, 0.32};
  l.robe = 30;
  l.robeColor = {0.66, 0.50, 0.29};
  l.rolledSleeves = true;
  l.trousers = {0.36, 0.28, 0.20};
  l.boots = {0.82, 0.78, 0.68};
  l.shoeColor = {0.55, 0.42, 0.22};
  l.cuff = {0.70, 0.64, 0.52};
  l.belt = {0.88, 0.70, 0.18};
  l.trim = {0.85, 0.70, 0.25};
  l.bracers = false;
  l.headgear = Headgear::Turban;
  l.gear = {0.96, 0.80, 0.18};
  l.beard = Beard::Stubble;
  return f;
}

// Kind 2: a regular with an iron cap, a red shield and a sabre.
Fighter swordsman() {
  Fighter f;
  Look& l = f.look;
  l.tunic = {0.30, 0.37, 0.52};
  l.trousers = {0.24, 0.25, 0.30};
  l.armour = ArmourStyle::Lamellar;
  l.plate = {0.46, 0.49, 0.54};
  l.trim = {0.75, 0.55, 0.25};
  l.skirt = 18;
  l.headgear = Headgear::IronCap;
  l.gear = {0.50, 0.53, 0.58};
  l.shield = true;
  l.shieldColor = {0.72, 0.16, 0.10};
  return f;
}

// Kind 3: an archer in green under a bamboo hat, quiver on the back.
Fighter archer() {
  Fighter f;
  Look& l = f.look;
  l.skin = {0.92, 0.75, 0.58};
  l.tunic = {0.25, 0.47, 0.26};
  l.robe = 28;
  l.robeColor = {0.22, 0.42, 0.24};
  l.trousers = {0.36, 0.31, 0.21};
  l.armour = ArmourStyle::Vest;
  l.plate = {0.52, 0.35, 0.20};
  l.trim = {0.80, 0.66, 0.35};
  l.headgear = Headgear::BambooHat;
  l.gear = {0.82, 0.70, 0.42};
  l.quiver = true;
  return f;
}

// Kind 4: a burly axeman in red lacquer, bristling beard, bare-headed with a black band.
Fighter axeman() {
  Fighter f;
  f.build = burly(1);
  Look& l = f.look;
  l.skin = {0.86, 0.63, 0.46};
  l.tunic = {0.52, 0.12, 0.10};
  l.trousers = {0.28, 0.16, 0.12};
  l.armour = ArmourStyle::Lamellar;
  l.plate = {0.66, 0.20, 0.12};
  l.trim = {0.20, 0.16, 0.14};
  l.skirt = 16;
  l.headgear = Headgear::Headband;
  l.gear = {0.18, 0.15, 0.15};
  l.beard = Beard::Bristle;
  l.fierce = true;
  return f;
}

// Kind 5: a crossbowman in teal, brimmed helmet with a red tassel, repeating crossbow.
Fighter crossbowman() {
  Fighter f;
  Look& l = f.look;
  l.tunic = {0.14, 0.42, 0.44};
  l.trousers = {0.22, 0.22, 0.26};
  l.armour = ArmourStyle::Lamellar;
  l.plate = {0.34, 0.40, 0.42};
  l.trim = {0.82, 0.66, 0.30};
  l.skirt = 16;
  l.headgear = Headgear::BrimmedHelmet;
  l.gear = {0.40, 0.44, 0.47};
  l.plume = {0.85, 0.15, 0.10};
  l.beard = Beard::Goatee;
  return f;
}

// Kind 6: a palace guard in black-and-gold lamellar with a white plume and a halberd.
Fighter guard() {
  Fighter f;
  f.build.chest = 13.5;
  Look& l = f.look;
  l.tunic = {0.60, 0.10, 0.10};
  l.trousers = {0.12, 0.12, 0.14};
  l.boots = {0.10, 0.09, 0.09};
  l.armour = ArmourStyle::Lamellar;
  l.plate = {0.20, 0.20, 0.24};
  l.trim = {0.95, 0.76, 0.30};
  l.pauldrons = true;
  l.skirt = 22;
  l.headgear = Headgear::PlumedHelmet;
  l.gear = {0.24, 0.24, 0.28};
  l.plume = {0.96, 0.95, 0.92};
  return f;
}

// Kind 7: a southern tribesman, bare-chested and war-painted, feathers and a spiked club.
Fighter tribesman() {
  Fighter f;
  f.build = burly(0.6);
  Look& l = f.look;
  l.skin = {0.62, 0.40, 0.26};
  l.hair = {0.08, 0.06, 0.05};
  l.armour = ArmourStyle::Bare;
  l.warPaint = true;
  l.trim = {0.92, 0.86, 0.72};
  l.trousers = {0.62, 0.40, 0.26};
  l.boots = {0.55, 0.36, 0.24};
  l.robe = 26;
  l.robeColor = {0.84, 0.56, 0.20};
  l.belt = {0.45, 0.25, 0.12};
  l.bracers = true;
  l.headgear = Headgear::FeatherCrown;
  l.gear = {0.75, 0.20, 0.12};
  l.plume = {0.82, 0.18, 0.10};
  l.fierce = true;
  return f;
}

// Kind 8: a red-faced general with a long black beard, green robe over gold armour and a
// crescent glaive.
Fighter glaiveGeneral() {
  Fighter f;
  f.build = burly(0.6);
  Look& l = f.look;
  l.skin = {0.80, 0.38, 0.28};
  l.tunic = {0.16, 0.44, 0.24};
  l.trousers = {0.14, 0.22, 0.14};
  l.armour = ArmourStyle::Robe;
  l.robeColor = {0.16, 0.46, 0.25};
  l.robe = 52;
  l.plate = {0.86, 0.70, 0.34};
  l.trim = {0.96, 0.80, 0.36};
  l.pauldrons = true;
  l.headgear = Headgear::Turban;
  l.gear = {0.14, 0.40, 0.22};
  l.beard = Beard::Long;
  l.fierce = true;
  return f;
}

// Kind 9: a thunderous general in black plate with a bristling beard and a serpent spear.
Fighter serpentGeneral() {
  Fighter f;
  f.build = burly(1.2);
  Look& l = f.look;
  l.skin = {0.70, 0.52, 0.40};
  l.tunic = {0.30, 0.15, 0.38};
  l.trousers = {0.12, 0.10, 0.14};
  l.boots = {0.10, 0.08, 0.08};
  l.armour = ArmourStyle::Plate;
  l.plate = {0.22, 0.22, 0.27};
  l.trim = {0.85, 0.62, 0.25};
  l.pauldrons = true;
  l.skirt = 24;
  l.cape = true;
  l.capeColor = {0.30, 0.12, 0.40};
  l.headgear = Headgear::WingedHelmet;
  l.gear = {0.24, 0.24, 0.30};
  l.plume = {0.20, 0.16, 0.16};
  l.beard = Beard::Bristle;
  l.fierce = true;
  return f;
}

// Kind 10: the mounted warlord in red and gold with pheasant tails and a sky halberd.
Fighter warlord() {
  Fighter f;
  f.build = burly(0.4);
  Look& l = f.look;
  l.tunic = {0.62, 0.10, 0.08};
  l.trousers = {0.40, 0.08, 0.06};
  l.armour = ArmourStyle::Plate;
  l.plate = {0.88, 0.66, 0.28};
  l.trim = {0.98, 0.86, 0.42};
  l.pauldrons = true;
  l.skirt = 22;
  l.cape = true;
  l.capeColor = {0.78, 0.08, 0.08};
  l.headgear = Headgear::PheasantCrown;
  l.gear = {0.90, 0.70, 0.30};
  l.plume = {0.85, 0.12, 0.10};
  l.fierce = true;
  return f;
}

// Kind 11: a bronze-armoured giant swinging a copper hammer in each fist.
Fighter hammerGiant() {
  Fighter f;
  f.build = burly(1.6);
  Look& l = f.look;
  l.skin = {0.86, 0.64, 0.48};
  l.tunic = {0.62, 0.36, 0.14};
  l.trousers = {0.32, 0.20, 0.12};
  l.armour = ArmourStyle::Plate;
  l.plate = {0.74, 0.50, 0.26};
  l.trim = {0.96, 0.80, 0.36};
  l.pauldrons = true;
  l.skirt = 20;
  l.headgear = Headgear::Headband;
  l.gear = {0.82, 0.15, 0.10};
  l.beard = Beard::Goatee;
  l.fierce = true;
  return f;
}

// Kind 12: the siege engineer in a leather cap who works the stone thrower.
Fighter engineer() {
  Fighter f;
  Look& l = f.look;
  l.tunic = {0.50, 0.40, 0.28};
  l.robe = 26;
  l.robeColor = {0.46, 0.36, 0.25};
  l.rolledSleeves = true;
  l.trousers = {0.36, 0.30, 0.22};
  l.armour = ArmourStyle::Vest;
  l.plate = {0.42, 0.28, 0.16};
  l.trim = {0.78, 0.62, 0.32};
  l.headgear = Headgear::LeatherCap;
  l.gear = {0.50, 0.33, 0.18};
  l.beard = Beard::Goatee;
  return f;
}

// Kind 13: the southern king on his war elephant, gold diadem and a plume fan.
Fighter southernKing() {
  Fighter f;
  f.build = burly(1);
  Look& l = f.look;
  l.skin = {0.60, 0.40, 0.27};
  l.armour = ArmourStyle::Bare;
  l.warPaint = true;
  l.trim = {0.96, 0.80, 0.32};
  l.tunic = {0.70, 0.20, 0.12};
  l.robe = 30;
  l.robeColor = {0.70, 0.18, 0.12};
  l.belt = {0.90, 0.70, 0.28};
  l.headgear = Headgear::KingCrown;
  l.plume = {0.85, 0.25, 0.12};
  l.beard = Beard::Bristle;
  l.fierce = true;
  return f;
}

// Kind 14: the charioteer general in bronze with a blue cape and a long halberd.
Fighter charioteer() {
  Fighter f;
  f.build = burly(0.5);
  Look& l = f.look;
  l.tunic = {0.18, 0.28, 0.55};
  l.trousers = {0.14, 0.18, 0.32};
  l.armour = ArmourStyle::Lamellar;
  l.plate = {0.72, 0.56, 0.30};
  l.trim = {0.30, 0.60, 0.55};
  l.pauldrons = true;
  l.skirt = 20;
  l.cape = true;
  l.capeColor = {0.18, 0.32, 0.70};
  l.headgear = Headgear::PlumedHelmet;
  l.gear = {0.74, 0.58, 0.30};
  l.plume = {0.20, 0.35, 0.80};
  l.beard = Beard::Goatee;
  return f;
}

// Kind 15: a sorcerer in yellow robes with a black crown, white beard and a straight sword.
Fighter sorcerer() {
  Fighter f;
  f.build.chest = 13;
  Look& l = f.look;
  l.skin = {0.94, 0.80, 0.66};
  l.tunic = {0.92, 0.78, 0.26};
  l.trousers = {0.50, 0.40, 0.20};
  l.armour = ArmourStyle::Robe;
  l.robeColor = {0.94, 0.78, 0.24};
  l.robe = 64;
  l.trim = {0.55, 0.12, 0.10};
  l.plate = {0.80, 0.68, 0.40};
  l.bracers = false;
  l.belt = {0.55, 0.12, 0.10};
  l.cape = true;
  l.capeColor = {0.20, 0.18, 0.22};
  l.headgear = Headgear::TaoistCrown;
  l.gear = {0.14, 0.12, 0.14};
  l.beard = Beard::White;
  return f;
}

// Kind 16: an iron-clad giant behind a demon mask, with a great executioner's blade.
Fighter ironGiant() {
  Fighter f;
  f.build = burly(1.4);
  Look& l = f.look;
  l.tunic = {0.40, 0.08, 0.08};
  l.trousers = {0.20, 0.10, 0.10};
  l.boots = {0.25, 0.25, 0.28};
  l.armour = ArmourStyle::Plate;
  l.plate = {0.44, 0.46, 0.50};
  l.trim = {0.78, 0.58, 0.28};
  l.pauldrons = true;
  l.skirt = 26;
  l.cape = true;
  l.capeColor = {0.42, 0.06, 0.06};
  l.headgear = Headgear::MaskHelm;
  l.gear = {0.42, 0.44, 0.48};
  return f;
}

// Kind 17: the fire master in an orange coat who works the fire cart's pump.
Fighter fireMaster() {
  Fighter f;
  Look& l = f.look;
  l.tunic = {0.85, 0.38, 0.10};
  l.robe = 26;
  l.robeColor = {0.78, 0.33, 0.09};
  l.trousers = {0.30, 0.16, 0.10};
  l.armour = ArmourStyle::Vest;
  l.plate = {0.30, 0.18, 0.12};
  l.trim = {0.95, 0.75, 0.30};
  l.headgear = Headgear::Headband;
  l.gear = {0.90, 0.20, 0.08};
  l.beard = Beard::Stubble;
  l.fierce = true;
  return f;
}

// ----- the table -----

// A weapon's own colours, for the rows that keep them.
const Rgb kSteel = Weapon().metal;
const Rgb kRedTassel = Weapon().accent;

// A weapon held `reach` beyond the near hand and `butt` behind it, the far hand at `farGrip`.
Weapon arm(WeaponKind kind, double reach, double butt, double farGrip, Rgb shaft, Rgb metal = kSteel,
           Rgb accent = kRedTassel) {
  return Weapon{kind, reach, butt, farGrip, metal, shaft, accent};
}

// The same weapon in both hands.
Weapon pair(Weapon w) {
  w.paired = true;
  return w;
}

SheetLayout sized(double scale, int maxHalfWidth, int maxHeight) {
  SheetLayout layout;
  layout.scale = scale;
  layout.maxHalfWidth = maxHalfWidth;
  layout.maxHeight = maxHeight;
  return layout;
}

// Soldiers are about 140 points tall; generals half as tall again and more, their room
// widening with their scale.
const SheetLayout kSoldier = sized(1.0, 72, 156);
SheetLayout general(double scale) { return sized(scale, int(74 * scale), 240); }

using K = WeaponKind;
using S = MoveStyle;

// kind, outfit, weapon (reach, butt, far grip; shaft, metal and accent colours), sheet, size,
// portrait backdrop.
const std::vector<EnemyKind> kKinds = {
    {1, rebel, arm(K::Spear, 78, 34, 22, {0.58, 0.43, 0.24}, {0.66, 0.67, 0.68}, {0.95, 0.78, 0.15}),
     onFoot(S::Spear), kSoldier},
    {2, swordsman, arm(K::Sabre, 50, 8, 0, {0.20, 0.15, 0.12}), onFoot(S::ShieldSabre), kSoldier},
    {3, archer, arm(K::Bow, 72, 0, 26, {0.40, 0.22, 0.10}, kSteel, {0.75, 0.18, 0.10}), onFoot(S::Bow), kSoldier},
    {4, axeman, arm(K::Axe, 62, 28, -20, {0.45, 0.28, 0.15}), onFoot(S::Heavy), kSoldier},
    {5, crossbowman, arm(K::Crossbow, 46, 16, 24, {0.42, 0.26, 0.14}, {0.55, 0.55, 0.58}, {0.90, 0.85, 0.75}),
     onFoot(S::Crossbow), kSoldier},
    {6, guard, arm(K::Halberd, 84, 38, 24, {0.15, 0.12, 0.12}, kSteel, {0.85, 0.12, 0.10}), onFoot(S::Sweep),
     kSoldier},
    {7, tribesman, arm(K::Club, 60, 12, 0, {0.45, 0.30, 0.18}, {0.80, 0.80, 0.78}), onFoot(S::Club), kSoldier},
    {8, glaiveGeneral, arm(K::Glaive, 104, 38, 26, {0.14, 0.20, 0.12}, kSteel, {0.85, 0.12, 0.10}), onFoot(S::Sweep),
     general(1.5), {0.55, 0.40, 0.18}},
    {9, serpentGeneral, arm(K::SerpentSpear, 104, 38, 26, {0.12, 0.10, 0.10}), onFoot(S::Spear), general(1.48),
     {0.45, 0.20, 0.12}},
    {10, warlord, arm(K::Halberd, 104, 40, 26, {0.55, 0.10, 0.08}), paintWarlordSheet, sized(1.12, 124, 240),
     {0.30, 0.22, 0.40}},
    {11, hammerGiant, pair(arm(K::Hammer, 40, 12, 0, {0.35, 0.22, 0.12}, {0.80, 0.52, 0.28})), onFoot(S::TwinHammers),
     general(1.5), {0.25, 0.30, 0.42}},
    {12, engineer, Weapon(), paintThrowerSheet, sized(1.1, 112, 240), {0.32, 0.40, 0.30}},
    {13, southernKing, arm(K::Spear, 90, 36, 24, {0.45, 0.28, 0.15}, kSteel, {0.95, 0.80, 0.25}), paintKingSheet,
     sized(0.96, 124, 240), {0.22, 0.42, 0.36}},
    {14, charioteer, arm(K::Halberd, 100, 40, 26, {0.22, 0.18, 0.30}), paintChariotSheet, sized(1.05, 126, 240),
     {0.50, 0.32, 0.16}},
    {15, sorcerer, arm(K::Sword, 62, 9, 0, {0.55, 0.35, 0.15}, {0.82, 0.90, 0.95}, {0.85, 0.12, 0.10}),
     onFoot(S::Caster), general(1.48), {0.28, 0.22, 0.38}},
    {16, ironGiant, arm(K::GreatSword, 96, 24, -16, {0.20, 0.12, 0.10}, {0.72, 0.74, 0.78}), onFoot(S::Heavy),
     general(1.52), {0.48, 0.16, 0.10}},
    {17, fireMaster, Weapon(), paintFireCartSheet, sized(1.2, 134, 200), {0.40, 0.22, 0.12}},
};

// Every kind of the game has its row, in order; a table that disagrees is a broken build.
void checkRows() {
  bool sound = kKinds.size() == static_cast<size_t>(rules::kEnemyKinds);
  for (size_t i = 0; sound && i < kKinds.size(); ++i) sound = kKinds[i].kind == static_cast<int>(i) + 1;
  if (sound) return;
  std::fprintf(stderr, "assetgen: the roster must have one row for each enemy kind 1 to %d, in order\n",
               rules::kEnemyKinds);
  std::exit(EXIT_FAILURE);
}

void registerKinds() {
  checkRows();
  for (const EnemyKind& row : kKinds) {
    registerGenerator("enemy-" + std::to_string(row.kind), [&row](const Context& context) {
      row.sheet(context, row.kind, row.fighter(), row.layout);
    });
  }
}

}  // namespace

Fighter EnemyKind::fighter() const {
  Fighter f = outfit();
  f.look.weapon = weapon;
  return f;
}

const std::vector<EnemyKind>& enemyKinds() { return kKinds; }

REGISTER_GENERATORS(registerKinds);

}  // namespace assetgen
