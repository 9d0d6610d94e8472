// A battle whose map cannot be read never starts: no reward, no unlock, and the player stays
// where he was with a notice that says why.
#include "app/CGameOver.h"
#include "app/GameApp.h"
#include "app/Notices.h"
#include "app/SceneFlow.h"
#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Hero.h"
#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/scene/Label.h"
#include "game/battle/BattleFixture.h"

using namespace engine;

namespace {

class UnreadableMapTest : public BattleFixture {
 protected:
  // The lines of the notices still to be seen on the running scene.
  std::vector<std::string> notices() const {
    std::vector<std::string> texts;
    Node* holder = Director::getInstance()->getRunningScene()->getChildByName(kNoticesNode);
    for (Node* child : holder ? holder->getChildren() : std::vector<Node*>()) {
      auto* line = dynamic_cast<Label*>(child);
      if (line && line->getOpacity() > 0) texts.push_back(line->getString());
    }
    return texts;
  }
  const std::vector<std::string> oneNotice{GameApp::kUnreadableMapNotice};
};

const char* const kBrokenMaps[] = {
    "",
    "<map orientation=\"orthogonal\" width=\"4\"",
    "<map orientation=\"orthogonal\" width=\"2147483647\" height=\"1\" tilewidth=\"64\" tileheight=\"64\"/>",
    ("<map orientation=\"orthogonal\" width=\"4\" height=\"3\" tilewidth=\"64\" tileheight=\"64\">"
     "<objectgroup name=\"Objects\"><object name=\"enemy\" type=\"enemy1\" x=\"nan\" y=\"0\"/></objectgroup></map>"),
};

TEST_F(UnreadableMapTest, NoBattleStartsOnIt) {
  for (const char* text : kBrokenMaps) {
    SCOPED_TRACE(text);
    writeFile("map/map3.tmx", text);
    writeFile("map/level4.tmx", text);
    int money = profile()->getmoney(), unlocked = profile()->getmaplevel();
    EXPECT_EQ(SceneGame::create(3), nullptr);
    EXPECT_EQ(SceneGame::create(104), nullptr);
    EXPECT_EQ(GameLayer::create(3, SceneFlow::shared()), nullptr);
    // Started as the screens start battles: refused, and the profile's choice stays as it was.
    profile()->setmapLevel(2);
    profile()->setnCountryId(7);
    profile()->setnModel(1);
    EXPECT_FALSE(GameApp::startBattle(3, 0.5f));
    EXPECT_FALSE(GameApp::startBattle(104, 0.5f));
    EXPECT_EQ(profile()->getmapLevel(), 2);
    EXPECT_EQ(profile()->getnCountryId(), 7);
    EXPECT_EQ(profile()->getnModel(), 1);
    step(5);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(profile()->getmoney(), money);
    EXPECT_EQ(profile()->getmaplevel(), unlocked);
    EXPECT_FALSE(profile()->getstageWon());
  }
  ::mkdir((root + "/map/map5.tmx").c_str(), 0755);  // a folder where the map should be
  EXPECT_EQ(SceneGame::create(5), nullptr);
}

TEST_F(UnreadableMapTest, TheArrowToABrokenStageLeavesThePlayerHereWithANotice) {
  writeMap(8, {{"translate", "", 800, 68}});
  writeFile("map/map9.tmx", kBrokenMaps[1]);
  profile()->setmapLevel(8);
  GameLayer* layer = startBattle(8);
  step();
  ASSERT_TRUE(layer->isStageCleared());
  layer->getHero()->setPosition(820, 140);  // his body over the drawn arrow at (800, 100)
  step();
  EXPECT_FALSE(layer->isBattleStopped());
  EXPECT_EQ(profile()->getmapLevel(), 8);
  EXPECT_FALSE(layer->getFlow()->isVisible());
  EXPECT_EQ(notices(), oneNotice);
  step(20);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
  EXPECT_EQ(notices(), oneNotice);  // told once, not at every frame on the arrow
  stepSeconds(kNoticeSeconds + 0.1f);
  EXPECT_TRUE(notices().empty());  // it fades away
}

TEST_F(UnreadableMapTest, RetryOnABrokenMapKeepsThePanelOpen) {
  writeMap(6, {{"translate", "", 3000, 68}});
  GameLayer* layer = startBattle(6);
  profile()->setmapLevel(6);
  layer->getHero()->sethp(0);
  stepSeconds(1.5f);
  CGameOver* panel = nullptr;
  for (Node* child : scene->getChildren()) {
    if (auto* found = dynamic_cast<CGameOver*>(child)) panel = found;
  }
  ASSERT_NE(panel, nullptr);
  writeFile("map/map6.tmx", kBrokenMaps[2]);  // broken since the battle began
  panel->nextCallback(nullptr);
  step(40);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
  EXPECT_EQ(panel->getParent(), scene);
  EXPECT_TRUE(Director::getInstance()->isPaused());
  EXPECT_EQ(notices(), oneNotice);
}

}  // namespace
