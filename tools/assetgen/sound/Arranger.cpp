/*
 * Turns a written tune into stereo sound and stores it as an MP3. writeTune has performTune render
 * the tune, then masters, encodes and writes the result. Each part and each percussion line is
 * played on a bus of its own, levelled, and added to a dry mix and, scaled by its reverb share, to
 * a hall mix that passes through the reverb before joining the dry one. One Performance supplies
 * timing and random numbers to all players, so changing the order of parts or of random draws
 * changes the sound of everything after it.
 */
#include "game/rules/AssetFolders.h"
#include "tools/assetgen/sound/Arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assetgen/sound/Dsp.h"
#include "tools/assetgen/sound/Mp3Encoder.h"

namespace assetgen {

namespace {

// Deep, fairly quick vibrato, soft attacks and long slides; tremolo keeps its default.
Expression erhuExpression() {
  Expression e;
  e.vibratoHz = 5.8;
  e.vibratoCents = 30;
  e.attackSeconds = 0.06;
  e.releaseSeconds = 0.14;
  e.slideSeconds = 0.12;
  e.articulationDip = 0.4;
  return e;
}

// Half the vibrato depth of the erhu or less, with some tremolo added, and quicker attacks,
// releases and slides.
Expression diziExpression() {
  Expression e;
  e.vibratoHz = 5.2;
  e.vibratoCents = 14;
  e.tremolo = 0.12;
  e.attackSeconds = 0.035;
  e.releaseSeconds = 0.09;
  e.slideSeconds = 0.07;
  e.articulationDip = 0.6;
  return e;
}

// The performance of one tune: the timing of its beats and the players' small unevenness.
class Performance {
 public:
  // The length covers whole bars: 8 bars of 4 beats at 120 bpm are 32 × 0.5 = 16 seconds.
  explicit Performance(const Tune& tune)
      : tune_(tune), secondsPerBeat_(60.0 / tune.bpm), rng_(tune.seed),
        frames_(secondsToFrames(tune.bars * tune.beatsPerBar * secondsPerBeat_)) {}

  size_t frames() const { return frames_; }
  double seconds(double beat) const { return beat * secondsPerBeat_; }

  // The frame a sound starts on, `jitter` seconds off at most; wrapped around a looping take.
  size_t landing(double beat, double jitter) {
    double frame = (seconds(beat) + rng_.range(-jitter, jitter)) * kSampleRate;
    if (tune_.loops) {
      // fmod keeps the sign, so a note on beat 0 that is pulled 2 ms early stays negative here and
      // is moved to 2 ms before the loop's end. A take that does not loop starts such a note at
      // frame 0 instead.
      frame = std::fmod(frame, static_cast<double>(frames_));
      if (frame < 0) frame += static_cast<double>(frames_);
      return static_cast<size_t>(frame);
    }
    return static_cast<size_t>(std::max(0.0, frame));
  }
  // At most 6% softer or about 5% louder. Each call draws from the shared random stream, as
  // landing and seed do.
  double humanize(double velocity) { return velocity * rng_.range(0.94, 1.05); }
  uint64_t seed() { return rng_.next(); }

