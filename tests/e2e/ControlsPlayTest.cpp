// Battles of the real binary played through the HUD with scripted touches only: the finger
// pushes the stick, taps attack, the skill buttons and the potion, and taps the game-over
// panel's retry. A new player (level 1) on a fresh data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "support/HeroRun.h"
#include "support/TouchScript.h"

namespace {

// The lost game-over panel: back and retry side by side under the fallen hero.
constexpr Point kRetry{575, 200};

TouchScript stageZeroScript() {
  TouchScript script;
  script.sweepStageZero().walkTo(2060).hold(1, 0, 3);
  return script;
}

std::vector<std::string> soundFiles(const HeroRun& run) {
  std::vector<std::string> files;
  for (const auto& sound : run.events("sound")) files.push_back(sound["file"]);
  return files;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

TEST(ControlsPlay, TouchesOnTheHudClearCampaignStageZero) {
  TouchScript script = stageZeroScript();
  HeroRun run = HeroRun::start("--level 0 --seed 4 --no-draw --script " + script.file());
  EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
  EXPECT_TRUE(run.events("missing-asset").empty());
  EXPECT_TRUE(run.events("hero-died").empty());

  // The whole stage spawns as it is built; the next stage's enemies come with its scene.
  size_t enemies = 0;
  for (const auto& spawn : run.events("spawn")) enemies += spawn["frame"] == 0 ? 1 : 0;
  ASSERT_GT(enemies, 0u);
  EXPECT_EQ(run.events("kill").size(), enemies);
  auto clears = run.events("stage-clear");
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0]["level"], 0);
  EXPECT_EQ(run.events("kill").back()["frame"], clears[0]["frame"]);
  auto scenes = run.events("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[0]["level"], 0);
  EXPECT_EQ(scenes[1]["name"], "battle");
  EXPECT_EQ(scenes[1]["level"], 1);  // walked into the go-on arrow
  EXPECT_GT(scenes[1]["frame"].get<long>(), clears[0]["frame"].get<long>());

  // The swings and both skills were fired by the buttons: skill 2 is the one with its own sound.
  std::vector<std::string> sounds = soundFiles(run);
  EXPECT_TRUE(contains(sounds, "attack2.mp3"));
  EXPECT_TRUE(contains(sounds, "attack3.mp3"));
  EXPECT_TRUE(contains(sounds, "run.mp3"));

  // What the profile kept: the stage's gold and the next stage unlocked; skills untouched.
  std::ifstream rows(std::string(HERO_ASSET_DIR) + "/map/map_0.json");
  nlohmann::json stages = nlohmann::json::parse(rows, nullptr, false);
  int pickedGold = 0;
  for (const auto& pickup : run.events("pickup")) pickedGold += pickup["tag"] == 889 ? 100 : 0;
  nlohmann::json settings = nlohmann::json::parse(run.readData("settings.json"), nullptr, false);
  EXPECT_EQ(settings["maplevel"], 1);
  EXPECT_EQ(settings["money"], 20000 + stages["data"][0]["coin"].get<int>() + pickedGold);
  nlohmann::json skills = nlohmann::json::parse(run.readData("myskills.json"), nullptr, false);
  ASSERT_TRUE(skills["data"].is_array());
  EXPECT_EQ(skills["data"][0]["pos"], 1);
  EXPECT_EQ(skills["data"][1]["pos"], 2);
}

TEST(ControlsPlay, DyingInACityBattleOpensTheLostPanelAndRetryStartsAgain) {
  // Straight into the soldiers of city 10, well beyond a new player, a stand among them, and the
  // retry button pressed long after the fall. Started by --level as the world map starts it, so the
  // profile's battle mode names city 10 and retry fights for it again.
  TouchScript script;
  script.hold(1, 0, 600).wait(400).tap(kRetry).wait(60);
  HeroRun run = HeroRun::start("--level 110 --seed 3 --no-draw --script " + script.file());
  EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
  auto died = run.events("hero-died");
  ASSERT_EQ(died.size(), 1u);
  long fall = died[0]["frame"];
  ASSERT_LT(fall, 980);  // the panel is up before the retry is pressed
  // A second later the panel opens: the music pauses and one advertisement is asked for.
  auto ads = run.events("ad");
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_EQ(ads[0]["frame"], fall + 60);
  auto pauses = run.events("music-pause");
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0]["frame"], fall + 60);
  // Retry: the music stops, and the new battle starts its own.
  auto stops = run.events("music-stop");
  ASSERT_EQ(stops.size(), 1u);
  auto scenes = run.events("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[0]["level"], 110);
  EXPECT_EQ(scenes[1]["name"], "battle");
  EXPECT_EQ(scenes[1]["level"], 110);
  EXPECT_EQ(scenes[1]["frame"], stops[0]["frame"]);
  auto music = run.events("music");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_GE(music[1]["frame"], stops[0]["frame"]);
  // In that order within the frame: the new battle's tune is the last word on the music.
  std::string lastHeard;
  for (const auto& event : run.trace) {
    std::string name = event["event"];
    if (name.rfind("music", 0) == 0) lastHeard = name;
  }
  EXPECT_EQ(lastHeard, "music");
  EXPECT_TRUE(run.readData("settings.json").find("\"maplevel\"") == std::string::npos);
}
