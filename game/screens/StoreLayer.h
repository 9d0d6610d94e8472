#pragma once
#include "engine/scene/Scene.h"

// The coin store of the shop: six packs of ingots with their prices, shown and not sold (a tap
// on a pack's buy button changes nothing).
class StoreLayer : public engine::Layer {
 public:
  static constexpr int kPacks = 6;

  static StoreLayer* create();
  bool init() override;

 private:
  void buyCallback(engine::Ref* sender);
};
