#pragma once
#include <string>

#include "engine/scene/Scene.h"

// The coin store of the shop: six packs of ingots with their prices, shown and not sold: a tap on
// a pack's buy button changes nothing and says in a message window that this platform sells none.
class StoreLayer : public engine::Layer {
 public:
  static constexpr int kPacks = 6;

  static StoreLayer* create();
  bool init() override;
  void buyCallback(engine::Ref* sender);

 private:
  // "yuanbao<k + 1>.png", the picture of pack k.
  static std::string packPicture(int pack);
};
