#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "tools/assetgen/sound/Dsp.h"

namespace assetgen {

// A stereo take at kSampleRate. A looping take is circular: whatever is mixed past its end
// carries on at its start, so a note or an echo ringing over the seam continues into the next
// pass exactly as it would have sounded. An open take grows to hold the tails.
class StereoTrack {
 public:
  StereoTrack(size_t frames, bool looping);

  size_t frames() const { return left_.size(); }
  bool looping() const { return looping_; }
  std::vector<float>& left() { return left_; }
  std::vector<float>& right() { return right_; }
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }

  // Adds a mono sound from frame `start`, placed by constant-power pan.
  void mix(const std::vector<float>& mono, size_t start, float gain, double pan);
  // Adds another take of the same kind frame by frame.
  void mix(const StereoTrack& other, float gain);

  // Runs a stateful processor(left, right) over every frame, in place. A looping take first
  // feeds it the last `warmUpSeconds` of itself, so that the state the processor starts with is
  // the state it ends with and the seam stays continuous (filters, echoes).
  template <typename Processor>
  void process(double warmUpSeconds, Processor&& processor) {
    if (looping_ && frames() > 0) {
      size_t warmUp = std::min(frames(), secondsToFrames(warmUpSeconds));
      for (size_t i = frames() - warmUp; i < frames(); ++i) {
        float l = left_[i], r = right_[i];
        processor(l, r);
      }
    }
    for (size_t i = 0; i < frames(); ++i) processor(left_[i], right_[i]);
  }

  // Grows an open take by silence (room for a reverb tail).
  void extend(double seconds);
  // Drops the end of the take from where it stays below `threshold`.
  void trimSilence(float threshold);
  float peak() const;
  void scale(float gain);

 private:
  void addFrame(size_t frame, float l, float r);
  bool looping_;
  std::vector<float> left_, right_;
};

// A look-ahead peak limiter working on the whole take at once: the gain dips smoothly just
// before every peak that stands more than `crestDb` above the take's mean loudness and recovers
// after it, so drum hits do not dictate how loud the rest may be. Circular on a looping take.
void limitPeaks(StereoTrack& track, double crestDb);
// Final touches of a music take: no DC, peaks limited to `crestDb` above the mean and set at
// `peakDb` dBFS. An open take also loses its silent end and fades out over its last `fadeSeconds`.
void masterTrack(StereoTrack& track, double crestDb, double peakDb, double fadeSeconds);
// Final touches of a mono effect: no DC, silent first and last samples, peaks at `peakDb`.
void masterEffect(std::vector<float>& samples, double peakDb);

}  // namespace assetgen
