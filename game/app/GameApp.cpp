#include "app/GameApp.h"

#include "app/MenuLayer.h"
#include "app/SceneGame.h"
#include "app/SceneTrace.h"
#include "controls/PauseLayer.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/platform/RenderView.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

void GameApp::initViewAttributes() { setViewAttributes(ViewAttributes{8, 8, 8, 8, 24, 8}); }

bool GameApp::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  if (!director->getRenderView()) director->setRenderView(RenderView::create("hero"));
  director->setAnimationInterval(1.0 / 60);
  director->getRenderView()->setDesignResolutionSize(960, 640, RenderView::ResolutionPolicy::ExactFit);
  director->setDesignSize(Size(960, 640));
  // Textures are never encrypted, so there is no decryption key to hand over.
  FileUtils::getInstance()->setSearchPaths({"bg", "effect", "map", "ui", "music", "enemy"});
  Config::sharedConfig();
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zhan.plist", "zhan.png");
  if (startLevel_ >= 0) {
    chooseLevel(startLevel_);
    director->runWithScene(SceneGame::create(startLevel_));
  } else {
    director->runWithScene(MenuLayer::scene());
  }
  return true;
}

// What the stage select or the world map would have recorded before starting this battle, so
// that its rewards, drops, boss panel and retry are those of the level started directly.
void GameApp::chooseLevel(int level) {
  GameData* profile = GameData::shareGameData();
  if (level >= 100) {
    profile->setnCountryId(level - 100);
    profile->setnModel(level);
  } else {
    profile->setmapLevel(level);
  }
}

// Minimised: no frames at all until the window comes back. The music is left alone.
void GameApp::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void GameApp::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void GameApp::applicationFocusChanged(bool focused) {
  if (focused) return;
  if (auto* battle = dynamic_cast<SceneGame*>(Director::getInstance()->getRunningScene())) PauseLayer::pauseBattle(battle);
}
