// Loading a stage, moving the hero within the walking band, and scrolling the view.
#include <algorithm>

#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/resource/Caches.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/battle/BattleFixture.h"

using namespace engine;

namespace {

class GameLayerTest : public BattleFixture {
 protected:
  // Holds the stick in one direction at full power for `frames` frames.
  void push(GameLayer* layer, float angle, int frames) {
    float radians = angle * 3.14159265f / 180;
    for (int i = 0; i < frames; ++i) {
      layer->onJoystickUpdate(nullptr, angle, Vec2(std::cos(radians), std::sin(radians)), 1);
      step();
    }
  }
  int runSounds() const {
    auto played = sounds();
    return static_cast<int>(std::count(played.begin(), played.end(), "run.mp3"));
  }
};

}  // namespace

TEST_F(GameLayerTest, LevelChoosesMapBackgroundModeAndBand) {
  struct Case {
    int level;
    int tilesAcross;  // each map of the case has its own width, so the width tells which loaded
    const char* background;
    int nModel;
    int posY;
  };
  const Case cases[] = {
      {13, 41, "map1.png", 1, 420}, {105, 43, "map9.png", 2, 400}, {8, 47, "map8.png", 1, 450},
      {0, 49, "map0.png", 1, 400},  {100, 51, "map4.png", 2, 400}, {11, 53, "map11.png", 1, 420},
  };
  for (const Case& c : cases) {
    writeMap(c.level, {{"translate", "", 500, 100}}, c.tilesAcross);
    GameLayer* layer = startBattle(c.level);
    ASSERT_NE(layer, nullptr) << c.level;
    EXPECT_EQ(layer->getMapWidth(), c.tilesAcross * kTile) << c.level;
    EXPECT_EQ(layer->getMapSize(), Size(c.tilesAcross * kTile, 320)) << c.level;
    EXPECT_EQ(layer->getnModel(), c.nModel) << c.level;
    EXPECT_EQ(layer->getPosY(), c.posY) << c.level;
    Texture2D* background = TextureCache::getInstance()->findImage(c.background);
    EXPECT_EQ(layer->getBackground1()->getTexture(), background) << c.level;
    EXPECT_EQ(layer->getBackground2()->getTexture(), background) << c.level;
    layer->removeFromParent();
  }
}

