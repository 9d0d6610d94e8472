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

 private:
  static void chooseLevel(int level);
  int startLevel_;
};
