#pragma once
#include "engine/scene/Scene.h"

// The town hub between battles: the town picture and the row of six page buttons.
class CNFTownScene : public engine::Layer {
 public:
  static engine::Scene* CreateTownScene(int first, int second);
  static CNFTownScene* CreateLayer(int first, int second);
  virtual bool Init(int first, int second);

 private:
  int first_ = 0, second_ = 0;
};
