#pragma once
// How the fight's numbers come out, for the battle, the balance tool and the tests alike: how
// the hero, the items and the enemies grow with their level, the share of its attack a hit
// deals, which enemy kinds shoot and what they fire, and which of the hero's defences a hit
// meets. A new kind that shoots is one row of the shooters' table.
#include <cstdint>
#include <utility>
#include <vector>

#include "BattlePictures.h"
#include "Numbers.h"
#include "Stages.h"

namespace rules {

// ---- strength by level -----------------------------------------------------------------------

// A level-0 hero; each level adds a tenth of these, and a tenth of its base to an item's bonus.
constexpr int kHeroBaseAp = 250;
constexpr int kHeroBaseHp = 5000;
constexpr int statAtLevel(int base, int level) { return scaleByLevel(base, level, 10); }

// An enemy of a kind's row at `level`: each level adds a fifth of its hit points and a tenth of
// its attack.
constexpr int enemyHitPoints(int tableHp, int level) { return scaleByLevel(tableHp, level, 5); }
constexpr int enemyAttack(int tableAp, int level) { return scaleByLevel(tableAp, level, 10); }

// The level the enemies of battle `battleLevel` (0–63 a stage, 100 + i a city) fight at: a
// stage's own number, and three a city from 70 for the first.
constexpr int enemyLevelIn(int battleLevel) {
  return isCityLevel(battleLevel) ? 3 * battleLevel - 230 : battleLevel;
}
// A big kind that comes alone fights at two thirds of that.
constexpr int loneBigKindLevel(int enemyLevel) { return 2 * enemyLevel / 3; }

// ---- the hero's attacks ----------------------------------------------------------------------

// The basic attack carries this share of the hero's attack, in percent.
constexpr int kBasicAttackPercent = 80;
// A skill's attack carries its table power plus 10 a level learned, in percent of his attack.
constexpr int64_t skillPercent(int power, int level) { return int64_t{power} + int64_t{level} * 10; }
// The arrow skill's flying arrow carries a third of that, since it hurts again as it flies.
constexpr int kArrowSkill = 6;
constexpr int kArrowShareDivisor = 3;

// ---- what a hit deals ------------------------------------------------------------------------

// Every hit deals 80 % to 119 % of what it carries, the share drawn anew for each hit from the
// engine's randomInt(), as C's rand() was: `draw` is that number.
constexpr int kShareLow = 80;
constexpr int kShareDraws = 40;
constexpr int shareOf(int draw) { return kShareLow + draw % kShareDraws; }
// The share on average, for estimates.
constexpr double kMeanShare = (kShareLow + (kShareDraws - 1) / 2.0) / 100;

// What an enemy loses to a hit of attack `ap`.
constexpr int enemyLoss(int ap, int draw) { return clampToInt(int64_t{ap} * shareOf(draw) / 100); }

// What the hero loses to a hit of `damage` against his `defence`: the share of what gets
// through, and this much when nothing does.
constexpr int kLeastLoss = 10;
constexpr int heroLoss(int damage, int defence, int draw) {
  int64_t lost = int64_t{shareOf(draw)} * (int64_t{damage} - defence) / 100;
  return lost > 0 ? clampToInt(lost) : kLeastLoss;
}

// ---- who shoots ------------------------------------------------------------------------------

// What a shooting kind fires each volley: the projectile's picture and kind, and a projectile
// from each muzzle, this far across from the enemy's centre.
struct Volley {
  int enemyKind = 0;
  const char* picture = "";
  int projectileKind = 0;
  int muzzles = 1;
  float offsets[2] = {0, 0};
};

// The kinds that shoot instead of striking, and their volleys.
class Shooters {
 public:
  explicit Shooters(std::vector<Volley> volleys) : volleys_(std::move(volleys)) {}
  // nullptr for a kind that strikes.
  const Volley* volleyOf(int enemyKind) const {
    for (const Volley& volley : volleys_) {
      if (volley.enemyKind == enemyKind) return &volley;
    }
    return nullptr;
  }
  bool shoots(int enemyKind) const { return volleyOf(enemyKind) != nullptr; }
  // Makes `volley` its kind's, in place of the one it had.
  void add(const Volley& volley) {
    for (Volley& known : volleys_) {
      if (known.enemyKind == volley.enemyKind) {
        known = volley;
        return;
      }
    }
    volleys_.push_back(volley);
  }

 private:
  std::vector<Volley> volleys_;
};

// The game's: archers (3) and crossbowmen (5, two bolts at once) shoot arrows, the stone
// throwers (12) stones and the fire engines (17) fire.
inline const Shooters& shooters() {
  static const Shooters table({
      {3, kArcherArrow, 1, 1, {13, 0}},
      {5, kCrossbowBolt, 1, 2, {13, -13}},
      {12, kThrownStone, 2, 1, {-140, 0}},
      {17, kFireBlast, 2, 1, {-140, 0}},
  });
  return table;
}

// ---- which defence a hit meets ---------------------------------------------------------------

// A hit on the hero: a blow of an enemy of some kind, or a shot, whoever fired it.
struct Hit {
  enum class Way { Blow, Shot };
  Way way = Way::Blow;
  int enemyKind = 0;  // the striker, for a blow
  static constexpr Hit blowOf(int enemyKind) { return Hit{Way::Blow, enemyKind}; }
  static constexpr Hit shot() { return Hit{Way::Shot, 0}; }
};

// What an enemy of a kind hits the hero with.
inline Hit hitOf(int enemyKind, const Shooters& table = shooters()) {
  return table.shoots(enemyKind) ? Hit::shot() : Hit::blowOf(enemyKind);
}

// The hero's armour (`defend`) or his magic defence (`magic`).
enum class Defence { Armour, Magic };

// Shots meet the magic defence, and so do the blows of the archers' kinds 3 and 5 should they
// ever strike; every other blow meets the armour.
constexpr Defence defenceAgainst(Hit hit) {
  if (hit.way == Hit::Way::Shot) return Defence::Magic;
  return hit.enemyKind == 3 || hit.enemyKind == 5 ? Defence::Magic : Defence::Armour;
}

}  // namespace rules
