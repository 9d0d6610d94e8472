// A new player's way through the town's pages in the real binary, with scripted touches and
// keys and the clock set from the command line: the trace, the HUD's first event of each battle
// and the save files tell what each page did.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "rules/Sounds.h"
#include "support/HeroRun.h"
#include "support/TouchScript.h"

namespace {

// The hub's row of page buttons, left to right.
constexpr Point kRoleButton{410, 50}, kSkillsButton{510, 50}, kStagesButton{610, 50}, kRewardsButton{710, 50},
    kShopButton{810, 50};
// Every page's quit and a message window's close button.
constexpr Point kPageClose{915, 595}, kShopClose{920, 570}, kRewardsClose{910, 540}, kMessageClose{710, 480};

// From the town: stage 0 from the stage select, fought through; then the pause's way home.
void stageZeroAndHome(TouchScript& script) {
  script.tap(kStagesButton, 10).tap({122, 436}, 10).tap({480, 207}, 40).sweepStageZero();
  script.wait(30).key("Escape", 15).tap({480, 190}, 60);
}

TouchScript path() {
  TouchScript script(5);
  script.tap({480, 120}, 20);  // the title's start
  stageZeroAndHome(script);
  // The role page, 20 points low: the bag's second cell holds the sword stage 0 dropped.
  script.tap(kRoleButton, 10).tap({631, 453}, 10).tap({568, 127}, 10).tap(kPageClose, 10);
  // The shop: the money pack, then 布巾 (401, 140 ingots), each with its message window.
  script.tap(kShopButton, 10).tap({160, 280}, 10).tap(kMessageClose, 10).tap({400, 280}, 10);
  script.tap(kMessageClose, 10).tap(kShopClose, 10);
  // Stage 0 three times more: a level a battle, so skill 3 opens at level 4.
  for (int n = 0; n < 3; ++n) stageZeroAndHome(script);
  // Skills: raise skill 3 from 0 in its panel, then put it into slot 3 from the slot list.
  script.tap(kSkillsButton, 10).tap({702, 385}, 10).tap({590, 175}, 10).tap({748, 488}, 10);
  script.tap({570, 518}, 10).tap({570, 263}, 10).tap(kPageClose, 10);
  // Rewards: the login reward, and again once the clock has moved to 18:00.
  script.tap(kRewardsButton, 10).tap({730, 500}, 10).tap(kMessageClose, 5);
  script.line("clock \"2024-03-09 18:00:00\"", 5).tap({730, 500}, 10).tap(kMessageClose, 10).tap(kRewardsClose, 10);
  // The next battle, and slot 3 fired from the keyboard.
  script.tap(kStagesButton, 10).tap({122, 436}, 10).tap({480, 207}, 90).key("3", 60);
  return script;
}

std::vector<std::string> opened(const HeroRun& run) {
  std::vector<std::string> names;
  for (const auto& event : run.trace) {
    if (event["event"] == "scene") names.push_back(event["name"]);
    if (event["event"] == "page" && event["open"] == true) names.push_back(event["name"]);
  }
  return names;
}

}  // namespace

