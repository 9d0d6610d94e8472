#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

// One call the game made, named after the public call ("playEffect", "pauseAllEffects", ...).
struct AudioCall {
  std::string method;
  std::string file;
  bool loop = false;
  float pitch = 1, pan = 0, gain = 1;  // gain: also the volume set
  unsigned id = 0;  // the effect id returned or passed
  bool found = true;  // whether the file exists
};

// Silent: keeps every call in order, for tests and for runs without sound.
class RecordingAudio : public AudioEngine {
 public:
  const std::vector<AudioCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

  bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
  void stopEffect(unsigned id) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;

 protected:
  void startMusic(const std::string& file, const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  unsigned startEffect(const std::string& file, const std::string& path, bool loop, float pitch, float pan,
                       float gain) override;
  void loadEffect(const std::string& file, const std::string& path) override;
  void applyMusicVolume(float volume) override;
  void applyEffectsVolume(float volume) override;

 private:
  // Appends a call; `path` empty with a `file` marks the file as missing.
  AudioCall& record(const char* method, const std::string& file = "", const std::string& path = "");
  std::vector<AudioCall> calls_;
  bool musicPlaying_ = false;
  unsigned lastEffectId_ = 0;
};

}  // namespace engine
