/*
 * Builds an animation from a frame list, leaving out null frames first, so the stored list has no
 * gaps for its users to check.
 */
#include "engine/resource/Animation.h"

namespace engine {

namespace {
std::vector<SpriteFrame*> present(const std::vector<SpriteFrame*>& frames) {
  std::vector<SpriteFrame*> kept;
  for (SpriteFrame* frame : frames) {
    if (frame) kept.push_back(frame);
  }
  return kept;
}
}  // namespace

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
  return makeAutoreleased<Animation>(frames, delayPerUnit, loops);
}

// Zero loops counts as one, so a duration never comes to nothing for that reason.
Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
    : frames_(present(frames)), delay_(delayPerUnit), loops_(loops == 0 ? 1 : loops) {}

}  // namespace engine
