#include "tools/balance/Steward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/Config.h"
#include "data/GameData.h"
#include "progression/Equipment.h"
#include "progression/Rewards.h"
#include "progression/Shop.h"
#include "tools/balance/SkillPlan.h"

namespace {

// A purchase or a change of clothes must raise the fighting power by this much to be worth it.
constexpr double kWorthwhile = 1.002;

int baseSize(const ZhuangBeiType& row) { return row.ap + row.hp + row.defend + row.magic; }

GameData* profile() { return GameData::shareGameData(); }

}  // namespace

Threat threatOf(const std::map<int, int>& highestLevels, const std::map<int, int>& groups,
                const rules::Shooters& shooters) {
  std::vector<EnemyType> kinds = Config::sharedConfig()->getEnemyType();
  Threat threat;
  for (const auto& [kind, level] : highestLevels) {
    if (kind < 1 || static_cast<size_t>(kind) > kinds.size()) continue;
    Foe foe;
    foe.attack = rules::enemyAttack(kinds[kind - 1].ap, level);
    const rules::Volley* volley = shooters.volleyOf(kind);
    foe.ranged = volley != nullptr;
    foe.shots = volley ? volley->muzzles : 1;
    foe.hit = rules::hitOf(kind, shooters);
    foe.count = groups.count(kind) ? groups.at(kind) : 1;
    threat.foes.push_back(foe);
  }
  return threat;
}

double fightingPower(const Stats& stats, const Threat& threat) {
  // Knock-back keeps a struck soldier walking back half the time; archers shoot on.
  constexpr double kMeleeUptime = 0.5, kRangedUptime = 1;
  static const Foe kRecruit{150, 1, false, rules::Hit::blowOf(1), 2};
  std::vector<double> rates;
  for (const Foe& foe : threat.foes.empty() ? std::vector<Foe>{kRecruit} : threat.foes) {
    double resist = rules::defenceAgainst(foe.hit) == rules::Defence::Magic ? stats.magic : stats.defend;
    double hit = std::max(rules::kMeanShare * (foe.attack - resist), double{rules::kLeastLoss});
    rates.push_back(foe.count * foe.shots * hit * (foe.ranged ? kRangedUptime : kMeleeUptime));
  }
  std::sort(rates.rbegin(), rates.rend());
  double rate = rates[0] + (rates.size() > 1 ? rates[1] / 2 : 0);
  return stats.ap * stats.hp / rate;
}

void Steward::prepare(const Threat& threat, int incomeAhead) {
  threat_ = threat;
  incomeAhead_ = incomeAhead;
  purchases_.clear();
  if (table_.empty()) {
    table_ = Config::sharedConfig()->getZhuangBei();
    readShelves();
  }
  if (collectGifts_) takeGifts();
  planSkills();
  outfit();
  while (spendIngots()) outfit();
}

// The rewards screen: the login reward once it pays an ingot, and the level packs as soon as
// they open.
void Steward::takeGifts() {
  if (progression::pendingLoginReward().coin > 0) progression::collectLoginReward();
  for (const progression::GiftPack& pack : progression::giftPacks()) {
    if (pack.state == progression::GiftPack::State::Open) progression::collectGiftPack(pack.row);
  }
}

void Steward::outfit() {
  while (wearBetter()) {
  }
  sellSurplus();
  raiseWorn();
}

const ZhuangBeiType* Steward::row(int type) const {
  auto found = table_.find(type);
  return found == table_.end() ? nullptr : &found->second;
}

void Steward::readShelves() {
  for (const progression::ShopShelf& shelf : progression::readShopShelves()) {
    if (shelf.type == progression::kMoneyPack || !row(shelf.type) || slotOfKind(shelf.type) < 0) continue;
    shelves_.push_back({shelf.type, row(shelf.type)->money});
  }
}

Steward::Outfit Steward::worn() const {
  HeroType hero = profile()->getHero();
  Outfit outfit;
  for (int slot = 0; slot < kEquipSlots; ++slot) outfit[slot] = hero.equip[slot];
  return outfit;
}

Stats Steward::statsOf(const Outfit& outfit) const {
  int level = profile()->getlevel();
  Stats stats{static_cast<double>(rules::statAtLevel(rules::kHeroBaseAp, level)),
              static_cast<double>(rules::statAtLevel(rules::kHeroBaseHp, level)), 0, 0};
  for (const ZhuangBeiType& item : outfit) {
    const ZhuangBeiType* base = item.user > 0 ? row(item.type) : nullptr;
    if (!base) continue;
    stats.ap += rules::statAtLevel(base->ap, item.level);
    stats.hp += rules::statAtLevel(base->hp, item.level);
    stats.defend += rules::statAtLevel(base->defend, item.level);
    stats.magic += rules::statAtLevel(base->magic, item.level);
  }
  return stats;
}

