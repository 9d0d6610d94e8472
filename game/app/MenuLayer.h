#pragma once
#include "engine/scene/Scene.h"

// The title: the title picture and the start button, which leads to the town.
class MenuLayer : public engine::Layer {
 public:
  static engine::Scene* scene();
  static MenuLayer* create();
  bool init() override;
  void play(engine::Ref* sender);
};
