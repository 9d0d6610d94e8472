#pragma once
// The go-on arrow a cleared stage shows at its "translate" object: its sheet, loaded at
// start-up, its size, and where the hero can meet it.
#include <string>

#include "HeroSheet.h"
#include "SheetNames.h"
#include "WalkingBand.h"

namespace rules {

// "zhan.plist" with the texture "zhan.png" and the frames "zhan1.png" … "zhan3.png".
constexpr const char* kArrowSheet = "zhan";
constexpr int kArrowFrames = 3;
inline std::string arrowPlist() { return sheetPlist(kArrowSheet); }
inline std::string arrowTexture() { return std::string(kArrowSheet) + ".png"; }
inline std::string arrowFrame(int n) { return frameName(kArrowSheet, n); }

// Its frames are squares of this side, drawn centred on the arrow's position. The hero goes on
// when his body's box meets the drawn arrow.
constexpr int kArrowSide = 100;

// Whether the hero's body can meet an arrow at (x, y) on a map `mapWidth` wide whose walking
// band reaches up to `bandTop`: his box spans the map's reach across, and from the band's bottom
// to a frame above its top. Touching edges meet, as boxes do in the battle.
constexpr bool arrowWithinReach(int x, int y, int mapWidth, int bandTop) {
  const int half = kArrowSide / 2;
  return x - half <= mapWidth - kHeroRightMargin && x + half >= kHeroLeftmost &&
         y - half <= bandTop + kHeroFrameHeight && y + half >= kBandBottom;
}

}  // namespace rules
