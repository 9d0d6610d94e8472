#pragma once
#include <array>
#include <string>

#include "options/KeyMap.h"

// The player's options, kept in the settings store under keys of their own, all starting with
// "opt." (no key of the profile does): "opt.music" and "opt.effects" (volumes in percent, 0 to
// 100, default 100), "opt.fullscreen" (default false), "opt.scale" (the window's size in percent
// of 960 × 640: 100, 150 or 200, default 100) and "opt.key.<action>" (the key map, by SDL's key
// names). A value that is missing or of another type reads as its default, one that is out of
// range too, with one log line. Each setter keeps the value and applies it at once.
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

// At start-up: the volumes to the audio engine and, unless the command line chose the window
// for this run, full screen and the scale to the window.
void applyAtStartUp(bool windowChosen);

}  // namespace options
