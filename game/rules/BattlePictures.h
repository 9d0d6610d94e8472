#pragma once
// The single pictures the battle itself puts on the field.
#include <string>

namespace rules {

// Loot an enemy drops.
constexpr const char* kIngotPickup = "yuanbao1.png";
constexpr const char* kSilverPickup = "yingzi.png";

// Projectiles, drawn pointing right with the trail on the left.
constexpr const char* kArcherArrow = "gong1.png";
constexpr const char* kCrossbowBolt = "gong2.png";
constexpr const char* kHeroArrow = "gong3.png";
constexpr const char* kThrownStone = "gong4.png";
constexpr const char* kFireBlast = "gong5.png";

constexpr const char* kEnemyHealthBar = "blood.png";
constexpr const char* kHeroPortrait = "head0.png";
// The HUD's pointer to the go-on arrow, drawn pointing right.
constexpr const char* kGoOnHint = "goonhint.png";
// The HUD's pause button, up and pressed.
constexpr const char* kHudPause = "hudpause_1.png";
constexpr const char* kHudPausePressed = "hudpause_2.png";
// The boss of each big kind has "head<k>.png"; each city's boss has a face of its own.
inline std::string cityBossPortrait(int city) { return "cityhead" + std::to_string(city) + ".png"; }

// The damage numbers: one row of cells, the digits "0" … "9" from the left.
constexpr const char* kDamageDigits = "fonts.png";
constexpr int kDigitWidth = 42;
constexpr int kDigitHeight = 60;
constexpr char kFirstDigit = '0';

// A level gained: a burst of light about the hero, the sheet "levelup.plist" with the frames
// "levelup1.png" … "levelup8.png", and his new level over his head on a plaque that reads
// "升级" on its left ("lvplaque.png"): the mark "lvmark.png" ("LV") and the number in gold
// cells "0" … "9" of "lvdigits.png", as one line centred on the plaque's right part.
constexpr const char* kLevelUpSheet = "levelup";
constexpr int kLevelUpFrames = 8;
constexpr int kLevelUpSide = 260;  // the burst's frames are squares of this side
constexpr const char* kLevelPlaque = "lvplaque.png";
constexpr int kLevelPlaqueWidth = 260;
constexpr int kLevelPlaqueHeight = 64;
constexpr int kLevelLineMiddle = 166;  // across the plaque, from its left edge
constexpr const char* kLevelMark = "lvmark.png";
constexpr int kLevelMarkWidth = 50;
constexpr const char* kLevelDigits = "lvdigits.png";
constexpr int kLevelDigitWidth = 27;
constexpr int kLevelDigitHeight = 40;

}  // namespace rules
