// The profile's list operations: skills, owned equipment with the bag and the worn slots,
// and the hero roster. Each one saves its list before it returns.
#include <algorithm>
#include <functional>

#include "data/Config.h"
#include "data/GameData.h"
#include "engine/base/Log.h"

namespace {

// The loader in SaveFiles.cpp holds item levels to its own constant of the same value, so the two
// must change together.
constexpr int kMaxWornLevel = 200;

// Gives an iterator into the list itself, so callers can erase or overwrite the item; end() when
// no item has the index.
template <class List>
auto findByIndex(List& items, int index) {
  return std::find_if(items.begin(), items.end(),
                      [index](const ZhuangBeiType& item) { return item.index == index; });
}

}  // namespace

// Skills.

bool GameData::changeSkillList(const std::function<void()>& edit) {
  // saveSkills() writes whatever skillList holds, so the edit has to come first, and this copy is
  // the only way back when the save is refused.
  std::vector<tagServerSkillInfo> before = skillList;
  edit();
  if (saveSkills()) return true;
  skillList = std::move(before);
  return false;
}

// Overwrites the skill of the same type and appends nothing; a type not in the list changes
// nothing, though the list is still saved.
bool GameData::addSkills(tagServerSkillInfo s) {
  return changeSkillList([&] {
    for (tagServerSkillInfo& skill : skillList) {
      if (skill.type != s.type) continue;
      skill.level = s.level;
      skill.pos = s.pos;
    }
  });
}

bool GameData::changeSkills(tagServerSkillInfo oldSkill, tagServerSkillInfo newSkill) {
  return changeSkillList([&] {
    for (tagServerSkillInfo& skill : skillList) {
      if (skill.type != newSkill.type) continue;
      skill.level = newSkill.level;
      skill.pos = newSkill.pos;
    }
    // Runs after the new skill has its place: with old type 1 and new type 3 at pos 1, skill 3
    // takes pos 1 and skill 1 goes to −1. If both are the same type, that skill ends at −1.
    for (tagServerSkillInfo& skill : skillList) {
      if (skill.type == oldSkill.type) skill.pos = -1;
    }
  });
}

bool GameData::changeSkillsLevel(tagServerSkillInfo s) {
  return changeSkillList([&] {
    for (tagServerSkillInfo& skill : skillList) {
      // Counts from the caller's copy, not the stored level: an s of level 3 stores 4.
      if (skill.type == s.type) skill.level = addClamped(s.level, 1);
    }
  });
}

// Equipment.

int GameData::nextItemIndex() const {
  // One above the largest index in use is free, and equals the count while the indexes are
  // 0..n−1, as they are once read. After a sale the count may name an item still owned, so it
  // is not used alone.
  int next = static_cast<int>(ownedItems.size());
  // With items 0, 1 and 2 and item 1 sold, the count is 2, which item 2 still uses; the largest
  // index gives 3.
  for (const ZhuangBeiType& item : ownedItems) next = std::max(next, item.index + 1);
  return next;
}

bool GameData::changeItems(const std::function<void()>& edit) {
  std::vector<ZhuangBeiType> owned = ownedItems, bag = bagItems;
  // The hero is copied as well, since an edit may change his worn items and totals.
  HeroType wearer = hero;
  edit();
  if (saveZhuangBei()) return true;
  ownedItems = std::move(owned);
  bagItems = std::move(bag);
  hero = wearer;
  return false;
}

// The item is stored as given, so the caller sets its index and user beforehand; on the next load
// only a negative user puts it back in the bag.
bool GameData::addZhuangBei(ZhuangBeiType z) {
  return changeItems([&] {
    ownedItems.push_back(z);
    bagItems.push_back(z);
  });
}

bool GameData::sellZhuangbei(ZhuangBeiType z) {
  return changeItems([&] {
    auto owned = findByIndex(ownedItems, z.index);
    if (owned != ownedItems.end()) ownedItems.erase(owned);
    auto inBag = findByIndex(bagItems, z.index);
    if (inBag != bagItems.end()) bagItems.erase(inBag);
  });
}

bool GameData::bHasEqu(int slot) const {
  return slot >= 0 && slot < kEquipSlots && hero.equip[slot].user > 0;
}

bool GameData::changeZhuangBei(ZhuangBeiType z, int slot) {
  if (slot < 0 || slot >= kEquipSlots) {
    engine::log("changeZhuangBei: no body slot %d", slot);
    return false;
  }
  // An empty slot holds a blank record of index 0; only a worn item can be "already there".
  if (bHasEqu(slot) && z.index == hero.equip[slot].index) return false;
  return changeItems([&] { putOn(z, slot); });
}

