#pragma once
// The go-on arrow a cleared stage shows at its "translate" object: its sheet, loaded at
// start-up, its size, where the hero can meet it, and where the maps draw it so that the player
// sees it clear of the HUD's buttons and walks into it.
#include <algorithm>
#include <string>

#include "HeroSheet.h"
#include "HudLayout.h"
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

// The heights of the hero's feet at which his body meets an arrow drawn about height `y`.
struct FeetSpan {
  int low, high;  // both included
};
constexpr FeetSpan feetMeetingArrow(int y) { return {y - kArrowSide / 2 - kHeroFrameHeight, y + kArrowSide / 2}; }

// How many points of the walking band's depth, from its bottom to `bandTop`, meet an arrow at
// height `y`; and the most that any arrow meets, since his body and the arrow span only so much.
constexpr int bandDepthMeeting(int y, int bandTop) {
  FeetSpan feet = feetMeetingArrow(y);
  return std::max(0, std::min(feet.high, bandTop) - std::max(feet.low, kBandBottom));
}
constexpr int mostBandDepthMet(int bandTop) {
  return std::min(bandTop - kBandBottom, kArrowSide + kHeroFrameHeight);
}

// The height the maps draw the arrow about: the feet that meet it centred on the band, so that
// a hero walking along the band meets it at every depth, or on a deep band at all but its edges.
// That keeps it well above the HUD's buttons.
constexpr int arrowHeightFor(int bandTop) { return (kBandBottom + bandTop) / 2 + kHeroFrameHeight / 2; }

// Where the screen shows an arrow at (x, y) once the view has scrolled to the right end of a map
// `mapWidth` wide: the view then shows the map's last window.
constexpr Box arrowOnScreenAtMapEnd(int x, int y, int mapWidth) {
  return squareAround(static_cast<float>(x - (mapWidth - kDesignWidth)), static_cast<float>(y), kArrowSide);
}

}  // namespace rules
