/*
 * Reads the shelves for display and sells for the profile's ingots. buyItem() goes by the
 * equipment table and not by the shelves, so the price a shelf shows has no part in what is
 * charged. Both purchases check the ingots before they change the profile.
 */
#include "progression/Shop.h"

#include "data/AssetTable.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/storage/WriteQueue.h"

namespace progression {

namespace {
GameData* profile() { return GameData::shareGameData(); }
}  // namespace

std::vector<ShopShelf> readShopShelves() {
  std::vector<ShopShelf> shelves;
  engine::json::Value document;
  if (!readAssetTable(kShopFile, document)) return shelves;
  for (const engine::json::Value& item : engine::json::dataArray(document)) {
    ShopShelf shelf;
    shelf.name = engine::json::getString(item, "name");
    shelf.type = engine::json::getInt(item, "type");
    shelf.star = engine::json::getInt(item, "star");
    shelf.picture = engine::json::getString(item, "picture");
    shelves.push_back(shelf);
  }
  return shelves;
}

bool buyMoneyPack() {
  if (profile()->getcoin() < kMoneyPackPrice) return false;
  engine::WriteGroup whole;
  profile()->addMoney(kMoneyPackGold);
  profile()->addCoin(-kMoneyPackPrice);
  return true;
}

Purchase buyItem(int type, ZhuangBeiType* bought) {
  std::map<int, ZhuangBeiType> table = Config::sharedConfig()->getZhuangBei();
  auto row = table.find(type);
  // The money pack's number is refused even if the table has a row for it; buyMoneyPack() sells
  // that one.
  if (type == kMoneyPack || row == table.end()) return Purchase::NotForSale;
  // The row's `money` is a price in ingots here, so it is compared with getcoin(), although
  // Payment uses that name for gold.
  if (profile()->getcoin() < row->second.money) return Purchase::NotEnoughIngots;
  ZhuangBeiType item = row->second;
  item.index = profile()->nextItemIndex();
  item.level = kShopItemLevel;
  item.user = -1;
  setBonusesAtLevel(item, row->second);
  engine::WriteGroup whole;  // the item and its price reach the disk together
  if (!profile()->addZhuangBei(item)) return Purchase::BagFull;  // before the price is taken
  profile()->addCoin(-item.money);
  if (bought) *bought = item;
  return Purchase::Bought;
}

}  // namespace progression
