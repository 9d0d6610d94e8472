// The town theme: calm and warm, played once to its end when the hero is in town.
#include <string>

#include "game/rules/Sounds.h"
#include "tools/assetgen/sound/Arranger.h"

namespace assetgen {
namespace {

// "Home Among the Willows": G gong mode, 72 a minute, 18 bars. Bars 1-2 the guzheng alone;
// 3-10 the dizi's song, twice, the second time closing on the home note (A, A'); 11-14 the erhu
// sings a low middle strain with a dizi echo (B); 15-17 dizi and erhu together; 18 a last chord
// under a guzheng sweep, left to ring out.
Tune homeAmongTheWillows() {
  Tune tune;
  tune.file = rules::kTownTune;
  tune.bpm = 72;
  tune.bars = 18;
  tune.loops = false;
  tune.seed = 0xC1;
  tune.hallSeconds = 2.6;
  tune.hallLevel = 0.6;
  tune.crestDb = 15;
  Sheet sheet(tune.file, tune.bars);
  const int gong = 67;     // G4
  const int strings = 55;  // G3
  const std::string a = "3 5_ 6_ 1' 6_ 5_ | 3 - 2 - | 1 2_ 3_ 5 3_ 2_ | 2 - - - |";
  const std::string a2 = "3 5_ 6_ 1' 2'_ 1'_ | 6 - 5 - | 3 5_ 6_ 5 3_ 2_ | 1 - - - |";
  const std::string echo = "0 6_ 1'_ 2' 1'_ 6_ |";
  const std::string last = "3 5_ 6_ 1' 2'_ 1'_ | 6 5_ 6_ 5 3_ 2_ | dim 1~ - - - | - - 0 0 |";
  const std::string b = "6 - 1' 2' | 3'~ - 2'_ 1'_ 6 | 5 6_ 1'_ 6 5_ 3_ | 5 - - - |";
  const std::string under = "5 - 3' - | 1' - 2' - | 3' - 5 - | dim 1' - 0 0 |";

  const std::string roots = "1 - - - | 5, - - - |"
                            "1 - 6, - | 1 - 5, - | 6, - 1 - | 5, - - - |"
                            "1 - 6, - | 2 - 5, - | 6, - 5, - | 1 - - - |"
                            "6, - 1 - | 3 - 6, - | 1 - 6, - | 5, - - - |"
                            "1 - 6, - | 2 - 5, - |";
  std::vector<ScoreNote> zheng =
      arpeggiate(sheet.melody("mp " + roots + Sheet::rests(2), strings, "guzheng"), {0, 2, 4, 5, 4, 2}, 1.0 / 3, strings);
  append(zheng, glissando(strings - 12, strings + 24, 66, 1.0 / 12, 2, strings, 0.7));
  std::vector<ScoreNote> chord = sheet.melody(Sheet::rests(17) + "mf 1,_ 5,_ 1_ 3_ - - |", strings, "last chord");
  for (ScoreNote& note : chord) note.beats = 8;  // the closing chord is left to ring out
  append(zheng, chord);

  tune.parts = {
      part(Instrument::Dizi, sheet.melody(Sheet::rests(2) + "mp " + a + "mf " + a2 + Sheet::rests(3) + "p " + echo + "mf " + last,
                                          gong, "dizi"),
           0, 0.25, 0.4),
      part(Instrument::Erhu, sheet.melody(Sheet::rests(10) + "mf " + b + "mp " + under, strings, "erhu"), 3, -0.25, 0.35),
      part(Instrument::Guzheng, zheng, -4, 0, 0.35),
      // The same roots on the low strings, left to ring under the figures.
      part(Instrument::Guzheng, sheet.melody("p " + roots + Sheet::rests(2), strings - 12, "guzheng bass"), -5, -0.15, 0.3),
  };
  for (Part& p : tune.parts) p.ringSeconds = 2.4;

  const std::string softDownbeat = "o...............|";
  tune.beats = {
      beat(Percussion::Woodblock, sheet.rhythm(Sheet::silence(10) + repeat("o.......o.......|", 4) + Sheet::silence(4), "muyu"),
           -8, 0.35, 0.3, 0.8),
      beat(Percussion::SmallGong, sheet.rhythm(Sheet::silence(2) + softDownbeat + Sheet::silence(7) + softDownbeat + Sheet::silence(7), "small gong"),
           -9, -0.3, 0.45),
      beat(Percussion::BigDrum,
           sheet.rhythm(Sheet::silence(6) + softDownbeat + Sheet::silence(7) + softDownbeat + Sheet::silence(3), "drum"), -9, 0,
           0.35),
      beat(Percussion::BigGong, sheet.rhythm(Sheet::silence(17) + softDownbeat, "gong"), -8, -0.2, 0.5, 0.8),
  };
  return tune;
}

}  // namespace

REGISTER_GENERATOR("music_chapter", [](const Context& context) { writeTune(context, homeAmongTheWillows()); });

}  // namespace assetgen
