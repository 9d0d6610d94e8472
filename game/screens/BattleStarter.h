#pragma once

// How a page starts a battle: through the app, which knows the battle scene and installs its
// starter at launch (the game's fresh start installs it too).
class BattleStarter {
 public:
  // Chooses `level` and replaces the running scene by its battle through a fade of
  // `fadeSeconds`. False when that battle cannot start: the player stays, told so.
  virtual bool startBattle(int level, float fadeSeconds) = 0;

  static void install(BattleStarter* starter);
  // The installed starter's answer; false, logged, while none is installed.
  static bool start(int level, float fadeSeconds);

 protected:
  ~BattleStarter() = default;
};
