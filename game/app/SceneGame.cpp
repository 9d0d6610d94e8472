#include "app/SceneGame.h"

#include <cstdio>

#include "app/BattleReload.h"
#include "app/SceneFlow.h"
#include "battle/GameLayer.h"
#include "controls/HudLayer.h"
#include "debug/BattleBoxes.h"
#include "engine/scene/TMXTiledMap.h"
#include "screens/SceneTrace.h"

using namespace engine;

SceneGame* SceneGame::create(int level) { return makeAutoreleased<SceneGame>(level); }

bool SceneGame::init() {
  if (!Scene::init()) std::puts("scene faild");
  // No battle, and so no reward and no unlock, on a map that cannot be read.
  TMXTiledMap* map = GameLayer::loadMap(level);
  if (!map) return false;
  traceScene("battle", level);
  gameLayer = GameLayer::create(level, SceneFlow::shared(), map);
  if (!gameLayer) return false;
  BattleBoxes::attachTo(gameLayer);
  gameLayer->setPosition(0, 0);
  addChild(gameLayer, 10);
  hudLayer = HudLayer::create(gameLayer);
  if (hudLayer) addChild(hudLayer, 20);
  schedule([this](float dt) { broadcastInput(dt); }, "broadcastInput");
  addChild(BattleReload::create(level));  // F5 and --watch, for whoever builds the stage
  return true;
}
