#pragma once
#include "engine/scene/Scene.h"

// The panel that ends a battle that does not lead straight on: lost (retry or back to town)
// or a won city battle (back to town). It freezes the battle while it is open and takes every
// touch, so nothing below it can be pressed.
class CGameOver : public engine::Layer {
 public:
  static CGameOver* create();
  bool init() override;
  void back(engine::Ref* sender);
  void nextCallback(engine::Ref* sender);
  bool onTouchBegan(engine::Touch*) override { return true; }
};
