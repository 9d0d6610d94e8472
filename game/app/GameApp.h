#pragma once
#include "engine/app/Application.h"

// The application delegate: configures the engine at launch and runs the title (or, for level
// designers and tests, a battle straight away).
class GameApp : public engine::Application {
 public:
  // `startLevel` < 0 opens the title; otherwise the battle of that level number.
  explicit GameApp(int startLevel = -1) : startLevel_(startLevel) {}

  void initViewAttributes() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  // A battle pauses when the window loses the focus; the player continues it by hand.
  void applicationFocusChanged(bool focused) override;

  // Records in the profile what the stage select or the world map records before the battle
  // of `level` starts, so that its rewards, drops, boss panel and retry are that level's.
  static void chooseLevel(int level);

 private:
  int startLevel_;
};
