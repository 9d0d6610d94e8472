/*
 * Raises skills and places them on the bar, working on copies of the profile's skill records and
 * handing the changes back through the profile's operations. The points spent are summed from the
 * skill levels at each call, so there is no separate count to keep in step.
 */
#include "progression/Skills.h"

#include <algorithm>
#include <cstdint>

#include "data/GameData.h"

namespace progression {

namespace {
GameData* profile() { return GameData::shareGameData(); }
}  // namespace

std::optional<tagServerSkillInfo> skillOfType(int type) {
  for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
    if (skill.type == type) return skill;
  }
  return std::nullopt;
}

int skillPointsSpent() {
  int spent = 0;
  for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) spent = addClamped(spent, skill.level);
  return spent;
}

// Equality still allows a raise: at player level 10 with 10 points spent, one more can be bought,
// and skillPointsLeft() gives 1.
bool hasSkillPoint() { return profile()->getlevel() >= skillPointsSpent(); }

int skillPointsLeft() {
  // In 64 bits: a save file's skill levels may add up to either end of the int range.
  return clampToInt(std::max<int64_t>(0, int64_t{profile()->getlevel()} - skillPointsSpent() + 1));
}

bool isOpen(const tagServerSkillInfo& skill) { return profile()->getlevel() >= skill.openLevel; }

SkillRaise raiseSkill(int type) {
  std::optional<tagServerSkillInfo> skill = skillOfType(type);
  if (!skill || !isOpen(*skill)) return SkillRaise::NotOpen;
  if (!hasSkillPoint()) return SkillRaise::NoSkillPoint;
  if (skill->level >= kTopSkillLevel) return SkillRaise::TopLevel;
  return profile()->changeSkillsLevel(*skill) ? SkillRaise::Done : SkillRaise::NotSaved;
}

bool placeSkill(int type, int slot) {
  std::optional<tagServerSkillInfo> chosen = skillOfType(type);
  if (!chosen || chosen->level <= 0 || chosen->pos > 0 || slot < 1 || slot > kSkillSlots) return false;
  chosen->pos = slot;
  bool slotHeld = false, saved = true;
  for (const tagServerSkillInfo& holder : profile()->GetSkillInfo()) {
    if (holder.pos != slot) continue;
    // The call stands before `&& saved` so that one failure does not skip the remaining holders of
    // the slot.
    saved = profile()->changeSkills(holder, *chosen) && saved;
    slotHeld = true;
  }
  return slotHeld ? saved : profile()->addSkills(*chosen);
}

}  // namespace progression
