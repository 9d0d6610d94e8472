// Battles of the real binary, headless and scripted: the map's enemies spawn, the hero fights
// through a stage, the stage clears and leads on, and a run repeats exactly with its seed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/resource/TmxParser.h"
#include "rules/AssetFolders.h"
#include "rules/StageObjects.h"
#include "rules/Stages.h"
#include "rules/WalkingBand.h"
#include "support/HeroRun.h"

namespace {

struct Group {
  std::string name, type;
  int x = 0, width = 0, y = 0;
};

struct Stage {
  int mapWidth = 0;
  int tileHeight = 0;
  int bandTop = 0;  // the highest the hero's feet go
  float flowX = 0, flowY = 0;
  std::vector<Group> groups;
};

Stage readStage(int level) {
  engine::tmx::MapInfo map;
  Stage stage;
  std::string file = rules::assetPath(rules::kMapFolder, rules::stageMapFile(level));
  if (!engine::tmx::parseFile(std::string(HERO_ASSET_DIR) + "/" + file, map)) return stage;
  stage.mapWidth = map.width * map.tileWidth;
  stage.tileHeight = map.tileHeight;
  bool block = false;
  if (const engine::tmx::ObjectGroup* objects = map.objectGroup(rules::kObjectGroup)) {
    for (const engine::tmx::Object& object : objects->objects) {
      Group group{object.string("name"), object.string("type"), static_cast<int>(object.number("x")),
                  static_cast<int>(object.number("width")),
                  rules::spawnHeight(static_cast<int>(object.number("y")), map.tileHeight)};
      if (group.name == rules::kBlockObject) block = true;
      if (group.name == rules::kArrowObject) stage.flowX = group.x, stage.flowY = group.y;
      if (group.name == rules::kEnemyObject || group.name == rules::kBossObject) stage.groups.push_back(group);
    }
  }
  stage.bandTop = rules::walkingBandTop(rules::levelPosY(level), block);
  return stage;
}

// A scripted fight through a campaign stage: down to the height of the go-on arrow, then
// short walks to the right, each followed by swings to both sides, a long stand at the end,
// and a last walk into the arrow. The hero moves 8 points a frame across and 4 up or down.
class FightScript {
 public:
  explicit FightScript(const Stage& stage) : stage_(stage) {}

  std::string build() {
    float top = static_cast<float>(stage_.bandTop);
    float targetY = std::min(top, std::max(static_cast<float>(rules::kBandBottom), stage_.flowY + 50));
    hold("Down", static_cast<int>(std::ceil((300 - targetY) / 4)));
    while (x_ < stage_.flowX - 60) {
      hold("Right", std::min(20, static_cast<int>(std::ceil((stage_.flowX - 60 - x_) / 8))));
      swings(8);
    }
    swings(32);
    hold("Right", static_cast<int>(std::ceil((stage_.flowX + 50 - x_) / 8)));
    frame_ += 60;
    add(frame_, "quit");
    return text_.str();
  }

 private:
  void add(int frame, const std::string& what) { text_ << frame << " " << what << "\n"; }
  void hold(const char* key, int frames) {
    if (frames <= 0) return;
    add(frame_, std::string("key ") + key + " down");
    add(frame_ + frames, std::string("key ") + key + " up");
    if (std::string(key) == "Right") x_ += 8.0f * frames;
    frame_ += frames + 5;
  }
  // Swings every 31 frames, turning before every second one, left and right by turns; an even
  // number of turns leaves the hero where it was.
  void swings(int count) {
    for (int n = 0; n < count; ++n) {
      if (n % 2 == 1) {
        bool left = (n / 2) % 2 == 0;
        add(frame_ - 3, std::string("key ") + (left ? "Left" : "Right") + " down");
        add(frame_ - 2, std::string("key ") + (left ? "Left" : "Right") + " up");
        x_ += left ? -8 : 8;  // one frame of the stick turns the hero and moves it a step
      }
      add(frame_, "key J down");
      add(frame_ + 1, "key J up");
      frame_ += 31;
    }
  }

