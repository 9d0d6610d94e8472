#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/Records.h"

// What the equipment shop sells for ingots, through the profile's operations: the money pack
// (50 ingots for 50000 gold) and the items of the equipment table, delivered at level 40 into
// the bag. What is on the shelves comes from "shop.json".
namespace progression {

constexpr const char* kShopFile = "shop.json";
constexpr int kMoneyPack = 888;
constexpr int kMoneyPackPrice = 50;
constexpr int kMoneyPackGold = 50000;
constexpr int kShopItemLevel = 40;

// One item of "shop.json": what the shelf shows ("star" is the price as displayed) and the kind
// it sells.
struct ShopShelf {
  std::string name;
  int type = 0;
  int star = 0;
  std::string picture;
};
// The shelves in display order; none when the file is missing or unreadable.
std::vector<ShopShelf> readShopShelves();

bool buyMoneyPack();

enum class Purchase { Bought, NotEnoughIngots, NotForSale, BagFull };
// Buys an item of the equipment table: a new item (an index no owned item uses) at level 40 in
// the bag, paid with its price in ingots. `bought` receives the item when there is one. A bag
// too full to save one more item buys nothing and pays nothing.
Purchase buyItem(int type, ZhuangBeiType* bought = nullptr);

}  // namespace progression
