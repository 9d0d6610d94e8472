/*
 * Rebuilds a running battle from the files on disk, on the profile it began with. BattleReload
 * snapshots settings and save files in init; F5, or a poll that finds a changed file stamp, calls
 * reload, which parses the map and gives up if it does not read. Otherwise the snapshot goes to a
 * Rebuild scene, which replaces the battle and on its first update puts the profile back, drops
 * the caches and creates the new SceneGame. That order matters: the new battle must find the
 * restored profile and fresh files, not what the old one left in memory.
 */
#include "app/BattleReload.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "app/GameApp.h"
#include "app/SceneGame.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "data/PlaceTables.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/EventDispatcher.h"
#include "engine/resource/Caches.h"
#include "engine/resource/TmxParser.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "options/Options.h"
#include "progression/Shop.h"
#include "rules/EnemyKinds.h"
#include "rules/HeroSheet.h"
#include "rules/Screen.h"
#include "rules/SheetNames.h"
#include "rules/Stages.h"
#include "rules/StageObjects.h"
#include "rules/StagePlayability.h"
#include "screens/CNFTownScene.h"

using namespace engine;

namespace {

// Shared by all nodes, so the choice outlives a battle and the node of the next one still finds
// it.
bool g_watching = false;

FileUtils* files() { return FileUtils::getInstance(); }

BattleReload::Profile profileNow() {
  BattleReload::Profile profile;
  profile.settings = Settings::getInstance()->snapshot();
  for (const std::string& name : GameData::saveFiles()) {
    std::string bytes;
    ReadStatus status = files()->readFile(files()->getWritableFilePath(name), bytes, limits::kMaxSaveFileBytes);
    // A file that cannot be read is none of this battle's doing, and is left as it is.
    if (status == ReadStatus::Read) profile.saveFiles.emplace_back(name, bytes);
    // An absent file is recorded too, without bytes, so that putBack deletes it if the battle has
    // created it since.
    if (status == ReadStatus::Missing) profile.saveFiles.emplace_back(name, std::nullopt);
  }
  return profile;
}

// The profile's files back as they were, the options as they are now, and the profile and the
// tables read again from them.
void putBack(const BattleReload::Profile& profile) {
  Settings* settings = Settings::getInstance();
  settings->restore(profile.settings, [](const std::string& key) { return !options::isOptionKey(key); });
  settings->flush();
  for (const auto& [name, bytes] : profile.saveFiles) {
    std::string path = files()->getWritableFilePath(name);
    int error = 0;
    // With bytes the file is rewritten, without them it is removed; ENOENT counts as success
    // because the file is meant to be absent. One failure is logged and the remaining files are
    // still put back.
    bool put = bytes ? writeFileAtomically(path, *bytes, &error) : (::unlink(path.c_str()) == 0 || errno == ENOENT);
    if (!put) log("reload: %s cannot be put back (%s)", name.c_str(), std::strerror(bytes ? error : errno));
  }
  // Only after the files are written: these instances still hold the old battle's values, and the
  // ones made next have to start from the restored files.
  GameData::destroyInstance();
  Config::destroyInstance();
}

// The line, in the log, in the trace and over `scene` for a few seconds.
void say(Node* scene, const std::string& line, bool reloaded) {
  log("%s", line.c_str());
  if (trace::enabled()) trace::emit("reload", {{"ok", reloaded}, {"what", line}});
  if (!scene) return;
  // On a dark band across the view under the hero's plate, readable over any ground.
  constexpr float kBandHeight = 56, kBandBottom = 470;
  LayerColor* band = LayerColor::create(Color4B(20, 12, 8, 190), rules::kDesignWidth, kBandHeight);
  band->setPosition(0, kBandBottom);
  Label* label = Label::createWithSystemFont(line, "", 16);
  label->setDimensions(Size(rules::kDesignWidth - 40, 0));
  label->setTextColor(Color3B(255, 236, 170));
  label->setPosition(rules::kDesignWidth / 2.0f, kBandHeight / 2);
  band->addChild(label);
  band->runAction(Sequence::create({DelayTime::create(3), FadeOut::create(1), RemoveSelf::create()}));
  scene->addChild(band, 1000);
}

std::string stageFile(int level) { return files()->treePath(rules::stageMapFile(level)); }

// A scene for one frame between the old battle and the new one, so that the old one is gone,
// and cannot change the profile any more, when the profile is put back.
class Rebuild : public Scene {
 public:
  static Rebuild* create(int level, BattleReload::Profile profile, std::string line) {
    return makeAutoreleased<Rebuild>(level, std::move(profile), std::move(line));
  }

