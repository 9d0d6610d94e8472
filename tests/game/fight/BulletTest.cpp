// Bullets: bearings, projectile flight, life, and the projectile arrays that outlive a battle.
#include <cmath>

#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Hero.h"
#include "data/Config.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "fight/Bullet.h"
#include "game/battle/BattleFixture.h"

using namespace engine;

namespace {

class BulletTest : public BattleFixture {
 protected:
  Bullet* fire(Node* parent, Vec2 from, Vec2 to) {
    Bullet* shot = Bullet::create(from, to, "gong1.png", 1, 100);
    enemy_bullet->addObject(shot);
    parent->addChild(shot, shot->getZOrder(), 901);
    shot->setPosition(from);
    return shot;
  }
};

}  // namespace

TEST_F(BulletTest, BearingFromOnePointToAnother) {
  struct Case {
    Vec2 to;
    float bearing;
  };
  const Case cases[] = {{Vec2(0, 10), 0},    {Vec2(10, 0), 90},     {Vec2(0, -10), 180}, {Vec2(-10, 0), 270},
                        {Vec2(0, 0), 0},     {Vec2(10, 10), 45},    {Vec2(-10, 10), 315}, {Vec2(10, -10), 135},
                        {Vec2(0.000001f, -5), 180}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Bullet::CalDirection(Vec2(0, 0), c.to), c.bearing, 1e-4) << c.to.x << ", " << c.to.y;
  }
}

TEST_F(BulletTest, ProjectileTurnsTowardItsTargetAndVanishesThere) {
  Config::sharedConfig();
  Bullet* shot = fire(scene, Vec2(500, 200), Vec2(300, 200));
  EXPECT_FLOAT_EQ(shot->getRotation(), 180);
  EXPECT_FALSE(shot->isMultiAttack());
  EXPECT_FLOAT_EQ(shot->getLife(), 0.5f);  // as long as it flies
  EXPECT_EQ(shot->getZOrder(), 3000);
  EXPECT_EQ(shot->getKind(), 1);
  RefPtr<Bullet> held(shot);  // out of the scene and the array, it is still read below
  step(30);  // the flight's first step is its start: one frame to go
  EXPECT_NEAR(shot->getPositionX(), 300 + 200.0f / 30, 0.01);
  EXPECT_FLOAT_EQ(shot->getPositionY(), 200);
  EXPECT_TRUE(shot->isActive());
  step();
  EXPECT_EQ(shot->getPosition(), Vec2(300, 200));
  EXPECT_FALSE(shot->isActive());
  EXPECT_EQ(shot->getParent(), nullptr);
  EXPECT_FALSE(enemy_bullet->containsObject(shot));
}

TEST_F(BulletTest, LifeRunsDownAndStopsOnceSpent) {
  RefPtr<Bullet> box = Bullet::createHitBox(true, 0.3f, 1, 50, Rect(0, 0, 10, 10), kFacingLeft);
  int steps = 0;
  while (!box->isDie() && steps < 10) {
    box->update(0.1f);
    ++steps;
  }
  EXPECT_GE(steps, 3);
  EXPECT_LE(steps, 4);
  box->setDie();
  box->update(0.1f);
  EXPECT_FLOAT_EQ(box->getLife(), -1);
  EXPECT_TRUE(box->isDie());
  RefPtr<Bullet> fresh = Bullet::createHitBox(true, 1, 1, 50, Rect(0, 0, 10, 10), kFacingRight);
  fresh->update(0.5f);
  EXPECT_FLOAT_EQ(fresh->getLife(), 0.5f);
  EXPECT_FALSE(fresh->isDie());
}

// The arrays live for the whole run, but a shot still in flight when its battle ends goes with
// that battle: it cannot hurt the hero of the next one, wherever he walks.
TEST_F(BulletTest, ProjectileArraysOutliveTheBattleButNotItsShots) {
  writeMap(0, {{"translate", "", 3000, 68}, {"enemy", "enemy1", 2500, 100}});
  writeMap(1, {{"translate", "", 3000, 68}, {"enemy", "enemy1", 2500, 100}});
  Config::sharedConfig();
  RefArray<Bullet>* arrays[] = {play_bullet, enemy_bullet};
  Director::getInstance()->replaceScene(SceneGame::create(0));
  step();
  auto* first = dynamic_cast<SceneGame*>(Director::getInstance()->getRunningScene());
  ASSERT_NE(first, nullptr);
  RefPtr<Bullet> stray = fire(first->getGameLayer(), Vec2(900, 260), Vec2(100, 260));
  RefPtr<Bullet> arrow = Bullet::create(Vec2(900, 260), Vec2(2100, 260), "gong3.png", 1, 100);
  play_bullet->addObject(arrow.get());
  first->getGameLayer()->addChild(arrow.get(), arrow->getZOrder(), 901);
  Director::getInstance()->replaceScene(SceneGame::create(1));
  step();
  EXPECT_FALSE(stray->isActive());
  EXPECT_TRUE(enemy_bullet->empty());
  EXPECT_TRUE(play_bullet->empty());
  // The next battle's hero stands where the shot was headed and takes nothing.
  auto* second = dynamic_cast<SceneGame*>(Director::getInstance()->getRunningScene());
  ASSERT_NE(second, nullptr);
  Hero* hero = second->getGameLayer()->getHero();
  hero->setPosition(stray->getPositionX() - 50, 200);
  int hp = hero->gethp();
  step(40);
  EXPECT_EQ(hero->gethp(), hp);
  // The tables can be made again without losing the arrays.
  Config::destroyInstance();
  Config::sharedConfig();
  EXPECT_EQ(play_bullet, arrays[0]);
  EXPECT_EQ(enemy_bullet, arrays[1]);
}
