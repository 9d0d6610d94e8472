// The way from the title through the town into every kind of battle, in the real binary with
// scripted touches and keys: the trace tells which scenes and pages opened, in which order.
#include <gtest/gtest.h>

#include <fstream>

#include "support/HeroRun.h"

namespace {

// "name" of scene events with the battle's level, and "name open|closed" of page events.
std::vector<std::string> steps(const HeroRun& run) {
  std::vector<std::string> out;
  for (const auto& event : run.trace) {
    if (event["event"] == "scene") {
      std::string name = event["name"];
      out.push_back(event.contains("level") ? name + " " + std::to_string(event["level"].get<int>()) : name);
    } else if (event["event"] == "page") {
      out.push_back(event["name"].get<std::string>() + (event["open"].get<bool>() ? " open" : " closed"));
    }
  }
  return out;
}

}  // namespace

TEST(HubPath, TitleTownStageZeroBackToTownAndCityZero) {
  const std::string script =
      "5 tap 480 120\n"         // the title's start
      "20 tap 610 50\n"         // the hub's third button: the stage select
      "30 tap 122 436\n"        // stage 0, the first on the strip
      "40 tap 480 207\n"        // the information panel's play
      "130 key Escape down\n"   // pause the battle
      "131 key Escape up\n"
      "140 tap 480 190\n"       // the pause's way back to town
      "160 tap 910 50\n"        // the hub's sixth button: the world map
      "170 tap 100 426\n"       // city 0 at the map's top left
      "180 tap 480 200\n"       // the popup's fight
      "260 quit\n";
  TempFolder folder("hero-e2e");
  std::ofstream(folder / "path.txt") << script;
  HeroRun run = HeroRun::start("--script " + folder / "path.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(steps(run), (std::vector<std::string>{
                            "title", "town", "CNormalFb open", "FuBeninfo open", "CNormalFb closed",
                            "FuBeninfo closed", "battle 0", "town", "GameMapLayer open", "CMapInfoLayer open",
                            "battle 100", "GameMapLayer closed", "CMapInfoLayer closed"}));
  EXPECT_TRUE(run.events("missing-asset").empty()) << run.output;
  EXPECT_FALSE(run.events("spawn").empty());
}

TEST(HubPath, UiPreviewDrawsOneDescriptionFile) {
  TempFolder folder("hero-e2e");
  std::string shot = folder / "info.png";
  HeroRun run = HeroRun::start("--ui FuBeninfo_1.json --screenshot " + shot);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.events("missing-asset").empty()) << run.output;
  std::ifstream png(shot, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");

  HeroRun bad = HeroRun::start("--ui no_such_page.json --screenshot " + shot);
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.output.find("no_such_page.json"), std::string::npos) << bad.output;
}