// z must not refer to an element of bagItems: the swap below overwrites that element before z is
// copied into the slot. changeZhuangBei passes its own copy.
void GameData::putOn(const ZhuangBeiType& z, int slot) {
  int worn = slot + 1;
  if (bHasEqu(slot)) {
    ZhuangBeiType old = hero.equip[slot];
    for (ZhuangBeiType& item : ownedItems) {
      if (item.index == old.index) item.user = -1;
      if (item.index == z.index) item.user = worn;
    }
    auto inBag = findByIndex(bagItems, z.index);
    // The old item takes the new one's place, so the bag keeps its length and order.
    if (inBag != bagItems.end()) {
      *inBag = old;
      inBag->user = -1;
    }
  } else {
    for (ZhuangBeiType& item : ownedItems) {
      if (item.index == z.index) item.user = worn;
    }
    auto inBag = findByIndex(bagItems, z.index);
    if (inBag != bagItems.end()) bagItems.erase(inBag);
  }
  hero.equip[slot] = z;
  // Must be set before refreshWorn(), which passes over a negative user, as recomputeHero() does
  // any slot whose user is not positive.
  hero.equip[slot].user = worn;
  refreshWorn(hero.equip[slot]);
}

bool GameData::updateZhuang(ZhuangBeiType z) {
  return changeItems([&] {
    for (ZhuangBeiType& item : ownedItems) {
      if (item.index == z.index) item.level = addClamped(item.level, 1);
    }
    // The slot holds a separate copy of the owned item, so a worn item is raised there too;
    // otherwise the totals would still use its old level.
    if (z.user >= 0) {
      for (ZhuangBeiType& item : hero.equip) {
        if (item.user > 0 && item.index == z.index) item.level = std::min(addClamped(item.level, 1), kMaxWornLevel);
      }
    }
    recomputeHero();
  });
}

bool GameData::updateHeros(ZhuangBeiType z) {
  return changeItems([&] { refreshWorn(z); });
}

void GameData::refreshWorn(const ZhuangBeiType& z) {
  bool owned = findByIndex(ownedItems, z.index) != ownedItems.end();
  if (owned && z.user >= 0) {
    for (ZhuangBeiType& item : hero.equip) {
      // Level 199 stays as it is; 200 and above become 200.
      if (item.user > 0 && item.index == z.index && item.level > kMaxWornLevel - 1) {
        item.level = kMaxWornLevel;
      }
    }
  }
  recomputeHero();
}

// Starts again from the hero's base values at his level and then adds each worn item, so repeated
// calls never pile bonuses up.
void GameData::recomputeHero() {
  int heroLevel = hero.level;
  hero.baseAp = hero.ap = rules::statAtLevel(heroBaseAp, heroLevel);
  hero.baseHp = hero.hp = rules::statAtLevel(heroBaseHp, heroLevel);
  hero.magic = 0;
  hero.defend = 0;
  // Read by reference as a friend of Config; getZhuangBei() would copy the whole map.
  const std::map<int, ZhuangBeiType>& table = Config::sharedConfig()->clothTable;
  for (ZhuangBeiType& item : hero.equip) {
    if (item.user <= 0) continue;
    auto row = table.find(item.type);
    // An item whose type the table lacks stays worn but adds nothing to the totals.
    if (row == table.end()) continue;
    setBonusesAtLevel(item, row->second);
    hero.ap = addClamped(hero.ap, item.ap);
    hero.hp = addClamped(hero.hp, item.hp);
    hero.defend = addClamped(hero.defend, item.defend);
    hero.magic = addClamped(hero.magic, item.magic);
  }
}

// Roster.

bool GameData::addHero(HeroType h) {
  // The id is the entry's position, whatever the caller set: the third hero gets 2.
  h.id = static_cast<int>(heroList.size());
  heroList.push_back(h);
  saveHero();
  return true;
}

bool GameData::addKapai(HeroType h) { return addHero(h); }

void GameData::setHero(HeroType h) { saveHero(); }

void GameData::setHero(HeroType a, HeroType b) {
  for (HeroType& entry : heroList) {
    if (entry.id != a.id) continue;
    // The entry takes b's id along with its other fields; only the status comes from a.
    entry = b;
    entry.status = a.status;
  }
  saveHero();
}

void GameData::updateHero(HeroType h) {
  for (HeroType& entry : heroList) {
    if (entry.id == h.id) entry.status = h.status;
  }
  saveHero();
}

void GameData::changeHero(HeroType a, HeroType b) {
  if (!heroList.empty()) {
    size_t pa = 0;
    size_t pb = 0;
    for (size_t i = 0; i < heroList.size(); ++i) {
      if (heroList[i].id == a.id) pa = i;
      if (heroList[i].id == b.id) pb = i;
    }
    // The two trade places and a's status stays with the place: with a at 0 in status 1 and b at
    // 2, entry 0 becomes b in status 1 and entry 2 becomes a in status 0.
    heroList[pb] = a;
    heroList[pb].status = 0;
    heroList[pa] = b;
    heroList[pa].status = a.status;
  }
  saveHero();
}
