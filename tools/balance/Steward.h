#pragma once
#include <array>
#include <map>
#include <vector>

#include "data/Records.h"
#include "rules/Combat.h"

// What the player expects to face next: the groups of the battle fought last, the largest of
// each kind.
struct Foe {
  int attack = 0;  // one blow or one projectile
  int shots = 1;   // projectiles a volley, 1 for a blow
  bool ranged = false;
  rules::Hit hit;  // what meets the hero, and so which of his defences
  int count = 0;   // in the group
};
struct Threat {
  std::vector<Foe> foes;
};
// The kinds met at their highest levels, the kinds that shoot told by `shooters`.
Threat threatOf(const std::map<int, int>& highestLevels, const std::map<int, int>& groups,
                const rules::Shooters& shooters = rules::shooters());

// The hero's four totals.
struct Stats {
  double ap = 0, hp = 0, defend = 0, magic = 0;
};

// How much fight the hero has against a threat: the time it takes to kill a group (its attack)
// and the time the group takes to kill it (its hit points over the damage the group deals a
// second) make the margin attack × hit points / damage rate, against the worst group with half
// of the next worst joining in. Every spending choice below is the one that raises it most for
// the money.
double fightingPower(const Stats& stats, const Threat& threat);

// A player between two battles, working only through the profile's operations and the rules of
// the town's screens: collects the level gifts, sets up the skills, puts on better items and
// sells the ones it will never wear, raises the worn items with gold, buys in the shop with
// ingots or turns them into gold, whichever helps more.
class Steward {
 public:
  explicit Steward(bool collectGifts) : collectGifts_(collectGifts) {}
  // `incomeAhead`: the gold the next few battles are expected to bring, which a finer item
  // will receive.
  void prepare(const Threat& threat, int incomeAhead);
  // What the last prepare() bought in the shop: equipment kinds, and 888 for each money pack.
  const std::vector<int>& purchases() const { return purchases_; }

 private:
  struct Shelf {
    int type;
    int price;
  };
  // What the six slots hold; an item with user ≤ 0 is an empty slot.
  using Outfit = std::array<ZhuangBeiType, kEquipSlots>;

  void takeGifts();
  void outfit();
  bool wearBetter();
  void sellSurplus();
  void raiseWorn();
  bool spendIngots();

  Outfit worn() const;
  Stats statsOf(const Outfit& outfit) const;
  double powerOf(const Outfit& outfit) const;
  int bestRaise(const Outfit& outfit, long gold) const;
  // Fighting power after spending `gold` on raises, the best gain per gold first.
  double powerAfterRaising(Outfit outfit, long gold) const;
  const ZhuangBeiType* row(int type) const;
  void readShelves();

  bool collectGifts_;
  Threat threat_;
  int incomeAhead_ = 0;
  std::map<int, ZhuangBeiType> table_;
  std::vector<Shelf> shelves_;
  std::vector<int> purchases_;
};
