/*
 * Plays music and effects through SDL_mixer, with the mixer state held in one Device that exists
 * only while the audio device is open; without it the calls make no sound. An effect goes from its
 * path to a decoded chunk, then to a resampled variant if its pitch asks for one, and then to a
 * free channel, whose slot in channelIds remembers the id handed out. Both chunk caches grow until
 * the Device is destroyed.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr float kMinPitch = 0.25f, kMaxPitch = 4;

// std::clamp passes NaN through, so such values are swapped first; an infinite pitch becomes 1,
// not kMaxPitch.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// Maps 0 … 1 onto the mixer's integer scale: 0.5 gives 64 of 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// An effect played faster or slower: its own resampled copy of the samples.
struct PitchedChunk {
  // The chunk points into this buffer without owning it, so the vector must not be resized while
  // the chunk lives.
  std::vector<Sint16> samples;
  Mix_Chunk* chunk = nullptr;
};

// An effect is decoded whole, so its length is told first, from the stream the mixer would play
// it as: a small file of a low bit rate can decode to gigabytes.
bool isShortEnough(const std::string& path) {
  // A file that will not open and one of unknown length both end up negative here and are refused.
  Mix_Music* stream = Mix_LoadMUS(path.c_str());
  double seconds = stream ? Mix_MusicDuration(stream) : -1;
  if (stream) Mix_FreeMusic(stream);
  if (seconds >= 0 && seconds <= limits::kMaxEffectSeconds) return true;
  log("sound %s is not played as an effect: %s", path.c_str(),
      seconds < 0 ? "its length cannot be told before it is decoded"
                  : ("it lasts " + std::to_string(static_cast<long>(seconds)) + " s, over the limit of " +
                     std::to_string(limits::kMaxEffectSeconds) + " s")
                        .c_str());
  return false;
}

// Linear resampling of interleaved 16-bit frames; pitch 2 halves the length.
std::vector<Sint16> resample(const Mix_Chunk& source, int channels, float pitch) {
  const Sint16* in = reinterpret_cast<const Sint16*>(source.abuf);
  size_t frames = source.alen / sizeof(Sint16) / size_t(channels);
  // The last position read must not pass the last input frame: 5 frames at pitch 2 give 4 / 2 + 1
  // = 3, read at 0, 2 and 4. With no frames the result is empty and the loop, where frames - 1
  // would wrap around, is not entered.
  size_t outFrames = frames > 1 ? size_t(double(frames - 1) / pitch) + 1 : frames;
  std::vector<Sint16> out(outFrames * channels);
  for (size_t i = 0; i < outFrames; ++i) {
    double position = double(i) * pitch;
    size_t first = std::min(size_t(position), frames - 1);
    size_t second = std::min(first + 1, frames - 1);
    double t = position - double(first);
    for (int c = 0; c < channels; ++c) {
      double value = in[first * channels + c] * (1 - t) + in[second * channels + c] * t;
      out[i * channels + c] = static_cast<Sint16>(std::lround(value));
    }
  }
  return out;
}

}  // namespace

struct SdlMixerAudio::Device {
  int channels = 2;
  Uint16 format = 0;
  Mix_Music* music = nullptr;
  std::map<std::string, Mix_Chunk*> chunks;  // by path; null for a file that failed to load
  std::map<std::pair<std::string, int>, PitchedChunk> pitched;  // by path and pitch in hundredths
  std::vector<unsigned> channelIds = std::vector<unsigned>(kChannels, 0);
  unsigned lastId = 0;

  // Channels stop first, since they read the chunks, and the chunks go before the mixer closes.
  // The sample vectors outlive the chunks that point into them, because members are destroyed
  // after this body.
  ~Device() {
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& entry : pitched) Mix_FreeChunk(entry.second.chunk);
    for (auto& entry : chunks) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void freeMusic() {
    if (!music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
  }

  Mix_Chunk* chunk(const std::string& path) {
    auto it = chunks.find(path);
    if (it != chunks.end()) return it->second;
    Mix_Chunk* loaded = nullptr;
    if (isShortEnough(path)) {  // a file refused is told there
      loaded = Mix_LoadWAV(path.c_str());
      if (!loaded) log("sound %s cannot be played: %s", path.c_str(), Mix_GetError());
    }
    // A null is kept too, so a bad file is tried and logged once.
    chunks[path] = loaded;
    return loaded;
  }

  Mix_Chunk* chunk(const std::string& path, float pitch) {
    Mix_Chunk* base = chunk(path);
    // Pitches are rounded to hundredths so that close ones share a variant: 1.004 becomes 100 and
    // plays the base chunk. A device format other than native 16-bit also falls back to the base,
    // as resample() reads only that.
    int hundredths = static_cast<int>(std::lround(pitch * 100));
    if (!base || hundredths == 100 || format != AUDIO_S16SYS) return base;
    PitchedChunk& variant = pitched[{path, hundredths}];
    if (!variant.chunk) {
      variant.samples = resample(*base, channels, hundredths / 100.0f);
      variant.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(variant.samples.data()),
                                        static_cast<Uint32>(variant.samples.size() * sizeof(Sint16)));
    }
    return variant.chunk ? variant.chunk : base;
  }
};

SdlMixerAudio::SdlMixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("no audio device (%s); sound is off", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("no audio device (%s); sound is off", Mix_GetError());
    // Undone by hand, as no Device exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = std::make_unique<Device>();
  if ((Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) & MIX_INIT_MP3) == 0) log("MP3 music is not supported: %s", Mix_GetError());
  int frequency = 0;
  // The opened device may differ from what was asked for, and resample() depends on the real
  // format and channel count.
  Mix_QuerySpec(&frequency, &device_->format, &device_->channels);
  Mix_AllocateChannels(kChannels);
}

SdlMixerAudio::~SdlMixerAudio() = default;

bool SdlMixerAudio::isOpen() const { return device_ != nullptr; }

void SdlMixerAudio::startMusic(const std::string& file, const std::string& path, bool loop) {
  if (!device_ || path.empty()) return;
  // One piece is held at a time. A missing file has already returned above, which leaves the
  // current piece playing.
  device_->freeMusic();
  device_->music = Mix_LoadMUS(path.c_str());
  // A short fade-in: a looping piece starts mid-phrase, so its first sample is not silent.
  const int kFadeInMs = 150;
  if (!device_->music || Mix_FadeInMusic(device_->music, loop ? -1 : 1, kFadeInMs) != 0) {
    log("music %s cannot be played: %s", file.c_str(), Mix_GetError());
  }
}

void SdlMixerAudio::stopMusic() {
  if (device_) device_->freeMusic();
}

void SdlMixerAudio::pauseMusic() {
  if (device_) Mix_PauseMusic();
}

void SdlMixerAudio::resumeMusic() {
  if (device_) Mix_ResumeMusic();
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const { return device_ && device_->music && Mix_PlayingMusic(); }

unsigned SdlMixerAudio::startEffect(const std::string& file, const std::string& path, bool loop, float pitch,
                                    float pan, float gain) {
  if (!device_ || path.empty()) return 0;
  Mix_Chunk* chunk = device_->chunk(path, std::clamp(finiteOr(pitch, 1), kMinPitch, kMaxPitch));
  int channel = chunk ? Mix_GroupAvailable(-1) : -1;  // volume and pan are set before it starts
  if (channel < 0 || channel >= kChannels) return 0;
  float volume = std::clamp(finiteOr(gain, 1), 0.0f, 1.0f);
  float balance = std::clamp(finiteOr(pan, 0), -1.0f, 1.0f);
  Mix_Volume(channel, mixerVolume(volume));
  // Panning only lowers the far side: 0.5 gives left 128 and right 255, -1 gives left 255 and
  // right 0.
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * (1 - std::max(balance, 0.0f)))),
                 static_cast<Uint8>(std::lround(255 * (1 + std::min(balance, 0.0f)))));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
  device_->channelIds[channel] = ++device_->lastId;
  return device_->lastId;
}

void SdlMixerAudio::loadEffect(const std::string& file, const std::string& path) {
  // Decodes the base chunk only; a pitched variant is made when it is first played.
  if (device_ && !path.empty()) device_->chunk(path);
}

// The id of a finished effect stays in its slot until the channel is used again and a new id
// replaces it, so an old id does not stop the effect that took its channel.
void SdlMixerAudio::stopEffect(unsigned id) {
  if (!device_ || id == 0) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (device_->channelIds[channel] == id) Mix_HaltChannel(channel);
  }
}

void SdlMixerAudio::pauseAllEffects() {
  // -1 means every effect channel; music is not on one of them and plays on.
  if (device_) Mix_Pause(-1);
}

void SdlMixerAudio::resumeAllEffects() {
  if (device_) Mix_Resume(-1);
}

void SdlMixerAudio::stopAllEffects() {
  if (device_) Mix_HaltChannel(-1);
}

// The mixer keeps it for every piece played after.
void SdlMixerAudio::applyMusicVolume(float volume) {
  if (device_) Mix_VolumeMusic(mixerVolume(volume));
}

// Over every channel's own volume, the playing ones included.
void SdlMixerAudio::applyEffectsVolume(float volume) {
  if (device_) Mix_MasterVolume(mixerVolume(volume));
}

}  // namespace engine
