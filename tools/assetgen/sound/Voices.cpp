/*
 * Synthesises instrument sounds sample by sample from three building blocks. Plucked strings run a
 * recirculating delay line, sustained voices turn a note list into pitch, level and onset curves
 * and then drive an oscillator with them, and struck instruments sum decaying sine modes and add a
 * short noise burst. Randomness comes from an Rng seeded by the caller, so the order of draws is
 * part of the sound: adding or moving one changes what follows it for the same seed. The public
 * renderers end with fadeEdges, after any peak normalisation.
 */
#include "tools/assetgen/sound/Voices.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "tools/assetgen/sound/Dsp.h"

namespace assetgen {

namespace {

constexpr double kLn1000 = 6.907755278982137;  // a 60 dB fall

// The clamp lets callers pass times before a ramp starts or after it ends: they get 0 or 1, so no
// range test is needed at the call.
double smoothstep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

void normalizePeak(std::vector<float>& samples, float peak) {
  float highest = 0;
  for (float s : samples) highest = std::max(highest, std::fabs(s));
  // A silent buffer is left as it is, since scaling it would divide by zero.
  if (highest <= 0) return;
  float scale = peak / highest;
  for (float& s : samples) s *= scale;
}

// Third-order Lagrange read between buffer[i] and buffer[i + 1] at fraction f.
float lagrangeRead(const std::vector<float>& buffer, size_t mask, size_t i, double f) {
  // The mask wraps the indices and works only for a power-of-two buffer; i = 0 makes i - 1 wrap to
  // the last slot. At f = 0 the weights leave only b, and at f = 0.5 they are -0.0625, 0.5625,
  // 0.5625 and -0.0625.
  double a = buffer[(i - 1) & mask], b = buffer[i & mask], c = buffer[(i + 1) & mask], d = buffer[(i + 2) & mask];
  double fm1 = f - 1, fm2 = f - 2, fp1 = f + 1;
  return static_cast<float>(-a * f * fm1 * fm2 / 6 + b * fp1 * fm1 * fm2 / 2 - c * fp1 * f * fm2 / 2 + d * fp1 * f * fm1 / 6);
}

// The plucking finger: a burst one period long, softened for a dull or gentle pluck, with the
// notch that plucking at a point along the string carves into the spectrum.
std::vector<float> pluckExcitation(const PluckTone& tone, size_t length) {
  Rng rng(tone.seed);
  // Brighter and harder plucks raise this value: 220 Hz with brightness 0.5 and velocity 1 gives
  // 1320. The velocity floor of 0.2 keeps very soft notes from losing all their brightness.
  OnePole soften(tone.hz * (1.0 + 10.0 * tone.brightness * std::clamp(tone.velocity, 0.2, 1.0)));
  std::vector<float> burst(length);
  for (float& s : burst) s = soften.lowPass(rng.noise());
  // At least 1, because an offset of 0 would subtract the burst from itself and leave silence. A
  // length of 201 with pickPosition 0.2 gives 40.
  size_t pick = std::max<size_t>(1, static_cast<size_t>(tone.pickPosition * length));
  std::vector<float> combed(length);
  double mean = 0;
  for (size_t i = 0; i < length; ++i) {
    combed[i] = burst[i] - (i >= pick ? burst[i - pick] : 0.0f);
    mean += combed[i];
  }
  mean /= static_cast<double>(length);
  // The loop's loss filter passes a constant offset at full gain, so any mean left here would go
  // round the string and fade more slowly than the note.
  for (float& s : combed) s -= static_cast<float>(mean);
  normalizePeak(combed, static_cast<float>(tone.velocity));
  return combed;
}

}  // namespace

// The string is a circular buffer: each sample is read about one period back, low-passed, scaled
// and written in again, with the excitation added during the first period only.
std::vector<float> renderPluck(const PluckTone& tone) {
  const double period = kSampleRate / tone.hz;
  // The loss filter y += (1 - a)(x - y): a dull string loses its highs faster.
  const double a = std::clamp(0.62 - 0.58 * tone.brightness, 0.03, 0.75);
  const double w = 2 * kPi * tone.hz / kSampleRate;
  // The loss filter also delays the fundamental, by about half a sample at a = 0.33 for low notes.
  // That delay is taken off the line length below, or notes would sound flat, high ones most.
  const double filterDelay = std::atan2(a * std::sin(w), 1 - a * std::cos(w)) / w;
  const double filterGain = (1 - a) / std::sqrt(1 - 2 * a * std::cos(w) + a * a);
  auto passGain = [&](double decaySeconds) {
    // Gain per trip round the loop for a 60 dB fall in decaySeconds: 220 Hz over 2 s is 440 trips,
    // so about 0.984. Dividing by filterGain allows for what the filter already removes, and the
    // cap stays below 1 so the loop cannot grow.
    return std::min(0.99995, std::pow(10.0, -3.0 * period / (decaySeconds * kSampleRate)) / filterGain);
  };
  const double ringGain = passGain(tone.decaySeconds);
  const double dampedGain = passGain(0.07);

  double ring = std::min(tone.ringSeconds, tone.decaySeconds * 1.5);
  size_t ringFrames = secondsToFrames(ring);
  // The extra 0.12 s holds the damped tail, in which a 0.07 s decay takes the fundamental down by
  // roughly 100 dB.
  std::vector<float> out(ringFrames + secondsToFrames(0.12));
  std::vector<float> excitation = pluckExcitation(tone, static_cast<size_t>(period + 0.5));

  // A power of two for the mask, with room for delays up to about 1.3 periods plus the
  // interpolation points, since negative cents lengthen the delay.
  size_t size = 1;
  while (size < period * 1.3 + 8) size <<= 1;
  const size_t mask = size - 1;
  std::vector<float> line(size, 0.0f);
  double loss = 0;
  const bool moving = tone.dropCents != 0 || tone.bendCents != 0;
  const double dropFall = std::exp(-1.0 / (tone.dropSeconds * kSampleRate));
  double drop = tone.dropCents;
  double delay = period - filterDelay;
  for (size_t n = 0; n < out.size(); ++n) {
    if (moving) {
      double t = static_cast<double>(n) / kSampleRate;
      double cents = drop + tone.bendCents * smoothstep((t - tone.bendStart) / tone.bendSeconds);
      drop *= dropFall;
      // Positive cents shorten the delay: +100 cents multiplies the period by about 0.944. The
      // filter delay stays at its resting-pitch value.
      delay = period * std::exp2(-cents / 1200.0) - filterDelay;
    }
    double position = static_cast<double>(n + size) - delay;  // offset keeps it positive
    size_t index = static_cast<size_t>(position);
    // The interpolation reads as far as index + 2, so the delay must exceed two samples for that
    // slot to have been written in this pass.
    double read = lagrangeRead(line, mask, index, position - static_cast<double>(index));
    loss += (1 - a) * (read - loss);
    double y = (n < ringFrames ? ringGain : dampedGain) * loss + (n < excitation.size() ? excitation[n] : 0.0f);
    line[n & mask] = static_cast<float>(y);
    out[n] = static_cast<float>(y);
  }
  fadeEdges(out, 0.0007, 0.01);  // a fingertip needs a moment to let go
  return out;
}

namespace {

// Per-sample pitch and loudness of a line: glides, vibrato, swells and articulations.
struct LineCurves {
  // The three vectors have equal length, one entry per output frame. The onset curve drives the
  // extra noise at the start of a note.
  std::vector<float> hz, level, onset;
};

bool joinsPrevious(const std::vector<LineNote>& line, size_t i) {
  // A gap under 30 ms counts as legato, and so does an overlap, whose gap is negative. A note at
  // 0.52 s joins one that ended at 0.50 s.
  return i > 0 && line[i].start - (line[i - 1].start + line[i - 1].length) < 0.03;
}

// Works in two passes: the first writes raw pitch, gate and vibrato depth for each note, the
// second smooths the gate and adds vibrato and drift. Notes must be in start order, because the
// last one sets the total length. The renderers go on drawing from the same rng afterwards.
LineCurves shapeLine(const std::vector<LineNote>& line, const Expression& e, Rng& rng) {
  LineCurves curves;
  if (line.empty()) return curves;
  const LineNote& last = line.back();
  // Three release times let the level fall to about a thousandth, as each one takes it down to a
  // tenth.
  size_t frames = secondsToFrames(last.start + last.length + e.releaseSeconds * 3 + 0.02);
  std::vector<float> midi(frames), gate(frames, 0.0f), depth(frames, 0.0f);
  curves.onset.assign(frames, 0.0f);
  for (size_t i = 0; i < line.size(); ++i) {
    const LineNote& note = line[i];
    size_t begin = secondsToFrames(note.start);
    size_t soundEnd = std::min(frames, secondsToFrames(note.start + note.length));
    // Pitch is held until the next note begins, beyond the end of the sound, so the release tail
    // keeps its note. It also cuts an overlapping note off where the next one starts.
    size_t pitchEnd = i + 1 < line.size() ? secondsToFrames(line[i + 1].start) : frames;
    bool joined = joinsPrevious(line, i);
    // A joined note glides from the previous pitch, in 25 ms unless it is a slide. A slide with
    // nothing to join starts a semitone below, and a plain detached note starts on pitch.
    double glide = joined ? (note.slide ? e.slideSeconds : 0.025) : (note.slide ? e.slideSeconds * 0.7 : 0.0);
    double from = joined ? line[i - 1].midi : (note.slide ? note.midi - 1.0 : note.midi);
    double fullDepth = note.length > 0.3 ? 1.0 : 0.3;
    for (size_t f = begin; f < std::min(frames, pitchEnd); ++f) {
      double t = static_cast<double>(f - begin) / kSampleRate;
      double g = glide > 0 ? smoothstep(t / glide) : 1.0;
      midi[f] = static_cast<float>(from + (note.midi - from) * g);
      depth[f] = static_cast<float>(fullDepth * smoothstep((t - e.vibratoDelay) / 0.3));
      if (f < soundEnd) {
        // A re-struck joined note starts at (1 - articulationDip) of its velocity, 65 % for 0.35,
        // and recovers linearly over 60 ms.
        double dip = (joined && !note.slide && t < 0.06) ? e.articulationDip * (1 - t / 0.06) : 0.0;
        double dying = note.fade ? std::pow(1 - t / note.length, 2.0) : 1.0;
        gate[f] = static_cast<float>(note.velocity * (1 - dip) * dying);
      }
    }
    // A slide from a joined note gets no onset burst, as the sound carries on through it. Bursts
    // are added, so the tails of quick notes can overlap.
    if (!note.slide || !joined) {
      for (size_t f = begin; f < std::min(frames, begin + secondsToFrames(0.12)); ++f) {
        curves.onset[f] += static_cast<float>(note.velocity * std::exp(-static_cast<double>(f - begin) / (0.02 * kSampleRate)));
      }
    }
  }

  curves.hz.resize(frames);
  curves.level.resize(frames);
  // With 2.3 in the exponent the level covers about 90 % of the distance to the gate in
  // attackSeconds, and likewise in releaseSeconds on the way down.
  const double rise = 1 - std::exp(-2.3 / (e.attackSeconds * kSampleRate));
  const double fall = 1 - std::exp(-2.3 / (e.releaseSeconds * kSampleRate));
  double level = 0, phase = 0, rate = e.vibratoHz, drift = 0;
  OnePole wander(3.0);
  for (size_t f = 0; f < frames; ++f) {
    // The vibrato rate is redrawn within 6 % every 2048 frames. Because the phase accumulates, a
    // new rate bends the wave without a jump.
    if (f % 2048 == 0) rate = e.vibratoHz * rng.range(0.94, 1.06);
    phase += 2 * kPi * rate / kSampleRate;
    drift = wander.lowPass(rng.noise());
    double vibrato = std::sin(phase);
    double cents = e.vibratoCents * depth[f] * vibrato + 40.0 * drift;
    curves.hz[f] = static_cast<float>(midiToHz(midi[f] + cents / 100.0));
    level += (gate[f] > level ? rise : fall) * (gate[f] - level);
    curves.level[f] = static_cast<float>(level * (1 + e.tremolo * depth[f] * vibrato) * (1 + 1.5 * drift));
  }
  return curves;
}

// Rounds off the sawtooth's jump to reduce aliasing; t is the phase in 0 to 1 and dt its step per
// sample. Right after the wrap the raw saw is -1 and the correction -1, so the difference is 0,
// midway through the jump. Further than one step from the wrap it returns 0.
float polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1);
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return static_cast<float>(t * t + t + t + 1);
  }
  return 0;
}

}  // namespace

