#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/Context.h"
#include "tools/assetgen/sound/Score.h"
#include "tools/assetgen/sound/Track.h"
#include "tools/assetgen/sound/Voices.h"

// Performs a written tune on the synthesised ensemble and writes it as an MP3.
namespace assetgen {

enum class Instrument { Guzheng, Pipa, Erhu, Dizi };
enum class Percussion {
  BigDrum,    // tanggu: the booming head; second stroke the wooden rim
  SmallDrum,  // a tight high drum; second stroke a dry crack
  Woodblock,  // clapper; second stroke a higher block
  BigGong,    // falling opera gong; second stroke damped by the hand
  SmallGong,  // rising little gong; second stroke damped
  Cymbals,    // clashed pair; second stroke choked
};

struct Part {
  Instrument instrument;
  std::vector<ScoreNote> notes;
  double gainDb = 0;
  double pan = 0;        // -1 left .. 1 right
  double reverb = 0.25;  // send to the hall
  Expression expression; // bowed and blown voices
  double ringSeconds = 1.8;  // how long a guzheng string is left ringing
};

struct Beat {
  Percussion kind;
  std::vector<Hit> hits;
  double gainDb = 0;
  double pan = 0;
  double reverb = 0.2;
  double pitch = 1.0;  // tuning of the instrument against its usual size
};

struct Tune {
  std::string file;       // under "music/"
  double bpm = 120;
  int beatsPerBar = 4;
  int bars = 16;
  bool loops = true;      // a looping tune is rendered circularly, seamless at its seam
  uint64_t seed = 1;
  double hallSeconds = 2.2;  // reverb decay
  double hallLevel = 0.5;
  double crestDb = 13;       // peaks limited to this far above the mean loudness
  std::vector<Part> parts;
  std::vector<Beat> beats;
};

// A part played with its instrument's usual expression.
Part part(Instrument instrument, std::vector<ScoreNote> notes, double gainDb, double pan, double reverb = 0.25);
Beat beat(Percussion kind, std::vector<Hit> hits, double gainDb, double pan, double reverb = 0.2, double pitch = 1.0);

StereoTrack performTune(const Tune& tune);
// Performs, masters (-3 dBFS peaks), encodes at 128 kbit/s and writes "music/<file>".
void writeTune(const Context& context, const Tune& tune);

}  // namespace assetgen
