/*
 * Plays nothing and appends one AudioCall per request to a list; record makes the entry, and each
 * hook then fills in the fields its call uses. Music state and effect ids are kept beside the
 * list, and clear() empties the list without resetting them.
 */
#include "engine/audio/RecordingAudio.h"

namespace engine {

// The reference points into the vector and holds until the next call is added or the list is
// cleared.
AudioCall& RecordingAudio::record(const char* method, const std::string& file, const std::string& path) {
  calls_.emplace_back();
  AudioCall& call = calls_.back();
  call.method = method;
  call.file = file;
  // Calls without a file count as found.
  call.found = file.empty() || !path.empty();
  return call;
}

void RecordingAudio::startMusic(const std::string& file, const std::string& path, bool loop) {
  AudioCall& call = record("playBackgroundMusic", file, path);
  call.loop = loop;
  // A missing file also ends the playing state of earlier music.
  musicPlaying_ = call.found;
}

void RecordingAudio::stopMusic() {
  record("stopBackgroundMusic");
  musicPlaying_ = false;
}

void RecordingAudio::pauseMusic() { record("pauseBackgroundMusic"); }

void RecordingAudio::resumeMusic() { record("resumeBackgroundMusic"); }

unsigned RecordingAudio::startEffect(const std::string& file, const std::string& path, bool loop, float pitch,
                                     float pan, float gain) {
  AudioCall& call = record("playEffect", file, path);
  call.loop = loop;
  call.pitch = pitch;
  call.pan = pan;
  call.gain = gain;
  // Ids start at 1 and go on after clear(); 0 means nothing plays.
  call.id = call.found ? ++lastEffectId_ : 0;
  return call.id;
}

void RecordingAudio::loadEffect(const std::string& file, const std::string& path) { record("preloadEffect", file, path); }

void RecordingAudio::stopEffect(unsigned id) { record("stopEffect").id = id; }

void RecordingAudio::pauseAllEffects() { record("pauseAllEffects"); }

void RecordingAudio::resumeAllEffects() { record("resumeAllEffects"); }

void RecordingAudio::stopAllEffects() { record("stopAllEffects"); }

void RecordingAudio::applyMusicVolume(float volume) { record("setMusicVolume").gain = volume; }

void RecordingAudio::applyEffectsVolume(float volume) { record("setEffectsVolume").gain = volume; }

}  // namespace engine