  const Stage& stage_;
  std::ostringstream text_;
  int frame_ = 5;
  float x_ = 180;
};

std::string writeFile(const std::string& folder, const std::string& name, const std::string& text) {
  std::string path = folder + "/" + name;
  std::ofstream(path) << text;
  return path;
}

// A data folder whose player is level 60, strong enough to cut through a stage quickly.
std::string veteranFolder() {
  std::string folder = HeroRun::freshFolder();
  writeFile(folder, "settings.json", "{\"level\":60}");
  return folder;
}

nlohmann::json readJson(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

}  // namespace

TEST(Battle, EnemiesSpawnAsTheMapSays) {
  struct Case {
    int level;
    int fewest, most;  // group size of an "enemy" object on this level
  };
  for (const Case& c : {Case{0, 2, 2}, Case{3, 2, 2}, Case{7, 3, 3}, Case{20, 2, 4}}) {
    Stage stage = readStage(c.level);
    ASSERT_FALSE(stage.groups.empty()) << c.level;
    HeroRun run = HeroRun::start("--level " + std::to_string(c.level) + " --frames 2 --seed 7");
    auto spawns = run.events("spawn");
    size_t next = 0;
    for (const Group& group : stage.groups) {
      int kind = std::stoi(group.type.substr(group.type.find_first_of("0123456789")));
      bool single = group.type.rfind("enemy", 0) == 0 && kind >= 8;
      int fewest = single || group.name == "boss" ? 1 : c.fewest, most = single || group.name == "boss" ? 1 : c.most;
      int level = single ? 2 * c.level / 3 : c.level;
      int count = 0;
      while (next < spawns.size() && spawns[next]["kind"] == kind && spawns[next]["x"] >= group.x &&
             spawns[next]["x"] < group.x + group.width && count < most) {
        EXPECT_EQ(spawns[next]["level"], level) << c.level << " " << group.type;
        EXPECT_GE(spawns[next]["y"].get<float>(), group.y) << c.level << " " << group.type;
        ++next, ++count;
      }
      EXPECT_GE(count, fewest) << c.level << " " << group.type << " at " << group.x;
    }
    EXPECT_EQ(next, spawns.size()) << c.level;
    ASSERT_EQ(run.events("scene").size(), 1u);
    EXPECT_EQ(run.events("scene")[0]["level"], c.level);
    auto music = run.events("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["loop"], true);
  }
}

TEST(Battle, FightingThroughStageZeroClearsItAndLeadsOn) {
  Stage stage = readStage(0);
  std::string folder = veteranFolder();
  std::string script = writeFile(folder, "fight.txt", FightScript(stage).build());
  HeroRun run = HeroRun::start("--level 0 --seed 11 --no-draw --script " + script, folder);
  EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
  size_t enemies = 0;  // of this stage: the next one spawns its own when it starts
  for (const auto& event : run.trace) {
    if (event.value("event", "") == "scene" && event["level"] == 1) break;
    enemies += event.value("event", "") == "spawn";
  }
  EXPECT_EQ(enemies, 4u);
  EXPECT_EQ(run.events("kill").size(), enemies);
  auto clears = run.events("stage-clear");
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0]["level"], 0);
  EXPECT_EQ(run.events("kill").back()["frame"], clears[0]["frame"]);  // the last kill clears at once
  auto ads = run.events("ad");
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_EQ(ads[0]["frame"], clears[0]["frame"]);
  auto scenes = run.events("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[1]["level"], 1);  // the go-on arrow starts the next stage
  EXPECT_GT(scenes[1]["frame"].get<long>(), clears[0]["frame"].get<long>());
  EXPECT_TRUE(run.events("hero-died").empty());
  // The profile: gold of the stage row (and any gold picked up), experience, the next stage.
  std::ifstream rows(std::string(HERO_ASSET_DIR) + "/" + rules::assetPath(rules::kMapFolder, "map_0.json"));
  nlohmann::json stages = nlohmann::json::parse(rows, nullptr, false);
  int coin = stages["data"][0]["coin"], xp = stages["data"][0]["xp"];
  int pickedGold = 0, pickedIngots = 0;
  for (const auto& pickup : run.events("pickup")) {
    pickedGold += pickup["tag"] == 889 ? 100 : 0;
    pickedIngots += pickup["tag"] == 888 ? 1 : 0;
  }
  nlohmann::json settings = readJson(run.readData("settings.json"));
  EXPECT_EQ(settings["money"], 20000 + coin + pickedGold);
  EXPECT_EQ(settings.value("coin", 200), 200 + pickedIngots);
  EXPECT_EQ(settings["maplevel"], 1);
  EXPECT_EQ(settings["level"], 60);
  EXPECT_EQ(settings["xp"], 1 + 20 * static_cast<int>(enemies) + xp);  // kind 1 is worth 20
  bool moneyWritten = false;
  for (const auto& setting : run.events("setting")) moneyWritten |= setting["key"] == "money";
  EXPECT_TRUE(moneyWritten);
}

// Drawn or not, the same seed and script give the same battle, event for event.
TEST(Battle, SameSeedAndScriptGiveTheSameBattleDrawnOrNot) {
  Stage stage = readStage(3);
  std::string script = writeFile(HeroRun::freshFolder(), "fight.txt", FightScript(stage).build());
  auto battle = [&](const std::string& drawing) {
    HeroRun run = HeroRun::start("--level 3 --seed 5 --frames 1500 --script " + script + drawing, veteranFolder());
    EXPECT_EQ(run.status, 0) << run.output;
    return run.trace;
  };
  std::vector<nlohmann::json> first = battle("");
  std::vector<nlohmann::json> second = battle(" --no-draw");
  EXPECT_EQ(first, second);
  size_t kills = 0;
  for (const auto& event : first) kills += event.value("event", "") == "kill";
  EXPECT_GT(kills, 0u);
}
