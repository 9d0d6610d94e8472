/*
 * Fills a new profile for the page tests, going through the profile's own setters so that its
 * state stays consistent.
 */
#include "game/screens/PageFixture.h"

void PageFixture::stockProfile() {
  GameData* p = profile();
  p->setPlayerLevel(45);
  p->setMoney(286400);
  p->setCoin(1250);
  std::map<int, ZhuangBeiType> table = Config::sharedConfig()->getZhuangBei();
  for (const auto& [type, row] : table) {
    // Kinds that fit no slot are left out. The level follows the last two digits: type 305 gets 1
    // + 5 * 9 = 46.
    if (slotOfKind(type) >= 0) addToBag(type, 1 + (type % 100) * 9);
  }
  // The finest of each slot is worn.
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    ZhuangBeiType best;
    for (const ZhuangBeiType& item : p->getBagZhuangs()) {
      // On equal stars the later item wins.
      if (slotOfKind(item.type) == slot && item.star >= best.star) best = item;
    }
    if (best.type) p->changeZhuangBei(best, slot);
  }
  for (tagServerSkillInfo skill : p->GetSkillInfo()) {
    if (skill.openLevel > p->getlevel()) continue;
    skill.level = 2 + skill.type / 2;
    // Types 3 to 6 take slots 1 to 4.
    skill.pos = skill.type >= 3 && skill.type <= 6 ? skill.type - 2 : -1;
    p->addSkills(skill);
  }
}
