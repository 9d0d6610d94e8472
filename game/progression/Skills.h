#pragma once
#include <optional>

#include "data/Records.h"

// What the skills screen lets the player do, through the profile's operations: raise a skill's
// level with skill points, and put a learned skill into one of the four slots of the skill bar.
// The player level is the budget of skill points and the sum of all skill levels what is
// spent; a level can be bought while the spent points do not exceed the player level.
namespace progression {

constexpr int kSkillSlots = 4;
constexpr int kTopSkillLevel = 20;

std::optional<tagServerSkillInfo> skillOfType(int type);
int skillPointsSpent();
bool hasSkillPoint();
// The skill points left to spend, as the skills screen shows them: one more than the player level
// less the points spent, and never below 0.
int skillPointsLeft();
// The player level has reached the skill's open level.
bool isOpen(const tagServerSkillInfo& skill);

enum class SkillRaise { Done, NoSkillPoint, TopLevel, NotOpen, NotSaved };
// NotSaved: the skills' file would pass the limit the game reads back; nothing changes.
SkillRaise raiseSkill(int type);

// Puts a learned skill into slot 1 to 4; the skill that held the slot leaves the bar. False
// (nothing changes) for an unknown or unlearned skill, a bad slot, a skill already on the bar,
// or skills that could not be saved.
bool placeSkill(int type, int slot);

}  // namespace progression
