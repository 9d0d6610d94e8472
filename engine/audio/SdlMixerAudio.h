#pragma once
#include <memory>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Sound through SDL_mixer: music streamed from its file (MP3, OGG or WAV), effects decoded once
// and kept. An effect with a pitch other than 1 is resampled once into a kept variant. When no
// audio device can be opened, one line is logged and everything stays silent.
class SdlMixerAudio : public AudioEngine {
 public:
  SdlMixerAudio();
  ~SdlMixerAudio() override;
  bool isOpen() const;

  bool isBackgroundMusicPlaying() const override;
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
  struct Device;
  std::unique_ptr<Device> device_;  // null when silent
};

}  // namespace engine
