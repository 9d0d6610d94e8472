#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Signal-processing building blocks of the sound synthesiser: a fixed-seed noise source,
// filters and a stereo reverb. Everything runs at one sample rate.
namespace assetgen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline size_t secondsToFrames(double seconds) {
  return seconds <= 0 ? 0 : static_cast<size_t>(seconds * kSampleRate + 0.5);
}
double midiToHz(double midi);
double dbToGain(double db);
// Constant-power gains for pan in [-1 (left), 1 (right)].
void panGains(double pan, float& left, float& right);

// Random numbers from a fixed seed (splitmix64), so every run synthesises the same samples.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next();
  double uniform();                    // [0, 1)
  double range(double low, double high);
  float noise() { return static_cast<float>(range(-1.0, 1.0)); }

 private:
  uint64_t state_;
};

// One-pole smoother / low-pass; highPass() returns the input minus the low band.
class OnePole {
 public:
  explicit OnePole(double hz = 1000.0) { setCutoff(hz); }
  void setCutoff(double hz);
  float lowPass(float x) { return state_ += coefficient_ * (x - state_); }
  float highPass(float x) { return x - lowPass(x); }

 private:
  float coefficient_ = 1.0f;
  float state_ = 0.0f;
};

// A second-order section with the usual audio-EQ coefficient recipes.
class Biquad {
 public:
  static Biquad lowPass(double hz, double q);
  static Biquad highPass(double hz, double q);
  static Biquad bandPass(double hz, double q);  // unity gain at the centre
  static Biquad peak(double hz, double q, double db);

  float process(float x) {
    double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }
  void processInPlace(std::vector<float>& samples);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// State-variable filter whose cutoff may move every sample (sweeps of whooshes and wind).
class Svf {
 public:
  void set(double hz, double q);
  float lowPass(float x) { step(x); return low_; }
  float bandPass(float x) { step(x); return band_; }
  float highPass(float x) { step(x); return high_; }

 private:
  void step(float x);
  double g_ = 0.1, k_ = 1.0, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
  float low_ = 0, band_ = 0, high_ = 0;
};

// Eight-line feedback delay network with damped lines and a Householder mix: a smooth hall
// whose left and right outputs are decorrelated, which spreads the dry mix in stereo.
class Reverb {
 public:
  Reverb(double decaySeconds, double dampingHz, double preDelaySeconds, double size = 1.0);
  void process(float inLeft, float inRight, float& outLeft, float& outRight);

 private:
  static constexpr int kLines = 8;
  static constexpr int kDiffusers = 3;
  struct Allpass {
    std::vector<float> buffer;
    size_t index = 0;
    float process(float x);
  };
  std::vector<float> preDelay_;  // interleaved left, right
  size_t preDelayIndex_ = 0;
  Allpass diffusers_[2][kDiffusers];
  std::vector<float> lines_[kLines];
  size_t positions_[kLines] = {};
  float feedback_[kLines] = {};
  OnePole damping_[kLines];
};

}  // namespace assetgen
