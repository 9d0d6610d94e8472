#pragma once
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"

// The pause over a battle: the engine stops (the battle, its timers and cooldowns freeze), the
// music and sounds pause, and a small panel offers to continue, to open the options over it, or
// to go back to the town. It takes every touch, so nothing of the battle below can be pressed
// meanwhile. Another language chosen on the options page shows on the panel at once.
class PauseLayer : public engine::Layer {
 public:
  static constexpr int kTag = 7100;
  static constexpr int kZOrder = 1000;

  // Opens the overlay over `battle` and returns it; nullptr when there is nothing to pause: the
  // engine is already paused (an overlay or the game-over panel is open) or `battle` is not the
  // running scene (a scene change is under way).
  static PauseLayer* pauseBattle(engine::Scene* battle);
  static PauseLayer* find(const engine::Scene* battle);

  // Continue: the battle runs on where it stopped.
  void resumeBattle(engine::Ref* sender);
  void openOptions(engine::Ref* sender);
  void backToTown(engine::Ref* sender);
  // Esc or the pad's B: closes the page open over the panel, or else resumes the battle.
  void goBack();
  bool onTouchBegan(engine::Touch*) override { return true; }

 private:
  friend class engine::Creation;
  PauseLayer() = default;
  bool init() override;
  // The veil, the panel and its buttons.
  void build();
  engine::NotificationCenter::Registration languageShown_;
};
