// The sound effects: footsteps of the hero's run, the seven blows, the impacts of blows that land,
// an enemy's swing and death cry, and the level-up fanfare. Each is built from a few layers
// (swish, ring, thud, crackle, voice) laid on a short mono strip.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

#include "game/rules/AssetFolders.h"
#include "game/rules/Sounds.h"
#include "tools/assetgen/Context.h"
#include "tools/assetgen/sound/Dsp.h"
#include "tools/assetgen/sound/Mp3Encoder.h"
#include "tools/assetgen/sound/Track.h"
#include "tools/assetgen/sound/Voices.h"

namespace assetgen {
namespace {

// A mono strip of a fixed length; layers past its end are cut.
class Strip {
 public:
  explicit Strip(double seconds) : samples_(secondsToFrames(seconds), 0.0f) {}
  void add(const std::vector<float>& layer, double atSeconds, double gain) {
    size_t start = secondsToFrames(atSeconds);
    for (size_t i = 0; i < layer.size() && start + i < samples_.size(); ++i) {
      samples_[start + i] += static_cast<float>(layer[i] * gain);
    }
  }
  std::vector<float>& samples() { return samples_; }

 private:
  std::vector<float> samples_;
};

// A rise to 1 at `peak` (a fraction of the length) and a smooth fall: the loudness of a swing.
double swell(double x, double peak) {
  if (x <= 0 || x >= 1) return 0;
  double k = 2.0;
  double u = x / peak;
  double shape = std::pow(u, k) * std::exp(k * (1 - u));
  return shape * std::min(1.0, (1 - x) * 12);  // lands on zero at the end
}

// Air cut by a blade or shaft: noise through a band-pass whose centre glides from `fromHz`
// to `toHz`, loudest at `peak`.
std::vector<float> whoosh(double seconds, double fromHz, double toHz, double peak, double q, uint64_t seed,
                          double flutterHz = 0) {
  std::vector<float> out(secondsToFrames(seconds));
  Rng rng(seed);
  Svf band;
  for (size_t n = 0; n < out.size(); ++n) {
    double x = static_cast<double>(n) / out.size();
    if (n % 16 == 0) band.set(fromHz * std::pow(toHz / fromHz, x), q);
    double flutter = flutterHz > 0 ? 0.7 + 0.3 * std::sin(2 * kPi * flutterHz * n / kSampleRate) : 1.0;
    out[n] = static_cast<float>(band.bandPass(rng.noise()) * swell(x, peak) * flutter);
  }
  return out;
}

// A struck blade or plate: the inharmonic modes of a free bar, slightly detuned.
std::vector<float> metalRing(double hz, double seconds, uint64_t seed) {
  static const double kRatios[] = {1.0, 2.76, 5.40, 8.93, 1.41, 3.9};
  Rng rng(seed);
  std::vector<Mode> modes;
  for (int k = 0; k < 6; ++k) {
    modes.push_back({hz * kRatios[k] * rng.range(0.985, 1.015), rng.range(0.5, 1.0) / (1 + 0.5 * k),
                     seconds * rng.range(0.4, 1.0)});
  }
  std::vector<float> out(secondsToFrames(seconds));
  addModes(out, modes);
  return out;
}

// A burst of noise, band-limited, falling away with time constant `decaySeconds`.
std::vector<float> burst(double seconds, double lowHz, double highHz, double decaySeconds, uint64_t seed) {
  std::vector<float> out(secondsToFrames(seconds));
  Rng rng(seed);
  Biquad high = Biquad::highPass(lowHz, 0.7), low = Biquad::lowPass(highHz, 0.7);
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kSampleRate;
    out[n] = static_cast<float>(low.process(high.process(rng.noise())) * std::exp(-t / decaySeconds));
  }
  fadeEdges(out, 0.001, 0.005);
  return out;
}

// Grit under a foot or in a broken shield: a scatter of tiny grains.
std::vector<float> crunch(double seconds, double centreHz, int grains, uint64_t seed) {
  std::vector<float> out(secondsToFrames(seconds));
  Rng rng(seed);
  std::vector<float> envelope(out.size(), 0.0f);
  for (int g = 0; g < grains; ++g) {
    double at = std::pow(rng.uniform(), 1.8) * seconds * 0.8;
    double level = rng.range(0.3, 1.0);
    size_t start = secondsToFrames(at);
    for (size_t n = start; n < std::min(out.size(), start + secondsToFrames(0.004)); ++n) {
      envelope[n] += static_cast<float>(level * std::exp(-static_cast<double>(n - start) / (0.0008 * kSampleRate)));
    }
  }
  Biquad band = Biquad::bandPass(centreHz, 0.9);
  for (size_t n = 0; n < out.size(); ++n) out[n] = band.process(rng.noise()) * envelope[n];
  return out;
}

std::vector<float> footsteps(uint64_t seed) {
  Strip strip(0.98);
  Rng rng(seed);
  for (int step = 0; step < 4; ++step) {
    double at = 0.012 + step * 0.245 + rng.range(-0.01, 0.01);
    double weight = step % 2 ? 0.85 : 1.0;
    strip.add(renderDrum(rng.range(58, 72), 0.13, 0.15, rng.next()), at, 0.9 * weight);
    strip.add(crunch(0.09, rng.range(1600, 2600), 26, rng.next()), at + 0.004, 1.3 * weight);
    // Lamellar armour: a few plates clink just after the foot lands, and the mail rustles.
    for (int clink = 0; clink < 3; ++clink) {
      strip.add(metalRing(rng.range(2600, 4200), 0.09, rng.next()), at + rng.range(0.02, 0.11), 0.2);
    }
    strip.add(crunch(0.12, 6500, 40, rng.next()), at + 0.015, 0.45);
  }
  return strip.samples();
}

// attack1: a volley of bows or crossbows: snapping strings, then arrows hissing away.
std::vector<float> bowVolley(uint64_t seed) {
  Strip strip(0.72);
  Rng rng(seed);
  for (int bow = 0; bow < 3; ++bow) {
    double at = 0.004 + bow * rng.range(0.045, 0.06);
    PluckTone string;
    string.hz = rng.range(92, 120);
    string.ringSeconds = 0.2;
    string.decaySeconds = 0.3;
    string.brightness = 0.9;
    string.pickPosition = 0.5;
    string.dropCents = 600;
    string.dropSeconds = 0.012;
    string.seed = rng.next();
    strip.add(renderPluck(string), at, 1.0);
    // The string slaps the bow's limb and the arrow leaves the rest.
    strip.add(renderWoodblock(rng.range(520, 640), 0.03, rng.next()), at, 0.45);
    strip.add(burst(0.03, 900, 6000, 0.004, rng.next()), at, 0.5);
    strip.add(whoosh(rng.range(0.4, 0.5), 2600, 850, 0.25, 2.2, rng.next(), rng.range(35, 48)), at + 0.025, 0.5);
  }
  return strip.samples();
}

// attack2: a quick sword slash: the swish of the blade and its light ring.
std::vector<float> swordSlash(uint64_t seed) {
  Strip strip(0.36);
  Rng rng(seed);
  strip.add(whoosh(0.2, 700, 4200, 0.45, 1.4, rng.next()), 0.0, 1.0);
  strip.add(whoosh(0.16, 2500, 7000, 0.5, 2.0, rng.next()), 0.015, 0.35);
  strip.add(metalRing(2350, 0.26, rng.next()), 0.085, 0.5);
  strip.add(metalRing(3900, 0.18, rng.next()), 0.087, 0.3);
  return strip.samples();
}

// attack3: a spear thrust: a short rising hiss and the blow landing.
std::vector<float> spearThrust(uint64_t seed) {
  Strip strip(0.46);
  Rng rng(seed);
  strip.add(whoosh(0.13, 450, 2600, 0.85, 1.5, rng.next()), 0.0, 0.9);
  strip.add(renderDrum(92, 0.2, 0.9, rng.next()), 0.115, 0.85);
  strip.add(burst(0.08, 700, 2600, 0.018, rng.next()), 0.115, 0.5);
  strip.add(crunch(0.1, 1400, 18, rng.next()), 0.118, 0.8);
  strip.add(metalRing(3200, 0.12, rng.next()), 0.116, 0.18);
  return strip.samples();
}

// attack4: a heavy cleave: a deep swing ending in a thud and the clang of armour.
std::vector<float> heavyCleave(uint64_t seed) {
  Strip strip(0.64);
  Rng rng(seed);
  strip.add(whoosh(0.32, 280, 1300, 0.72, 1.1, rng.next()), 0.0, 1.0);
  strip.add(whoosh(0.3, 140, 480, 0.75, 1.0, rng.next()), 0.01, 0.8);
  strip.add(renderDrum(54, 0.38, 0.6, rng.next()), 0.27, 1.0);
  strip.add(metalRing(610, 0.34, rng.next()), 0.272, 0.35);
  strip.add(crunch(0.14, 1100, 30, rng.next()), 0.272, 0.9);
  return strip.samples();
}

// attack5: a whirlwind of blades: swishes rising in a spin, wind and a shimmer of steel.
std::vector<float> bladeWhirlwind(uint64_t seed) {
  Strip strip(0.8);
  Rng rng(seed);
  for (int turn = 0; turn < 5; ++turn) {
    double lift = std::pow(1.25, turn);
    strip.add(whoosh(0.15, 600 * lift, 2200 * lift, 0.5, 1.8, rng.next()), 0.005 + turn * 0.13, 0.6 + 0.1 * turn);
  }
  std::vector<float> wind(secondsToFrames(0.78));
  Svf band;
  for (size_t n = 0; n < wind.size(); ++n) {
    double x = static_cast<double>(n) / wind.size();
    if (n % 16 == 0) band.set(900 + 500 * std::sin(2 * kPi * 8.3 * n / kSampleRate) + 900 * x, 1.2);
    wind[n] = static_cast<float>(band.bandPass(rng.noise()) * swell(x, 0.6));
  }
  strip.add(wind, 0.0, 0.22);
  for (int k = 0; k < 4; ++k) strip.add(metalRing(3300 + 550 * k, 0.2, rng.next()), 0.07 + 0.13 * k, 0.25);
  return strip.samples();
}

// A shouted vowel: a rough glottal buzz falling from `fromHz` to `toHz`, shaped by three
// formants, with breath; `roughness` 0 clean .. 1 torn.
std::vector<float> voice(double seconds, double fromHz, double toHz, std::initializer_list<double> formants,
                         double roughness, uint64_t seed) {
  std::vector<float> out(secondsToFrames(seconds));
  Rng rng(seed);
  std::vector<Biquad> bands;
  for (double hz : formants) bands.push_back(Biquad::bandPass(hz, 5.0));
  double phase = 0;
  for (size_t n = 0; n < out.size(); ++n) {
    double x = static_cast<double>(n) / out.size();
    double hz = fromHz * std::pow(toHz / fromHz, x) * (1 + roughness * 0.03 * rng.noise());
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    float buzz = static_cast<float>(1 - 2 * phase + 0.25 * roughness * rng.noise());
    double sum = 0, weight = 1;
    for (Biquad& band : bands) {
      sum += band.process(buzz) * weight;
      weight *= 0.6;
    }
    double envelope = std::min(1.0, x * 25) * std::pow(1 - x, 1.5);
    out[n] = static_cast<float>(sum * envelope * 2.5);
  }
  return out;
}

// An energy bolt: a singing tone diving in pitch, frequency-modulated so it crackles.
std::vector<float> energyBolt(double seconds, double fromHz, double toHz) {
  std::vector<float> out(secondsToFrames(seconds));
  double carrier = 0, modulator = 0;
  for (size_t n = 0; n < out.size(); ++n) {
    double x = static_cast<double>(n) / out.size();
    double hz = fromHz * std::pow(toHz / fromHz, x);
    carrier += 2 * kPi * hz / kSampleRate;
    modulator += 2 * kPi * hz * 1.5 / kSampleRate;
    double index = 3.0 * (1 - x) + 0.5;
    out[n] = static_cast<float>(std::sin(carrier + index * std::sin(modulator)) * swell(x, 0.3));
  }
  return out;
}

// attack6: a flying energy arrow striking home with a heavy crash.
std::vector<float> energyArrow(uint64_t seed) {
  Strip strip(0.76);
  Rng rng(seed);
  strip.add(energyBolt(0.36, 1900, 380), 0.0, 0.45);
  strip.add(whoosh(0.34, 3200, 1000, 0.5, 1.8, rng.next()), 0.0, 0.55);
  strip.add(renderDrum(48, 0.42, 1.0, rng.next()), 0.3, 1.0);
  strip.add(burst(0.3, 120, 4500, 0.07, rng.next()), 0.3, 0.7);
  strip.add(renderCymbal(0.38, 0.4, rng.next()), 0.302, 0.22);
  return strip.samples();
}

// attack7: a great blast: a crack, a boom and a rolling rumble like close thunder.
std::vector<float> greatBlast(uint64_t seed) {
  const double seconds = 0.8;
  Strip strip(seconds);
  Rng rng(seed);
  strip.add(burst(0.05, 1500, 12000, 0.008, rng.next()), 0.0, 0.8);
  strip.add(renderDrum(38, 0.7, 1.0, rng.next()), 0.004, 1.0);
  std::vector<float> rumble(secondsToFrames(seconds));
  Svf low;
  OnePole roll(14.0);
  double brown = 0;
  for (size_t n = 0; n < rumble.size(); ++n) {
    double t = static_cast<double>(n) / kSampleRate;
    if (n % 16 == 0) low.set(1300 * std::exp(-t * 3.2) + 140, 0.9);
    brown = 0.995 * brown + 0.1 * rng.noise();
    double crackle = (t < 0.4 && rng.uniform() < 0.002) ? rng.range(2, 6) : 0.0;
    double envelope = std::min(1.0, t / 0.01) * std::exp(-t * 4.0);
    double fluctuation = 0.6 + 4.0 * std::fabs(roll.lowPass(rng.noise()));
    rumble[n] = static_cast<float>(low.lowPass(static_cast<float>(brown + crackle * rng.noise())) * envelope *
                                   fluctuation);
  }
  strip.add(rumble, 0.0, 1.2);
  strip.add(burst(0.55, 300, 3500, 0.12, rng.next()), 0.006, 0.35);  // debris
  return strip.samples();
}

// A blow of the hero landing on a soldier: a meaty smack into padded armour, a crack of
// splintering lacquer and a short bright tick of steel on iron scales.
std::vector<float> heroImpact(uint64_t seed) {
  Strip strip(0.3);
  Rng rng(seed);
  strip.add(renderDrum(118, 0.09, 1.0, rng.next()), 0.0, 1.0);
  strip.add(burst(0.06, 1200, 7500, 0.01, rng.next()), 0.0, 0.8);
  strip.add(crunch(0.12, 2300, 34, rng.next()), 0.002, 1.1);
  strip.add(metalRing(1780, 0.16, rng.next()), 0.003, 0.22);
  return strip.samples();
}

// A blow or shot landing on the hero: a dull, heavier thump on his plate, its rattle, and the
// low grunt of the breath knocked out of him.
std::vector<float> heroHurt(uint64_t seed) {
  Strip strip(0.42);
  Rng rng(seed);
  strip.add(renderDrum(66, 0.16, 0.5, rng.next()), 0.0, 1.0);
  strip.add(metalRing(820, 0.22, rng.next()), 0.002, 0.45);
  for (int plate = 0; plate < 4; ++plate) {
    strip.add(metalRing(rng.range(2100, 3400), 0.07, rng.next()), 0.02 + plate * rng.range(0.02, 0.035), 0.15);
  }
  strip.add(voice(0.22, 150, 118, {560, 1050, 2400}, 0.4, rng.next()), 0.03, 0.5);
  return strip.samples();
}

// An enemy's swing: a coarse, low swish of a heavy blade or a pole arm with the creak of its
// shaft, unlike the hero's clean slash.
std::vector<float> enemySwing(uint64_t seed) {
  Strip strip(0.4);
  Rng rng(seed);
  strip.add(whoosh(0.27, 260, 1500, 0.6, 0.9, rng.next(), 22), 0.0, 1.0);
  strip.add(whoosh(0.22, 1200, 2600, 0.55, 1.6, rng.next()), 0.03, 0.3);
  strip.add(renderWoodblock(rng.range(300, 360), 0.05, rng.next()), 0.0, 0.35);
  strip.add(crunch(0.08, 900, 12, rng.next()), 0.2, 0.5);
  return strip.samples();
}

// A soldier's death cry: a shout that breaks and falls away, then the body and its weapon
// hitting the ground.
std::vector<float> deathCry(uint64_t seed) {
  Strip strip(0.95);
  Rng rng(seed);
  strip.add(voice(0.55, 240, 105, {730, 1150, 2500}, 0.6, rng.next()), 0.0, 0.9);
  strip.add(renderDrum(58, 0.22, 0.4, rng.next()), 0.6, 0.8);
  strip.add(crunch(0.16, 1500, 28, rng.next()), 0.61, 0.8);
  strip.add(metalRing(1320, 0.25, rng.next()), 0.66, 0.25);
  return strip.samples();
}

// A new level: a small gong rising, a quick climb up the pentatonic scale on bright plucked
// strings ending in a ringing chord, and a shimmer of cymbal over it.
std::vector<float> levelUpFanfare(uint64_t seed) {
  Strip strip(1.5);
  Rng rng(seed);
  strip.add(renderGong(660, 1.2, -0.04, 0.6, rng.next()), 0.0, 0.35);
  const double kClimb[] = {67, 69, 72, 74, 76, 79};
  for (int step = 0; step < 6; ++step) {
    PluckTone note;
    note.hz = midiToHz(kClimb[step]);
    note.ringSeconds = step == 5 ? 1.1 : 0.18;
    note.decaySeconds = 1.2;
    note.brightness = 0.85;
    note.seed = rng.next();
    strip.add(renderPluck(note), 0.02 + step * 0.07, 0.55);
  }
  for (double midi : {79.0, 83.0, 86.0}) {
    PluckTone chord;
    chord.hz = midiToHz(midi);
    chord.ringSeconds = 1.0;
    chord.decaySeconds = 1.6;
    chord.brightness = 0.8;
    chord.seed = rng.next();
    strip.add(renderPluck(chord), 0.44, 0.4);
  }
  strip.add(renderCymbal(0.9, 0.7, rng.next()), 0.42, 0.16);
  return strip.samples();
}

struct Effect {
  std::string file;
  std::function<std::vector<float>(uint64_t)> make;
};

void writeEffects(const Context& context) {
  const Effect effects[] = {
      {rules::kRunSound, footsteps},           {rules::strikeSound(1), bowVolley},
      {rules::strikeSound(2), swordSlash},     {rules::strikeSound(3), spearThrust},
      {rules::strikeSound(4), heavyCleave},    {rules::strikeSound(5), bladeWhirlwind},
      {rules::strikeSound(6), energyArrow},    {rules::strikeSound(7), greatBlast},
      {rules::kHeroHitsSound, heroImpact},     {rules::kHeroIsHitSound, heroHurt},
      {rules::kEnemyBlowSound, enemySwing},    {rules::kEnemyDeathSound, deathCry},
      {rules::kLevelUpSound, levelUpFanfare},
  };
  uint64_t seed = 0x5EED0001;
  for (const Effect& effect : effects) {
    std::vector<float> samples = effect.make(seed++);
    masterEffect(samples, -1.0);
    std::vector<uint8_t> mp3 = encodeMp3(samples, nullptr, 96);
    if (mp3.empty()) {
      std::fprintf(stderr, "assetgen: could not encode %s\n", effect.file.c_str());
      continue;
    }
    context.writeFile(rules::assetPath(rules::kMusicFolder, effect.file), mp3);
  }
}

REGISTER_GENERATOR("sfx", writeEffects);

}  // namespace
}  // namespace assetgen
