#pragma once
// The skills: their types, and their pictures named from the "picture" stem of their row.
#include <string>

namespace rules {

// Skill types 1 … 9, one for each of the hero's skill attacks.
constexpr int kSkillTypes = 9;

inline std::string skillButton(const std::string& stem) { return stem + "_1.png"; }   // the HUD's button
inline std::string skillPressed(const std::string& stem) { return stem + "_2.png"; }  // the button held
inline std::string skillCooling(const std::string& stem) { return stem + "_3.png"; }  // the cooldown mask

// The icon of skill `type` on the skills panel.
inline std::string skillPanelIcon(int type) { return "s" + std::to_string(type) + "_1.png"; }

}  // namespace rules
