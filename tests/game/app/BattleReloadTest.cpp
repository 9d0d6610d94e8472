// The makers' reload (F5, --watch): a map edited under a running battle is played at once, on the
// profile the battle started with; a map that does not read keeps the battle as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "data/GameData.h"
#include "app/BattleReload.h"
#include "engine/app/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleFixture.h"
#include "options/Options.h"

using namespace engine;

namespace {

constexpr int kLevel = 5;

class BattleReloadTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    writeMap(kLevel, {{"enemy", "enemy1", 600, 64, 200}, {"translate", "", 3000, 68}});
  }
  void TearDown() override {
    BattleReload::setWatching(false);
    BattleFixture::TearDown();
  }
  SceneGame* battle() { return dynamic_cast<SceneGame*>(Director::getInstance()->getRunningScene()); }
  // The stage's battle, named so that a battle built anew tells itself apart (it may well take
  // the old one's place in memory).
  void startStage() {
    Director::getInstance()->replaceScene(SceneGame::create(kLevel));
    step();
    ASSERT_NE(battle(), nullptr);
    battle()->setName("the first");
  }
  bool builtAnew() { return battle() && battle()->getName() != "the first"; }
  // The kinds of the enemies on the field, and whether each stands within [left, right).
  std::set<int> kindsBetween(float left, float right) {
    std::set<int> kinds;
    for (Enemy* enemy : battle()->getGameLayer()->getEnemies()->snapshot()) {
      float x = enemy->getPositionX();
      if (x >= left && x < right) kinds.insert(enemy->gettype());
    }
    return kinds;
  }
  // The reload's line over the battle, "" when none shows.
  std::string lineShown() {
    for (Node* child : battle()->getChildren()) {
      if (!dynamic_cast<LayerColor*>(child)) continue;  // the band it is written on
      for (Node* inner : child->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(inner)) return label->getString();
      }
    }
    return "";
  }
  GameData* profile() { return GameData::shareGameData(); }
  EventDispatcher* input() { return Director::getInstance()->getEventDispatcher(); }
};

TEST_F(BattleReloadTest, F5PlaysTheEditedMapOnTheProfileTheBattleStartedWith) {
  int gold = profile()->getmoney();
  startStage();
  ASSERT_EQ(kindsBetween(600, 800), std::set<int>{1});
  // What the battle brought in so far goes; an option the player changed in it stays.
  profile()->addMoney(777);
  options::setMusicVolume(30);
  writeMap(kLevel, {{"enemy", "enemy2", 1500, 64, 200}, {"translate", "", 3000, 68}});

  input()->keyPressed(BattleReload::kKey);
  step(3);
  ASSERT_TRUE(builtAnew());
  EXPECT_EQ(kindsBetween(600, 800), std::set<int>{});
  EXPECT_EQ(kindsBetween(1500, 1700), std::set<int>{2}) << "the edited map's enemies";
  EXPECT_EQ(profile()->getmoney(), gold);
  EXPECT_EQ(options::musicVolume(), 30);
  EXPECT_NE(lineShown().find("F5: battle 5 built again from map/map5.tmx"), std::string::npos) << lineShown();
}

TEST_F(BattleReloadTest, AMapThatDoesNotReadKeepsTheBattleGoing) {
  startStage();
  writeFile("map/map5.tmx", "<map orientation=\"isometric\"");
  input()->keyPressed(BattleReload::kKey);
  step(3);
  EXPECT_FALSE(builtAnew());
  EXPECT_EQ(kindsBetween(600, 800), std::set<int>{1});
  EXPECT_NE(lineShown().find("F5: map/map5.tmx does not read (not well-formed XML"), std::string::npos) << lineShown();
}

TEST_F(BattleReloadTest, WatchingReloadsWhenAFileOfTheBattleChanges) {
  BattleReload::setWatching(true);
  startStage();
  step(60);
  EXPECT_FALSE(builtAnew()) << "nothing changed, nothing reloaded";
  writeMap(kLevel, {{"enemy", "enemy3", 1500, 64, 200}, {"translate", "", 3000, 68}});
  step(static_cast<int>(BattleReload::kWatchInterval * 60) + 3);
  ASSERT_TRUE(builtAnew());
  EXPECT_EQ(kindsBetween(1500, 1700), std::set<int>{3});
}

}  // namespace
