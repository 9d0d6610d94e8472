/*
 * Keeps the latest frame times in a ring that overwrites its oldest entry when full; rate and mean
 * read it through at(), which turns age into a slot.
 */
#include "engine/app/FrameTimes.h"

namespace engine {

void FrameTimes::add(const Frame& frame) {
  frames_[next_] = frame;
  next_ = (next_ + 1) % kKept;
  if (count_ < kKept) ++count_;
}

// Adding kKept first keeps the unsigned difference from wrapping: with next_ 5 and 120 kept, the
// oldest is slot 5.
const FrameTimes::Frame& FrameTimes::at(size_t i) const { return frames_[(next_ + kKept - count_ + i) % kKept]; }

float FrameTimes::perSecond() const {
  double spanned = 0;
  size_t frames = 0;
  while (frames < count_ && spanned < 1.0) spanned += at(count_ - 1 - frames++).period;
  return spanned > 0 ? static_cast<float>(frames / spanned) : 0;
}

FrameTimes::Frame FrameTimes::mean(size_t frames) const {
  Frame sum;
  size_t n = frames < count_ ? frames : count_;
  for (size_t i = count_ - n; i < count_; ++i) {
    sum.logic += at(i).logic;
    sum.draw += at(i).draw;
    sum.period += at(i).period;
  }
  if (n == 0) return sum;
  float scale = 1.0f / static_cast<float>(n);
  return Frame{sum.logic * scale, sum.draw * scale, sum.period * scale};
}

}  // namespace engine
