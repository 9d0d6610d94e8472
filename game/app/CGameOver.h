#pragma once
#include <utility>

#include "battle/Earnings.h"
#include "engine/scene/Scene.h"

// The panel that ends a battle that does not lead straight on: lost (retry or back to town)
// or a won city battle (back to town), which says what the battle earned under its caption. It
// freezes the battle while it is open and takes every touch, so nothing below it can be pressed.
class CGameOver : public engine::Layer {
 public:
  static CGameOver* create(const Earnings& earned = Earnings());
  bool init() override;
  void back(engine::Ref* sender);
  void nextCallback(engine::Ref* sender);
  bool onTouchBegan(engine::Touch*) override { return true; }

 private:
  friend class engine::Creation;
  explicit CGameOver(Earnings earned) : earned(std::move(earned)) {}
  // Beside the running hero: the experience, the gold, the ingots and the items picked up.
  void showEarnings();

  Earnings earned;
};