std::vector<float> renderErhu(const std::vector<LineNote>& line, const Expression& expression, uint64_t seed) {
  Rng rng(seed);
  LineCurves curves = shapeLine(line, expression, rng);
  // The python-skin resonator: thin lows, a nasal middle and a bright edge.
  Biquad body[] = {Biquad::highPass(230, 0.7), Biquad::peak(780, 1.3, 7), Biquad::peak(1750, 2.0, 4),
                   Biquad::peak(3300, 3.0, 3), Biquad::lowPass(7500, 0.7)};
  Biquad rosin = Biquad::bandPass(2800, 0.8);
  std::vector<float> out(curves.hz.size());
  double phase = 0;
  for (size_t f = 0; f < out.size(); ++f) {
    double dt = curves.hz[f] / kSampleRate;
    phase += dt;
    if (phase >= 1) phase -= 1;
    float saw = static_cast<float>(2 * phase - 1) - polyBlep(phase, dt);
    float scratch = rosin.process(rng.noise()) * (0.05f * curves.level[f] + 0.25f * curves.onset[f]);
    float x = saw * curves.level[f] + scratch;
    // The filters run in series and keep state between samples, so they must be taken by
    // reference; a copy would start afresh each time.
    for (Biquad& b : body) x = b.process(x);
    out[f] = x * 0.16f;  // about as loud as a firm pluck
  }
  fadeEdges(out, 0.002, 0.01);
  return out;
}

