#pragma once
#include <vector>

#include "data/Records.h"
#include "engine/scene/Scene.h"

// The popup of one city of the world map: its defending commander with his picture, the level
// its enemies fight at beside the hero's (with a warning when it is far above), the fight
// button that starts the city's battle (a conquered city only shows a notice), and the quit
// button in the frame's top-right corner. It lets the touches outside its buttons through, so
// the map under it still scrolls.
class CMapInfoLayer : public engine::Layer {
 public:
  static CMapInfoLayer* create(int index);

  void nextCallback(engine::Ref* sender);
  void back(engine::Ref* sender);
  int getIndex() const { return index; }
  // Enemies this many levels above the hero are far above him: the popup warns.
  static constexpr int kFarAbove = 10;

 private:
  friend class engine::Creation;
  explicit CMapInfoLayer(int index) : index(index) {}
  bool init() override;
  void showLevels(engine::Vec2 centre);

  int index;
  std::vector<GameResult> cities;  // the city table as it was when the popup opened
};
