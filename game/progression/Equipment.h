#pragma once
#include "data/Records.h"
#include "progression/Payment.h"

// What the role screen lets the player do with equipment, through the profile's operations:
// put a bag item on, sell it, raise a worn item with gold. The screen and the balance tool
// both go through these, so each rule lives here once.
namespace progression {

// Items of one to five stars can be raised; raising one from level L costs
// 100 × (L + 1) × stars gold, and an item goes no higher than twice the player level.
bool isRaisable(const ZhuangBeiType& item);
int raiseCost(const ZhuangBeiType& item);
// The item can be raised one level by a player of `playerLevel` (gold aside).
bool mayRaiseAt(const ZhuangBeiType& item, int playerLevel);

enum class Raise { Done, NotRaisable, AboveTwicePlayerLevel, NotEnoughGold, BagFull };
// Whether the item worn in `slot` can be raised now, and why not (the bag aside).
Raise raiseCheck(int slot);
// Raises the item worn in `slot` one level and pays for it, when raiseCheck allows and the items
// can still be saved with the longer level; otherwise nothing changes.
Raise raiseWorn(int slot);

// What a bag item sells for: 100 gold a star for one to four stars, 10 ingots for five,
// nothing otherwise.
Payment salePrice(const ZhuangBeiType& item);
enum class Sale { Sold, NotInBag, BagFull };
// Sells an item that lies in the bag and pays for it. Nothing changes for an item that is worn
// or no longer owned, nor when the items left would still be too many to save.
Sale sell(const ZhuangBeiType& item);

// Puts a bag item on in the slot its kind names; false when the kind has no slot, the item is
// not in the bag or the items could not be saved.
bool wear(const ZhuangBeiType& item);

// The item with the bonuses of its level, read from its table row (a copy made during play may
// still carry the row's base values); unchanged when the row is missing.
ZhuangBeiType atItsLevel(const ZhuangBeiType& item);

}  // namespace progression
