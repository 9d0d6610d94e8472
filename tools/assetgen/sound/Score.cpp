/*
 * Turns notation, scale figures and step patterns into lists of notes and hits timed in beats.
 * Both parsers advance a running beat and hand it to BarChecker at each bar line; a slip is only
 * printed, and reading goes on. The figure builders work on positions in a five-note scale and
 * convert back to MIDI pitches, which keeps their steps on the scale.
 */
#include "tools/assetgen/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace assetgen {

namespace {

const int kMajorSemitones[7] = {0, 2, 4, 5, 7, 9, 11};
const int kPentatonicSemitones[5] = {0, 2, 4, 7, 9};

// Checks each bar's length as the bar lines pass.
class BarChecker {
 public:
  BarChecker(int beatsPerBar, int bars, const std::string& label)
      : beatsPerBar_(beatsPerBar), bars_(bars), label_(label) {}
  // Runs as the parser returns. bar_ starts at 1 and rises at each bar line, so bar_ - 1 counts
  // closed bars; a last bar without its bar line is not counted.
  ~BarChecker() {
    if (bar_ - 1 != bars_) std::fprintf(stderr, "assetgen: %s: %d bars, not %d\n", label_.c_str(), bar_ - 1, bars_);
  }
  void barLine(double beat) {
    double length = beat - barStart_;
    // The tolerance absorbs the rounding of step lengths such as 1/3.
    if (std::fabs(length - beatsPerBar_) > 1e-6) {
      std::fprintf(stderr, "assetgen: %s: bar %d holds %.3f beats, not %d\n", label_.c_str(), bar_, length,
                   beatsPerBar_);
    }
    // Measuring restarts here even after a slip, so one wrong bar does not make the later ones
    // look wrong too.
    barStart_ = beat;
    ++bar_;
  }

 private:
  int beatsPerBar_, bars_;
  std::string label_;
  double barStart_ = 0;
  int bar_ = 1;
};

// Leaves `velocity` untouched when the token is not a mark, so the caller can pass its running
// value.
bool loudnessMark(const std::string& token, double& velocity) {
  static const struct {
    const char* mark;
    double velocity;
  } kMarks[] = {{"pp", 0.3}, {"p", 0.45}, {"mp", 0.6}, {"mf", 0.75}, {"f", 0.9}, {"ff", 1.0}};
  for (const auto& m : kMarks) {
    if (token == m.mark) {
      velocity = m.velocity;
      return true;
    }
  }
  return false;
}

// Counts scale notes from the gong, five to the octave; a pitch between two of them takes the
// lower. With gong 67, pitch 64 is -3 semitones: octave -1, pitch class 9, position 4, index -1.
// Plain integer division would give octave 0 and a negative pitch class.
int pentatonicIndex(int midi, int gongMidi) {
  int semis = midi - gongMidi;
  int octave = static_cast<int>(std::floor(semis / 12.0));
  int pitchClass = semis - 12 * octave;
  int position = 0;
  for (int p = 0; p < 5; ++p) {
    if (kPentatonicSemitones[p] <= pitchClass) position = p;
  }
  return octave * 5 + position;
}

// The way back from pentatonicIndex: index -1 on gong 67 gives 67 - 12 + 9 = 64.
int pentatonicMidi(int index, int gongMidi) {
  int octave = static_cast<int>(std::floor(index / 5.0));
  return gongMidi + 12 * octave + kPentatonicSemitones[index - 5 * octave];
}

}  // namespace

std::vector<ScoreNote> parseJianpu(const std::string& text, int gongMidi, int beatsPerBar, int barCount,
                                   const std::string& label) {
  std::vector<ScoreNote> notes;
  BarChecker bars(beatsPerBar, barCount, label);
  std::string spaced;
  // Makes each bar line a token of its own even when it touches a note, as in "1|2".
  for (char c : text) spaced += c == '|' ? std::string(" | ") : std::string(1, c);
  std::istringstream in(spaced);
  std::string token;
  double beat = 0, velocity = 0.75;
  bool lastWasRest = true, dying = false;
  while (in >> token) {
    if (token == "|") {
      bars.barLine(beat);
      continue;
    }
    if (token == "-") {
      // After a rest a dash only lengthens the silence; otherwise it would stretch the note before
      // the rest. A bar line does not reset this, so notes can be held across it.
      if (!lastWasRest && !notes.empty()) notes.back().beats += 1;
      beat += 1;
      continue;
    }
    if (loudnessMark(token, velocity)) continue;
    if (token == "dim") {
      dying = true;
      continue;
    }
    size_t i = 0;
    int accidental = 0;
    if (token[i] == '#' || token[i] == 'b') accidental = token[i++] == '#' ? 1 : -1;
    if (i >= token.size() || token[i] < '0' || token[i] > '7') {
      std::fprintf(stderr, "assetgen: %s: cannot read note \"%s\"\n", label.c_str(), token.c_str());
      // The skipped token adds no beats, so its bar may be reported short as well.
      continue;
    }
    int degree = token[i++] - '0';
    int octave = 0;
    double beats = 1, dots = 0;
    ScoreNote note;
    double accent = 1;
    for (; i < token.size(); ++i) {
      switch (token[i]) {
        case '\'': ++octave; break;
        case ',': --octave; break;
        case '_': beats /= 2; break;
        case '.': ++dots; break;
        case '~': note.slide = true; break;
        case '>': accent = 1.25; break;
        case '*': note.tremolo = true; break;
        default: std::fprintf(stderr, "assetgen: %s: odd mark in \"%s\"\n", label.c_str(), token.c_str());
      }
    }
    // Dots apply to the length already halved, whatever the order of the marks: "5_." lasts 0.5 *
    // 1.5 = 0.75 beats.
    beats *= 1 + 0.5 * dots;
    if (degree > 0) {
      note.beat = beat;
      note.beats = beats;
      // With gong 67, "#1'" gives 67 + 0 + 1 + 12 = 80.
      note.midi = gongMidi + kMajorSemitones[degree - 1] + accidental + 12 * octave;
      note.velocity = std::min(1.0, velocity * accent);
      // A pending "dim" passes over rests and is used up by the first sounding note.
      note.fade = dying;
      dying = false;
      notes.push_back(note);
    }
    lastWasRest = degree == 0;
    beat += beats;
  }
  return notes;
}

