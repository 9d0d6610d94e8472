// The four battle tunes. The game loops them forever, so each is written as a circle: its last
// bars are a turnaround (a drum fill and a run) that lands on the first bar's downbeat, and it is
// rendered circularly, so the notes and echoes of the last bar ring on into the first.
#include <string>

#include "game/rules/Sounds.h"
#include "tools/assetgen/sound/Arranger.h"

namespace assetgen {
namespace {

std::string rests(int bars) { return Sheet::rests(bars); }
std::string silence(int bars) { return Sheet::silence(bars); }
const std::string kDownbeat = "X...............|";

std::vector<ScoreNote> tremolo(std::vector<ScoreNote> notes) {
  for (ScoreNote& note : notes) note.tremolo = true;
  return notes;
}

// "River Plain": D gong mode, 138 a minute, 24 bars. Bars 1-8 the erhu's tune (A); 9-16 a pipa
// solo over long erhu notes (B); 17-22 the tune again with the dizi an octave above; 23-24 a
// rising run and a drum fill that fall back onto the tune's first note.
Tune riverPlain() {
  Tune tune;
  tune.file = rules::battleTune(1);
  tune.bpm = 138;
  tune.bars = 24;
  tune.seed = 0xB1;
  Sheet sheet(tune.file, tune.bars);
  const int gong = 62;  // D4
  const std::string a1 = "5 6_ 1'_ 2' 3'_ 2'_ | 1' 6 5 - | 6_ 1'_ 2'_ 3'_ 5' 3'_ 2'_ | 1' - - 0 |";
  const std::string a2 = "3' 5'_ 3'_ 2' 1'_ 6_ | 5 6_ 5_ 3 - | 2_ 3_ 5_ 6_ 1' 6_ 1'_ | 5 - - 0 |";
  const std::string a2Head = "3' 5'_ 3'_ 2' 1'_ 6_ | 5 6_ 5_ 3 - |";
  const std::string turn = "2_ 3_ 5_ 6_ 1' 2'_ 3'_ | 5'> - 3'_ 2'_ 1'_ 6_ |";
  const std::string solo =
      "f 5'_ 3'_ 2'_ 3'_ 5'_ 6'_ 5'_ 3'_ | 2'_ 1'_ 2'_ 3'_ 2' 1' | 6_ 1'_ 6_ 5_ 3_ 5_ 6_ 1'_ | 2'* - 2'_ 3'_ 2'_ 1'_ |"
      "6_ 5_ 6_ 1'_ 2'_ 3'_ 5'_ 6'_ | 5'* 3'_ 2'_ 1' 2'_ 3'_ | 5'_ 3'_ 2'_ 1'_ 6_ 5_ 3_ 2_ | 1* - 5 - |";
  const std::string under = "p 5 - - - | 2' - 1' - | 6 - - - | 2' - - - | 6 - 1' - | 2' - 3' - | 5' - 3' 2' | 1' - 5 - |";
  // Strummed fifths under the tune, in quavers, from the low strings.
  const std::string roots1 = "5, - 1 - | 1 - 5, - | 6, - 2 - | 1 - - - |";
  const std::string roots2 = "3 - 2 - | 5, - 1 - | 2 - 6, - | 5, - - - |";
  const std::string roots2Head = "3 - 2 - | 5, - 1 - |";
  const std::string turnRoots = "5, - 1 - | 2 - 6, - |";
  std::vector<ScoreNote> strum =
      sheet.melody("mp " + roots1 + roots2 + rests(8) + roots1 + roots2Head + turnRoots, gong - 12, "strum");

  tune.parts = {
      part(Instrument::Erhu, sheet.melody("f " + a1 + a2 + under + "f " + a1 + a2Head + turn, gong, "erhu"), 0, -0.15),
      part(Instrument::Dizi, sheet.melody(rests(16) + "mf " + a1 + a2Head + turn, gong + 12, "dizi"), -2, 0.3, 0.3),
      part(Instrument::Pipa, sheet.melody(rests(8) + solo + rests(8), gong + 12, "pipa"), 1, 0.2, 0.2),
      part(Instrument::Pipa, arpeggiate(strum, {0, 3, 5, 3}, 0.5, gong - 12), -8, -0.35, 0.2),
  };

  const std::string drumA = "X..x..x.X..x.x..|", drumB = "X.xx..x.X.xx.xx.|";
  const std::string snareA = "....x.......x..o|", snareB = "..x.x..o..x.x.xo|";
  tune.beats = {
      beat(Percussion::BigDrum,
           sheet.rhythm(repeat(drumA, 8) + repeat(drumB, 8) + repeat(drumA, 6) + "X...x...x.x.xxxx|X.x.X.x.XxXxXXXX|",
                        "drum"),
           -3, -0.1, 0.15),
      beat(Percussion::SmallDrum,
           sheet.rhythm(repeat(snareA, 8) + repeat(snareB, 8) + repeat(snareA, 6) + "o.o.o.o.x.x.xxxx|xoxoxoxoXxXxXXXX|",
                        "snare"),
           -1, 0.25, 0.15),
      beat(Percussion::Cymbals,
           sheet.rhythm(repeat(kDownbeat + silence(3), 4) + repeat(kDownbeat + silence(1), 3) + silence(2), "cymbals"), -2,
           0.35, 0.3),
      beat(Percussion::Cymbals, sheet.rhythm(silence(8) + repeat("....r.......r...|", 8) + silence(8), "choked"), -8,
           -0.4, 0.15),
      beat(Percussion::BigGong, sheet.rhythm(repeat(kDownbeat + silence(7), 3), "gong"), -4, -0.3, 0.35),
  };
  return tune;
}

// "Mountain Pass": yu mode on A (C gong), 96 a minute, 20 bars. Bars 1-8 the dizi's tune over
// guzheng quavers (A); 9-16 the erhu answers with dizi calls and running guzheng (B); 17-20 both
// together at the top, guzheng sweeps, and a falling sweep that lands on the first bar.
Tune mountainPass() {
  Tune tune;
  tune.file = rules::battleTune(2);
  tune.bpm = 96;
  tune.bars = 20;
  tune.seed = 0xB2;
  tune.hallSeconds = 2.8;
  tune.hallLevel = 0.6;
  Sheet sheet(tune.file, tune.bars);
  const int gong = 60;  // C4
  const std::string a = "6, - 1 2 | 3 - 2_ 1_ 6, | 3 5_ 6_ 5 3_ 2_ | 3 - - - |"
                        "6 5_ 6_ 1' 6 | 5 3_ 5_ 6 - | 2 3_ 2_ 1 6,_ 1_ | 6, - - - |";
  const std::string b = "3' - 5'_ 3'_ 2' | 1' 2'_ 1'_ 6 - | 1' 6_ 5_ 3 5 | 6 - - - |"
                        "1'~ - 2' 3'_ 5'_ | 6'~ - 5'_ 3'_ 2' | 3' 2'_ 1'_ 6 5_ 3_ | 6 - - - |";
  const std::string calls = rests(3) + "0 6_ 1'_ 2' 1'_ 6_ |" + rests(3) + "0 3_ 5_ 6 - |";
  const std::string c = "6' - 5' 3'_ 5'_ | 6' 1''_ 6'_ 5' 3' | 2' 3'_ 2'_ 1' 6 | 2 3_ 5_ 3 2_ 1_ |";

  const std::string rootsA = "6, - - - | 3 - 6, - | 3 - - - | 3 - - - | 6, - 1 - | 5, - 6, - | 2 - 1 - | 6, - - - |";
  const std::string rootsB = "1 - 5, - | 1 - 6, - | 1 - 3 - | 6, - - - | 1 - 2 - | 6, - 5, - | 3 - 6, - | 6, - - - |";
  const std::string rootsC = "6, - 5, - | 6, - 3 - | 2 - 1 - | 2 - 3 - |";
  const int strings = gong - 12;
  std::vector<ScoreNote> zheng = arpeggiate(sheet.melody("mp " + rootsA + rests(12), strings, "guzheng A"), {0, 2, 4, 5}, 0.5, strings);
  append(zheng, arpeggiate(sheet.melody(rests(8) + "mf " + rootsB + rootsC, strings, "guzheng B"), {0, 2, 4, 5, 7, 5, 4, 2}, 0.25,
                           strings));
  append(zheng, glissando(strings - 3, strings + 33, 64, 0.06, 2, strings, 0.9));  // up into the climax
  append(zheng, glissando(strings + 33, strings - 3, 80, 0.06, 3, strings, 0.8));  // down onto bar 1

  tune.parts = {
      part(Instrument::Dizi, sheet.melody("mf " + a + "mp " + calls + "f " + c, gong + 12, "dizi"), 0, 0.2, 0.35),
      part(Instrument::Erhu, sheet.melody(rests(8) + "f " + b + "f " + c, gong, "erhu"), -1, -0.25, 0.3),
      part(Instrument::Guzheng, zheng, -8, 0, 0.3),
  };

  tune.beats = {
      beat(Percussion::BigDrum,
           sheet.rhythm(repeat("X.......x..x....|", 8) + repeat("X.....x.X..x..x.|", 8) + repeat("X.x.X.x.X.xxX.xx|", 3) +
                            "X.x.x.xxX.xxXxXX|",
                        "drum"),
           -2, 0, 0.25),
      beat(Percussion::Woodblock,
           sheet.rhythm(repeat("x...x...x...x...|", 8) + repeat("x.o.x.o.x.o.x.o.|", 8) + repeat("x.x.x.x.x.x.x.x.|", 4),
                        "woodblock"),
           -5, 0.4, 0.2),
      beat(Percussion::SmallGong,
           sheet.rhythm(repeat("........X.......|", 16) + repeat("....X.......X...|", 4), "small gong"), -10, -0.35, 0.3),
      beat(Percussion::Cymbals, sheet.rhythm(kDownbeat + silence(7) + kDownbeat + silence(7) + kDownbeat + silence(1) + kDownbeat + silence(1), "cymbals"),
           -3, 0.3, 0.35),
      beat(Percussion::BigGong, sheet.rhythm(kDownbeat + silence(7) + kDownbeat + silence(7) + kDownbeat + silence(3), "gong"), -3,
           -0.2, 0.4, 0.9),
  };
  return tune;
}

// "Storming the Fort": shang mode on G (F gong), 152 a minute, 28 bars. Bars 1-4 drums and a
// galloping pipa ostinato; 5-12 the pipa's tune (A); 13-20 the erhu's tune over the ostinato
// (B); 21-26 dizi, erhu and tremolo pipa in unison (C); 27-28 a fill and a run back to the drums.
Tune stormingTheFort() {
  Tune tune;
  tune.file = rules::battleTune(3);
  tune.bpm = 152;
  tune.bars = 28;
  tune.seed = 0xB3;
  tune.hallSeconds = 1.8;
  tune.hallLevel = 0.45;
  Sheet sheet(tune.file, tune.bars);
  const int gong = 65;  // F4
  const std::string a = "2' 2'_ 1'_ 6 1' | 2'_ 3'_ 5'_ 3'_ 2' - | 5 6_ 1'_ 2' 1'_ 6_ | 5_ 6_ 5_ 3_ 2 - |"
                        "2' 5'_ 3'_ 2' 1'_ 6_ | 1' 2'_ 1'_ 6 5 | 3 5_ 6_ 1' 6_ 5_ | 2* - - - |";
  const std::string b = "5 - 6 1' | 2' - 1'_ 6_ 5 | 6 - 5 3 | 2 - - - |"
                        "2' - 3'_ 2'_ 1' | 6 - 1' 2' | 5'~ - 3'_ 2'_ 1'_ 6_ | 2'~ - - - |";
  const std::string c = "2' - 1' 6 | 5 6 1' 2' | 3' - 2' 1' | 6 1' 2' - | 5' 3' 2' 1' | 2' - - - |";
  const std::string run = "2_ 3_ 5_ 6_ 1'_ 2'_ 3'_ 5'_ | 6'_ 5'_ 3'_ 2'_ 1'_ 6_ 5_ 3_ |";

  std::vector<ScoreNote> lead = sheet.melody(rests(4) + "f " + a + rests(14) + "f " + run, gong, "pipa");
  append(lead, tremolo(sheet.melody(rests(20) + "f " + c + rests(2), gong, "pipa tremolo")));
  const std::string rootsA = "2 - - - | 2 - 1 - | 5, - - - | 2 - - - | 2 - 1 - | 2 - 6, - | 1 - 5, - | 2 - - - |";
  const std::string rootsC = "2 - 1 - | 5, - 2 - | 6, - 5, - | 2 - - - | 5, - 1 - | 2 - - - |";
  std::vector<ScoreNote> gallop = arpeggiate(
      sheet.melody("mf 2 - - - | 2 - - - | 2 - 1 - | 2 - - - |" + rootsA + rootsA + rootsC + "2 - - - | 2 - - - |", gong - 12,
                   "ostinato"),
      {0, 0, 2, 0, 3, 0, 2, 0}, 0.25, gong - 12);

  tune.parts = {
      part(Instrument::Pipa, lead, -1, 0.15, 0.2),
      part(Instrument::Pipa, gallop, -9, -0.3, 0.15),
      part(Instrument::Erhu, sheet.melody(rests(12) + "f " + b + "f " + c + rests(2), gong, "erhu"), 0, -0.2),
      part(Instrument::Dizi, sheet.melody(rests(20) + "f " + c + rests(2), gong + 12, "dizi"), -2, 0.3, 0.3),
  };

  const std::string gallopDrum = "X.xxX.xxX.xxX.xx|", marchDrum = "X...x.x.X...x.x.|";
  const std::string luogu = "....X.......X...|", clash = "X.......X.......|";
  tune.beats = {
      beat(Percussion::BigDrum,
           sheet.rhythm(repeat(gallopDrum, 4) + repeat(marchDrum, 16) + repeat(gallopDrum, 6) + "X.x.X.x.X.xxX.xx|XxXxXxXxXXXXXXXX|",
                        "drum"),
           -4, -0.1, 0.15),
      beat(Percussion::SmallDrum,
           sheet.rhythm(repeat("..x...x...x...x.|", 4) + repeat("....x.......x...|", 16) + repeat("..x...x...x...x.|", 6) +
                            "..x...x.x.x.xxxx|xxxxxxxxXXXXXXXX|",
                        "snare"),
           -3, 0.25, 0.15),
      beat(Percussion::SmallGong, sheet.rhythm(repeat(luogu, 4) + silence(16) + repeat(luogu, 6) + silence(2), "small gong"), -9,
           -0.35, 0.25),
      beat(Percussion::Cymbals,
           sheet.rhythm(repeat(clash, 4) + repeat(kDownbeat + silence(3), 4) + repeat(clash, 6) + silence(2), "cymbals"), -5, 0.35,
           0.25),
      beat(Percussion::Woodblock, sheet.rhythm(silence(4) + repeat("x...x...x...x...|", 16) + silence(8), "woodblock"), -4, 0.45),
      beat(Percussion::BigGong, sheet.rhythm(kDownbeat + silence(11) + kDownbeat + silence(7) + kDownbeat + silence(7), "gong"),
           -4, -0.25, 0.35),
  };
  return tune;
}

// "Night Camp": yu mode on C (E-flat gong), 84 a minute, 16 bars. Bars 1-8 a low erhu song over
// a heartbeat drum and slow guzheng (A); 9-14 a dark dizi answered by erhu and a trembling bass
// string (B); 15-16 the erhu climbs back while the drums gather and a guzheng sweep falls home.
Tune nightCamp() {
  Tune tune;
  tune.file = rules::battleTune(4);
  tune.bpm = 84;
  tune.bars = 16;
  tune.seed = 0xB4;
  tune.hallSeconds = 3.2;
  tune.hallLevel = 0.65;
  Sheet sheet(tune.file, tune.bars);
  const int gong = 75;  // E-flat 5: the song lies on the erhu's low strings
  const std::string a = "6, - 1 2 | 3~ - - 2_ 1_ | 2 - 1 6, | 5, - - - |"
                        "6, 1_ 2_ 3 5 | 6~ - 5_ 3_ 2 | 3 2_ 1_ 6, 5, | 6, - - - |";
  const std::string counter = "6, - - - | 3, - 2, - | 1 - - - | 3, - - - | 5, - 6, - | 6, - - - |";
  const std::string flute = "3' - 2' 1' | 6 - - - | 1' 2'_ 1'_ 6 5 | 6 - - - | 2' - 3' 5' | 3' - - - |";
  const std::string climb = "0 0 6,_ 1_ 2 | 3 2_ 1_ 2 - |";

  const int strings = gong - 24;
  const std::string roots = "6, - - - | 3 - - - | 2 - 6, - | 5, - - - | 6, - 1 - | 6, - 2 - | 3 - 6, - | 6, - - - |"
                            "1 - 6, - | 6, - - - | 1 - 2 - | 6, - - - | 2 - 3 - | 6, - - - | 6, - - - | 6, - - - |";
  std::vector<ScoreNote> zheng = arpeggiate(sheet.melody("mp " + roots, strings, "guzheng"), {0, 2, 4, 2}, 0.5, strings);
  append(zheng, glissando(strings + 29, strings - 1, 64, 0.07, 3, strings, 0.75));
  std::vector<ScoreNote> bass =
      sheet.melody(rests(8) + "p 6,* - - - | 3,* - - - | 1* - - - | 6,* - - - | 2* - 3* - | 6,* - - - |" + rests(2),
                   strings, "bass");

  tune.parts = {
      part(Instrument::Erhu, sheet.melody("mf " + a + "mp " + counter + "mf " + climb, gong, "erhu"), 0, -0.1, 0.3),
      part(Instrument::Dizi, sheet.melody(rests(8) + "mp " + flute + rests(2), gong - 12, "dizi"), -2, 0.35, 0.45),
      part(Instrument::Guzheng, zheng, -7, 0.05, 0.35),
      part(Instrument::Guzheng, bass, -7, -0.3, 0.3),
  };

  tune.beats = {
      beat(Percussion::BigDrum,
           sheet.rhythm(repeat("X..x............|", 8) + repeat("X..x......X..x..|", 6) + "X..x....X..x....|X.x.x.x.xxxxXXXX|",
                        "drum"),
           -3, 0, 0.3, 0.9),
      beat(Percussion::Woodblock, sheet.rhythm(repeat("o.......o.......|", 14) + silence(2), "watch clapper"), -6, 0.5, 0.35),
      beat(Percussion::BigGong, sheet.rhythm(kDownbeat + silence(7) + kDownbeat + silence(7), "gong"), -4, -0.3, 0.45, 0.85),
      beat(Percussion::SmallGong,
           sheet.rhythm(silence(4) + "........o.......|" + silence(7) + "........o.......|" + silence(3), "small gong"), -4, 0.3,
           0.4),
  };
  return tune;
}

}  // namespace

REGISTER_GENERATOR("gamebg1", [](const Context& context) { writeTune(context, riverPlain()); });
REGISTER_GENERATOR("gamebg2", [](const Context& context) { writeTune(context, mountainPass()); });
REGISTER_GENERATOR("gamebg3", [](const Context& context) { writeTune(context, stormingTheFort()); });
REGISTER_GENERATOR("gamebg4", [](const Context& context) { writeTune(context, nightCamp()); });

}  // namespace assetgen
