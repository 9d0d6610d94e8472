#pragma once
#include <array>
#include <cstddef>

namespace engine {

// How long the latest drawn frames took on the wall clock: the logic steps since the frame
// before, the drawing, and the time from the start of the frame before to its own. For showing
// only: nothing a run does depends on them, so fixed-step runs stay reproducible.
class FrameTimes {
 public:
  static constexpr size_t kKept = 120;
  struct Frame {
    float logic = 0;   // seconds
    float draw = 0;
    float period = 0;
  };

  void add(const Frame& frame);
  size_t count() const { return count_; }
  // The i-th of the kept frames, 0 the oldest.
  const Frame& at(size_t i) const;
  // Frames a second over the latest second's frames (all kept ones when they span less); 0 with
  // none, or when their periods add up to nothing.
  float perSecond() const;
  // The mean of each time over the latest `frames` frames (fewer when fewer are kept).
  Frame mean(size_t frames) const;

 private:
  std::array<Frame, kKept> frames_{};
  size_t next_ = 0;  // where the next one goes
  size_t count_ = 0;
};

}  // namespace engine
