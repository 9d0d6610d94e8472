/*
 * Decides whether worn equipment may be raised, what that costs and what an item sells for, and
 * carries out raising, selling and wearing through the shared profile. Each operation checks first
 * and changes the profile only when all its conditions hold. Where items and money change
 * together, the item comes first, so a refusal there costs nothing, and a write group spans both.
 */
#include "progression/Equipment.h"

#include <algorithm>

#include "data/Config.h"
#include "data/GameData.h"
#include "engine/storage/WriteQueue.h"

namespace progression {

namespace {

constexpr int kMostStars = 5;
constexpr int kGoldPerStar = 100;
constexpr int kIngotsForFiveStars = 10;

GameData* profile() { return GameData::shareGameData(); }

// Items are told apart by `index` alone; a caller's copy may differ in its other fields.
bool inBag(const ZhuangBeiType& item) {
  std::vector<ZhuangBeiType> bag = profile()->getBagZhuangs();
  return std::any_of(bag.begin(), bag.end(), [&](const ZhuangBeiType& z) { return z.index == item.index; });
}

}  // namespace

bool isRaisable(const ZhuangBeiType& item) { return item.star >= 1 && item.star <= kMostStars; }

int raiseCost(const ZhuangBeiType& item) {
  // Counted in 64 bits so that a high level cannot overflow before the clamp. Level 3 with 4 stars
  // costs 100 * 4 * 4 = 1600.
  return clampToInt(int64_t{100} * (int64_t{item.level} + 1) * item.star);
}

bool mayRaiseAt(const ZhuangBeiType& item, int playerLevel) {
  // At player level 10 an item at level 19 may still be raised, one at 20 may not.
  return isRaisable(item) && int64_t{item.level} < int64_t{2} * playerLevel;
}

Raise raiseCheck(int slot) {
  // Comes before the slot is used as an index into the worn equipment.
  if (!profile()->bHasEqu(slot)) return Raise::NotRaisable;
  ZhuangBeiType item = profile()->getHero().equip[slot];
  if (!isRaisable(item)) return Raise::NotRaisable;
  if (!mayRaiseAt(item, profile()->getlevel())) return Raise::AboveTwicePlayerLevel;
  if (raiseCost(item) > profile()->getmoney()) return Raise::NotEnoughGold;
  return Raise::Done;
}

Raise raiseWorn(int slot) {
  Raise check = raiseCheck(slot);
  if (check != Raise::Done) return check;
  ZhuangBeiType item = profile()->getHero().equip[slot];
  // Worked out before the update, from the level the item has now.
  int cost = raiseCost(item);
  engine::WriteGroup whole;  // the new level and its price reach the disk together
  if (!profile()->updateZhuang(item)) return Raise::BagFull;  // before the price is taken
  profile()->setMoney(profile()->getmoney() - cost);
  return Raise::Done;
}

Payment salePrice(const ZhuangBeiType& item) {
  // Three stars bring 300 gold; five bring ingots and no gold. A star count outside 1 to 5 brings
  // nothing.
  if (item.star >= 1 && item.star < kMostStars) return {kGoldPerStar * item.star, 0};
  if (item.star == kMostStars) return {0, kIngotsForFiveStars};
  return {};
}

Sale sell(const ZhuangBeiType& item) {
  // Refuses an item that has a user, even if the bag lists it.
  if (item.user >= 1 || !inBag(item)) return Sale::NotInBag;
  engine::WriteGroup whole;  // the item gone and its price paid reach the disk together
  if (!profile()->sellZhuangbei(item)) return Sale::BagFull;  // before anything is paid
  pay(salePrice(item));
  return Sale::Sold;
}

bool wear(const ZhuangBeiType& item) {
  int slot = slotOfKind(item.type);
  if (slot < 0 || !inBag(item)) return false;
  return profile()->changeZhuangBei(item, slot);
}

ZhuangBeiType atItsLevel(const ZhuangBeiType& item) {
  std::map<int, ZhuangBeiType> table = Config::sharedConfig()->getZhuangBei();
  auto row = table.find(item.type);
  ZhuangBeiType result = item;
  // An item whose type has no row in the table comes back unchanged. The argument itself is not
  // altered; the bonuses go into a copy.
  if (row != table.end()) setBonusesAtLevel(result, row->second);
  return result;
}

}  // namespace progression
