#include "app/GameApp.h"

#include <cstdio>

#include "app/EndingLayer.h"
#include "app/GameFonts.h"
#include "app/MenuLayer.h"
#include "app/Notices.h"
#include "app/SceneFlow.h"
#include "app/SceneGame.h"
#include "controls/PauseLayer.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/app/TransitionFade.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/RenderView.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Focus.h"
#include "engine/ui/UiLoader.h"
#include "options/Options.h"
#include "progression/GameClock.h"
#include "rules/AppIcon.h"
#include "rules/AssetFolders.h"
#include "rules/GoOnArrow.h"
#include "rules/Screen.h"
#include "rules/Stages.h"
#include "screens/CNFTownScene.h"
#include "screens/OptionsLayer.h"
#include "screens/SceneTrace.h"

using namespace engine;

namespace {

// One UI description file alone over a neutral backdrop; nullptr (logged) when it cannot be read.
Scene* uiPreviewScene(const std::string& file) {
  std::string text;
  ReadStatus read = FileUtils::getInstance()->readFile(file, text, limits::kMaxDocumentBytes);
  if (read == ReadStatus::Unreadable) return nullptr;
  ui::Widget* tree = read == ReadStatus::Read ? ui::UiLoader::loadFromString(text, file) : ui::UiLoader::load(file);
  if (!tree) return nullptr;
  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(48, 44, 52, 255)), -1);
  scene->addChild(tree);
  traceScene("ui");
  return scene;
}

// The keys and the pad move the focus, except in a battle that runs (its controls own them) and
// while the options page waits for a key.
bool focusMoves() {
  Director* director = Director::getInstance();
  bool battleRuns = dynamic_cast<SceneGame*>(director->getRunningScene()) && !director->isPaused();
  return !battleRuns && !OptionsLayer::isWaitingForKey();
}

// The window shows the game's icon, which the desktop shows beside its title.
void showWindowIcon() {
  FileUtils* files = FileUtils::getInstance();
  std::string path = files->fullPathForFilename(rules::kWindowIcon);
  Image icon;
  if (!path.empty() && decodeImage(files->getDataFromFile(path), icon, rules::kWindowIcon)) {
    Director::getInstance()->getRenderView()->setIcon(icon);
  }
}

void showFocusOverEveryScreen() {
  ui::FocusNavigator* focus = ui::FocusNavigator::create([] { return Director::getInstance()->getRunningScene(); });
  focus->setActiveWhen(focusMoves);
  Director::getInstance()->setOverlay(focus);
}

}  // namespace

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
  if (!hasGameAssets()) return false;
  useShippedFonts();
  showWindowIcon();
  watchFailedSaves();
  BattleStarter::install(&SceneFlow::shared());
  Config::sharedConfig();
  options::applyAtStartUp(options().windowChosen, languages_.forRun, languages_.ofSystem);
  showFocusOverEveryScreen();
  loadForEveryBattle();
  if (!uiPreview_.empty()) {
    Scene* preview = uiPreviewScene(uiPreview_);
    if (!preview) return false;
    director->runWithScene(preview);
    return true;
  }
  if (startLevel_ < 0) {
    bool unreadable = Settings::getInstance()->startedFromUnreadableFile();
    director->runWithScene(MenuLayer::scene(unreadable ? texts::tr(kUnreadableSettingsNotice) : ""));
    return true;
  }
  chooseLevel(startLevel_);
  SceneGame* battle = SceneGame::create(startLevel_);
  if (!battle) return false;  // the map's fault is logged
  director->runWithScene(battle);
  return true;
}

// An asset root without the game's tables would run a game of placeholders.
bool GameApp::hasGameAssets() {
  FileUtils* files = FileUtils::getInstance();
  if (!files->fullPathForFilename("skillsconfig.json").empty()) return true;
  std::fprintf(stderr, "hero: %s does not hold the game's assets (no ui/skillsconfig.json); use --assets DIR\n",
               files->getAssetRoot().c_str());
  return false;
}

void GameApp::loadForEveryBattle() {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::arrowPlist(), rules::arrowTexture());
  keepCachedForGood();  // every battle looks its go-on arrow up by name
}

std::vector<std::string> GameApp::profileFiles() {
  std::vector<std::string> files = {Settings::kFileName};
  for (const std::string& file : GameData::saveFiles()) files.push_back(file);
  return files;
}

void GameApp::chooseLevel(int level) {
  // The game-over panel's retry replays a city while the mark is above this.
  constexpr int kCampaignMark = 1;
  GameData* profile = GameData::shareGameData();
  if (rules::isCityLevel(level)) {
    profile->setnCountryId(level - rules::kFirstCityLevel);
    profile->setnModel(level);
  } else {
    profile->setmapLevel(level);
    profile->setnModel(kCampaignMark);
  }
}

bool GameApp::startBattle(int level, float fadeSeconds) {
  GameData* profile = GameData::shareGameData();
  int stage = profile->getmapLevel(), city = profile->getnCountryId(), mode = profile->getnModel();
  chooseLevel(level);  // the battle reads its rows and its boss by the choice while it is built
  SceneGame* battle = SceneGame::create(level);
  if (!battle) {
    profile->setmapLevel(stage);
    profile->setnCountryId(city);
    profile->setnModel(mode);
    showNotice(texts::tr(kUnreadableMapNotice));
    return false;
  }
  Director::getInstance()->replaceScene(TransitionFade::create(fadeSeconds, battle));
  return true;
}

bool GameApp::endCampaign() {
  constexpr float kEndingFadeSeconds = 1.2f, kTownFadeSeconds = 0.2f;
  GameData* profile = GameData::shareGameData();
  bool firstWin = !profile->progress().isWon();
  Scene* next = firstWin ? EndingLayer::scene() : CNFTownScene::CreateTownScene(1, 1);
  if (!next) return false;
  if (firstWin) profile->progress().setWon();
  float fade = firstWin ? kEndingFadeSeconds : kTownFadeSeconds;
  Director::getInstance()->replaceScene(TransitionFade::create(fade, next));
  return true;
}

// Minimised: no frames at all until the window comes back. The music is left alone.
void GameApp::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void GameApp::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void GameApp::applicationClockSet(const std::tm& localTime) { game_clock::set(localTime); }

void GameApp::applicationFullscreenToggled(bool fullscreen) { options::setFullscreen(fullscreen); }

void GameApp::applicationFocusChanged(bool focused) {
  if (focused) return;
  if (auto* battle = dynamic_cast<SceneGame*>(Director::getInstance()->getRunningScene())) PauseLayer::pauseBattle(battle);
}
