#pragma once
// The sound files of the battle and the town.
#include <string>

namespace rules {

constexpr const char* kRunSound = "run.mp3";

// The strike sounds "attack1.mp3" … "attack7.mp3".
constexpr int kStrikeSounds = 7;
inline std::string strikeSound(int n) { return "attack" + std::to_string(n) + ".mp3"; }

// A battle plays one of the tunes "gamebg1.mp3" … "gamebg4.mp3".
constexpr int kBattleTunes = 4;
inline std::string battleTune(int n) { return "gamebg" + std::to_string(n) + ".mp3"; }

constexpr const char* kTownTune = "music_chapter.mp3";

// Blows that land: the hero's on an enemy, and an enemy's blow or shot on the hero.
constexpr const char* kHeroHitsSound = "hit.mp3";
constexpr const char* kHeroIsHitSound = "hurt.mp3";
// An enemy's swing of its weapon, its death cry, and the hero's level-up.
constexpr const char* kEnemyBlowSound = "enemyattack.mp3";
constexpr const char* kEnemyDeathSound = "enemydie.mp3";
constexpr const char* kLevelUpSound = "levelup.mp3";
constexpr const char* kBattleCues[] = {kHeroHitsSound, kHeroIsHitSound, kEnemyBlowSound, kEnemyDeathSound,
                                       kLevelUpSound};

}  // namespace rules
