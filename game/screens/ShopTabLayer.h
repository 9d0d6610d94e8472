#pragma once
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace engine::ui {
class Layout;
class TabControl;
}  // namespace engine::ui

// The shop: a tab control with the equipment shop (shopLayer) and the coin store (StoreLayer),
// and above it the player's ingots, shown again whenever a purchase announces a change.
class ShopTabLayer : public engine::Layer {
 public:
  static constexpr char kBuyNotification[] = "buycoin";

  // `mode` is handed on to the equipment shop, which does not use it.
  static ShopTabLayer* create(int mode);
  ~ShopTabLayer() override;
  void onExit() override;

  engine::ui::TabControl* getTabs() const { return tabs_; }
  engine::Label* getCoinLabel() const { return coinLabel_; }

 private:
  bool initWithMode(int mode);
  void close(engine::Ref* sender);
  void onBuy(engine::Ref* sender);

  engine::ui::TabControl* tabs_ = nullptr;
  engine::Label* coinLabel_ = nullptr;
};
