#include "tools/balance/SkillPlan.h"

#include <algorithm>
#include <vector>

#include "data/GameData.h"
#include "progression/Skills.h"
#include "rules/Combat.h"

namespace {

using progression::kSkillSlots;
using progression::kTopSkillLevel;

GameData* profile() { return GameData::shareGameData(); }

double rateOf(const tagServerSkillInfo& skill) {
  return skillRate(skill.type, skill.ap, std::max(skill.level, 1), skill.skillscd);
}

// The open skills worth a place on the bar, best first.
std::vector<int> wantedOnBar() {
  std::vector<tagServerSkillInfo> open;
  for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
    if (progression::isOpen(skill) && (skill.level > 0 || progression::hasSkillPoint())) open.push_back(skill);
  }
  std::stable_sort(open.begin(), open.end(), [](const tagServerSkillInfo& a, const tagServerSkillInfo& b) {
    double ra = rateOf(a), rb = rateOf(b);
    return ra != rb ? ra > rb : a.type > b.type;
  });
  std::vector<int> wanted;
  for (const tagServerSkillInfo& skill : open) {
    if (wanted.size() == kSkillSlots) break;
    // A skill is learned by raising it from level 0; then the slot list shows it.
    if (skill.level == 0 && progression::raiseSkill(skill.type) != progression::SkillRaise::Done) continue;
    wanted.push_back(skill.type);
  }
  return wanted;
}

// Fills the bar with the wanted skills through the slot list: the skill in the chosen slot
// leaves the bar, the chosen one takes the slot.
void placeOnBar(const std::vector<int>& wanted) {
  for (int type : wanted) {
    if (progression::skillOfType(type)->pos >= 1) continue;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
      int holder = 0;
      for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
        if (skill.pos == slot) holder = skill.type;
      }
      if (holder != 0 && std::find(wanted.begin(), wanted.end(), holder) != wanted.end()) continue;
      progression::placeSkill(type, slot);
      break;
    }
  }
}

void spendPoints() {
  while (progression::hasSkillPoint()) {
    tagServerSkillInfo lowest;
    for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
      if (skill.pos < 1 || skill.pos > kSkillSlots || skill.level >= kTopSkillLevel) continue;
      if (lowest.type == 0 || skill.level < lowest.level || (skill.level == lowest.level && rateOf(skill) > rateOf(lowest))) {
        lowest = skill;
      }
    }
    if (lowest.type == 0 || progression::raiseSkill(lowest.type) != progression::SkillRaise::Done) return;
  }
}

}  // namespace

double skillRate(int type, int power, int level, int cooldown) {
  // An arrow deals a third a hit; the plan reckons on two hits an arrow.
  double percent = static_cast<double>(rules::skillPercent(power, level));
  if (type == rules::kArrowSkill) percent *= 2.0 / rules::kArrowShareDivisor;
  return percent / std::max(cooldown, 1);
}

void planSkills() {
  placeOnBar(wantedOnBar());
  spendPoints();
}
