/*
 * Lets a frozen battle run again: the engine and its sound effects resume first, then the panel is
 * removed, and leaving for the town builds on closing.
 */
#include "controls/FrozenBattle.h"

#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "screens/CNFTownScene.h"

namespace frozen_battle {

namespace {

void resumeEngineAndSounds() {
  engine::Director::getInstance()->resume();
  engine::AudioEngine::getInstance()->resumeAllEffects();
}

}  // namespace

void release(engine::Node* panel) {
  resumeEngineAndSounds();
  panel->removeFromParent();
}

void close(engine::Node* panel) {
  resumeEngineAndSounds();
  engine::AudioEngine::getInstance()->stopBackgroundMusic();
  panel->removeFromParent();
}

void leaveForTown(engine::Node* panel) {
  close(panel);
  // When no town scene comes back, the panel is already gone and the resumed battle scene stays.
  if (engine::Scene* town = CNFTownScene::CreateTownScene(1, 1)) engine::Director::getInstance()->replaceScene(town);
}

}  // namespace frozen_battle
