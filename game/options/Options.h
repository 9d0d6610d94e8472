#pragma once
#include <array>
#include <string>
#include <vector>

#include "options/KeyMap.h"

// The player's options, kept in the settings store under keys of their own, all starting with
// "opt." (no key of the profile does): "opt.music" and "opt.effects" (volumes in percent, 0 to
// 100, default 100), "opt.fullscreen" (default false), "opt.scale" (the window's size in percent
// of 960 × 640: 100, 150 or 200, default 100), "opt.key.<action>" (the key map, by SDL's key
// names) and "opt.language" (the language of the texts, a code of texts::kLanguages; without
// one the system's languages choose). A value that is missing or of another type reads as its
// default, one that is out of range too, with one log line. Each setter keeps the value and
// applies it at once.
namespace options {

constexpr const char* kKeyPrefix = "opt.";
// Whether a key of the settings store is an option's rather than the profile's.
inline bool isOptionKey(const std::string& key) { return key.compare(0, 4, kKeyPrefix) == 0; }

constexpr int kVolumeStep = 10;
constexpr std::array<int, 3> kWindowScales = {100, 150, 200};

int musicVolume();
int effectsVolume();
bool fullscreen();
int windowScale();
KeyMap keyMap();
// The language the player chose; "" when none is kept.
std::string chosenLanguage();
// The language a system that prefers `preferred` (most wanted first, as
// engine::preferredLanguages gives them) is shown: the first of them the game ships, else
// texts::kLanguageForOthers; the game's own language when they name none.
std::string languageOfSystem(const std::vector<std::string>& preferred);
// The scale the window takes: the chosen one when the window keeps whole within its display's
// usable area at it, else the largest of kWindowScales that does (the smallest when none does).
// The choice itself stays kept, for a larger display.
int fittedWindowScale();

// Volumes are held to 0 … 100; a scale that is none of kWindowScales is refused.
void setMusicVolume(int percent);
void setEffectsVolume(int percent);
void setFullscreen(bool fullscreen);
void setWindowScale(int percent);
void setKeyMap(const KeyMap& map);
// A language that is not shipped is refused.
void setLanguage(const std::string& code);

// At start-up: the volumes to the audio engine; unless the command line chose the window for
// this run, full screen and the scale to the window; and the language: `runLanguage` when the
// command line chose one for this run, else the chosen one, else `systemLanguage`.
void applyAtStartUp(bool windowChosen, const std::string& runLanguage = "", const std::string& systemLanguage = "");

}  // namespace options