namespace {
constexpr int kTableSize = 4096;
const std::vector<float>& fluteTable() {
  static const std::vector<float> table = [] {
    static const double kHarmonics[] = {1.0, 0.42, 0.2, 0.11, 0.06, 0.035};
    // One entry more than the cycle, so that interpolating from index 4095 can read index 4096,
    // which repeats the start.
    std::vector<float> t(kTableSize + 1);
    for (int k = 0; k <= kTableSize; ++k) {
      double sum = 0;
      for (int h = 0; h < 6; ++h) sum += kHarmonics[h] * std::sin(2 * kPi * (h + 1) * k / kTableSize);
      t[k] = static_cast<float>(sum * 0.6);
    }
    return t;
  }();
  return table;
}
}  // namespace

std::vector<float> renderDizi(const std::vector<LineNote>& line, const Expression& expression, uint64_t seed) {
  Rng rng(seed);
  LineCurves curves = shapeLine(line, expression, rng);
  const std::vector<float>& table = fluteTable();
  Biquad breath = Biquad::bandPass(2400, 0.9);
  Biquad membrane = Biquad::highPass(2600, 0.7);
  Biquad air = Biquad::lowPass(9500, 0.7);
  std::vector<float> out(curves.hz.size());
  double phase = 0;
  for (size_t f = 0; f < out.size(); ++f) {
    phase += curves.hz[f] / kSampleRate;
    if (phase >= 1) phase -= 1;
    double position = phase * kTableSize;
    int i = static_cast<int>(position);
    float tone = table[i] + static_cast<float>(position - i) * (table[i + 1] - table[i]);
    // Level is applied before the tanh below, so quiet notes stay almost undistorted and loud ones
    // saturate and buzz more.
    tone *= curves.level[f];
    // The dimo membrane rattles on the loud crests: a bright buzz riding on the tone.
    float buzz = membrane.process(std::tanh(3.0f * tone)) * 0.16f;
    float hiss = breath.process(rng.noise()) * (0.06f * curves.level[f] + 0.3f * curves.onset[f]);
    out[f] = air.process(tone + buzz + hiss) * 0.5f;  // about as loud as a firm pluck
  }
  fadeEdges(out, 0.002, 0.01);
  return out;
}

