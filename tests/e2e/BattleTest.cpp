// Battles of the real binary, headless and scripted: the map's enemies spawn, the hero fights
// through a stage, the stage clears and leads on, and a run repeats exactly with its seed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "rules/AssetFolders.h"
#include "support/HeroRun.h"
#include "support/StageScript.h"

namespace {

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
  TempFolder folder = veteranFolder();
  std::string script = writeFile(folder.path(), "fight.txt", FightScript(stage).build());
  HeroRun run = HeroRun::start("--level 0 --seed 11 --no-draw --script " + script, folder.path());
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

// Drawn or not, the same seed and input give the same battle, event for event: a drawn run is
// recorded and its replay without drawing must say it is identical.
TEST(Battle, SameSeedAndInputGiveTheSameBattleDrawnOrNot) {
  Stage stage = readStage(3);
  TempFolder folder = veteranFolder();
  std::string script = writeFile(folder.path(), "fight.txt", FightScript(stage).build());
  HeroRun drawn = HeroRun::start("--level 3 --seed 5 --frames 1500 --script " + script + " --record " + folder / "drawn.replay",
                                 folder.path());
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  EXPECT_GT(drawn.events("kill").size(), 0u);
  HeroRun undrawn = HeroRun::start("--no-draw --replay " + folder / "drawn.replay" + " --expect " + folder / "trace.jsonl");
  EXPECT_EQ(undrawn.status, 0) << undrawn.output.substr(0, 2000);
  EXPECT_NE(undrawn.output.find("identical\n"), std::string::npos) << undrawn.output.substr(0, 2000);
}
