#pragma once
#include <string>

// The game's services in this process, without a window or sound: assets from a built asset
// tree, settings and save files in a writable folder of their own, the director stepped by hand
// one fixed frame at a time, and the game's clock running with it from a fixed time. What
// start-up loads before the first battle is loaded here too.
class Sandbox {
 public:
  // `dataDir` empty: a fresh temporary folder, removed again when the sandbox goes.
  Sandbox(const std::string& assets, const std::string& dataDir);
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // False, with `error` set, when the asset tree or the writable folder cannot be used.
  bool ready(std::string& error) const;
  // One frame of 1/60 s.
  static void step();
  // Drops what the silent audio recorded, so a long run does not grow.
  static void forgetSounds();

 private:
  std::string dataDir_;
  bool ownsDataDir_ = false;
  std::string problem_;
};