TEST(PagesPlay, LootWornGoldBoughtSkillPlacedRewardCollectedAndTheNextBattleShowsThem) {
  TouchScript script = path();
  HeroRun run = HeroRun::start("--no-draw --seed 5 --clock \"2024-03-09 10:00:00\" --script " + script.file());
  ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
  EXPECT_TRUE(run.events("missing-asset").empty()) << run.output.substr(0, 2000);

  const std::vector<std::string> stage = {"CNormalFb", "FuBeninfo", "battle", "town"};
  std::vector<std::string> expected = {"title", "town"};
  expected.insert(expected.end(), stage.begin(), stage.end());
  for (const char* name : {"CRoleLayer", "Panel_baginfo", "ShopTabLayer", "TipWindows", "TipWindows"})
    expected.push_back(name);
  for (int n = 0; n < 3; ++n) expected.insert(expected.end(), stage.begin(), stage.end());
  for (const char* name : {"CSkillsLayer", "SkillUp", "SkillChangePage", "JiangLiLayer", "TipWindows", "TipWindows",
                           "CNormalFb", "FuBeninfo", "battle"})
    expected.push_back(name);
  EXPECT_EQ(opened(run), expected);

  // The first battle dropped the sword; worn, it adds 30 + 30 / 10 to the attack from then on.
  auto huds = run.events("hud");
  ASSERT_GE(huds.size(), 2u);
  bool swordTaken = false;
  for (const auto& pickup : run.events("pickup")) {
    swordTaken |= pickup["tag"] == 301 && pickup["frame"] < huds[1]["frame"];
  }
  EXPECT_TRUE(swordTaken);
  ASSERT_EQ(huds.size(), 5u);
  EXPECT_EQ(huds[0]["ap"], 275);
  EXPECT_EQ(huds[1]["ap"], 275 + 33);
  const auto& last = huds.back();
  EXPECT_EQ(last["level"], 4);
  EXPECT_EQ(last["skills"], (nlohmann::json{1, 2, 3, 0}));
  // The three levels gained on the way count as they come: a tenth of the base each.
  EXPECT_EQ(last["ap"], 250 + 250 * 4 / 10 + 33);
  EXPECT_EQ(last["hp"], 5000 + 5000 * 4 / 10);
  // Slot 3 fires skill 3 in the last battle, whose strike has a sound of its own (the impacts
  // of the hits it lands and takes follow it).
  bool strikeHeard = false;
  for (const auto& sound : run.events("sound")) {
    strikeHeard |= sound["frame"] >= last["frame"] && sound["file"] == rules::strikeSound(4);
  }
  EXPECT_TRUE(strikeHeard);

  // Ingots: 200, the pack (50) and 布巾 (140) paid, the first login reward (50, capped on a new
  // profile) and the one from about 10:06 to 18:00 (473 minutes: 94) collected.
  nlohmann::json settings = nlohmann::json::parse(run.readData("settings.json"), nullptr, false);
  EXPECT_EQ(settings["coin"], 200 - 50 - 140 + 50 + 94);
  EXPECT_EQ(settings["hour"], 18);
  EXPECT_EQ(settings["minute"], 0);
  nlohmann::json items = nlohmann::json::parse(run.readData("myzhuangbei.json"), nullptr, false);
  bool swordWorn = false, capInBag = false;
  for (const auto& item : items["data"]) {
    if (item["type"] == 301 && item["user"] == 1) swordWorn = true;
    if (item["type"] == 401 && item["user"] == -1 && item["level"] == 40) capInBag = true;
  }
  EXPECT_TRUE(swordWorn);
  EXPECT_TRUE(capInBag);
}

namespace {

// Through the shop to a purchase the ingots do not reach (its notice), a battle and home, and the
// login reward.
TouchScript shoppingAndABattle() {
  TouchScript script(5);
  script.tap({480, 120}, 20);
  script.tap(kShopButton, 10).tap({160, 280}, 10).tap(kMessageClose, 10).tap({400, 280}, 10).tap(kMessageClose, 10);
  script.tap({280, 280}, 30).tap(kShopClose, 10);  // 铁剑, 140 ingots: 10 are left
  stageZeroAndHome(script);
  script.tap(kRewardsButton, 10).tap({730, 500}, 10).tap(kMessageClose, 10).tap(kRewardsClose, 10);
  return script;
}

// The trace without the words it quotes.
std::vector<nlohmann::json> wordless(std::vector<nlohmann::json> trace) {
  for (nlohmann::json& event : trace) event.erase("text");
  return trace;
}

}  // namespace

// The same new profile played the same way in either language leaves the same save files, byte
// for byte, and the same run but for the words shown; a language given for the run is not kept.
TEST(PagesPlay, TheSavesAndTheRunAreTheSameInEitherLanguage) {
  TouchScript script = shoppingAndABattle();
  auto play = [&script](const char* language) {
    return HeroRun::start(std::string("--no-draw --seed 5 --clock \"2024-03-09 10:00:00\" --language ") + language +
                          " --script " + script.file());
  };
  HeroRun chinese = play("zh"), english = play("en");
  ASSERT_EQ(chinese.status, 0) << chinese.output.substr(0, 2000);
  ASSERT_EQ(english.status, 0) << english.output.substr(0, 2000);
  auto saves = [](const HeroRun& run) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(run.dataDir)) {
      std::string name = entry.path().filename().string();
      if (name != "trace.jsonl" && name != "lock") files[name] = run.readData(name);  // the lock holds the game's pid
    }
    return files;
  };
  std::map<std::string, std::string> chineseSaves = saves(chinese);
  for (const char* file : {"settings.json", "myzhuangbei.json", "myskills.json"}) EXPECT_TRUE(chineseSaves.count(file)) << file;
  EXPECT_EQ(chineseSaves, saves(english));
  EXPECT_EQ(chinese.readData("settings.json").find("opt.language"), std::string::npos);
  EXPECT_EQ(opened(english), (std::vector<std::string>{"title", "town", "ShopTabLayer", "TipWindows", "TipWindows",
                                                      "CNormalFb", "FuBeninfo", "battle", "town", "JiangLiLayer",
                                                      "TipWindows"}));
  EXPECT_EQ(wordless(chinese.trace), wordless(english.trace));
  auto notices = [](const HeroRun& run) {
    std::vector<std::string> texts;
    for (const auto& notice : run.events("notice")) texts.push_back(notice["text"]);
    return texts;
  };
  EXPECT_EQ(notices(chinese), (std::vector<std::string>{"需要金币"}));
  EXPECT_EQ(notices(english), (std::vector<std::string>{"Not enough ingots"}));
}
