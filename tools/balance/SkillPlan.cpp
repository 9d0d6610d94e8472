#include "tools/balance/SkillPlan.h"

#include <algorithm>
#include <vector>

#include "data/GameData.h"

namespace {

constexpr int kSlots = 4;
constexpr int kTopSkillLevel = 20;

GameData* profile() { return GameData::shareGameData(); }

int pointsUsed() {
  int used = 0;
  for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) used += skill.level;
  return used;
}

bool canLevel() { return profile()->getlevel() >= pointsUsed(); }

tagServerSkillInfo skillOfType(int type) {
  for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
    if (skill.type == type) return skill;
  }
  return {};
}

double rateOf(const tagServerSkillInfo& skill) {
  return skillRate(skill.type, skill.ap, std::max(skill.level, 1), skill.skillscd);
}

// The open skills worth a place on the bar, best first.
std::vector<int> wantedOnBar() {
  std::vector<tagServerSkillInfo> open;
  for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
    if (skill.openLevel <= profile()->getlevel() && (skill.level > 0 || canLevel())) open.push_back(skill);
  }
  std::stable_sort(open.begin(), open.end(), [](const tagServerSkillInfo& a, const tagServerSkillInfo& b) {
    double ra = rateOf(a), rb = rateOf(b);
    return ra != rb ? ra > rb : a.type > b.type;
  });
  std::vector<int> wanted;
  for (const tagServerSkillInfo& skill : open) {
    if (wanted.size() == kSlots) break;
    if (skill.level == 0) {
      if (!canLevel()) continue;
      profile()->changeSkillsLevel(skill);  // learned, so the screen lists it for the bar
    }
    wanted.push_back(skill.type);
  }
  return wanted;
}

// Fills the bar with the wanted skills as the slot list does: the skill in the chosen slot
// leaves the bar, the chosen one takes the slot.
void placeOnBar(const std::vector<int>& wanted) {
  for (int type : wanted) {
    if (skillOfType(type).pos >= 1) continue;
    for (int slot = 1; slot <= kSlots; ++slot) {
      tagServerSkillInfo holder;
      for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
        if (skill.pos == slot) holder = skill;
      }
      bool keep = holder.type != 0 && std::find(wanted.begin(), wanted.end(), holder.type) != wanted.end();
      if (keep) continue;
      tagServerSkillInfo chosen = skillOfType(type);
      chosen.pos = slot;
      if (holder.type != 0) {
        profile()->changeSkills(holder, chosen);
      } else {
        profile()->addSkills(chosen);
      }
      break;
    }
  }
}

void spendPoints() {
  while (canLevel()) {
    tagServerSkillInfo lowest;
    for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
      if (skill.pos < 1 || skill.pos > kSlots || skill.level >= kTopSkillLevel) continue;
      if (lowest.type == 0 || skill.level < lowest.level || (skill.level == lowest.level && rateOf(skill) > rateOf(lowest))) {
        lowest = skill;
      }
    }
    if (lowest.type == 0) return;
    profile()->changeSkillsLevel(lowest);
  }
}

}  // namespace

double skillRate(int type, int power, int level, int cooldown) {
  double percent = power + 10.0 * level;
  if (type == 6) percent *= 2.0 / 3;
  return percent / std::max(cooldown, 1);
}

void planSkills() {
  placeOnBar(wantedOnBar());
  spendPoints();
}
