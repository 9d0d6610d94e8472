#include "app/SceneGame.h"

#include <cstdio>

#include "app/SceneTrace.h"

using namespace engine;

SceneGame* SceneGame::create(int level) {
  auto* scene = new SceneGame(level);
  scene->autorelease();
  return scene;
}

SceneGame::SceneGame(int level) : level(level) {
  if (!Scene::init()) std::puts("scene faild");
  traceScene("battle", level);
  // The battle layer and the HUD join here as the battle lands.
  addChild(Layer::create(), 10);
  addChild(Layer::create(), 20);
  schedule([this](float dt) { broadcastInput(dt); }, "broadcastInput");
}
