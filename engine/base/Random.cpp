#include "engine/base/Random.h"

#include <array>
#include <random>

namespace engine {

namespace {

// Both sources start as a new process has them: the rule source as seeded with 1, the uniform
// one with its own default.
constexpr uint32_t kRuleStart = 1;
constexpr uint32_t kUniformStart = std::mt19937::default_seed;

// r[i] = r[i-3] + r[i-31] (mod 2^32), handing out r[i] >> 1; the 31 words start from the seed by
// the minimal standard generator, and the first 310 draws are thrown away.
class AdditiveFeedback {
 public:
  explicit AdditiveFeedback(uint32_t seed) { reseed(seed); }

  void reseed(uint32_t seed) {
    if (seed == 0) seed = 1;
    state_[0] = seed;
    // 16807 * word mod (2^31 - 1) by Schrage's method, on a signed 32-bit word as the C library
    // has it (a seed above 2^31 starts negative).
    int32_t word = static_cast<int32_t>(seed);
    for (size_t i = 1; i < kWords; ++i) {
      int64_t high = word / 127773, low = word % 127773;
      word = static_cast<int32_t>(16807 * low - 2836 * high);
      if (word < 0) word += 2147483647;
      state_[i] = static_cast<uint32_t>(word);
    }
    front_ = kSeparation;
    rear_ = 0;
    for (size_t i = 0; i < kWords * 10; ++i) next();
  }

  int next() {
    uint32_t value = state_[front_] += state_[rear_];
    front_ = (front_ + 1) % kWords;
    rear_ = (rear_ + 1) % kWords;
    return static_cast<int>(value >> 1);
  }

 private:
  static constexpr size_t kWords = 31, kSeparation = 3;
  std::array<uint32_t, kWords> state_{};
  size_t front_ = kSeparation, rear_ = 0;
};

AdditiveFeedback& ruleSource() {
  static AdditiveFeedback source(kRuleStart);
  return source;
}

std::mt19937& uniformSource() {
  static std::mt19937 source(kUniformStart);
  return source;
}

}  // namespace

void seedRandom(uint32_t seed) {
  ruleSource().reseed(seed);
  uniformSource().seed(seed);
}

int randomInt() { return ruleSource().next(); }

uint32_t randomUint32() { return uniformSource()(); }

void unseedRandom() {
  ruleSource().reseed(kRuleStart);
  uniformSource().seed(kUniformStart);
}

}  // namespace engine
