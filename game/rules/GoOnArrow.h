#pragma once
// The go-on arrow a cleared stage shows at its "translate" object: its sheet, loaded at
// start-up, and the box the hero walks into to go on.
#include <string>

#include "SheetNames.h"

namespace rules {

// "zhan.plist" with the texture "zhan.png" and the frames "zhan1.png" … "zhan3.png".
constexpr const char* kArrowSheet = "zhan";
constexpr int kArrowFrames = 3;
inline std::string arrowPlist() { return sheetPlist(kArrowSheet); }
inline std::string arrowTexture() { return std::string(kArrowSheet) + ".png"; }
inline std::string arrowFrame(int n) { return frameName(kArrowSheet, n); }

// The arrow reacts to a square of this side, whose lower left corner is the arrow's position.
constexpr int kArrowBox = 100;

}  // namespace rules