// Each mode is a complex number turned and shrunk by one multiplication per sample, which avoids a
// sine call for each.
void addModes(std::vector<float>& out, const std::vector<Mode>& modes, double glide, double glideSeconds) {
  constexpr size_t kBlock = 32;
  for (const Mode& mode : modes) {
    // Modes close to half the sample rate are skipped, and the clamp below holds back an upward
    // glide, because higher pitches would alias.
    if (mode.hz >= kSampleRate * 0.45) continue;
    const double r = std::exp(-kLn1000 / (mode.decaySeconds * kSampleRate));
    // A zero attack gives a bloom of 0, so the mode is at full strength from the first sample.
    const double bloom = mode.attackSeconds > 0 ? std::exp(-1.0 / (mode.attackSeconds * kSampleRate)) : 0.0;
    std::complex<double> z(0, 0), step;
    double amplitude = mode.amplitude, unbloomed = 1.0;
    z = std::complex<double>(amplitude, 0);  // imaginary part is the output: starts at zero
    for (size_t n = 0; n < out.size(); ++n) {
      // The gliding pitch is refreshed every 32 samples. A 100 Hz mode with glide 0.55 starts at
      // 155 Hz and settles to 100.
      if (n % kBlock == 0) {
        double t = static_cast<double>(n) / kSampleRate;
        double hz = std::min(mode.hz * (1 + glide * std::exp(-t / glideSeconds)), kSampleRate * 0.45);
        step = std::polar(r, 2 * kPi * hz / kSampleRate);
        // std::norm is the squared magnitude, so this stops a mode once it is 140 dB below its
        // start.
        if (std::norm(z) < 1e-14 * amplitude * amplitude) break;
      }
      z *= step;
      unbloomed *= bloom;
      out[n] += static_cast<float>(z.imag() * (1 - unbloomed));
    }
  }
}