 private:
  friend class engine::Creation;
  Rebuild(int level, BattleReload::Profile profile, std::string line)
      : level_(level), profile_(std::move(profile)), line_(std::move(line)) {}
  bool init() override {
    if (!Scene::init()) return false;
    // A delay of 0 still waits for an update, when this scene has taken the battle's place; work
    // done in init would run while the old battle was alive.
    scheduleOnce([this](float) { rebuild(); }, 0, "rebuild");
    return true;
  }
  void rebuild() {
    putBack(profile_);
    purgeCaches();  // the sheets and pictures are read again
    GameApp::loadForEveryBattle();
    GameApp::chooseLevel(level_);
    SceneGame* battle = SceneGame::create(level_);
    if (!battle) {  // its map changed again since it was read
      say(nullptr, "F5: battle " + std::to_string(level_) + " cannot be built again (see above); to the town", false);
      if (Scene* town = CNFTownScene::CreateTownScene(1, 1)) Director::getInstance()->replaceScene(town);
      return;
    }
    say(battle, line_, true);
    Director::getInstance()->replaceScene(battle);
  }

  int level_;
  BattleReload::Profile profile_;
  std::string line_;
};

// The enemy kinds the map's objects bring, read as the battle reads them.
std::set<int> kindsOn(const tmx::MapInfo& map) {
  // A set, so that objects of one kind count once: kinds 2, 2 and 5 give {2, 5}, and the message
  // speaks of 2 enemy kinds.
  std::set<int> kinds;
  const tmx::ObjectGroup* group = map.objectGroup(rules::kObjectGroup);
  for (const tmx::Object& object : group ? group->objects : std::vector<tmx::Object>()) {
    // Only the name and type are passed on, the other fields being zero; an object whose kind is 0
    // adds nothing.
    if (int kind = rules::spawnedKind({0, object.string("name"), object.string("type"), 0, 0, 0, 0})) kinds.insert(kind);
  }
  return kinds;
}

}  // namespace

BattleReload* BattleReload::create(int level) { return makeAutoreleased<BattleReload>(level); }

// init reads this once, so a change takes effect with the next battle created; F5 works either
// way.
void BattleReload::setWatching(bool watching) { g_watching = watching; }
bool BattleReload::isWatching() { return g_watching; }

bool BattleReload::init() {
  if (!Node::init()) return false;
  atStart_ = profileNow();
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [this](const std::string& key) {
    if (key == kKey) reload();
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
  if (g_watching) {
    // The baseline must be there before the first look, which would otherwise differ from an empty
    // list and reload at once.
    stamps_ = fileStamps();
    schedule([this](float) { lookAtFiles(); }, kWatchInterval, "watch");
  }
  return true;
}

bool BattleReload::reload() {
  std::string map = stageFile(level_), why;
  tmx::MapInfo read;
  // A trial read while the old battle can still go on; its result serves only to count the enemy
  // kinds for the message.
  if (!tmx::parseFile(files()->fullPathForFilename(rules::stageMapFile(level_)), read, &why)) {
    say(getParent(), "F5: " + map + " does not read (" + why + "); the battle goes on as it was", false);
    stamps_ = fileStamps();  // told once, until the next change
    return false;
  }
  size_t kinds = kindsOn(read).size();
  std::string line = "F5: battle " + std::to_string(level_) + " built again from " + map +
                     ", the tables, the hero's sheet and those of its " + std::to_string(kinds) + " enemy kind" +
                     (kinds == 1 ? "" : "s") + ", on the profile it started with";
  // stamps_ still describes the files before the change, so one more look would see the same
  // difference and start a second reload.
  unschedule("watch");
  Director::getInstance()->resume();  // a paused battle is built again running
  // Rebuild gets its own copy of the snapshot, because this node goes away with the battle scene.
  Director::getInstance()->replaceScene(Rebuild::create(level_, atStart_, line));
  return true;
}

// The map must stay first in the names, as paths.front() is what gets parsed. If it does not
// parse, the list holds just the eight fixed files, which still include the map, so mending it is
// noticed. The order is kept steady because lookAtFiles compares the lists pair by pair.
std::vector<std::pair<std::string, std::string>> BattleReload::fileStamps() const {
  std::vector<std::string> names = {rules::stageMapFile(level_), kSkillTableFile, kEquipmentTableFile, kStageTableFile,
                                    kCityTableFile, progression::kShopFile, rules::sheetPlist(rules::kHeroSheet),
                                    rules::sheetTexture(rules::kHeroSheet)};
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back(files()->fullPathForFilename(name));
  tmx::MapInfo map;
  std::string ignored;
  if (tmx::parseFile(paths.front(), map, &ignored)) {
    for (const std::string& source : map.sources) paths.push_back(source);
    for (const tmx::Tileset& tileset : map.tilesets) paths.push_back(tileset.imagePath);
    for (int kind : kindsOn(map)) {
      paths.push_back(files()->fullPathForFilename(rules::sheetPlist(rules::enemySheet(kind))));
      paths.push_back(files()->fullPathForFilename(rules::sheetTexture(rules::enemySheet(kind))));
    }
  }
  std::vector<std::pair<std::string, std::string>> stamps;
  for (const std::string& path : paths) stamps.emplace_back(path, FileUtils::fileStamp(path));
  return stamps;
}

void BattleReload::lookAtFiles() {
  if (fileStamps() != stamps_) reload();
}
