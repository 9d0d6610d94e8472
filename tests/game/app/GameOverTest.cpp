/*
 * Checks the panel that closes a battle, in its won and lost forms: the pictures and figures it
 * lays out, what it halts while open, and where its two buttons lead. The form follows the won
 * flag in the profile, so the flag is set before a panel is created. Opening pauses the director,
 * which stops scheduled callbacks; the button callbacks are called directly and must resume it
 * before frames can carry out the scene change. The results are read from the node tree, the
 * recorded audio calls and the running scene.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/CGameOver.h"
#include "app/SceneGame.h"
#include "engine/scene/Label.h"
#include "game/app/AppFixture.h"
#include "game/app/PictureMatch.h"
#include "screens/CNFTownScene.h"

using engine::Vec2;

namespace {

// buttonPictures() reports matches item by item, in this order within an item. Comparing its
// result with the whole list therefore also demands that back comes before retry.
const std::vector<std::string> kButtons = {"backs_1.png", "backs_2.png", "retry_1.png", "retry_2.png"};

class GameOverTest : public AppFixture {
 protected:
  // create() is not told which form to build, so the flag has to be in the profile before the
  // call. The scene takes the panel as its child.
  CGameOver* open(bool won, int zOrder) {
    profile()->setstageWon(won);
    CGameOver* panel = CGameOver::create();
    scene->addChild(panel, zOrder);
    return panel;
  }
  // Null unless the panel has exactly one menu, so a second menu fails the callers' assertion as
  // surely as a missing one.
  engine::Menu* menuOf(CGameOver* panel) {
    auto menus = childrenOfKind<engine::Menu>(panel);
    return menus.size() == 1 ? menus[0] : nullptr;
  }
  // The panel shows the hero's sheet frame `hero` at `at` and not the frame of the other form.
  void expectHero(CGameOver* panel, const std::string& hero, Vec2 at, const std::string& other) {
    auto heroes = childrenShowing(panel, hero);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->getPosition(), at);
    EXPECT_TRUE(childrenShowing(panel, other).empty());
  }
  engine::Director* director() { return engine::Director::getInstance(); }
  // Runs frames until a scene change (and its fade) has finished.
  void settle() { step(45); }
};

TEST_F(GameOverTest, LostFormShowsTheFallenHeroWithBackAndRetry) {
  CGameOver* panel = open(false, 100);
  auto frames = childrenShowing(panel, "windows.png");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0]->getPosition(), Vec2(480, 320));
  expectHero(panel, "mandie-10.png", Vec2(480, 360), "manrun-4.png");

  engine::Menu* menu = menuOf(panel);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getPosition(), Vec2(480, 200));
  EXPECT_EQ(menu->getLocalZOrder(), 1);
  EXPECT_EQ(buttonPictures(menu, kButtons), kButtons);
  auto items = childrenOfKind<engine::MenuItem>(menu);
  ASSERT_EQ(items.size(), 2u);
  // Measures between facing edges, not centres: two items 100 wide at -55 and 55 have edges at -5
  // and 5, a gap of 10.
  float gap = (items[1]->getPositionX() - items[1]->getContentSize().width / 2) -
              (items[0]->getPositionX() + items[0]->getContentSize().width / 2);
  EXPECT_FLOAT_EQ(gap, 10);
  EXPECT_FLOAT_EQ(items[0]->getPositionX(), -items[1]->getPositionX());  // centred on the menu
}

TEST_F(GameOverTest, WonFormShowsTheRunningHeroAndOnlyBack) {
  CGameOver* panel = open(true, 10);
  expectHero(panel, "manrun-4.png", Vec2(330, 360), "mandie-10.png");
  engine::Menu* menu = menuOf(panel);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(buttonPictures(menu, kButtons), (std::vector<std::string>{"backs_1.png", "backs_2.png"}));
  EXPECT_EQ(childrenOfKind<engine::MenuItem>(menu)[0]->getPosition(), Vec2(0, 0));
}

// Under the caption, beside the hero and above the button, line by line: the experience, the
// gold, the ingots, and the items picked up (four pictures, then how many more).
TEST_F(GameOverTest, WonFormSaysWhatTheBattleEarned) {
  // Five items are one more than the panel pictures, and zb305.png occurs twice to show that equal
  // items are not merged. The amounts differ so that each label's text is unique.
  Earnings earned{1234, 600, 3, {}};
  for (const char* picture : {"zb305.png", "zb502.png", "zb305.png", "zb601.png", "zb704.png"}) {
    earned.items.push_back({"item", picture});
  }
  profile()->setstageWon(true);
  CGameOver* panel = CGameOver::create(earned);
  scene->addChild(panel, 10);
  std::map<std::string, engine::Vec2> lines;
  // The map is keyed by text, so labels with equal text would fall together; the size checked
  // below counts distinct texts.
  for (auto* label : childrenOfKind<engine::Label>(panel)) lines[label->getString()] = label->getPosition();
  for (const char* line : {"经验", "+1234", "+600", "+3", "装备", "+1"}) EXPECT_TRUE(lines.count(line)) << line;
  EXPECT_EQ(lines.size(), 6u);
  // at(0) throws when the picture is missing, which fails the test instead of reading past an
  // empty list.
  float caption = childrenShowing(panel, "shengli.png").at(0)->getPositionY();
  float button = menuOf(panel)->getPositionY();
  float gold = childrenShowing(panel, "ui_coin.png").at(0)->getPositionY();
  float ingots = childrenShowing(panel, "yuanbao1.png").at(0)->getPositionY();
  EXPECT_LT(lines["+1234"].y, caption - 50);
  EXPECT_FLOAT_EQ(lines["+600"].y, gold);
  EXPECT_FLOAT_EQ(lines["+3"].y, ingots);
  // Y grows upwards, so the larger value is the higher line: experience, gold, ingots, items, then
  // the button.
  EXPECT_GT(lines["+1234"].y, gold);
  EXPECT_GT(gold, ingots);
  EXPECT_GT(ingots, lines["装备"].y);
  EXPECT_GT(lines["装备"].y, button + 50);
  EXPECT_EQ(childrenShowing(panel, "zb305.png").size(), 2u);
  EXPECT_EQ(childrenShowing(panel, "zb704.png").size(), 0u);  // the fifth is counted, not shown

  // The same earnings go to the lost form, which must leave them out: it has no label at all.
  profile()->setstageWon(false);
  CGameOver* lost = CGameOver::create(earned);
  scene->addChild(lost, 100);
  EXPECT_TRUE(childrenOfKind<engine::Label>(lost).empty());
}

TEST_F(GameOverTest, OpeningFreezesTheEngineAndTheSoundAndShowsOneAd) {
  struct Ticker : engine::Node {
    int ticks = 0;
  };
  auto* ticker = engine::makeAutoreleased<Ticker>();
  scene->addChild(ticker);
  ticker->schedule([ticker](float) { ++ticker->ticks; }, "tick");
  // Cleared just before opening, so the list compared below holds only what the panel itself asked
  // for.
  audio()->clear();
  open(false, 100);
  EXPECT_TRUE(director()->isPaused());
  // Ten frames would give the ticker ten ticks if the director were running; none may arrive while
  // it is paused.
  step(10);
  EXPECT_EQ(ticker->ticks, 0);
  EXPECT_EQ(audioCalls(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects"}));
  EXPECT_EQ(adsShown, 1);
}

TEST_F(GameOverTest, NothingBelowThePanelCanBePressed) {
  TouchCounter* below = TouchCounter::addTo(scene, 20);  // even above the panel's own z-order: the panel is added later
  open(false, 100);
  // Both points lie far from the panel's middle at (480, 320), so the panel has to swallow touches
  // beyond its own buttons too.
  tap({100, 100});
  tap({900, 600});
  EXPECT_EQ(below->touches, 0);
}

TEST_F(GameOverTest, BackResumesStopsTheMusicAndGoesToTown) {
  CGameOver* panel = open(false, 100);
  audio()->clear();
  panel->back(nullptr);
  EXPECT_FALSE(director()->isPaused());
  // Only the first two calls are fixed; what the town plays may follow them.
  EXPECT_EQ(audioCalls().at(0), "resumeAllEffects");
  EXPECT_EQ(audioCalls().at(1), "stopBackgroundMusic");
  EXPECT_TRUE(childrenOfKind<CGameOver>(scene).empty());
  settle();
  engine::Scene* town = director()->getRunningScene();
  ASSERT_NE(town, scene);
  EXPECT_EQ(childrenOfKind<CNFTownScene>(town).size(), 1u);
}

TEST_F(GameOverTest, RetryStartsTheCityBattleLastStartedOrElseTheCurrentStage) {
  struct Case {
    int nModel, mapLevel, expected;
  };
  // The battle chosen last wins when it is a city's: 104 is taken over stage 12. With nModel at 1
  // the current stage is used, and stage 0 is a valid one, not a missing value.
  for (const Case& c : {Case{1, 12, 12}, Case{104, 12, 104}, Case{1, 0, 0}}) {
    profile()->setnModel(c.nModel);
    profile()->setmapLevel(c.mapLevel);
    CGameOver* panel = open(false, 100);
    panel->nextCallback(nullptr);
    EXPECT_FALSE(director()->isPaused());
    settle();
    auto* battle = dynamic_cast<SceneGame*>(director()->getRunningScene());
    ASSERT_NE(battle, nullptr) << c.nModel << " " << c.mapLevel;
    EXPECT_EQ(battle->getLevel(), c.expected);
    // The battle is now the running scene, and open() adds its panel to `scene`. Without this the
    // next round would put its panel on the scene that was replaced.
    scene = battle;
  }
}

// The lost battle's tune stops first; the retried battle's own tune starts after and plays on.
TEST_F(GameOverTest, RetryPlaysTheNewBattlesTune) {
  profile()->setmapLevel(0);
  CGameOver* panel = open(false, 100);
  audio()->clear();
  panel->nextCallback(nullptr);
  settle();
  // Keeps each call whose name contains BackgroundMusic, pausing and resuming included, so the
  // count of two also rules out the old tune being resumed on the way.
  std::vector<engine::AudioCall> music;
  for (const engine::AudioCall& call : audio()->calls()) {
    if (call.method.find("BackgroundMusic") != std::string::npos) music.push_back(call);
  }
  ASSERT_EQ(music.size(), 2u);
  EXPECT_EQ(music[0].method, "stopBackgroundMusic");
  EXPECT_EQ(music[1].method, "playBackgroundMusic");
  // rfind from position 0 tests for a prefix, leaving open which of the battle tunes was picked.
  EXPECT_EQ(music[1].file.rfind("gamebg", 0), 0u) << music[1].file;
  EXPECT_TRUE(music[1].loop);
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

}  // namespace
