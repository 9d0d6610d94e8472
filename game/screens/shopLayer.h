#pragma once
#include "engine/scene/Scene.h"

// The equipment tab of the shop: the items of "shop.json", six to a row, each with its picture,
// name, displayed price (after the ingot's picture: every price is in ingots) and buy button.
// Items are paid with ingots; the money pack turns 50 ingots into 50000 gold. Every purchase
// posts "buycoin"; a purchase short of ingots says so.
class shopLayer : public engine::Layer {
 public:
  static constexpr int kBackgroundTag = 999;
  static constexpr int kPerRow = 6;

  static shopLayer* create(int mode);
  void readJson();

 private:
  void buy(engine::Ref* sender);
  void menuCallback(engine::Ref*) {}
  void addPrice(int price, engine::Vec2 at);
  void announce(engine::Node* window);
  void tellIngotsNeeded();
  engine::Node* noticeLayer();
};
