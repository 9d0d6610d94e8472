#pragma once
// Where the battle HUD's buttons stand on the 960 × 640 screen and how big their pictures are:
// the HUD lays them out from here, the asset generator paints them at these sizes, and the maps
// keep their go-on arrows clear of them.
#include "Box.h"
#include "Screen.h"

namespace rules {

// The whole screen.
constexpr Box kScreen{0, 0, kDesignWidth, kDesignHeight};

// The pictures' sides: the attack button, a skill button, the potion button, the stick's base,
// the pause button.
constexpr int kAttackButtonSide = 130;
constexpr int kSkillButtonSide = 72;
constexpr int kPotionButtonSide = 80;
constexpr int kStickBaseSide = 120;
constexpr int kPauseButtonSide = 64;

// Their centres. The attack button sits in the bottom-right corner, a little over the edge; the
// four skill slots curve round it from its left to above it.
constexpr int kHudSkillSlots = 4;
constexpr float kAttackButtonX = kDesignWidth - kAttackButtonSide / 2.0f + 5, kAttackButtonY = kAttackButtonSide / 2.0f;
constexpr float kSkillSlotCentres[kHudSkillSlots][2] = {
    {kDesignWidth - 192, 36}, {kDesignWidth - 160, 104}, {kDesignWidth - 104, 152}, {kDesignWidth - 32, 168}};
constexpr float kPotionButtonX = kDesignWidth / 2.0f, kPotionButtonY = 40;
constexpr float kStickX = 135, kStickY = 135;
// The pause button at the top, between the hero's panel and the boss's.
constexpr float kPauseButtonX = kDesignWidth / 2.0f, kPauseButtonY = kDesignHeight - 40.0f;

// Every button of the HUD, as the player's thumb sees it.
struct HudButton {
  const char* name;
  Box box;
};
constexpr HudButton kHudButtons[] = {
    {"the attack button", squareAround(kAttackButtonX, kAttackButtonY, kAttackButtonSide)},
    {"skill slot 1", squareAround(kSkillSlotCentres[0][0], kSkillSlotCentres[0][1], kSkillButtonSide)},
    {"skill slot 2", squareAround(kSkillSlotCentres[1][0], kSkillSlotCentres[1][1], kSkillButtonSide)},
    {"skill slot 3", squareAround(kSkillSlotCentres[2][0], kSkillSlotCentres[2][1], kSkillButtonSide)},
    {"skill slot 4", squareAround(kSkillSlotCentres[3][0], kSkillSlotCentres[3][1], kSkillButtonSide)},
    {"the potion button", squareAround(kPotionButtonX, kPotionButtonY, kPotionButtonSide)},
    {"the stick", squareAround(kStickX, kStickY, kStickBaseSide)},
    {"the pause button", squareAround(kPauseButtonX, kPauseButtonY, kPauseButtonSide)},
};

// The first HUD button `box` would lie under, or nullptr when it is clear of them all.
constexpr const HudButton* hudButtonUnder(const Box& box) {
  for (const HudButton& button : kHudButtons) {
    if (button.box.overlaps(box)) return &button;
  }
  return nullptr;
}

}  // namespace rules
