#pragma once
// How sprite sheets and their frames are named, for every sheet the game loads.
#include <string>

namespace rules {

// Frame n of an animation: the animation's prefix, the number, ".png".
inline std::string frameName(const std::string& prefix, int n) { return prefix + std::to_string(n) + ".png"; }

// A sheet's frames are listed in "<name>.plist"; a character sheet's texture is "<name>.pvr.ccz".
inline std::string sheetPlist(const std::string& name) { return name + ".plist"; }
inline std::string sheetTexture(const std::string& name) { return name + ".pvr.ccz"; }

}  // namespace rules
