// The options and the game controller in the real binary: options kept from one run to the
// next, a broken settings file, a key rebound before a battle, and a pad alone taking the player
// from the title into a battle.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/HeroRun.h"
#include "support/TouchScript.h"

namespace {

// The title's corner button and the options page's buttons, on the 960 × 640 screen.
constexpr Point kGear{904, 584};
constexpr Point kClose{910, 576};
constexpr Point kMusicDown{200, 466};
constexpr Point kEffectsDown{200, 406};
constexpr Point kAttackKey{622, 242};
constexpr Point kSkill1Key{810, 410};
constexpr Point kStart{480, 120};
// The way into stage 0: the hub's stage select, the first stage, its panel's play.
constexpr Point kStageSelect{610, 50}, kFirstStage{122, 436}, kPlay{480, 207};

const char* kUnreadableNotice = "设置文件已损坏，已恢复默认设置";

std::vector<double> volumesAtStart(const HeroRun& run, const char* which) {
  std::vector<double> volumes;
  for (const auto& event : run.events("volume")) {
    if (event["frame"] == 0 && event.contains(which)) volumes.push_back(event[which].get<double>());
  }
  return volumes;
}

int linesWith(const std::string& text, const std::string& part) {
  int found = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) found += line.find(part) != std::string::npos;
  return found;
}

// The frame of the first event of this name (and file, for sounds) from frame `from` on; -1 when none.
long firstFrom(const HeroRun& run, long from, const std::string& name, const std::string& file = "") {
  for (const auto& event : run.trace) {
    if (event.value("event", "") != name || event["frame"].get<long>() < from) continue;
    if (file.empty() || event.value("file", "") == file) return event["frame"].get<long>();
  }
  return -1;
}

}  // namespace

TEST(OptionsPlay, OptionsSurviveARestart) {
  TouchScript set(5);
  set.tap(kGear, 5).tap(kMusicDown).tap(kMusicDown).tap(kMusicDown).tap(kEffectsDown).tap(kEffectsDown);
  set.tap(kSkill1Key).key("Q").tap(kClose);
  HeroRun first = HeroRun::start("--no-draw --script " + set.file());
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(volumesAtStart(first, "music"), std::vector<double>{1.0});

  HeroRun second = HeroRun::start("--no-draw --frames 5", first.dataDir);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(volumesAtStart(second, "music"), std::vector<double>{0.7});
  EXPECT_EQ(volumesAtStart(second, "effects"), std::vector<double>{0.8});
  std::string settings = second.readData("settings.json");
  EXPECT_NE(settings.find("\"opt.key.skill1\":\"Q\""), std::string::npos) << settings;
  EXPECT_NE(settings.find("\"opt.music\":70"), std::string::npos) << settings;
  EXPECT_TRUE(second.events("notice").empty());
}

TEST(OptionsPlay, ABrokenSettingsFileStartsTheGameWithDefaultsAndSaysSoOnce) {
  TempFolder scratch("hero-e2e");
  const std::string& folder = scratch.path();
  std::ofstream(folder + "/settings.json") << "{\"opt.music\": 40, \"money\": ";
  TouchScript wait(5);
  wait.wait(120);
  HeroRun run = HeroRun::start("--no-draw --script " + wait.file(), folder);
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<nlohmann::json> notices = run.events("notice");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]["text"], kUnreadableNotice);
  EXPECT_EQ(volumesAtStart(run, "music"), std::vector<double>{1.0});
  EXPECT_EQ(linesWith(run.output, "settings.json"), 1) << run.output;
  EXPECT_EQ(run.readData("settings.json"), "{\"opt.music\": 40, \"money\": ") << "left as it is: nothing was saved";

  // The town saves the profile, and the broken file goes aside; the next start says nothing.
  TouchScript start(5);
  start.tap(kStart, 10);
  HeroRun town = HeroRun::start("--no-draw --script " + start.file(), folder);
  ASSERT_EQ(town.status, 0) << town.output;
  EXPECT_EQ(town.readData("settings.json.broken-1"), "{\"opt.music\": 40, \"money\": ");
  HeroRun again = HeroRun::start("--no-draw --frames 30", folder);
  EXPECT_TRUE(again.events("notice").empty()) << again.output;
  EXPECT_EQ(linesWith(again.output, "settings.json"), 0) << again.output;
}

// Attack rebound to L on the title's options: in the battle after, L swings and J does nothing.
TEST(OptionsPlay, AReboundKeyWorksInTheNextBattle) {
  TouchScript script(5);
  script.tap(kGear, 5).tap(kAttackKey).key("L").tap(kClose, 5).tap(kStart, 20);
  script.tap(kStageSelect, 10).tap(kFirstStage, 10).tap(kPlay, 90);
  int battle = script.frame();
  script.key("J", 40).key("L", 40);
  HeroRun run = HeroRun::start("--no-draw --script " + script.file());
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_GE(firstFrom(run, 0, "hud"), 0) << "a battle began";
  long swing = firstFrom(run, battle, "sound", "attack2.mp3");
  EXPECT_GE(swing, battle + 40) << "J swung (frame " << swing << "), or L did not";
  EXPECT_LT(swing, battle + 45);
}

// d-pad and A alone: the title's start, the hub's stage select, the first stage, its play, and
// in the battle the pad drives the HUD again (A swings).
TEST(OptionsPlay, APadAloneTakesThePlayerFromTheTitleIntoABattle) {
  TouchScript script(5);
  auto pad = [&script](const char* button, int then) {
    script.line(std::string("pad ") + button + " down").line(std::string("pad ") + button + " up", then);
  };
  pad("a", 2);        // shows the focus, on the start button
  pad("a", 20);       // into the town, where it stands on the row's button nearest the middle
  pad("dpright", 2);  // the stage select
  pad("a", 20);
  pad("a", 20);       // the first stage, nearest the middle of the strip
  pad("a", 90);       // the panel's play
  int battle = script.frame();
  pad("a", 20);
  HeroRun run = HeroRun::start("--no-draw --script " + script.file());
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> steps;
  for (const auto& event : run.trace) {
    std::string name = event.value("event", "");
    if (name == "scene") steps.push_back(event["name"].get<std::string>());
    if (name == "page" && event["open"].get<bool>()) steps.push_back(event["name"].get<std::string>());
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"title", "town", "CNormalFb", "FuBeninfo", "battle"}));
  EXPECT_GE(firstFrom(run, battle, "sound", "attack2.mp3"), battle);
}
