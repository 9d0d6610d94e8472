#pragma once
#include <cstdint>
#include <vector>

// The instruments of the synthesiser. Each renders one note or one phrase into a fresh mono
// buffer at kSampleRate that starts at the note's onset and ends silent (no click).
namespace assetgen {

// A plucked string: Karplus–Strong with a tuned fractional delay, so guzheng and pipa notes
// sit in tune up to the top of their range.
struct PluckTone {
  double hz = 220;
  double ringSeconds = 1.0;    // then the string is damped
  double decaySeconds = 2.0;   // time for the fundamental to fall by 60 dB
  double brightness = 0.5;     // 0 dull .. 1 bright: pick hardness and string loss
  double pickPosition = 0.2;   // fraction of the string length from the bridge
  double velocity = 1.0;
  double dropCents = 0;        // pitch starts this much sharp and settles (a slack, snapping string)
  double dropSeconds = 0.02;
  double bendCents = 0;        // the left hand presses the string this much sharp after the attack
  double bendStart = 0.15;
  double bendSeconds = 0.12;
  uint64_t seed = 1;
};
std::vector<float> renderPluck(const PluckTone& tone);

// A legato line for a sustained voice; times in seconds from the line's start.
struct LineNote {
  double start = 0, length = 0, midi = 60, velocity = 1;
  bool slide = false;  // glide into this note from the one before
  bool fade = false;   // die away over the note's length
};

// How a sustained voice shapes its line.
struct Expression {
  double vibratoHz = 5.6;
  double vibratoCents = 25;
  double vibratoDelay = 0.18;      // seconds into a note before the vibrato blooms
  double tremolo = 0;              // loudness swing in step with the vibrato (breath vibrato)
  double attackSeconds = 0.05;
  double releaseSeconds = 0.12;
  double slideSeconds = 0.11;      // glide into a slid note
  double articulationDip = 0.35;   // loudness dip where a note is re-bowed or re-tongued
};

// Bowed two-string fiddle: a sawtooth string through a skin-and-body resonance, with bow noise.
std::vector<float> renderErhu(const std::vector<LineNote>& line, const Expression& expression, uint64_t seed);
// Bamboo flute: a soft harmonic tone with breath noise and the buzz of its membrane.
std::vector<float> renderDizi(const std::vector<LineNote>& line, const Expression& expression, uint64_t seed);

// A decaying sine partial of a struck or rung body.
struct Mode {
  double hz, amplitude, decaySeconds;  // decay: time to fall by 60 dB
  double attackSeconds = 0;            // bloom time (the shimmer of a large gong)
};
// Adds the modes into `out` (which keeps its length). Every mode starts `glide` times its pitch
// and settles with time constant `glideSeconds`: above 0 for a falling gong, below for a rising one.
void addModes(std::vector<float>& out, const std::vector<Mode>& modes, double glide = 0, double glideSeconds = 0.1);

// Barrel drum: a damped membrane with a falling pitch and the slap of the stick.
std::vector<float> renderDrum(double hz, double decaySeconds, double snap, uint64_t seed);
// Gong: inharmonic partials with a pitch glide (falling for a big gong, rising for a small one)
// and a bloom of high shimmer.
std::vector<float> renderGong(double hz, double seconds, double glide, double shimmer, uint64_t seed);
// Clashed cymbals: a dense cluster of metallic partials over a hiss.
std::vector<float> renderCymbal(double seconds, double brightness, uint64_t seed);
// Wood block or clapper: two short modes and a click.
std::vector<float> renderWoodblock(double hz, double decaySeconds, uint64_t seed);

// Fades the first and last `seconds` so a buffer starts and ends at rest.
void fadeEdges(std::vector<float>& samples, double inSeconds, double outSeconds);

}  // namespace assetgen
