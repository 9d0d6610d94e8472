#pragma once
#include <string>

namespace engine {
class Animate;
class Animation;
}  // namespace engine

// Builds the animation of the frames `prefix` + n + ".png" for n = first .. last from the
// sprite-frame cache, played once at `delay` seconds a frame, and stores it in the animation
// cache under `name` (replacing one of that name). A frame the loaded sheets lack is reported
// as a missing asset and left out.
engine::Animation* cacheFrameAnimation(const std::string& name, const std::string& prefix, int first, int last,
                                       float delay);

// An action playing the cached animation `name` once; it shows nothing if there is none.
engine::Animate* animateCached(const std::string& name);
