// A new player's first minutes in the real binary, from the title with no --level: the first
// stage from the stage select, then stages 0 to 3 mashed through (tools/balance/Masher.h), each
// left by walking to its go-on arrow, read from its map wherever it stands, and into the next.
// The levels gained count in the next battle's totals. Then a city far beyond him is lost, and
// its retry plays the battle's tune.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/HeroSheet.h"
#include "rules/WalkingBand.h"
#include "support/HeroRun.h"
#include "support/MasherScript.h"
#include "support/StageScript.h"

namespace {

// The lost panel's back and retry buttons.
constexpr Point kBack{385, 200}, kRetry{575, 200};
// Long enough for the masher to clear a stage several times over (he clears the four in
// about four minutes); a stage cleared early leaves the rest of its turns to the next stage.
constexpr int kCyclesPerTurn = 20;  // about a minute
constexpr int kTurnsPerStage = 3;

// From anywhere on the stage to its arrow: right to the map's end, where the hero's picture
// stops short of the edge, down to the band's foot, up to the arrow's depth, then back across
// until his body's middle is at the arrow's.
void walkToArrow(TouchScript& script, const Stage& stage) {
  const int width = rules::kHeroFrameWidth;
  script.hold(1, 0, stage.mapWidth / 8 + 10);
  script.hold(0, -1, (stage.bandTop - rules::kBandBottom) / 4 + 5);
  float feet = std::clamp(stage.flowY - 50, static_cast<float>(rules::kBandBottom), static_cast<float>(stage.bandTop));
  script.hold(0, 1, static_cast<int>((feet - rules::kBandBottom) / 4));
  float rightmost = static_cast<float>(stage.mapWidth - rules::kHeroRightMargin - width);
  float across = rightmost - (stage.flowX - width / 2.0f);
  if (across > 0) script.hold(-1, 0, static_cast<int>(across / 8) + 1);
}

TouchScript opening() {
  TouchScript script(5);
  script.tap({480, 120}, 20).tap({610, 50}, 10).tap({122, 436}, 10).tap({480, 207}, 40);
  int cycle = 0;
  for (int stage = 0; stage <= 3; ++stage) {
    Stage map = readStage(stage);
    for (int turn = 0; turn < kTurnsPerStage; ++turn) {
      for (int n = 0; n < kCyclesPerTurn; ++n) mashCycle(script, cycle++);
      walkToArrow(script, map);
      // Should he have fallen, he fights the stage again (on the field the tap meets nothing).
      script.wait(90).tap(kRetry, 30);
    }
  }
  // Back to the town, from the lost panel should he lie fallen in the stage after stage 3 (its
  // back button; else the tap meets nothing on the field), or from the pause; then into city 0
  // (enemies of level 70) from the world map, straight at its soldiers until he falls, and retry.
  script.tap(kBack, 60).key("Escape", 15).tap({480, 190}, 60);
  script.tap({910, 50}, 10).tap({100, 426}, 10).tap({480, 200}, 60);
  script.hold(1, 0, 600).wait(200).tap(kRetry, 120);
  return script;
}

// The battle levels in the order the battles started, a battle fought again after a fall once.
std::vector<int> battlesInTurn(const HeroRun& run) {
  std::vector<int> levels;
  for (const auto& scene : run.events("scene")) {
    if (scene["name"] != "battle") continue;
    int level = scene["level"];
    if (levels.empty() || levels.back() != level) levels.push_back(level);
  }
  return levels;
}

}  // namespace

TEST(OpeningPlay, FromTheTitleThroughStagesZeroToThreeWithTheLevelsCountingAndALostCityRetriedWithItsTune) {
  HeroRun run = HeroRun::start("--no-draw --seed 2 --script " + opening().file());
  ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
  EXPECT_TRUE(run.events("missing-asset").empty()) << run.output.substr(0, 2000);

  EXPECT_EQ(run.events("scene").front()["name"], "title");
  EXPECT_EQ(battlesInTurn(run), (std::vector<int>{0, 1, 2, 3, 4, 100}));
  std::vector<int> cleared;
  for (const auto& clear : run.events("stage-clear")) cleared.push_back(clear["level"]);
  ASSERT_GE(cleared.size(), 4u);
  EXPECT_EQ(std::vector<int>(cleared.begin(), cleared.begin() + 4), (std::vector<int>{0, 1, 2, 3}));

  // Each battle starts with the totals of the last level gained before it.
  auto huds = run.events("hud");
  ASSERT_FALSE(huds.empty());
  int raised = 0;
  const nlohmann::json* lastLevelUp = nullptr;  // since the last battle started
  for (const auto& event : run.trace) {
    if (event["event"] == "levelup") lastLevelUp = &event;
    if (event["event"] != "hud") continue;
    if (lastLevelUp) {
      ++raised;
      EXPECT_EQ(event["level"], (*lastLevelUp)["level"]) << "at frame " << event["frame"];
      EXPECT_EQ(event["hp"], (*lastLevelUp)["hp"]) << "at frame " << event["frame"];
      EXPECT_EQ(event["ap"], (*lastLevelUp)["ap"]) << "at frame " << event["frame"];
      EXPECT_GT(event["hp"], huds[0]["hp"]) << "at frame " << event["frame"];
    }
    lastLevelUp = nullptr;
  }
  EXPECT_GT(raised, 0) << "no level gained in four stages";

  // The city is lost and retried: after the lost battle's tune stops, the new battle's starts,
  // and nothing stops it again.
  ASSERT_FALSE(run.events("hero-died").empty());
  long retried = run.events("scene").back()["frame"];
  std::vector<std::string> heard;
  for (const auto& event : run.trace) {
    std::string name = event["event"];
    if (event["frame"] >= retried && name.rfind("music", 0) == 0) heard.push_back(name);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"music-stop", "music"}));
}
