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

}  // namespace rules