// `steps` must not be empty and `stepBeats` must be above zero, since both are divisors here.
std::vector<ScoreNote> arpeggiate(const std::vector<ScoreNote>& roots, const std::vector<int>& steps,
                                  double stepBeats, int gongMidi) {
  std::vector<ScoreNote> notes;
  for (const ScoreNote& root : roots) {
    int base = pentatonicIndex(root.midi, gongMidi);
    // The small addition saves the last step when rounding leaves the quotient just under a whole
    // number. A 2-beat root with steps of 1/3 gets 6 notes; a remainder shorter than a step stays
    // silent.
    int count = static_cast<int>(std::floor(root.beats / stepBeats + 1e-6));
    for (int k = 0; k < count; ++k) {
      ScoreNote note;
      note.beat = root.beat + k * stepBeats;
      note.beats = stepBeats;
      note.midi = pentatonicMidi(base + steps[k % steps.size()], gongMidi);
      note.velocity = root.velocity * (k % steps.size() == 0 ? 1.0 : 0.8);
      notes.push_back(note);
    }
  }
  return notes;
}

std::vector<ScoreNote> glissando(int fromMidi, int toMidi, double endBeat, double stepBeats, double ringBeats,
                                 int gongMidi, double velocity) {
  int from = pentatonicIndex(fromMidi, gongMidi), to = pentatonicIndex(toMidi, gongMidi);
  int direction = to >= from ? 1 : -1;
  int strings = std::abs(to - from);
  std::vector<ScoreNote> notes;
  for (int k = 0; k <= strings; ++k) {
    ScoreNote note;
    // Times count back from the landing note. From 43 to 79 on gong 55 the indexes run from -5 to
    // 10, so with steps of 1/12 and endBeat 66 the first of 16 notes falls at 64.75.
    note.beat = endBeat - (strings - k) * stepBeats;
    note.beats = k == strings ? ringBeats : stepBeats * 3;
    note.midi = pentatonicMidi(from + direction * k, gongMidi);
    // Swells from 55% to full velocity. The max() avoids dividing by zero when both ends are the
    // same string, whose single note then gets 55%.
    note.velocity = velocity * (0.55 + 0.45 * k / std::max(1, strings));
    notes.push_back(note);
  }
  return notes;
}

std::vector<ScoreNote> transposed(std::vector<ScoreNote> notes, int semitones, double beats) {
  for (ScoreNote& note : notes) {
    note.midi += semitones;
    note.beat += beats;
  }
  return notes;
}

// Nothing is sorted by beat, and `notes` must not be `to` itself, because inserting can invalidate
// the iterators being read.
void append(std::vector<ScoreNote>& to, const std::vector<ScoreNote>& notes) {
  to.insert(to.end(), notes.begin(), notes.end());
}

std::vector<Hit> parsePattern(const std::string& text, double stepBeats, int beatsPerBar, int barCount,
                              const std::string& label) {
  std::vector<Hit> hits;
  BarChecker bars(beatsPerBar, barCount, label);
  double beat = 0;
  for (char c : text) {
    switch (c) {
      // `continue` skips the advance below, so spaces and bar lines take no time, while `break`
      // reaches it: silence and even an odd character use up a step.
      case ' ': continue;
      case '|': bars.barLine(beat); continue;
      case 'X': hits.push_back({beat, 0, 1.0}); break;
      case 'x': hits.push_back({beat, 0, 0.7}); break;
      case 'o': hits.push_back({beat, 0, 0.42}); break;
      case 'R': hits.push_back({beat, 1, 1.0}); break;
      case 'r': hits.push_back({beat, 1, 0.65}); break;
      case '.': break;
      default: std::fprintf(stderr, "assetgen: %s: odd step '%c'\n", label.c_str(), c);
    }
    beat += stepBeats;
  }
  return hits;
}

std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text + " ";
  return out;
}

}  // namespace assetgen
