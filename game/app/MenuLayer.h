#pragma once
#include <string>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"

// The title: the title picture, the start button, which leads to the town, and the options
// button in the top-right corner. A notice given to it shows over the title once it is up.
// Another language chosen on the options page shows at once.
class MenuLayer : public engine::Layer {
 public:
  static engine::Scene* scene(const std::string& notice = "");
  static MenuLayer* create();
  bool init() override;
  void play(engine::Ref* sender);
  void openOptions();

 private:
  // The picture and the buttons.
  void build();
  engine::NotificationCenter::Registration languageShown_;
};