std::vector<float> renderDrum(double hz, double decaySeconds, double snap, uint64_t seed) {
  std::vector<float> out(secondsToFrames(decaySeconds * 1.05 + 0.03));
  // Circular-membrane overtones; the upper ones die quickly on a thick hide.
  addModes(out, {{hz, 1.0, decaySeconds},
                 {hz * 1.59, 0.42, decaySeconds * 0.42},
                 {hz * 2.14, 0.26, decaySeconds * 0.28},
                 {hz * 2.30, 0.18, decaySeconds * 0.22},
                 {hz * 2.65, 0.10, decaySeconds * 0.16}},
           0.55, 0.035);
  Rng rng(seed);
  OnePole tone(1800 + 3500 * snap);
  for (size_t n = 0; n < std::min(out.size(), secondsToFrames(0.06)); ++n) {
    // snap sets both the tone and the strength of the slap, which dies with a 7 ms time constant.
    // Since the peak is normalised afterwards, it changes the balance with the drum body and not
    // the final peak.
    out[n] += static_cast<float>(tone.lowPass(rng.noise()) * snap * std::exp(-static_cast<double>(n) / (0.007 * kSampleRate)));
  }
  normalizePeak(out, 1.0f);
  fadeEdges(out, 0.0005, 0.02);
  return out;
}