double Steward::powerOf(const Outfit& outfit) const { return fightingPower(statsOf(outfit), threat_); }

// The worn item whose next level adds the most fighting power per gold, among those `gold`
// pays for; -1 when none.
int Steward::bestRaise(const Outfit& outfit, long gold) const {
  double power = powerOf(outfit);
  int best = -1;
  double bestGain = 0;
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    const ZhuangBeiType& item = outfit[slot];
    if (item.user <= 0 || !progression::mayRaiseAt(item, profile()->getlevel())) continue;
    int cost = progression::raiseCost(item);
    if (cost > gold) continue;
    Outfit raised = outfit;
    ++raised[slot].level;
    double gain = (powerOf(raised) - power) / cost;
    if (best < 0 || gain > bestGain) best = slot, bestGain = gain;
  }
  return best;
}

double Steward::powerAfterRaising(Outfit outfit, long gold) const {
  for (int slot = bestRaise(outfit, gold); slot >= 0; slot = bestRaise(outfit, gold)) {
    gold -= progression::raiseCost(outfit[slot]);
    ++outfit[slot].level;
  }
  return powerOf(outfit);
}

// Puts on the first bag item that leaves the hero stronger once the gold at hand and the gold of
// the next few battles has gone into raises: a finer item is worn at once and catches up with
// the gold it then receives, rather than waiting until it is no longer needed. False when no bag
// item does better.
bool Steward::wearBetter() {
  Outfit now = worn();
  long gold = profile()->getmoney() + incomeAhead_;
  double power = powerAfterRaising(now, gold);
  for (const ZhuangBeiType& item : profile()->getBagZhuangs()) {
    int slot = slotOfKind(item.type);
    if (slot < 0 || !row(item.type)) continue;
    Outfit with = now;
    with[slot] = item;
    with[slot].user = slot + 1;
    if (powerAfterRaising(with, gold) <= power * kWorthwhile) continue;
    return progression::wear(item);
  }
  return false;
}

// Sells what will never be worn: items no finer than the one worn in their slot, and spare
// copies of a kind already worn or kept (the one kept is the highest), at the role screen's
// prices.
void Steward::sellSurplus() {
  Outfit now = worn();
  std::vector<ZhuangBeiType> bag = profile()->getBagZhuangs();
  std::stable_sort(bag.begin(), bag.end(), [](const ZhuangBeiType& a, const ZhuangBeiType& b) { return a.level > b.level; });
  std::map<int, bool> kept;
  for (const ZhuangBeiType& item : now) {
    if (item.user > 0) kept[item.type] = true;
  }
  for (const ZhuangBeiType& item : bag) {
    int slot = slotOfKind(item.type);
    if (slot < 0 || item.user >= 1 || !row(item.type)) continue;
    bool finer = now[slot].user <= 0 || !row(now[slot].type) || baseSize(*row(item.type)) > baseSize(*row(now[slot].type));
    if (finer && !kept[item.type]) {
      kept[item.type] = true;
      continue;
    }
    progression::sell(item);
  }
}

// The role screen's upgrade, best gain per gold first, until the gold runs out.
void Steward::raiseWorn() {
  for (int slot = bestRaise(worn(), profile()->getmoney()); slot >= 0; slot = bestRaise(worn(), profile()->getmoney())) {
    if (progression::raiseWorn(slot) != progression::Raise::Done) return;
  }
}

// One purchase with ingots, the one that adds the most fighting power per ingot: an item of the
// shop (delivered at level 40) or the money pack's gold spent on raises. False when nothing is
// worth its price.
bool Steward::spendIngots() {
  int coin = profile()->getcoin();
  long gold = profile()->getmoney();
  Outfit now = worn();
  double power = powerAfterRaising(now, gold);
  int bestType = 0;
  double bestRate = 0;
  auto consider = [&](int type, int price, double after) {
    double gain = after / power;
    double rate = std::log(gain) / price;
    if (gain > kWorthwhile && rate > bestRate) bestType = type, bestRate = rate;
  };
  if (coin >= progression::kMoneyPackPrice) {
    consider(progression::kMoneyPack, progression::kMoneyPackPrice, powerAfterRaising(now, gold + progression::kMoneyPackGold));
  }
  for (const Shelf& shelf : shelves_) {
    if (shelf.price > coin) continue;
    int slot = slotOfKind(shelf.type);
    Outfit with = now;
    with[slot] = *row(shelf.type);
    with[slot].level = progression::kShopItemLevel;
    with[slot].user = slot + 1;
    consider(shelf.type, shelf.price, powerAfterRaising(with, gold));
  }
  if (bestType == 0) return false;
  bool bought = bestType == progression::kMoneyPack ? progression::buyMoneyPack()
                                                     : progression::buyItem(bestType) == progression::Purchase::Bought;
  if (bought) purchases_.push_back(bestType);
  return bought;
}
