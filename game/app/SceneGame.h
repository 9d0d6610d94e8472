#pragma once
#include "engine/scene/Scene.h"

class GameLayer;
class HudLayer;

// The battle scene of one level number: the battle layer below, the HUD above it.
class SceneGame : public engine::Scene {
 public:
  // nullptr when the level's map cannot be read: such a battle never starts.
  static SceneGame* create(int level);
  // Replaces the running scene with the battle of `level` through a fade of `fadeSeconds`. When
  // its map cannot be read the player stays where he is and a notice says why; false then.
  static bool start(int level, float fadeSeconds);
  bool init() override;
  int getLevel() const { return level; }
  GameLayer* getGameLayer() const { return gameLayer; }
  HudLayer* getHudLayer() const { return hudLayer; }
  void broadcastInput(float dt) {}

  static const char* const kUnreadableMapNotice;

 private:
  friend class engine::Creation;
  explicit SceneGame(int level) : level(level) {}
  int level;
  GameLayer* gameLayer = nullptr;
  HudLayer* hudLayer = nullptr;
};
