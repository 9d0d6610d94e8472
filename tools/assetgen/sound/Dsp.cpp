/*
 * Converts pitch, decibels and pan into signal factors, draws repeatable pseudo-random numbers,
 * and runs filters and a reverb one sample at a time. Each filter keeps its past in its own
 * members, so one object serves one channel and must see the samples in order. The reverb chains
 * the smaller pieces: a pre-delay, all-pass diffusers, then delay lines that feed back through
 * one-pole damping.
 */
#include "tools/assetgen/sound/Dsp.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 and 57 gives 220.
double midiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

void panGains(double pan, float& left, float& right) {
  // Maps -1..1 to 0..pi/2, so the squares of both gains add up to 1; the centre gives about 0.707
  // each. A pan slightly out of range would turn one gain negative.
  double angle = (pan + 1.0) * kPi / 4.0;
  left = static_cast<float>(std::cos(angle));
  right = static_cast<float>(std::sin(angle));
}

uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the largest
// result stays just below 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double low, double high) { return low + (high - low) * uniform(); }

void OnePole::setCutoff(double hz) {
  // The share of the gap to the input closed per sample: about 0.133 at 1000 Hz.
  coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * hz / kSampleRate));
}

namespace {
struct Rbj {
  // Members initialise in declaration order, so w must stay ahead of cosw and alpha, which read
  // it.
  double w, cosw, alpha;
  Rbj(double hz, double q) : w(2.0 * kPi * hz / kSampleRate), cosw(std::cos(w)), alpha(std::sin(w) / (2.0 * q)) {}
};
}  // namespace

Biquad Biquad::lowPass(double hz, double q) {
  Rbj r(hz, q);
  // Dividing every coefficient by a0 here leaves process() without a division.
  double a0 = 1 + r.alpha;
  Biquad f;
  f.b0_ = (1 - r.cosw) / 2 / a0;
  f.b1_ = (1 - r.cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * r.cosw / a0;
  f.a2_ = (1 - r.alpha) / a0;
  return f;
}

Biquad Biquad::highPass(double hz, double q) {
  Rbj r(hz, q);
  double a0 = 1 + r.alpha;
  Biquad f;
  f.b0_ = (1 + r.cosw) / 2 / a0;
  f.b1_ = -(1 + r.cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * r.cosw / a0;
  f.a2_ = (1 - r.alpha) / a0;
  return f;
}

Biquad Biquad::bandPass(double hz, double q) {
  Rbj r(hz, q);
  double a0 = 1 + r.alpha;
  Biquad f;
  f.b0_ = r.alpha / a0;
  f.b1_ = 0;
  f.b2_ = -r.alpha / a0;
  f.a1_ = -2 * r.cosw / a0;
  f.a2_ = (1 - r.alpha) / a0;
  return f;
}

Biquad Biquad::peak(double hz, double q, double db) {
  Rbj r(hz, q);
  // The square root of the linear gain: at the centre the two alpha terms give a squared, so 6 dB
  // makes a about 1.41 and the gain about 2.
  double a = std::pow(10.0, db / 40.0);
  double a0 = 1 + r.alpha / a;
  Biquad f;
  f.b0_ = (1 + r.alpha * a) / a0;
  f.b1_ = -2 * r.cosw / a0;
  f.b2_ = (1 - r.alpha * a) / a0;
  f.a1_ = f.b1_;
  f.a2_ = (1 - r.alpha / a) / a0;
  return f;
}

void Biquad::processInPlace(std::vector<float>& samples) {
  for (float& s : samples) s = process(s);
}

// Replaces only the coefficients and leaves ic1_ and ic2_ alone, so the cutoff can move while
// sound runs through. Until it is called, a1_ to a3_ are zero and the low and band outputs stay
// silent.
void Svf::set(double hz, double q) {
  // The tangent below grows without bound towards half the sample rate; this cap holds the cutoff
  // at 19845 Hz.
  double limited = std::fmin(hz, kSampleRate * 0.45);
  g_ = std::tan(kPi * limited / kSampleRate);
  k_ = 1.0 / q;
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

// One step yields all three bands and advances the state, so asking for two bands of the same
// sample would run the filter twice.
void Svf::step(float x) {
  double v3 = x - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  low_ = static_cast<float>(v2);
  band_ = static_cast<float>(v1);
  high_ = static_cast<float>(x - k_ * v1 - v2);
}

float Reverb::Allpass::process(float x) {
  const float gain = 0.6f;
  float delayed = buffer[index];
  float v = x + gain * delayed;
  buffer[index] = v;
  if (++index == buffer.size()) index = 0;
  return delayed - gain * v;
}

Reverb::Reverb(double decaySeconds, double dampingHz, double preDelaySeconds, double size) {
  // Mutually prime lengths keep the echoes from piling up on a common period.
  static const int kLengths[kLines] = {1687, 1601, 2053, 1867, 2251, 2399, 1433, 2617};
  static const int kDiffuserLengths[2][kDiffusers] = {{347, 113, 37}, {383, 131, 41}};
  // Two floats per frame, and at least one frame, because process() indexes the buffer
  // unconditionally.
  preDelay_.assign(2 * std::max<size_t>(1, secondsToFrames(preDelaySeconds)), 0.0f);
  for (int c = 0; c < 2; ++c) {
    for (int d = 0; d < kDiffusers; ++d) diffusers_[c][d].buffer.assign(kDiffuserLengths[c][d], 0.0f);
  }
  for (int i = 0; i < kLines; ++i) {
    // `size` must leave each line at least one sample long.
    size_t length = static_cast<size_t>(kLengths[i] * size);
    lines_[i].assign(length, 0.0f);
    // Gives a 60 dB loss over decaySeconds whatever the line's length: with 2.6 s the 1687-sample
    // line gets about 0.903 per pass, and longer lines get less.
    feedback_[i] = static_cast<float>(std::pow(10.0, -3.0 * length / (decaySeconds * kSampleRate)));
    damping_[i].setCutoff(dampingHz);
  }
}

void Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
  // Read before write: the slot still holds the frame from one whole buffer ago, which makes the
  // buffer's length the delay.
  float left = preDelay_[preDelayIndex_];
  float right = preDelay_[preDelayIndex_ + 1];
  preDelay_[preDelayIndex_] = inLeft;
  preDelay_[preDelayIndex_ + 1] = inRight;
  preDelayIndex_ += 2;
  if (preDelayIndex_ == preDelay_.size()) preDelayIndex_ = 0;
  for (int d = 0; d < kDiffusers; ++d) {
    left = diffusers_[0][d].process(left);
    right = diffusers_[1][d].process(right);
  }

  float taps[kLines];
  float sum = 0;
  // All taps are read before any line is written, since each line's feedback needs the complete
  // sum.
  for (int i = 0; i < kLines; ++i) {
    taps[i] = damping_[i].lowPass(lines_[i][positions_[i]]);
    sum += taps[i];
  }
  // Householder reflection: every line feeds every other with equal energy.
  float reflection = sum * (2.0f / kLines);
  for (int i = 0; i < kLines; ++i) {
    float input = (i & 1) ? right : left;
    lines_[i][positions_[i]] = feedback_[i] * (taps[i] - reflection) + input * 0.35f;
    if (++positions_[i] == lines_[i].size()) positions_[i] = 0;
  }
  // Only the wet signal comes out; the caller has to add the dry one.
  outLeft = taps[0] - taps[2] + taps[4] - taps[6] + 0.5f * (taps[1] - taps[5]);
  outRight = taps[1] - taps[3] + taps[5] - taps[7] + 0.5f * (taps[2] - taps[6]);
}

}  // namespace assetgen
