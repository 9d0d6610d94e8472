#include "engine/resource/Animation.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
  auto* animation = new Animation();
  for (SpriteFrame* frame : frames) {
    if (!frame) continue;
    frame->retain();
    animation->frames_.push_back(frame);
  }
  animation->delay_ = delayPerUnit;
  animation->loops_ = loops == 0 ? 1 : loops;
  animation->autorelease();
  return animation;
}

Animation::~Animation() {
  for (SpriteFrame* frame : frames_) frame->release();
}

}  // namespace engine
