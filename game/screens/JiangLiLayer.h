#pragma once
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

// The rewards page: a scrolling list whose first row pays the login reward for the time since
// it was last collected, and whose other rows are the level gift packs, each collected once
// when the player level has reached it. Every row shows what it pays.
class JiangLiLayer : public engine::Layer {
 public:
  static JiangLiLayer* create();
  bool init() override;

  engine::ui::ScrollView* getList() const { return list_.get(); }

 private:
  using TouchEventType = engine::ui::TouchEventType;
  using Widget = engine::ui::Widget;

  void close(Widget*, TouchEventType type);
  void OnGetMoney(Widget*, TouchEventType type);
  void menuPauseCallback(Widget* button, TouchEventType type);
  void menuCallback(Widget*, TouchEventType) {}

  void addRow(int row, float y, const std::string& title, int coins, int money, engine::ui::Button* button);
  void markCollected(engine::ui::Button* button);

  engine::RefPtr<engine::ui::ScrollView> list_;
};
