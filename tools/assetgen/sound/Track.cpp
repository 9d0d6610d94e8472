/*
 * Mixes mono sounds and whole takes into a pair of sample vectors, then limits peaks and sets the
 * final level. A looping take keeps its length and wraps, while an open one grows as needed.
 * Mastering follows a fixed order: remove DC, limit, scale, and for open takes trim and fade last.
 * Both channels must keep the same length, also when changed through left() and right().
 */
#include "tools/assetgen/sound/Track.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/sound/Voices.h"

namespace assetgen {

StereoTrack::StereoTrack(size_t frames, bool looping) : looping_(looping), left_(frames, 0.0f), right_(frames, 0.0f) {}

void StereoTrack::addFrame(size_t frame, float l, float r) {
  if (frame >= frames()) {
    if (looping_) {
      frame %= frames();
    } else {
      left_.resize(frame + 1, 0.0f);
      right_.resize(frame + 1, 0.0f);
    }
  }
  left_[frame] += l;
  right_[frame] += r;
}

void StereoTrack::mix(const std::vector<float>& mono, size_t start, float gain, double pan) {
  float gl, gr;
  panGains(pan, gl, gr);
  gl *= gain;
  gr *= gain;
  // Growing once up front lets the loop below write without checking bounds.
  if (!looping_ && start + mono.size() > frames()) {
    left_.resize(start + mono.size(), 0.0f);
    right_.resize(start + mono.size(), 0.0f);
  }
  // An empty loop has no frame to wrap to, and the remainder below would divide by zero.
  if (looping_ && frames() == 0) return;
  size_t frame = looping_ ? start % frames() : start;
  for (float s : mono) {
    left_[frame] += s * gl;
    right_[frame] += s * gr;
    // Wraps as often as needed, so a sound longer than the loop overlaps itself.
    if (++frame == frames() && looping_) frame = 0;
  }
}

void StereoTrack::mix(const StereoTrack& other, float gain) {
  size_t common = std::min(frames(), other.frames());
  for (size_t i = 0; i < common; ++i) {
    left_[i] += other.left_[i] * gain;
    right_[i] += other.right_[i] * gain;
  }
  // Frames past this take's end go through addFrame, which wraps or grows.
  for (size_t i = common; i < other.frames(); ++i) addFrame(i, other.left_[i] * gain, other.right_[i] * gain);
}

void StereoTrack::extend(double seconds) {
  if (looping_) return;
  left_.resize(frames() + secondsToFrames(seconds), 0.0f);
  // Takes the new size from left_; frames() already reports the grown length, so adding the
  // seconds again would make right_ longer.
  right_.resize(left_.size(), 0.0f);
}

// Scans back from the end and stops at the first frame where either channel reaches the threshold,
// so quiet passages inside the take survive.
void StereoTrack::trimSilence(float threshold) {
  size_t end = frames();
  while (end > 0 && std::fabs(left_[end - 1]) < threshold && std::fabs(right_[end - 1]) < threshold) --end;
  left_.resize(end);
  right_.resize(end);
}

float StereoTrack::peak() const {
  float highest = 0;
  for (size_t i = 0; i < frames(); ++i) highest = std::max({highest, std::fabs(left_[i]), std::fabs(right_[i])});
  return highest;
}

void StereoTrack::scale(float gain) {
  for (float& s : left_) s *= gain;
  for (float& s : right_) s *= gain;
}

void limitPeaks(StereoTrack& track, double crestDb) {
  const size_t frames = track.frames();
  if (frames == 0) return;
  std::vector<float>& left = track.left();
  std::vector<float>& right = track.right();
  double energy = 0;
  for (size_t i = 0; i < frames; ++i) energy += 0.5 * (left[i] * left[i] + right[i] * right[i]);
  // Mean level over both channels times the crest factor: 15 dB allows peaks about 5.6 times the
  // RMS.
  const double ceiling = std::sqrt(energy / frames) * dbToGain(crestDb);
  std::vector<float> gain(frames);
  for (size_t i = 0; i < frames; ++i) {
    // One gain from the louder channel serves both, so limiting does not shift the stereo image.
    double peak = std::max(std::fabs(left[i]), std::fabs(right[i]));
    gain[i] = static_cast<float>(peak > ceiling ? ceiling / peak : 1.0);
  }
  // Going back in time the gain may only recover at the attack rate, going forward at the
  // release rate; a looping take goes round twice so the seam is treated like any other frame.
  const double attack = std::exp(-1.0 / (0.004 * kSampleRate));
  const double release = std::exp(-1.0 / (0.15 * kSampleRate));
  const int rounds = track.looping() ? 2 : 1;
  double g = 1;
  for (int round = 0; round < rounds; ++round) {
    // 1 - g is the cut, which shrinks to 37% for every 4 ms away from a peak: gain 0.5 at the peak
    // means about 0.82 4 ms earlier. The min() never raises a frame's gain, so the ceiling holds
    // through both passes.
    for (size_t i = frames; i-- > 0;) gain[i] = static_cast<float>(g = std::min<double>(gain[i], 1 - (1 - g) * attack));
  }
  g = 1;
  for (int round = 0; round < rounds; ++round) {
    for (size_t i = 0; i < frames; ++i) gain[i] = static_cast<float>(g = std::min<double>(gain[i], 1 - (1 - g) * release));
  }
  for (size_t i = 0; i < frames; ++i) {
    left[i] *= gain[i];
    right[i] *= gain[i];
  }
}

void masterTrack(StereoTrack& track, double crestDb, double peakDb, double fadeSeconds) {
  // Each channel needs its own filter, since the filter carries state from sample to sample.
  OnePole dcLeft(12.0), dcRight(12.0);
  track.process(2.0, [&](float& l, float& r) {
    l = dcLeft.highPass(l);
    r = dcRight.highPass(r);
  });
  limitPeaks(track, crestDb);
  // Measured after limiting, which changes the peak; a silent take is left unscaled to avoid
  // dividing by zero.
  float peak = track.peak();
  if (peak > 0) track.scale(static_cast<float>(dbToGain(peakDb) / peak));
  if (!track.looping()) {
    // The level is already final, so -66 dB means about 0.0005 of full scale. Trimming comes
    // before fading, or the fade would be spent on silence that is then cut. A looping take skips
    // both, as they would break its seam.
    track.trimSilence(static_cast<float>(dbToGain(-66)));
    fadeEdges(track.left(), 0.002, fadeSeconds);
    fadeEdges(track.right(), 0.002, fadeSeconds);
  }
}

void masterEffect(std::vector<float>& samples, double peakDb) {
  OnePole dc(20.0);
  for (float& s : samples) s = dc.highPass(s);
  // Fading comes before the peak is measured, so a peak softened by the fade does not leave the
  // effect below `peakDb`.
  fadeEdges(samples, 0.002, 0.02);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak <= 0) return;
  float gain = static_cast<float>(dbToGain(peakDb) / peak);
  for (float& s : samples) s *= gain;
}

}  // namespace assetgen
