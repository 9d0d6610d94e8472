#pragma once
#include <string>
#include <utility>
#include <vector>

// The written side of the music: melodies in numbered notation, figures on the pentatonic
// scale and percussion patterns, all measured in beats from the start of the piece.
namespace assetgen {

struct ScoreNote {
  double beat = 0, beats = 1;
  int midi = 60;
  double velocity = 0.75;
  bool slide = false;    // glide into the note (bowed and blown voices)
  bool tremolo = false;  // rapid re-plucks for its whole length (plucked voices)
  bool fade = false;     // dies away over its length (bowed and blown voices)
};

// Parses numbered notation (jianpu), the notation Chinese players read. Tokens, by spaces:
//   1-7    degrees of the major scale on `gongMidi` (1 2 3 5 6 make the pentatonic), 0 rests;
//          # or b before the digit raises or lowers it a semitone
//   ' ,    after the digit: an octave up or down (repeatable)
//   _ .    after the digit: each _ halves the one-beat length, a dot adds half of it
//   ~ > *  after the digit: slide into the note, accent it, play it as a tremolo
//   -      on its own: holds the previous note one beat longer
//   pp p mp mf f ff   loudness of the notes that follow; dim: the next note dies away
//   |      bar line: the bar must add up to `beatsPerBar` beats, and the piece to `bars` bars;
//          a slip is logged with `label`
std::vector<ScoreNote> parseJianpu(const std::string& text, int gongMidi, int beatsPerBar, int bars,
                                   const std::string& label);

// Fills each root note's length with a figure on the pentatonic scale (1 2 3 5 6 on `gongMidi`):
// `steps` are scale steps above the root, five to the octave, one every `stepBeats`; the figure
// starts again on every root. The roots' loudness carries over.
std::vector<ScoreNote> arpeggiate(const std::vector<ScoreNote>& roots, const std::vector<int>& steps,
                                  double stepBeats, int gongMidi);

// A guzheng sweep over the pentatonic strings from `fromMidi` to `toMidi`, one string every
// `stepBeats`, landing on `toMidi` at `endBeat`, which then rings for `ringBeats`.
std::vector<ScoreNote> glissando(int fromMidi, int toMidi, double endBeat, double stepBeats, double ringBeats,
                                 int gongMidi, double velocity);

// The notes shifted by `semitones` and by `beats`.
std::vector<ScoreNote> transposed(std::vector<ScoreNote> notes, int semitones, double beats = 0);
void append(std::vector<ScoreNote>& to, const std::vector<ScoreNote>& notes);

struct Hit {
  double beat;
  int stroke;       // 0 the main stroke, 1 the second (rim, muted, small)
  double velocity;
};
// Percussion, one character a step of `stepBeats`: X x o a loud, normal, soft main stroke,
// R r the second stroke loud and normal, . silence, | a bar line checked like the notation's.
std::vector<Hit> parsePattern(const std::string& text, double stepBeats, int beatsPerBar, int bars,
                              const std::string& label);

// `text` written `times` times over, with a space between.
std::string repeat(const std::string& text, int times);

// The manuscript of one piece in 4/4: reads its lines and checks each against its length.
class Sheet {
 public:
  Sheet(std::string piece, int bars) : piece_(std::move(piece)), bars_(bars) {}
  std::vector<ScoreNote> melody(const std::string& text, int gongMidi, const std::string& part) const {
    return parseJianpu(text, gongMidi, 4, bars_, piece_ + " " + part);
  }
  // Percussion in sixteenths.
  std::vector<Hit> rhythm(const std::string& text, const std::string& part) const {
    return parsePattern(text, 0.25, 4, bars_, piece_ + " " + part);
  }
  static std::string rests(int bars) { return repeat("0 0 0 0 |", bars); }
  static std::string silence(int bars) { return repeat("................|", bars); }

 private:
  std::string piece_;
  int bars_;
};

}  // namespace assetgen
