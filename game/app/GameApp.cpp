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
#include "rules/AssetFolders.h"
#include "rules/GoOnArrow.h"
#include "rules/Screen.h"
#include "rules/Stages.h"

using namespace engine;

void GameApp::initViewAttributes() { setViewAttributes(ViewAttributes{8, 8, 8, 8, 24, 8}); }

bool GameApp::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  if (!director->getRenderView()) director->setRenderView(RenderView::create("hero"));
  director->setAnimationInterval(1.0 / 60);
  director->getRenderView()->setDesignResolutionSize(rules::kDesignWidth, rules::kDesignHeight,
                                                     RenderView::ResolutionPolicy::ExactFit);
  director->setDesignSize(Size(rules::kDesignWidth, rules::kDesignHeight));
  // Textures are never encrypted, so there is no decryption key to hand over.
  FileUtils::getInstance()->setSearchPaths(rules::searchFolders());
  Config::sharedConfig();
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::arrowPlist(), rules::arrowTexture());
  if (startLevel_ >= 0) {
    chooseLevel(startLevel_);
    director->runWithScene(SceneGame::create(startLevel_));
  } else {
    director->runWithScene(MenuLayer::scene());
  }
  return true;
}

void GameApp::chooseLevel(int level) {
  GameData* profile = GameData::shareGameData();
  if (rules::isCityLevel(level)) {
    profile->setnCountryId(level - rules::kFirstCityLevel);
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
