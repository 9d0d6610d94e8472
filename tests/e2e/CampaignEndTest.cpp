// The campaign's end in the real binary: the last stage fought through from --level leads, the
// first time, to the closing scene and from there to the town; fought again once the campaign
// is won, straight back to the town. With HERO_SHOT_DIR set, the closing scene is kept there as
// PNG files to look at.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "rules/AssetFolders.h"
#include "rules/Stages.h"
#include "support/HeroRun.h"
#include "support/StageScript.h"

namespace {

constexpr long kEndingFade = 72;  // frames of the fade into the closing scene

// "name" of scene events, with the battle's level.
std::vector<std::string> scenes(const HeroRun& run) {
  std::vector<std::string> out;
  for (const auto& event : run.events("scene")) {
    std::string name = event["name"];
    out.push_back(event.contains("level") ? name + " " + std::to_string(event["level"].get<int>()) : name);
  }
  return out;
}

long frameOf(const HeroRun& run, const std::string& scene) {
  for (const auto& event : run.events("scene")) {
    if (event["name"] == scene) return event["frame"];
  }
  return -1;
}

// The built asset tree with the last stage's map holding only its go-on arrow: the stage is
// won as soon as it starts, and the hero has only to walk.
std::string treeWithAnEmptyLastStage(const TempFolder& into) {
  std::string file = rules::stageMapFile(rules::kLastStage);
  std::istringstream map(readWholeFile(std::string(HERO_ASSET_DIR) + "/" + rules::assetPath(rules::kMapFolder, file)));
  std::string kept;
  for (std::string line; std::getline(map, line);) {
    bool fighters = line.find("name=\"enemy\"") != std::string::npos || line.find("name=\"boss\"") != std::string::npos;
    if (!fighters) kept += line + "\n";
  }
  return assetTreeWith(into, rules::kMapFolder, file, kept);
}

// The last stage walked through to its arrow on `tree`, then `after` (script lines, their
// frames counted from the end of the walk into the arrow), then a quit `quitAfter` frames past the arrow.
// `walked` is the frame at which the walk ends.
HeroRun walkTheLastStage(const std::string& tree, const std::string& folder,
                         const std::vector<std::pair<long, std::string>>& after, long quitAfter, long& walked) {
  FightScript walk(readStage(rules::kLastStage), 5, 0);
  std::string lines = walk.moves();
  walked = walk.end();
  for (const auto& [frame, what] : after) lines += std::to_string(walk.end() + frame) + " " + what + "\n";
  lines += std::to_string(walk.end() + quitAfter) + " quit\n";
  std::string script = writeFile(folder, "last.txt", lines);
  bool shots = lines.find(" shot ") != std::string::npos;
  return HeroRun::start("--assets " + tree + " --level " + std::to_string(rules::kLastStage) + " --script " + script +
                            (shots ? "" : " --no-draw"),
                        folder);
}

// Script lines that keep the screen as `name` in HERO_SHOT_DIR when it is set; none otherwise.
std::vector<std::pair<long, std::string>> shot(long frame, const std::string& name) {
  const char* folder = std::getenv("HERO_SHOT_DIR");
  if (!folder) return {};
  return {{frame, "shot " + std::string(folder) + "/" + name}};
}

}  // namespace

TEST(CampaignEnd, TheLastStageLeadsToTheClosingSceneOnceAndToTheTownAfter) {
  TempFolder scratch("hero-e2e");
  std::string tree = treeWithAnEmptyLastStage(scratch), folder = scratch / "data";
  ::mkdir(folder.c_str(), 0700);
  writeFile(folder, "settings.json", "{\"level\":64,\"maplevel\":64,\"countrylevel3\":true,\"countrylevel7\":true}");
  // Early presses are not heard; later, the first brings every line up and the second leaves.
  long settled = kEndingFade + 150;
  std::vector<std::pair<long, std::string>> after = {
      {kEndingFade + 10, "key Return down"}, {kEndingFade + 11, "key Return up"},
      {settled, "key Return down"},          {settled + 1, "key Return up"},
      {settled + 40, "pad a down"},          {settled + 41, "pad a up"}};
  for (auto [frame, name] : {std::pair<long, const char*>{kEndingFade / 2, "ending-fade.png"},
                             {kEndingFade + 120, "ending-lines.png"}, {settled + 10, "ending-all.png"}}) {
    for (const auto& line : shot(frame, name)) after.push_back(line);
  }
  long walked = 0;
  HeroRun first = walkTheLastStage(tree, folder, after, settled + 120, walked);
  ASSERT_EQ(first.status, 0) << first.output.substr(0, 2000);
  ASSERT_EQ(first.events("stage-clear").size(), 1u);
  EXPECT_EQ(scenes(first), (std::vector<std::string>{"battle 63", "ending", "town"}));
  long ending = frameOf(first, "ending");
  EXPECT_GT(ending, first.events("stage-clear")[0]["frame"].get<long>());
  EXPECT_LT(ending, walked + kEndingFade) << "the first press came before the closing scene";
  // Neither the early Enter nor the one that brought the lines up left; the pad's A did.
  long padA = walked + settled + 40;
  EXPECT_GE(frameOf(first, "town"), padA);
  EXPECT_LE(frameOf(first, "town"), padA + 2);
  EXPECT_TRUE(first.events("missing-asset").empty()) << first.output;
  bool townTune = false;
  for (const auto& music : first.events("music")) townTune |= music.value("file", "") == "music_chapter.mp3";
  EXPECT_TRUE(townTune);
  auto settings = nlohmann::json::parse(first.readData("settings.json"), nullptr, false);
  EXPECT_EQ(settings.value("campaignwon", false), true);

  HeroRun again = walkTheLastStage(tree, folder, {}, 120, walked);
  ASSERT_EQ(again.status, 0) << again.output.substr(0, 2000);
  ASSERT_EQ(again.events("stage-clear").size(), 1u);
  EXPECT_EQ(scenes(again), (std::vector<std::string>{"battle 63", "town"}));
}
