#include "app/SceneFlow.h"

#include "app/AdBridge.h"
#include "app/CGameOver.h"
#include "app/GameApp.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"

SceneFlow& SceneFlow::shared() {
  static SceneFlow flow;
  return flow;
}

void SceneFlow::showAdvert() { showAdmob(); }

bool SceneFlow::goOn(int level, bool campaignWon) {
  constexpr float kNextStageFadeSeconds = 0.2f;
  return campaignWon ? GameApp::endCampaign() : GameApp::startBattle(level, kNextStageFadeSeconds);
}

void SceneFlow::battleOver(const Earnings& earned) {
  // Above the HUD (z-order 20) in both forms, so the panel shows whole and nothing under it
  // can be pressed while it is open.
  constexpr int kGameOverZ = 100;
  if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
    scene->addChild(CGameOver::create(earned), kGameOverZ);
  }
}

bool SceneFlow::startBattle(int level, float fadeSeconds) { return GameApp::startBattle(level, fadeSeconds); }
