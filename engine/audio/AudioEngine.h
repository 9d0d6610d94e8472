#pragma once
#include <memory>
#include <string>

namespace engine {

// Background music and sound effects. The public calls trace what the game asks for (`music`,
// `music-pause`, `music-resume`, `music-stop`, `sound`) and resolve file names through the
// asset search folders; a missing file is reported once and plays nothing. Implementations
// supply the sound itself through the protected hooks.
class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  // The process-wide engine: a silent RecordingAudio until install() puts another in place.
  static AudioEngine* getInstance();
  // Replaces the process-wide engine (nullptr puts a fresh silent recorder back).
  static void install(std::unique_ptr<AudioEngine> engine);

  void playBackgroundMusic(const std::string& file, bool loop);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // True from a successful play until the music is stopped or has ended; paused music counts.
  virtual bool isBackgroundMusicPlaying() const = 0;

  // Returns an id for stopEffect, or 0 when nothing plays. Pitch 1 is the recorded speed, pan
  // runs from -1 (left) to 1 (right), gain from 0 to 1.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
  void preloadEffect(const std::string& file);
  virtual void stopEffect(unsigned id) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;

  // How loud the music and the effects are, from 0 (silent) to 1 (as recorded; the start), held
  // to that range. An effect plays at its own gain times the effects' volume, and a change
  // reaches what plays at once. Traced as `volume` ("music" or "effects" with the value).
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
  float getMusicVolume() const { return musicVolume_; }
  float getEffectsVolume() const { return effectsVolume_; }

 protected:
  // `file` is the name the game gave; `path` its full path, or "" when the asset is missing.
  virtual void startMusic(const std::string& file, const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual unsigned startEffect(const std::string& file, const std::string& path, bool loop, float pitch, float pan,
                               float gain) = 0;
  virtual void loadEffect(const std::string& file, const std::string& path) = 0;
  // The volume, already held to 0 … 1.
  virtual void applyMusicVolume(float volume) = 0;
  virtual void applyEffectsVolume(float volume) = 0;

 private:
  float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
