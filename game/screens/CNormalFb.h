#pragma once
#include <vector>

#include "data/CampaignProgress.h"
#include "data/Records.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class ScrollView;
}

// The stage select: the campaign's stages on five scrolling pages of fifteen, each with its
// name and, once unlocked, three stars. An unlocked stage opens the information panel with its
// rewards, whose play button starts the stage's battle.
class CNormalFb : public engine::Layer {
 public:
  static CNormalFb* create();

  void OnNormalFbCloseClick(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void OnNormalFbClick(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void OnNormalFbInfoCloseClick(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void OnNormalFbStartBattleClick(engine::ui::Widget* sender, engine::ui::TouchEventType type);

  int getSelectedStage() const { return selected_; }

 private:
  friend class engine::Creation;
  CNormalFb() = default;
  bool init() override;
  // Lays page `page` into the scroll view, its open stages as `progress` has them; false when
  // its description cannot be loaded.
  bool addPage(engine::ui::ScrollView* view, int page, const std::vector<GameResult>& stages,
               const CampaignProgress& progress);
  void openInfoPanel(int stage);
  void close();
  void closeInfoPanel();

  int selected_ = 0;
};
