#pragma once
#include "engine/base/RefPtr.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TabControl.h"

// The shop: a tab control with the equipment shop (shopLayer) and the coin store (StoreLayer),
// and above it the player's ingots, shown again whenever a purchase announces a change.
class ShopTabLayer : public engine::Layer {
 public:
  static constexpr char kBuyNotification[] = "buycoin";

  // `mode` is handed on to the equipment shop, which does not use it.
  static ShopTabLayer* create(int mode);
  void onExit() override;

  engine::ui::TabControl* getTabs() const { return tabs_.get(); }
  engine::Label* getCoinLabel() const { return coinLabel_.get(); }

 private:
  bool initWithMode(int mode);
  void close(engine::Ref* sender);
  void onBuy(engine::Ref* sender);

  engine::RefPtr<engine::ui::TabControl> tabs_;
  engine::RefPtr<engine::Label> coinLabel_;
  engine::NotificationCenter::Registration buyObserver_;
};
