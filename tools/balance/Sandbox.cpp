#include "tools/balance/Sandbox.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "app/AdBridge.h"
#include "app/GameFonts.h"
#include "app/GameState.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/LocalTime.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "engine/storage/WriteQueue.h"
#include "progression/GameClock.h"
#include "rules/AssetFolders.h"
#include "rules/GoOnArrow.h"
#include "rules/Screen.h"

using namespace engine;

namespace {

bool isFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Works depth first, because rmdir takes only an empty folder. Failures are not reported: what
// cannot be deleted stays behind.
void removeTree(const std::string& folder) {
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      // readdir also lists the folder itself and its parent; following those would loop or climb
      // out of the tree.
      if (name == "." || name == "..") continue;
      std::string path = folder + "/" + name;
      if (isFolder(path)) {
        removeTree(path);
      } else {
        ::unlink(path.c_str());
      }
    }
    ::closedir(dir);
  }
  ::rmdir(folder.c_str());
}

// The app side that shows the advertisements after every battle: here it shows nothing, so the
// desktop's missing activity is not reported after every battle.
void installQuietAdvertiser() {
  JavaClass activity;
  activity.addStaticObjectMethod("MyActivity", "()Ljava/lang/Object;", [] { return JavaObject{kActivityClass, ""}; });
  activity.addVoidStringMethod("showInterstitial", "(Ljava/lang/String;)V", [](const JavaObject&, const std::string&) {});
  JavaBridge::getInstance()->registerClass(kActivityClass, activity);
}

std::string makeTemporaryFolder() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset, which gives /tmp/balance-sim-XXXXXX.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/balance-sim-XXXXXX";
  // mkdtemp overwrites the six X in place, hence the writable `data()`. The empty result on
  // failure ends up in the constructor's folder check.
  return ::mkdtemp(pattern.data()) ? pattern : "";
}

}  // namespace

Sandbox::Sandbox(const std::string& assets, const std::string& dataDir) : dataDir_(dataDir) {
  if (!isFolder(rules::assetPath(assets, rules::kMapFolder)) || !isFolder(rules::assetPath(assets, rules::kUiFolder))) {
    problem_ = assets + " is not a built asset tree (no map/ and ui/ folders)";
    return;
  }
  if (dataDir_.empty()) {
    dataDir_ = makeTemporaryFolder();
    ownsDataDir_ = !dataDir_.empty();
  } else {
    ::mkdir(dataDir_.c_str(), 0755);
  }
  if (!isFolder(dataDir_)) {
    problem_ = "no writable folder " + dataDir_;
    return;
  }
  FileUtils* files = FileUtils::getInstance();
  files->setAssetRoot(assets);
  files->setSearchPaths(rules::searchFolders());
  files->setWritablePath(dataDir_);
  // As the game does: the writes of the profile go to a thread of their own.
  WriteQueue::getInstance()->startThread();
  useShippedFonts();
  game_state::startFresh();  // nothing of an earlier run in this process reaches this one
  installQuietAdvertiser();
  Director* director = Director::getInstance();
  director->setDesignSize(Size(rules::kDesignWidth, rules::kDesignHeight));
  // What the start-up step loads before any scene.
  Config::sharedConfig();
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::arrowPlist(), rules::arrowTexture());
  keepCachedForGood();
  GameData::shareGameData();
  director->runWithScene(Scene::create());
  // The game's clock starts at a fixed time and runs with the frames, so the login reward pays
  // the same on every run.
  std::tm start{};
  engine::local_time::parse("2024-01-06 09:00:00", start);
  game_clock::set(start);
  step();
}

// The run ends as the game's does, its settings written out, and leaves nothing behind.
Sandbox::~Sandbox() {
  Settings::getInstance()->flushIfDirty();
  WriteQueue::getInstance()->stopThread();
  game_state::startFresh();
  if (ownsDataDir_) removeTree(dataDir_);
}

bool Sandbox::ready(std::string& error) const {
  // Also clears an old message in `error` when there is no problem.
  error = problem_;
  return problem_.empty();
}

void Sandbox::step() { Director::getInstance()->stepLogic(); }

void Sandbox::forgetSounds() {
  if (auto* recorder = dynamic_cast<RecordingAudio*>(AudioEngine::getInstance())) recorder->clear();
}
