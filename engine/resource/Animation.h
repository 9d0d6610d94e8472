/*
 * Keeps a list of frames with their timing; the constructor sets all of it and the getters only
 * read it.
 */
#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefSnapshot.h"
#include "engine/resource/SpriteFrame.h"

namespace engine {

// Frames shown one after another, `delayPerUnit` seconds each, `loops` times.
class Animation : public Ref {
 public:
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);

  const std::vector<SpriteFrame*>& getFrames() const { return frames_.pointers(); }
  float getDelayPerUnit() const { return delay_; }
  unsigned getLoops() const { return loops_; }
  // Counts the frames that were kept, not the nulls left out: 4 frames at 0.1 s in 2 loops last
  // 0.8 s.
  float getDuration() const { return delay_ * frames_.size() * loops_; }

 private:
  friend class Creation;
  Animation(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);
  RefSnapshot<SpriteFrame> frames_;
  float delay_ = 0;
  unsigned loops_ = 1;
};

}  // namespace engine