std::vector<float> renderGong(double hz, double seconds, double glide, double shimmer, uint64_t seed) {
  static const double kRatios[] = {1.0, 1.47, 1.95, 2.41, 2.87, 3.38, 3.91, 4.46, 5.06, 5.71, 6.35, 7.12};
  Rng rng(seed);
  std::vector<Mode> modes;
  for (int k = 0; k < 12; ++k) {
    // Braced lists are evaluated left to right, so the random draws have a fixed order. Higher
    // partials are weaker and shorter: k = 11 has about 0.14 of the base amplitude and 0.29 of its
    // decay.
    modes.push_back({hz * kRatios[k] * rng.range(0.99, 1.01), rng.range(0.7, 1.3) / (1 + 0.55 * k),
                     seconds / (1 + 0.22 * k)});
  }
  for (int k = 0; k < 36; ++k) {
    // The shimmer is spread evenly in octaves from 3 to about 55 times hz, and its slow attacks
    // let it swell after the strike.
    modes.push_back({hz * 3 * std::pow(2.0, rng.range(0, 4.2)), shimmer * rng.range(0.03, 0.12),
                     seconds * rng.range(0.35, 0.8), rng.range(0.05, 0.35)});
  }
  std::vector<float> out(secondsToFrames(seconds * 1.02));
  addModes(out, modes, glide, 0.28);
  OnePole mallet(1400);
  for (size_t n = 0; n < std::min(out.size(), secondsToFrames(0.05)); ++n) {
    out[n] += static_cast<float>(mallet.lowPass(rng.noise()) * 0.5 * std::exp(-static_cast<double>(n) / (0.01 * kSampleRate)));
  }
  normalizePeak(out, 1.0f);
  fadeEdges(out, 0.0005, 0.05);
  return out;
}

std::vector<float> renderCymbal(double seconds, double brightness, uint64_t seed) {
  Rng rng(seed);
  std::vector<Mode> modes;
  for (int k = 0; k < 48; ++k) {
    // Partials spread evenly in octaves from 350 Hz to about 9.1 kHz, with no glide.
    modes.push_back({350 * std::pow(2.0, rng.range(0, 4.7)), rng.range(0.3, 1.0) / std::sqrt(1.0 + k * 0.3),
                     seconds * rng.range(0.25, 1.0)});
  }
  std::vector<float> out(secondsToFrames(seconds * 1.02));
  addModes(out, modes);
  Biquad sizzle = Biquad::highPass(2500 + 4000 * brightness, 0.7);
  const double fall = kLn1000 / (seconds * 0.7 * kSampleRate);
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n);
    // Two envelopes shape the hiss: a long one that falls 60 dB in 70 % of the length, and a 4 ms
    // burst for the clash.
    out[n] += static_cast<float>(sizzle.process(rng.noise()) * (2.2 * std::exp(-t * fall) + 1.5 * std::exp(-t / (0.004 * kSampleRate))));
  }
  normalizePeak(out, 1.0f);
  fadeEdges(out, 0.0005, 0.05);
  return out;
}

std::vector<float> renderWoodblock(double hz, double decaySeconds, uint64_t seed) {
  std::vector<float> out(secondsToFrames(decaySeconds * 1.1 + 0.01));
  addModes(out, {{hz, 1.0, decaySeconds}, {hz * 2.76, 0.45, decaySeconds * 0.6}, {hz * 5.4, 0.2, decaySeconds * 0.3}});
  Rng rng(seed);
  for (size_t n = 0; n < std::min(out.size(), secondsToFrames(0.01)); ++n) {
    out[n] += static_cast<float>(rng.noise() * 0.35 * std::exp(-static_cast<double>(n) / (0.0015 * kSampleRate)));
  }
  normalizePeak(out, 1.0f);
  fadeEdges(out, 0.0003, 0.01);
  return out;
}

// Linear ramps that make the first and last samples exactly 0. Lengths are cut to the buffer size,
// so an empty buffer is left alone and on a very short one the two ramps overlap and multiply.
void fadeEdges(std::vector<float>& samples, double inSeconds, double outSeconds) {
  size_t in = std::min(samples.size(), secondsToFrames(inSeconds));
  size_t out = std::min(samples.size(), secondsToFrames(outSeconds));
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace assetgen
