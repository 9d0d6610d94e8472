#pragma once
// The go-on arrow a cleared stage shows at its "translate" object: its sheet, loaded at
// start-up, and the box the hero walks into to go on.

namespace rules {

constexpr const char* kArrowPlist = "zhan.plist";
constexpr const char* kArrowTexture = "zhan.png";
constexpr const char* kArrowFramePrefix = "zhan";  // "zhan1.png" … "zhan3.png"
constexpr int kArrowFrames = 3;

// The arrow reacts to a square of this side, whose lower left corner is the arrow's position.
constexpr int kArrowBox = 100;

}  // namespace rules
