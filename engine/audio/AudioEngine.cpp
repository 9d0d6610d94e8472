/*
 * Gives the game one audio engine and puts the shared steps before each implementation's hook:
 * play, stop, pause, resume and volume calls trace the request, file names become full paths, and
 * volumes are brought into range. The process-wide engine sits in one static pointer that
 * getInstance fills on demand and install replaces.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// A local static is built at first use, so code that runs before main can ask for it.
std::unique_ptr<AudioEngine>& installed() {
  static std::unique_ptr<AudioEngine> engine;
  return engine;
}

std::string resolve(const std::string& file) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  // The empty path still goes on to the hook, which must cope with it.
  if (path.empty()) reportMissingAsset(file);
  return path;
}

void traceEvent(const char* event, nlohmann::json fields = nlohmann::json::object()) {
  if (trace::enabled()) trace::emit(event, std::move(fields));
}

// Not a number reads as full volume, as a broken setting should not silence the game.
float heldVolume(float volume) { return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }

// In thousandths, as the trace needs no more.
double traced(float volume) { return std::round(volume * 1000.0) / 1000.0; }

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  if (!installed()) installed() = std::make_unique<RecordingAudio>();
  return installed().get();
}

// The engine held before is destroyed here, so pointers from an earlier getInstance no longer
// hold.
void AudioEngine::install(std::unique_ptr<AudioEngine> engine) { installed() = std::move(engine); }

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  // Traced before the lookup, so a request for a missing file shows in the trace too.
  traceEvent("music", {{"file", file}, {"loop", loop}});
  startMusic(file, resolve(file), loop);
}

void AudioEngine::stopBackgroundMusic() {
  traceEvent("music-stop");
  stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
  traceEvent("music-pause");
  pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  traceEvent("music-resume");
  resumeMusic();
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  traceEvent("sound", {{"file", file}});
  return startEffect(file, resolve(file), loop, pitch, pan, gain);
}

void AudioEngine::preloadEffect(const std::string& file) { loadEffect(file, resolve(file)); }

void AudioEngine::setMusicVolume(float volume) {
  musicVolume_ = heldVolume(volume);
  traceEvent("volume", {{"music", traced(musicVolume_)}});
  applyMusicVolume(musicVolume_);
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = heldVolume(volume);
  traceEvent("volume", {{"effects", traced(effectsVolume_)}});
  applyEffectsVolume(effectsVolume_);
}

}  // namespace engine