TEST_F(GameLayerTest, StartsWithTheHeroStandingAndTheMusicPlaying) {
  GameData::shareGameData()->setPlayerLevel(7);
  writeMap(2, {{"translate", "", 500, 100}});
  GameLayer* layer = startBattle(2);
  Hero* hero = layer->getHero();
  EXPECT_EQ(hero->getPosition(), Vec2(180, 300));
  EXPECT_EQ(hero->getLocalZOrder(), 20 + 1000 - 300);  // in depth by his feet
  EXPECT_TRUE(hero->isFlippedX());  // facing right
  EXPECT_EQ(g_level, 7);
  EXPECT_FLOAT_EQ(layer->getxpProgress(), 1);  // a new profile's experience
  EXPECT_FALSE(layer->getbHasBoss());
  EXPECT_EQ(layer->getBossEnemy(), nullptr);
  for (Sprite* background : {layer->getBackground1(), layer->getBackground2()}) {
    EXPECT_EQ(background->getLocalZOrder(), -1);
    EXPECT_EQ(background->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(background->getScaleX(), 1);
  }
  EXPECT_EQ(layer->getBackground1()->getTag(), 1);
  EXPECT_EQ(layer->getBackground2()->getPosition(), Vec2(1920, 0));
  ASSERT_FALSE(audio()->calls().empty());
  const AudioCall& music = audio()->calls().back();
  EXPECT_EQ(music.method, "playBackgroundMusic");
  EXPECT_TRUE(music.loop);
  EXPECT_TRUE(music.file == "gamebg1.mp3" || music.file == "gamebg2.mp3" || music.file == "gamebg3.mp3" ||
              music.file == "gamebg4.mp3")
      << music.file;
}

TEST_F(GameLayerTest, BattleSceneHoldsTheLayerBelowTheHud) {
  writeMap(0, {{"translate", "", 500, 100}});
  Config::sharedConfig();
  SceneGame* battle = SceneGame::create(0);
  ASSERT_NE(battle->getGameLayer(), nullptr);
  EXPECT_EQ(battle->getGameLayer()->getLocalZOrder(), 10);
  EXPECT_EQ(battle->getGameLayer()->getLevel(), 0);
  int above = 0;
  for (Node* child : battle->getChildren()) above += child->getLocalZOrder() > 10;
  EXPECT_EQ(above, 1);
}

TEST_F(GameLayerTest, FacingFollowsTheAngle) {
  writeMap(0, {{"translate", "", 500, 100}});
  GameLayer* layer = startBattle(0);
  Hero* hero = layer->getHero();
  struct Case {
    float angle;
    bool facesRight;
  };
  // Straight up and down report a hair beyond ±90 and so turn the hero left.
  // Straight left reads 180.00015 or -180.00015 from the stick (its degrees use 3.14159).
  const Case cases[] = {{0, true},          {90, true},          {-90, true},     {135, false},
                        {-135, false},      {45, true},          {-45, true},     {90.00008f, false},
                        {-90.00008f, false}, {180, false},       {-180, false},   {180.00015f, false},
                        {-180.00015f, false}};
  for (const Case& c : cases) {
    hero->setFlippedX(!c.facesRight);
    layer->onJoystickUpdate(nullptr, c.angle, Vec2(0, 0), 0);
    EXPECT_EQ(hero->isFlippedX(), c.facesRight) << c.angle;
  }
}

TEST_F(GameLayerTest, HeroStaysInsideTheWalkingBand) {
  for (bool blocked : {false, true}) {
    int level = blocked ? 8 : 3;
    std::vector<MapObject> objects = {{"translate", "", 500, -200}};  // out of his way
    if (blocked) objects.push_back({"block", "", 0, 300});
    writeMap(level, objects, 40);
    GameLayer* layer = startBattle(level);
    Hero* hero = layer->getHero();
    const float top = blocked ? 450 - 50 : 300;
    push(layer, 90, 100);
    EXPECT_FLOAT_EQ(hero->getPositionY(), top) << blocked;
    push(layer, -90, 100);
    EXPECT_FLOAT_EQ(hero->getPositionY(), 80) << blocked;
    push(layer, 180, 100);
    EXPECT_FLOAT_EQ(hero->getPositionX(), 60) << blocked;
    push(layer, 0, 400);
    EXPECT_FLOAT_EQ(hero->getPositionX(), 40 * kTile - 30 - 100) << blocked;  // his picture's right edge
    layer->removeFromParent();
  }
}

// At either end of the map his whole picture stays in the window, on maps narrower than the
// window as on wider ones; in between the view keeps the middle of his body in its middle.
TEST_F(GameLayerTest, HeroStaysWholeOnScreenAtBothMapEnds) {
  struct Case {
    int tilesAcross;
    float leftScreenX, rightScreenX;  // his picture's left edge on screen at the left and right ends
  };
  const Case cases[] = {
      {10, 960 - 640 + 60, 960 - 30 - 100},  // 640 wide: the map sits at the window's right edge
      {15, 60, 960 - 30 - 100},              // exactly a window
      {50, 60, 960 - 30 - 100},              // 3200 wide
      {80, 60, 960 - 30 - 100},
  };
  int level = 0;
  for (const Case& c : cases) {
    writeMap(level, {{"translate", "", 200, -200}}, c.tilesAcross);
    GameLayer* layer = startBattle(level);
    Hero* hero = layer->getHero();
    auto screenBox = [&] {
      Rect body = hero->bodyBox();
      return Rect(body.origin.x + layer->getPositionX(), body.origin.y, body.size.width, body.size.height);
    };
    push(layer, 180, 500);
    EXPECT_FLOAT_EQ(screenBox().getMinX(), c.leftScreenX) << c.tilesAcross;
    push(layer, 0, 800);
    EXPECT_FLOAT_EQ(screenBox().getMinX(), c.rightScreenX) << c.tilesAcross;
    EXPECT_LE(screenBox().getMaxX(), 960) << c.tilesAcross;
    if (c.tilesAcross * kTile > 2 * 960) {
      hero->setPosition(1200, 200);
      layer->onJoystickUpdate(nullptr, 0, Vec2(1, 0), 0);
      EXPECT_FLOAT_EQ(screenBox().getMidX(), 480) << c.tilesAcross;
    }
    layer->removeFromParent();
    ++level;
  }
}

TEST_F(GameLayerTest, StickMovesTwiceAsFastAcrossAsUpAndDown) {
  writeMap(0, {{"translate", "", 500, 100}});
  GameLayer* layer = startBattle(0);
  layer->getHero()->setPosition(500, 200);
  layer->onJoystickUpdate(nullptr, 45, Vec2(0.6f, 0.8f), 0.5f);
  EXPECT_FLOAT_EQ(layer->getHero()->getPositionX(), 500 + 0.6f * 0.5f * 8);
  EXPECT_FLOAT_EQ(layer->getHero()->getPositionY(), 200 + 0.8f * 0.5f * 4);
}

TEST_F(GameLayerTest, ViewStopsAtBothMapEnds) {
  writeMap(0, {{"translate", "", 500, 100}}, 50);  // 3200 points wide
  GameLayer* layer = startBattle(0);
  struct Case {
    float x;
    float layerX;
  };
  const Case cases[] = {{60, 0}, {480, 0}, {700.7f, -220}, {2720, -2240}, {3170, 960 - 3200}};
  for (const Case& c : cases) {
    layer->getHero()->setPosition(c.x, 200);
    layer->setViewpointCenter(layer->getHero()->getPosition());
    EXPECT_EQ(layer->getPosition(), Vec2(c.layerX, 0)) << c.x;
  }
  // A map narrower than the window sticks to its right end.
  writeMap(1, {{"translate", "", 300, 100}}, 10);
  GameLayer* narrow = startBattle(1);
  narrow->setViewpointCenter(Vec2(100, 100));
  EXPECT_EQ(narrow->getPosition(), Vec2(960 - 640, 0));
}

TEST_F(GameLayerTest, BackgroundsLeapfrogAroundTheHero) {
  writeMap(0, {{"translate", "", 500, 100}}, 150);
  GameLayer* layer = startBattle(0);
  Hero* hero = layer->getHero();
  auto at = [&](float x) {
    hero->setPosition(x, 200);
    layer->setViewpointCenter(hero->getPosition());
    return std::make_pair(layer->getBackground1()->getPositionX(), layer->getBackground2()->getPositionX());
  };
  EXPECT_EQ(at(2879), std::make_pair(0.0f, 1920.0f));
  EXPECT_EQ(at(2881), std::make_pair(3840.0f, 1920.0f));  // 1.5 widths past the first: it jumps ahead
  EXPECT_EQ(at(4801), std::make_pair(3840.0f, 5760.0f));
  EXPECT_EQ(at(3000), std::make_pair(3840.0f, 1920.0f));  // walking back brings the second back
  EXPECT_EQ(at(2000), std::make_pair(0.0f, 1920.0f));
  layer->getBackground2()->setPositionX(-1920);
  EXPECT_EQ(at(300), std::make_pair(0.0f, -1920.0f));     // left of half a window nothing moves
}

TEST_F(GameLayerTest, RunSoundOnlyWhenARunStartsFromStanding) {
  writeMap(0, {{"translate", "", 500, 100}});
  GameLayer* layer = startBattle(0);
  Hero* hero = layer->getHero();
  clearSounds();
  push(layer, 0, 150);  // 2.5 s: the 0.6 s run animation restarts several times
  EXPECT_EQ(runSounds(), 1);
  EXPECT_EQ(hero->getactionState(), Hero::kRunning);
  EXPECT_EQ(hero->getdirection(), kFacingRight);
  layer->onJoystickDeactivated(nullptr);
  EXPECT_EQ(hero->getactionState(), Hero::kIdle);
  EXPECT_TRUE(layer->getRestartRun());
  push(layer, 180, 50);  // the facing a run keeps is taken when the run (re)starts
  EXPECT_EQ(runSounds(), 2);
  EXPECT_EQ(hero->getdirection(), kFacingLeft);
}

// Bodies are drawn by their feet: whoever stands lower stands in front, the hero included, and
// the order follows them as they move. Effects of blows and damage numbers show over all.
TEST_F(GameLayerTest, BodiesAreDrawnInDepthOrderByTheirFeet) {
  writeMap(0, {{"translate", "", 3000, -200}, {"enemy", "enemy1", 1200, 100}});  // feet at 62 … 161
  GameLayer* layer = startBattle(0);
  Hero* hero = layer->getHero();
  Enemy* a = layer->getEnemies()->objectAtIndex(0);
  Enemy* b = layer->getEnemies()->objectAtIndex(1);
  a->setPosition(900, 150 + 70);  // feet at 150
  b->setPosition(1000, 250 + 70);  // feet at 250
  hero->setVisible(false);         // the brains wait: only the hero moves
  auto drawnBefore = [&](Node* first, Node* second) {
    auto behind = std::find(layer->getChildren().begin(), layer->getChildren().end(), first);
    auto front = std::find(layer->getChildren().begin(), layer->getChildren().end(), second);
    return behind < front;
  };
  struct Case {
    float heroFeet;
    std::vector<Node*> backToFront;
  };
  const Case cases[] = {{300, {hero, b, a}}, {200, {b, hero, a}}, {100, {b, a, hero}}};
  for (const Case& c : cases) {
    hero->setPosition(800, c.heroFeet);
    step();
    layer->sortAllChildren();
    for (size_t i = 1; i < c.backToFront.size(); ++i) {
      EXPECT_TRUE(drawnBefore(c.backToFront[i - 1], c.backToFront[i])) << c.heroFeet << " " << i;
    }
  }
  a->hurt(10, 0);
  Node* number = layer->getChildren().back();
  EXPECT_GT(number->getLocalZOrder(), hero->getLocalZOrder());
  EXPECT_LT(number->getLocalZOrder(), 3000) << "under the flying projectiles";
}
