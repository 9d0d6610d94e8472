/*
 * Exercises sound playback through two engines: a recorder that plays nothing and keeps its calls,
 * and SDL_mixer on SDL's dummy driver. The asset root, search paths, installed engine and trace
 * are shared by the whole process, so the fixture saves the file settings, points them at the test
 * files and undoes everything afterwards. Recorder tests install their engine, act through the
 * shared instance, then compare the kept calls and the trace. Mixer tests use their engine
 * directly and must set the driver in the environment before constructing it, as construction
 * opens the device.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/FileUtils.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils* files = FileUtils::getInstance();
    oldRoot = files->getAssetRoot();
    oldPaths = files->getSearchPaths();
    files->setAssetRoot(HERO_FIXTURE_DIR);
    files->setSearchPaths({"images", "audio"});
    // Several tests ask for nope.wav and one expects its missing-asset line in the trace, so
    // earlier reports must not count here.
    resetMissingAssetReports();
  }
  void TearDown() override {
    // Destroys the engine a test installed and goes back to the default recorder; a raw pointer
    // the test kept to its own engine is dead from here on.
    AudioEngine::install(nullptr);
    // A test that stops at a failed ASSERT never reaches its own close, so the trace is closed
    // here too; after a full run this is a second close.
    trace::close();
    FileUtils::getInstance()->setAssetRoot(oldRoot);
    FileUtils::getInstance()->setSearchPaths(oldPaths);
  }
  std::string oldRoot;
  std::vector<std::string> oldPaths;
};

// getline drops the newline, so text ending in one gives no empty last entry: "a\nb\n" becomes two
// lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) out.push_back(line);
  return out;
}

void waitSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

TEST_F(Audio, TheDefaultEngineIsASilentRecorder) {
  AudioEngine::install(nullptr);
  auto* recorder = dynamic_cast<RecordingAudio*>(AudioEngine::getInstance());
  ASSERT_NE(recorder, nullptr);
  AudioEngine::getInstance()->playEffect("beep.wav");
  // Exactly one holds only if the recorder starts out empty.
  EXPECT_EQ(recorder->calls().size(), 1u);
}

TEST_F(Audio, RecorderKeepsEveryCallInOrderAndTracesWhatWasAsked) {
  TempFolder folder("hero-audio");
  std::string tracePath = folder / "trace.jsonl";
  ASSERT_TRUE(trace::open(tracePath));
  trace::setFrame(5);
  auto owned = std::make_unique<RecordingAudio>();
  // Taken before the move, which leaves `owned` null; the pointer stays good until another engine
  // is installed.
  RecordingAudio* audio = owned.get();
  AudioEngine::install(std::move(owned));
  AudioEngine* engine = AudioEngine::getInstance();

  engine->playBackgroundMusic("tone.mp3", true);
  // Pitch, pan and gain all differ, so arguments passed on in the wrong order would show in the
  // checks on calls[1].
  unsigned first = engine->playEffect("beep.wav", false, 1.5f, -0.5f, 0.8f);
  engine->pauseBackgroundMusic();
  engine->pauseAllEffects();
  engine->resumeAllEffects();
  engine->resumeBackgroundMusic();
  unsigned second = engine->playEffect("beep.wav", true);
  engine->stopEffect(first);
  EXPECT_TRUE(engine->isBackgroundMusicPlaying());
  engine->stopBackgroundMusic();
  EXPECT_FALSE(engine->isBackgroundMusicPlaying());
  // A missing file gives id 0, yet the call is still recorded, as calls[9] with `found` false.
  EXPECT_EQ(engine->playEffect("nope.wav"), 0u);
  engine->stopAllEffects();
  // Closed before the file is read back below, so that every line is in it.
  trace::close();

  EXPECT_NE(first, 0u);
  EXPECT_NE(second, first);
  const std::vector<AudioCall>& calls = audio->calls();
  std::vector<std::string> methods;
  for (const AudioCall& call : calls) methods.push_back(call.method);
  EXPECT_EQ(methods, (std::vector<std::string>{"playBackgroundMusic", "playEffect", "pauseBackgroundMusic",
                                                "pauseAllEffects", "resumeAllEffects", "resumeBackgroundMusic",
                                                "playEffect", "stopEffect", "stopBackgroundMusic", "playEffect",
                                                "stopAllEffects"}));
  EXPECT_TRUE(calls[0].loop);
  EXPECT_EQ(calls[1].file, "beep.wav");
  EXPECT_FLOAT_EQ(calls[1].pitch, 1.5f);
  EXPECT_FLOAT_EQ(calls[1].pan, -0.5f);
  EXPECT_FLOAT_EQ(calls[1].gain, 0.8f);
  EXPECT_TRUE(calls[6].loop);
  EXPECT_EQ(calls[7].id, first);
  EXPECT_FALSE(calls[9].found);

  // Eleven calls leave eight lines: pausing, resuming and stopping effects are not traced (four
  // calls), and the missing file adds a line after its sound line. The text is compared exactly,
  // with the keys in alphabetical order.
  EXPECT_EQ(lines(FileUtils::getInstance()->getStringFromFile(tracePath)),
            (std::vector<std::string>{
                R"({"event":"music","file":"tone.mp3","frame":5,"loop":true})",
                R"({"event":"sound","file":"beep.wav","frame":5})",
                R"({"event":"music-pause","frame":5})",
                R"({"event":"music-resume","frame":5})",
                R"({"event":"sound","file":"beep.wav","frame":5})",
                R"({"event":"music-stop","frame":5})",
                R"({"event":"sound","file":"nope.wav","frame":5})",
                R"({"event":"missing-asset","frame":5,"name":"nope.wav"})",
            }));
}

// Runs on SDL's dummy driver, which plays in real time without a sound card.
TEST_F(Audio, MixerPlaysMp3OnceOrLoopingAndEffectsWithPitch) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlMixerAudio audio;
  ASSERT_TRUE(audio.isOpen());

  audio.playBackgroundMusic("tone.mp3", false);  // 0.3 s long
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  waitSeconds(0.8);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());

  audio.playBackgroundMusic("tone.mp3", true);
  // More than twice the clip's 0.3 s, so music still playing after this must have looped.
  waitSeconds(0.8);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.pauseBackgroundMusic();
  // Paused music still counts as playing; only stopping it or reaching its end changes that.
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());

  audio.preloadEffect("beep.wav");
  unsigned plain = audio.playEffect("beep.wav");
  unsigned fast = audio.playEffect("beep.wav", false, 2.0f, 1.0f, 0.5f);
  unsigned slow = audio.playEffect("beep.wav", true, 0.5f, -1.0f);
  // Pitch, pan and gain far out of range must still start a sound rather than be refused.
  unsigned absurd = audio.playEffect("beep.wav", false, 1e9f, 7.0f, -3.0f);
  EXPECT_NE(plain, 0u);
  EXPECT_NE(fast, 0u);
  EXPECT_NE(slow, 0u);
  EXPECT_NE(absurd, 0u);
  EXPECT_NE(plain, fast);
  EXPECT_NE(audio.playEffect("tone.mp3", false, 1.25f), 0u);  // the game's effects are MP3 files
  // This one loops, so it would not end by itself.
  audio.stopEffect(slow);
  EXPECT_EQ(audio.playEffect("nope.wav"), 0u);
  EXPECT_EQ(audio.playEffect("rgba.png"), 0u);  // not a sound: logged, nothing plays
  // A piece that cannot be found leaves no music playing.
  audio.playBackgroundMusic("nope.mp3", true);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.stopAllEffects();
}

namespace {

// A WAV of `seconds` of 8 kHz 8-bit mono: a few kilobytes a second, over 170 decoded.
void writeQuietWav(const std::string& path, int seconds) {
  // Lowest byte first, as WAV headers need: le(8000, 4) gives the bytes 40 1F 00 00 in hex.
  auto le = [](uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
  };
  uint32_t samples = 8000u * static_cast<uint32_t>(seconds);
  // One sample is one byte, so `samples` is also the data size. The RIFF size leaves out its own
  // first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the data header make 36.
  // Unsigned 8-bit sound rests at 0x80, hence silence.
  std::string wav = "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
                    le(8000, 4) + le(1, 2) + le(8, 2) + "data" + le(samples, 4) + std::string(samples, '\x80');
  std::ofstream(path, std::ios::binary) << wav;
}

}  // namespace

// Effects are decoded whole, so one that lasts too long is refused before it is: a small file
// of a low bit rate once decoded to 1.5 GB. Music streams, whatever its length.
TEST_F(Audio, AnEffectOverTheLengthLimitIsNotDecoded) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // mkdtemp writes the folder's name over the X's, so this must be a writable array, not a pointer
  // to a literal.
  char pattern[] = "/tmp/hero-audio-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  std::string folder = std::string(pattern) + "/";
  // One second either side of the limit, so the refusal can only come from the length.
  writeQuietWav(folder + "long.wav", static_cast<int>(limits::kMaxEffectSeconds) + 1);
  writeQuietWav(folder + "short.wav", static_cast<int>(limits::kMaxEffectSeconds) - 1);
  FileUtils::getInstance()->setAssetRoot(folder);
  SdlMixerAudio audio;
  ASSERT_TRUE(audio.isOpen());
  EXPECT_EQ(audio.playEffect("long.wav"), 0u);
  // Asked twice, since the first refusal must not leave anything behind that a second request
  // would play.
  EXPECT_EQ(audio.playEffect("long.wav"), 0u);
  EXPECT_NE(audio.playEffect("short.wav"), 0u);
  audio.playBackgroundMusic("long.wav", false);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();
  audio.stopAllEffects();
  std::system(("rm -rf " + folder).c_str());
}

// Volumes are held to 0 … 1 (not a number is full), kept by the engine, handed to the sound and traced.
TEST_F(Audio, VolumesReachTheSoundHeldToTheirRange) {
  TempFolder folder("hero-audio");
  std::string tracePath = folder / "volume.jsonl";
  ASSERT_TRUE(trace::open(tracePath));
  trace::setFrame(3);
  auto owned = std::make_unique<RecordingAudio>();
  RecordingAudio* audio = owned.get();
  AudioEngine::install(std::move(owned));
  AudioEngine* engine = AudioEngine::getInstance();
  EXPECT_EQ(engine->getMusicVolume(), 1);
  EXPECT_EQ(engine->getEffectsVolume(), 1);
  struct Case {
    float asked, held;
  };
  // Within range, at the lower edge, below it, above it, and not a number.
  const Case cases[] = {{0.4f, 0.4f}, {0, 0}, {-0.5f, 0}, {3, 1}, {std::nanf(""), 1}};
  for (const Case& c : cases) {
    // Cleared for each case, so the two calls are at 0 and 1.
    audio->clear();
    engine->setMusicVolume(c.asked);
    // Half the value, so a mix-up of the two volumes shows: 0.4 gives 0.2 here, while 3 gives 1.5
    // and is still held to 1.
    engine->setEffectsVolume(c.asked / 2);
    EXPECT_FLOAT_EQ(engine->getMusicVolume(), c.held) << c.asked;
    ASSERT_EQ(audio->calls().size(), 2u);
    EXPECT_EQ(audio->calls()[0].method, "setMusicVolume");
    EXPECT_FLOAT_EQ(audio->calls()[0].gain, c.held) << c.asked;
    EXPECT_EQ(audio->calls()[1].method, "setEffectsVolume");
    EXPECT_FLOAT_EQ(audio->calls()[1].gain, engine->getEffectsVolume());
  }
  trace::close();
  std::vector<std::string> traced = lines(FileUtils::getInstance()->getStringFromFile(tracePath));
  // Five cases of two calls each; a volume set again to the value it had, as 0 and then -0.5 do,
  // is traced again.
  ASSERT_EQ(traced.size(), 10u);
  EXPECT_EQ(traced[0], R"({"event":"volume","frame":3,"music":0.4})");
  EXPECT_EQ(traced[1], R"({"effects":0.2,"event":"volume","frame":3})");
}

// The mixer's own volumes follow: the music's, and the one over every effect channel.
TEST_F(Audio, MixerTakesTheVolumes) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlMixerAudio audio;
  ASSERT_TRUE(audio.isOpen());
  audio.setMusicVolume(0.5f);
  audio.setEffectsVolume(0.25f);
  // Passing -1 reads the volume without changing it. SDL_mixer counts to 128, so a half is 64 and
  // a quarter 32.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
  audio.playBackgroundMusic("tone.mp3", true);  // a new piece keeps it
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  audio.stopBackgroundMusic();
}

TEST_F(Audio, MixerWithoutADeviceStaysSilent) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The driver's name matters only while this is constructed, so the working one is put back at
  // once for later tests.
  SdlMixerAudio audio;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(audio.isOpen());
  audio.playBackgroundMusic("tone.mp3", true);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(audio.playEffect("beep.wav"), 0u);
  // Nothing is returned to check: without a device these calls just have to come back.
  audio.pauseAllEffects();
  audio.stopAllEffects();
}
