#pragma once
#include "engine/scene/Scene.h"

class GameLayer;
class HudLayer;

// The battle scene of one level number: the battle layer below, the HUD above it.
class SceneGame : public engine::Scene {
 public:
  // nullptr when the level's map cannot be read: such a battle never starts.
  static SceneGame* create(int level);
  bool init() override;
  int getLevel() const { return level; }
  GameLayer* getGameLayer() const { return gameLayer; }
  HudLayer* getHudLayer() const { return hudLayer; }
  void broadcastInput(float dt) {}

 private:
  friend class engine::Creation;
  explicit SceneGame(int level) : level(level) {}
  int level;
  GameLayer* gameLayer = nullptr;
  HudLayer* hudLayer = nullptr;
};