 private:
  // Held by reference, so the tune must outlive the performance.
  const Tune& tune_;
  // Must stay declared before frames_, whose initial value is computed from it; members are
  // initialised in order of declaration.
  double secondsPerBeat_;
  Rng rng_;
  size_t frames_;
};

// Higher strings die away sooner, within the clamp: a guzheng note decays in 3.4 s at 196 Hz and
// in about 2.7 s an octave higher. Harder strokes are brighter as well as louder. The second
// branch serves the pipa, as performTune sends only these two instruments here.
PluckTone pluckTone(Instrument instrument, const ScoreNote& note, double velocity, uint64_t seed) {
  PluckTone tone;
  tone.hz = midiToHz(note.midi);
  tone.velocity = velocity;
  tone.seed = seed;
  if (instrument == Instrument::Guzheng) {
    tone.decaySeconds = std::clamp(3.4 * std::pow(196.0 / tone.hz, 0.35), 1.2, 6.0);
    tone.brightness = 0.42 + 0.3 * velocity;
    tone.pickPosition = 0.18;
  } else {
    tone.decaySeconds = std::clamp(1.3 * std::pow(330.0 / tone.hz, 0.3), 0.5, 2.5);
    tone.brightness = 0.7 + 0.25 * velocity;
    tone.pickPosition = 0.12;
    tone.dropCents = 12;
    tone.dropSeconds = 0.012;
  }
  return tone;
}

void playPlucked(const Part& part, Performance& performance, StereoTrack& bus) {
  const bool guzheng = part.instrument == Instrument::Guzheng;
  for (const ScoreNote& note : part.notes) {
    double length = performance.seconds(note.beats);
    // Guzheng strings of a wide instrument: low ones to the left, high ones to the right.
    double pan = guzheng ? part.pan + std::clamp((note.midi - 67) / 40.0, -0.3, 0.3) : part.pan;
    if (note.tremolo) {
      double interval = guzheng ? 1.0 / 13 : 1.0 / 16;
      // Whole strokes only, but at least one: half a second on the guzheng is 6.5 intervals and
      // gives 6 strokes.
      int count = std::max(1, static_cast<int>(length / interval));
      for (int k = 0; k < count; ++k) {
        double velocity = performance.humanize(note.velocity * (k == 0 ? 1.0 : 0.72));
        PluckTone tone = pluckTone(part.instrument, note, velocity, performance.seed());
        // A stroke rings only until the next one is due, so they do not pile up; the last may ring
        // on for 0.3 s.
        tone.ringSeconds = k + 1 < count ? interval : std::max(0.3, interval);
        // The interval is in seconds but landing expects beats, hence the division by the length
        // of one beat.
        size_t at = performance.landing(note.beat + k * interval / performance.seconds(1), 0.002);
        bus.mix(renderPluck(tone), at, 1.0f, pan);
      }
      continue;
    }
    PluckTone tone = pluckTone(part.instrument, note, performance.humanize(note.velocity), performance.seed());
    // Guzheng strings ring on past the written note for at least the part's ringSeconds; a pipa
    // note lasts as written, but no less than 0.22 s.
    tone.ringSeconds = guzheng ? std::max(length, part.ringSeconds) : std::max(length, 0.22);
    bus.mix(renderPluck(tone), performance.landing(note.beat, 0.004), 1.0f, pan);
  }
}

// Sustained voices play phrase by phrase: a rest of more than a short breath starts a new one.
void playSustained(const Part& part, Performance& performance, StereoTrack& bus) {
  size_t first = 0;
  while (first < part.notes.size()) {
    size_t end = first + 1;
    while (end < part.notes.size()) {
      const ScoreNote& before = part.notes[end - 1];
      // The gap runs from the end of one note to the start of the next, in seconds, so tempo
      // matters: at 120 bpm a rest of one beat (0.5 s) splits the phrase and half a beat (0.25 s)
      // does not. Overlapping notes give a negative gap and stay together.
      if (performance.seconds(part.notes[end].beat - before.beat - before.beats) > 0.35) break;
      ++end;
    }
    double origin = part.notes[first].beat;
    std::vector<LineNote> line;
    for (size_t i = first; i < end; ++i) {
      const ScoreNote& note = part.notes[i];
      // Times count from the start of the phrase. Only the phrase as a whole is shifted when it
      // lands, so its notes keep their exact spacing and slides stay joined.
      line.push_back({performance.seconds(note.beat - origin), performance.seconds(note.beats),
                      static_cast<double>(note.midi), performance.humanize(note.velocity), note.slide, note.fade});
    }
    std::vector<float> sound = part.instrument == Instrument::Erhu
                                   ? renderErhu(line, part.expression, performance.seed())
                                   : renderDizi(line, part.expression, performance.seed());
    bus.mix(sound, performance.landing(origin, 0.006), 1.0f, part.pan);
    first = end;
  }
}

// The sound boxes of the plucked instruments; the bowed and blown voices carry their own.
void shapeBody(Instrument instrument, StereoTrack& bus) {
  std::vector<Biquad> filters;
  if (instrument == Instrument::Guzheng) {
    filters = {Biquad::highPass(55, 0.7), Biquad::peak(220, 0.9, 3), Biquad::peak(2800, 1.2, 2.5)};
  } else if (instrument == Instrument::Pipa) {
    filters = {Biquad::highPass(110, 0.7), Biquad::peak(1100, 1.0, 3), Biquad::peak(4000, 1.5, 2)};
  } else {
    return;
  }
  // A filter remembers earlier samples, so each channel needs its own copies; shared ones would
  // bleed left into right.
  std::vector<Biquad> left = filters, right = filters;
  bus.process(0.5, [&](float& l, float& r) {
    for (Biquad& f : left) l = f.process(l);
    for (Biquad& f : right) r = f.process(r);
  });
}

// A nonzero stroke selects the instrument's other sound, for the gongs and cymbals a much shorter
// one. The second variant is tuned 1.8% higher, 70 Hz becoming about 71.3; cymbals take no pitch,
// so their variants differ by seed alone.
std::vector<float> strikeSound(Percussion kind, int stroke, int variant, double pitch, uint64_t seed) {
  double p = pitch * (variant ? 1.018 : 1.0);
  switch (kind) {
    case Percussion::BigDrum:
      return stroke ? renderWoodblock(820 * p, 0.05, seed) : renderDrum(70 * p, 0.95, 0.35, seed);
    case Percussion::SmallDrum:
      return stroke ? renderDrum(300 * p, 0.09, 1.0, seed) : renderDrum(175 * p, 0.32, 0.75, seed);
    case Percussion::Woodblock:
      return renderWoodblock((stroke ? 1560 : 1080) * p, 0.07, seed);
    case Percussion::BigGong:
      return renderGong(118 * p, stroke ? 0.9 : 4.5, 0.07, 1.0, seed);
    case Percussion::SmallGong:
      return renderGong(560 * p, stroke ? 0.3 : 1.3, -0.07, 0.25, seed);
    case Percussion::Cymbals:
      return renderCymbal(stroke ? 0.22 : 1.5, stroke ? 0.8 : 0.5, seed);
  }
  return {};
}

void playPercussion(const Beat& beat, Performance& performance, StereoTrack& bus) {
  // Two takes of each stroke, alternated, so repeated hits do not sound stamped out.
  std::vector<float> sounds[2][2];
  bool used[2] = {false, false};
  // The stroke is used as an index and must be 0 or 1. Strokes that never occur are not rendered
  // and draw no seeds.
  for (const Hit& hit : beat.hits) used[hit.stroke] = true;
  for (int stroke = 0; stroke < 2; ++stroke) {
    for (int variant = 0; variant < 2 && used[stroke]; ++variant) {
      sounds[stroke][variant] = strikeSound(beat.kind, stroke, variant, beat.pitch, performance.seed());
    }
  }
  size_t count = 0;
  for (const Hit& hit : beat.hits) {
    // The power widens the contrast between soft and loud: velocity 0.5 gives a gain of about
    // 0.38, while 1 stays 1.
    float gain = static_cast<float>(std::pow(performance.humanize(hit.velocity), 1.4));
    // The counter runs over all hits, not per stroke, so a pattern that strictly alternates the
    // two strokes hears the same take of each every time.
    bus.mix(sounds[hit.stroke][count++ % 2], performance.landing(hit.beat, 0.0025), gain, beat.pan);
  }
}

}  // namespace

// Only the two sustained instruments receive an expression; ringSeconds keeps its default for the
// caller to change.
Part part(Instrument instrument, std::vector<ScoreNote> notes, double gainDb, double pan, double reverb) {
  Part p;
  p.instrument = instrument;
  p.notes = std::move(notes);
  p.gainDb = gainDb;
  p.pan = pan;
  p.reverb = reverb;
  if (instrument == Instrument::Erhu) p.expression = erhuExpression();
  if (instrument == Instrument::Dizi) p.expression = diziExpression();
  return p;
}

Beat beat(Percussion kind, std::vector<Hit> hits, double gainDb, double pan, double reverb, double pitch) {
  // The values are matched by position, so their order must follow the fields of Beat.
  return Beat{kind, std::move(hits), gainDb, pan, reverb, pitch};
}

StereoTrack performTune(const Tune& tune) {
  Performance performance(tune);
  StereoTrack dry(performance.frames(), tune.loops), hall(performance.frames(), tune.loops);
  auto addBus = [&](const StereoTrack& bus, double gainDb, double reverb) {
    float gain = static_cast<float>(dbToGain(gainDb));
    dry.mix(bus, gain);
    hall.mix(bus, gain * static_cast<float>(reverb));
  };
  for (const Part& part : tune.parts) {
    // A fresh bus for each part keeps its body filters and gain away from the others.
    StereoTrack bus(performance.frames(), tune.loops);
    if (part.instrument == Instrument::Guzheng || part.instrument == Instrument::Pipa) {
      playPlucked(part, performance, bus);
    } else {
      playSustained(part, performance, bus);
    }
    shapeBody(part.instrument, bus);
    addBus(bus, part.gainDb, part.reverb);
  }
  for (const Beat& beat : tune.beats) {
    StereoTrack bus(performance.frames(), tune.loops);
    playPercussion(beat, performance, bus);
    addBus(bus, beat.gainDb, beat.reverb);
  }
  // Lengthened before the reverb runs, so that the echo has room to die away after the last note.
  hall.extend(tune.hallSeconds + 0.5);
  Reverb reverb(tune.hallSeconds, 5200, 0.022);
  hall.process(tune.hallSeconds * 1.5, [&](float& l, float& r) { reverb.process(l, r, l, r); });
  dry.mix(hall, static_cast<float>(tune.hallLevel));
  return dry;
}

void writeTune(const Context& context, const Tune& tune) {
  StereoTrack track = performTune(tune);
  masterTrack(track, tune.crestDb, -3.0, tune.loops ? 0.0 : 2.0);
  std::vector<uint8_t> mp3 = encodeMp3(track.left(), &track.right(), 128);
  // An empty result is the sign of failure: it is reported and no file is written, but the run
  // goes on.
  if (mp3.empty()) {
    std::fprintf(stderr, "assetgen: could not encode %s\n", tune.file.c_str());
    return;
  }
  context.writeFile(rules::assetPath(rules::kMusicFolder, tune.file), mp3);
}

}  // namespace assetgen
