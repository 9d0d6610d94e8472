#include "screens/CNFTownScene.h"

#include "app/SceneTrace.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "rules/Screen.h"
#include "rules/Sounds.h"

using namespace engine;

Scene* CNFTownScene::CreateTownScene(int first, int second) {
  CNFTownScene* layer = CreateLayer(first, second);
  if (!layer) return nullptr;
  Scene* scene = Scene::create();
  scene->addChild(layer);
  traceScene("town");
  return scene;
}

CNFTownScene* CNFTownScene::CreateLayer(int first, int second) {
  return engine::makeAutoreleased<CNFTownScene>(&CNFTownScene::Init, first, second);
}

bool CNFTownScene::Init(int first, int second) {
  if (!Layer::init()) return false;
  first_ = first;
  second_ = second;
  Size win = Director::getInstance()->getWinSize();
  Sprite* background = Sprite::create("mainscenebg.png");
  background->setPosition(win.width / 2, win.height / 2);
  background->setScale(win.width / rules::kDesignWidth, win.height / rules::kDesignHeight);
  addChild(background, 0);
  AudioEngine::getInstance()->playBackgroundMusic(rules::kTownTune, false);
  return true;
}
