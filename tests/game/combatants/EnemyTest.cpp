// Enemies: stats by level, looks, the brain's decisions, walking, striking, shooting, being
// hurt and dying.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "data/Config.h"
#include "engine/resource/Animation.h"
#include "engine/resource/Caches.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/base/RefPtr.h"
#include "fight/Bullet.h"
#include "game/battle/BattleFixture.h"
#include "rules/EffectSheets.h"

using namespace engine;

namespace {

class EnemyTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    writeMap(0, {{"translate", "", 3000, 68}}, 60);  // 3840 points wide
    layer = startBattle(0);
    hero = layer->getHero();
    hero->setPosition(1000, 200);
    layer->setViewpointCenter(hero->bodyCentre());  // the window shows x 570 to 1530
  }
  Enemy* make(int kind, int level = 0) {
    EnemyType row = Config::sharedConfig()->getEnemyType()[kind - 1];
    row.level = level;
    return Enemy::create(row, layer);
  }
  // An enemy whose feet stand `offset` from the hero's, across from the middle of his body.
  Enemy* place(int kind, Vec2 offset) {
    Enemy* enemy = make(kind);
    layer->addChild(enemy);
    enemy->setPosition(hero->groundPoint() + offset + Vec2(0, enemy->getContentSize().height / 2));
    layer->getEnemies()->addObject(enemy);
    return enemy;
  }
  // Steps until the enemy's walk ends; where it stopped. With `freeze` the hero hides, which
  // stops every brain, so the walk already under way is the last decision.
  Vec2 walkEnd(Enemy* enemy, bool freeze = false) {
    hero->setVisible(!freeze);
    for (int i = 0; i < 600 && enemy->getactionState() == Enemy::kWalking; ++i) step();
    hero->setVisible(true);
    return enemy->getPosition();
  }
  GameLayer* layer = nullptr;
  Hero* hero = nullptr;
};

}  // namespace

TEST_F(EnemyTest, StatsScaleWithLevel) {
  struct Case {
    int kind, level;
    int hp, ap;
  };
  const Case cases[] = {
      {1, 0, 2000, 150}, {1, 10, 6000, 300}, {1, 7, 4800, 255}, {8, 3, 16000, 1950}, {9, 10, 36000, 3600}};
  for (const Case& c : cases) {
    Enemy* enemy = make(c.kind, c.level);
    EXPECT_EQ(enemy->gethp(), c.hp) << c.kind << " " << c.level;
    EXPECT_EQ(enemy->getmaxhp(), c.hp);
    EXPECT_EQ(enemy->getattackPower(), c.ap);
    EnemyType row = enemy->getEnemyType();
    EXPECT_EQ(row.hp, Config::sharedConfig()->getEnemyType()[c.kind - 1].hp);
    EXPECT_EQ(row.ap, c.ap);
    EXPECT_EQ(row.level, c.level);
    EXPECT_EQ(row.name, "enemy" + std::to_string(c.kind));
  }
}

TEST_F(EnemyTest, LooksByKind) {
  for (int kind = 1; kind <= 17; ++kind) {
    Enemy* enemy = make(kind);
    bool big = kind > 7;
    EXPECT_EQ(enemy->getisBig(), big) << kind;
    EXPECT_EQ(enemy->isFlippedX(), kind == 7 || kind >= 12) << kind;
    EXPECT_EQ(enemy->isRanged(), kind == 3 || kind == 5 || kind == 12 || kind == 17) << kind;
    Size size = enemy->getContentSize();
    ProgressTimer* bar = enemy->getHealthBar();
    // Just over the top of its standing picture; the fixture's frames hold a 4 × 4 picture in
    // their middle.
    EXPECT_EQ(bar->getPosition(), Vec2(size.width / 2, size.height / 2 + 2 + 8)) << kind;
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
  }
}

TEST_F(EnemyTest, EveryKindPlaysItsOwnFrameCounts) {
  // idle, walk, attack and death frames of each kind; the fixture's sheets hold 14 of each.
  const int counts[17][4] = {{5, 6, 9, 9},  {2, 8, 13, 12}, {6, 6, 10, 10}, {5, 6, 9, 6},  {3, 6, 10, 8},
                             {5, 6, 11, 9}, {6, 6, 6, 5},   {3, 8, 9, 7},   {3, 6, 14, 8}, {6, 6, 12, 13},
                             {6, 8, 14, 8}, {5, 6, 10, 1},  {5, 6, 9, 1},   {8, 8, 12, 1}, {8, 8, 10, 1},
                             {2, 6, 9, 1},  {4, 2, 8, 1}};
  const char* const motions[4] = {"idle", "walk", "attack", "die"};
  for (int kind = 1; kind <= 17; ++kind) {
    make(kind);
    for (int m = 0; m < 4; ++m) {
      std::string name = "enemy" + std::to_string(kind) + motions[m];
      Animation* animation = AnimationCache::getInstance()->getAnimation(name);
      ASSERT_NE(animation, nullptr) << name;
      EXPECT_EQ(animation->getFrames().size(), static_cast<size_t>(counts[kind - 1][m])) << name;
      // Only the glaive general idles slowly.
      EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), m == 0 && kind == 8 ? 0.2f : 0.1f) << name;
    }
  }
}

TEST_F(EnemyTest, BrainDecidesByDistance) {
  enum Decision { kStands, kStrikes, kWalks };
  struct Case {
    int kind;
    Vec2 offset;  // from the hero
    Decision decision;
  };
  const Case cases[] = {
      // A soldier strikes from its place about the hero (or near it), where his swing lands.
      {1, Vec2(90, 0), kStrikes},
      {1, Vec2(120, 10), kStrikes},
      {1, Vec2(-150, 30), kStrikes},
      {1, Vec2(150, -35), kStrikes},
      {8, Vec2(-90, 0), kStrikes},
      {1, Vec2(150, -70), kWalks},    // close across but too far below: it climbs to its place
      {8, Vec2(150, -70), kWalks},    // so does a big one: from there he could not answer it
      {1, Vec2(90, 55), kWalks},      // deeper than his swing reaches
      {1, Vec2(199, 0), kWalks},      // at the edge of its reach, but off its place
      {1, Vec2(700, 0), kStands},     // far ahead it waits
      {1, Vec2(-700, 0), kWalks},     // far behind it comes
      {1, Vec2(200, 0), kWalks},
      {3, Vec2(-400, 300), kStrikes},  // the archers shoot from afar, where the window shows them
      {3, Vec2(460, -100), kStrikes},
      {3, Vec2(-850, 300), kWalks},    // out of sight they come closer first
      {3, Vec2(599, 300), kWalks},
      {3, Vec2(-950, 0), kWalks},
      {3, Vec2(601, 0), kStands},      // and far ahead they wait
      {12, Vec2(400, 0), kStrikes},
      {12, Vec2(990, 0), kWalks},
      {12, Vec2(1100, 0), kStands},
      {12, Vec2(-1400, 500), kWalks},
      {9, Vec2(900, 0), kWalks},
  };
  for (const Case& c : cases) {
    Enemy* enemy = place(c.kind, c.offset);
    enemy->updateEnemy(kFrame);
    int expected = c.decision == kStands ? Enemy::kIdle : c.decision == kStrikes ? Enemy::kAttacking : Enemy::kWalking;
    EXPECT_EQ(enemy->getactionState(), expected) << c.kind << " at " << c.offset.x << ", " << c.offset.y;
    enemy->removeFromParent();
    layer->getEnemies()->removeObject(enemy);
  }
}

TEST_F(EnemyTest, WalksItsApproachSteps) {
  // Close by it walks straight to its place about the hero: here the one a step out and below him.
  Enemy* climber = place(1, Vec2(150, -70));
  Vec2 start = climber->getPosition();
  climber->updateEnemy(kFrame);
  EXPECT_EQ(walkEnd(climber, true), start + Vec2(0, 35));
  climber->removeFromParent();
  layer->getEnemies()->removeObject(climber);
  // From far behind: a full or a half step, 160 across and 40 toward his depth or half of each.
  Enemy* chaser = place(1, Vec2(-700, 50));
  start = chaser->getPosition();
  chaser->updateEnemy(kFrame);
  Vec2 moved = walkEnd(chaser, true) - start;
  EXPECT_TRUE(moved == Vec2(160, -40) || moved == Vec2(80, -20)) << moved.x << ", " << moved.y;
}

TEST_F(EnemyTest, WalkSpeedAndFloor) {
  Enemy* small = place(1, Vec2(-800, 0));
  small->move(small->getPositionX() + 200, 20);  // to height 80: its floor
  Vec2 end = walkEnd(small);
  EXPECT_FLOAT_EQ(end.y, 80);
  Enemy* big = place(8, Vec2(-2000, 0));
  big->move(big->getPositionX() + 100, 20);
  EXPECT_FLOAT_EQ(walkEnd(big).y, 150);
  // 200 points a second: a walk of 200 takes a second and does not take a new order meanwhile.
  Enemy* walker = place(1, Vec2(-800, 0));
  Vec2 from = walker->getPosition();
  walker->move(from.x + 200, from.y);
  walker->move(from.x - 500, from.y);
  step(30);
  EXPECT_NEAR(walker->getPositionX(), from.x + 100, 4);
  EXPECT_EQ(walkEnd(walker), from + Vec2(200, 0));
  EXPECT_EQ(walker->getScaleX(), -1);  // turned toward the hero on its right
}

// The blow lands on a hero still where his swing could answer it, with its kind's strike sound and
// its weapon's swing; on one who got away it does not.
TEST_F(EnemyTest, StrikeLandsOnlyWhereTheHeroCanAnswerIt) {
  for (bool getsAway : {false, true}) {
    hero->setPosition(1000, 200);
    Enemy* enemy = place(4, Vec2(100, 0));
    hero->sethp(100000);
    enemy->updateEnemy(kFrame);
    ASSERT_EQ(enemy->getactionState(), Enemy::kAttacking);
    EXPECT_FLOAT_EQ(enemy->getattackTimer(), 3);
    // The enemy is now far ahead and waits: while the timer runs it neither strikes again nor moves.
    if (getsAway) hero->setPosition(1000 - 700, 200);
    clearSounds();
    step(100);
    EXPECT_EQ(hero->gethp() < 100000, !getsAway);
    // Kind 4 strikes with "attack5.mp3"; the hurt sound only when it lands.
    std::vector<std::string> heard = {"attack5.mp3", "enemyattack.mp3"};
    if (!getsAway) heard.push_back("hurt.mp3");
    EXPECT_EQ(sounds(), heard);
    EXPECT_EQ(enemy->getactionState(), Enemy::kIdle);
    enemy->removeFromParent();
    layer->getEnemies()->removeObject(enemy);
  }
}

// Whatever height it starts from, a soldier or a general strikes with its feet on the hero's
// ground line: within the melee reach of 60 above or below his feet.
TEST_F(EnemyTest, BlowsLandFeetToFeet) {
  struct Case {
    int kind;
    Vec2 start;  // its feet from his
  };
  const Case cases[] = {{1, Vec2(300, -110)}, {2, Vec2(-300, 90)}, {4, Vec2(250, 0)}, {8, Vec2(400, -60)},
                        {9, Vec2(-450, 100)}, {11, Vec2(350, 80)}};
  hero->setPosition(1000, 220);
  layer->setViewpointCenter(hero->bodyCentre());
  for (const Case& c : cases) {
    hero->sethp(1000000);
    Enemy* enemy = place(c.kind, c.start);
    float feet = 0;
    for (int i = 0; i < 60 * 20 && hero->gethp() == 1000000; ++i) {
      step();
      feet = enemy->groundPoint().y;
    }
    EXPECT_LT(hero->gethp(), 1000000) << c.kind;
    EXPECT_LT(std::fabs(feet - 220), 60) << c.kind << " struck with its feet at " << feet;
    enemy->removeFromParent();
    layer->getEnemies()->removeObject(enemy);
  }
}

// He can always hit what hits him: whatever the kind and wherever it starts from, above or below
// his feet, to his left or right, whenever its blow lands his basic swing from where he stands,
// turned to it, lands on it too.
TEST_F(EnemyTest, WhateverStrikesTheHeroHisSwingStrikesBack) {
  const int meleeKinds[] = {1, 2, 4, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16};
  const float side[] = {150, -150};
  for (int kind : meleeKinds) {
    int blows = 0;
    for (float across : side) {
      for (int depth = -120; depth <= 120; depth += 10) {
        hero->setPosition(1000, 200);
        hero->sethp(10000000);
        Enemy* enemy = place(kind, Vec2(across, static_cast<float>(depth)));
        bool landed = false;
        for (int frame = 0; frame < 600 && !landed; ++frame) {
          step();
          landed = hero->gethp() < 10000000;
        }
        if (landed) {
          ++blows;
          hero->setFlippedX(enemy->getPositionX() > hero->bodyCentre().x);
          RefPtr<Bullet> swing = hero->attack();
          ASSERT_NE(swing, nullptr);
          EXPECT_TRUE(swing->getHitRect().intersectsRect(enemy->getBoundingBox()))
              << "kind " << kind << " from " << across << ", " << depth << " struck from "
              << enemy->groundPoint().x - hero->groundPoint().x << ", " << enemy->groundPoint().y - 200;
          hero->idle(nullptr);
        }
        enemy->removeFromParent();
        layer->getEnemies()->removeObject(enemy);
      }
    }
    EXPECT_GT(blows, 40) << "kind " << kind << " hardly ever struck";
  }
}

// The brain goes to the blow's moment: the sound of the kind's strike ("attack%d.mp3", its kind
// mod 6, plus 1), and the swing of its weapon with it.
TEST_F(EnemyTest, ABlowSoundsItsKindsStrike) {
  const int meleeKinds[] = {1, 2, 4, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16};
  for (int kind : meleeKinds) {
    hero->sethp(10000000);
    Enemy* enemy = place(kind, Vec2(90, 0));
    clearSounds();
    enemy->egjyes(enemy);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"attack" + std::to_string(kind % 6 + 1) + ".mp3", "enemyattack.mp3",
                                                  "hurt.mp3"}))
        << kind;
    enemy->removeFromParent();
    layer->getEnemies()->removeObject(enemy);
    step(20);  // past the hurt cry's gap
  }
}

// Kinds 7, 8, 10 and 11 show an effect as they strike, 150 ahead of them toward the hero and 20
// up, mirrored when he is on their left: 17, 18, then 1 and 1; every other kind none.
TEST_F(EnemyTest, EveryKindShowsItsOwnStrikeEffect) {
  std::map<int, int> effects = {{7, 17}, {8, 18}, {10, 1}, {11, 1}};
  for (int kind = 1; kind <= 17; ++kind) {
    for (float across : {-300.0f, 300.0f}) {  // the hero to its right, to its left
      Enemy* enemy = place(kind, Vec2(across, 0));
      size_t before = layer->getChildrenCount();
      enemy->attack();
      std::vector<Sprite*> added;
      for (size_t i = before; i < layer->getChildrenCount(); ++i) {
        if (auto* sprite = dynamic_cast<Sprite*>(layer->getChildren()[i])) added.push_back(sprite);
      }
      auto effect = effects.find(kind);
      if (effect == effects.end()) {
        EXPECT_TRUE(added.empty()) << kind;
      } else {
        ASSERT_EQ(added.size(), 1u) << kind;
        bool heroRight = across < 0;
        SpriteFrame* first = SpriteFrameCache::getInstance()->getSpriteFrameByName(rules::effectFrame(effect->second, 0));
        EXPECT_TRUE(added[0]->isFrameDisplayed(first)) << kind;
        Vec2 at = enemy->getPosition();
        EXPECT_EQ(added[0]->getPosition(), Vec2(at.x + (heroRight ? 150 : -150), at.y + 20)) << kind;
        EXPECT_EQ(added[0]->isFlippedX(), !heroRight) << kind;
      }
      enemy->removeFromParent();
      layer->getEnemies()->removeObject(enemy);
    }
  }
}

// Melee enemies about the hero take places of their own: on both sides of him, at several depths,
// their bars clear of one another; those who find every place held wait a little way off.
TEST_F(EnemyTest, ACrowdSurroundsTheHeroInPlacesOfItsOwn) {
  hero->sethp(100000000);
  std::vector<Enemy*> crowd;
  for (int i = 0; i < 9; ++i) {
    crowd.push_back(place(i % 3 == 2 ? 9 : 1, Vec2(260 + 40.0f * i, i % 2 ? 30.0f : -20.0f)));
  }
  step(60 * 8);
  std::vector<Enemy*> close, waiting;
  for (Enemy* enemy : crowd) (enemy->reachesHero() ? close : waiting).push_back(enemy);
  ASSERT_EQ(close.size(), 6u);
  std::set<int> sides, depths;
  for (Enemy* enemy : close) {
    Vec2 offset = enemy->groundPoint() - hero->groundPoint();
    sides.insert(offset.x > 0 ? 1 : -1);
    depths.insert(static_cast<int>(std::lround(offset.y / 10)));
  }
  EXPECT_EQ(sides.size(), 2u);
  EXPECT_GE(depths.size(), 3u);
  auto barOf = [this](Enemy* enemy) {
    Rect local = enemy->getHealthBar()->getBoundingBox();
    Vec2 a = layer->convertToNodeSpace(enemy->convertToWorldSpace(local.origin));
    Vec2 b = layer->convertToNodeSpace(enemy->convertToWorldSpace(Vec2(local.getMaxX(), local.getMaxY())));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
  };
  for (size_t i = 0; i < close.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      EXPECT_GT(close[i]->groundPoint().distance(close[j]->groundPoint()), 30) << "two on one spot";
      EXPECT_FALSE(barOf(close[i]).intersectsRect(barOf(close[j]))) << i << " " << j;
    }
  }
  for (Enemy* enemy : waiting) EXPECT_GE(std::fabs(enemy->groundPoint().x - hero->groundPoint().x), 250);
}

// With every place held, a seventh soldier waits off, and stays passive only while nothing calls
// on it: hit (even by a blow from afar), or walked up to, it answers within its pause between blows
// (it strikes the hero), taking the place of a holder that need not answer; six places stay held.
TEST_F(EnemyTest, AWaitingEnemyAnswersWhenHitOrWalkedUpTo) {
  struct Case {
    const char* what;
    std::function<void(Enemy*)> call;
    bool answers;
  };
  const Case cases[] = {
      {"left alone", [](Enemy*) {}, false},
      {"hit", [](Enemy* waiting) { waiting->hurt(10, 0); }, true},
      {"walked up to", [this](Enemy* waiting) { hero->setPosition(waiting->getPositionX() + 130, 200); }, true},
  };
  for (const Case& c : cases) {
    hero->setPosition(1000, 200);
    hero->sethp(100000000);
    std::vector<Enemy*> holders;
    for (int i = 0; i < 6; ++i) holders.push_back(place(1, Vec2(200 + 40.0f * i, i % 2 ? 30.0f : -20.0f)));
    step(60 * 8);
    Enemy* waiting = place(1, Vec2(-420, 0));
    step(60 * 4);  // the holders' first blows are long past: none of them need answer
    ASSERT_FALSE(layer->placeBesideHero(waiting)) << c.what;
    c.call(waiting);
    bool struck = false;
    for (int frame = 0; frame < 60 * rules::kAnswerSeconds && !struck; ++frame) {
      step();
      struck = waiting->getactionState() == Enemy::kAttacking;
    }
    EXPECT_EQ(struck, c.answers) << c.what;
    int placed = 0;
    for (Enemy* enemy : holders) placed += layer->placeBesideHero(enemy).has_value();
    EXPECT_EQ(placed + layer->placeBesideHero(waiting).has_value(), 6) << c.what;
    for (Enemy* enemy : holders) enemy->removeFromParent(), layer->getEnemies()->removeObject(enemy);
    waiting->removeFromParent();
    layer->getEnemies()->removeObject(waiting);
  }
}

// A fallen hero is left alone: no blow, no volley.
TEST_F(EnemyTest, NobodyStrikesAFallenHero) {
  Enemy* soldier = place(1, Vec2(120, 0));
  Enemy* archer = place(3, Vec2(-300, 0));
  hero->die();
  step(60 * 6);
  EXPECT_EQ(soldier->getattackTimer() > 0, false);
  EXPECT_NE(soldier->getactionState(), Enemy::kAttacking);
  EXPECT_NE(archer->getactionState(), Enemy::kAttacking);
  EXPECT_TRUE(enemy_bullet->empty());
}

TEST_F(EnemyTest, WalkingOffMidSwingCancelsTheBlow) {
  hero->sethp(100000);
  Enemy* enemy = place(2, Vec2(100, 0));
  step();
  ASSERT_EQ(enemy->getactionState(), Enemy::kAttacking);
  hero->setPosition(hero->getPositionX() + 400, 200);  // out of reach, still within 600
  step(90);  // longer than the 13-frame swing
  EXPECT_EQ(hero->gethp(), 100000);
  EXPECT_GT(enemy->getattackTimer(), 0);
  EXPECT_LT(enemy->getattackTimer(), 3);
}

// A hit ends a walk: the push shows, and the walk does not carry the enemy on over it.
TEST_F(EnemyTest, AKnockBackMovesAWalkingEnemyToo) {
  hero->setVisible(false);  // no brain runs: the walks below are the only ones
  Enemy* hit = place(1, Vec2(-800, 0));
  Enemy* twin = place(1, Vec2(-800, 200));
  const float end = twin->getPositionX() + 200;
  for (Enemy* walker : {hit, twin}) walker->move(end, walker->getPositionY());
  step(30);
  ASSERT_EQ(hit->getactionState(), Enemy::kWalking);
  float x = hit->getPositionX();
  hit->hurt(10, 50);  // away from the hero, on its right: to the left
  step(60);
  EXPECT_FLOAT_EQ(hit->getPositionX(), x - 50);
  EXPECT_EQ(hit->getactionState(), Enemy::kIdle);
  EXPECT_FLOAT_EQ(twin->getPositionX(), end);  // unhit, it walked on to its walk's end
}

// The archers' volleys: which picture flies, of which projectile kind, from which muzzle.
TEST_F(EnemyTest, VolleysOfEachShootingKind) {
  struct Case {
    int kind;
    const char* picture;
    int projectileKind;
    std::vector<float> muzzles;  // across from its centre
  };
  const Case cases[] = {{3, "gong1.png", 1, {13}}, {5, "gong2.png", 1, {13, -13}}, {12, "gong4.png", 2, {-140}},
                        {17, "gong5.png", 2, {-140}}};
  for (const Case& c : cases) {
    enemy_bullet->removeAllObjects();
    Enemy* archer = place(c.kind, Vec2(400, 0));
    archer->shoot(0);
    ASSERT_EQ(enemy_bullet->count(), c.muzzles.size()) << c.kind;
    Vec2 at = archer->getPosition();
    for (size_t i = 0; i < c.muzzles.size(); ++i) {
      Bullet* shot = enemy_bullet->objectAtIndex(i);
      EXPECT_EQ(shot->getTexture(), TextureCache::getInstance()->addImage(c.picture)) << c.kind;
      EXPECT_EQ(shot->getKind(), c.projectileKind) << c.kind;
      EXPECT_EQ(shot->getAP(), archer->getattackPower());
      EXPECT_EQ(shot->getPosition(), Vec2(at.x + c.muzzles[i], at.y + 3 + 0.3f * archer->getContentSize().height))
          << c.kind;
    }
    archer->removeFromParent();
    layer->getEnemies()->removeObject(archer);
  }
  enemy_bullet->removeAllObjects();
}

TEST_F(EnemyTest, ArchersFireFourVolleysFiveSecondsApart) {
  Enemy* archer = place(5, Vec2(400, 0));
  archer->attack();
  hero->setVisible(false);  // no brain runs now, so no second attack cancels the volleys
  hero->sethp(1000000);     // and the arrows do not end the battle
  clearSounds();
  std::vector<int> volleyFrames;
  size_t seen = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    step();
    size_t count = enemy_bullet->count();
    if (count > seen) {
      volleyFrames.push_back(frame);
      ASSERT_EQ(count - seen, 2u);  // two arrows a volley for kind 5
      Bullet* a = enemy_bullet->objectAtIndex(count - 2);
      Bullet* b = enemy_bullet->objectAtIndex(count - 1);
      EXPECT_FLOAT_EQ(a->getPositionX() - b->getPositionX(), 26);
      EXPECT_FLOAT_EQ(a->getPositionY(), archer->getPositionY() + 3 + 0.3f * 140);
      EXPECT_EQ(a->getTag(), 901);
      EXPECT_EQ(a->getLocalZOrder(), 3000);
      EXPECT_EQ(a->getAP(), archer->getattackPower());
    }
    seen = count;
  }
  ASSERT_EQ(volleyFrames.size(), 4u);
  EXPECT_NEAR(volleyFrames[0], 60 + 6, 2);  // the 10-frame draw, then 0.1 s
  for (size_t i = 1; i < volleyFrames.size(); ++i) EXPECT_NEAR(volleyFrames[i] - volleyFrames[i - 1], 300, 1);
  std::vector<std::string> played = sounds();
  EXPECT_EQ(std::count(played.begin(), played.end(), "attack1.mp3"), 1);
}

// Out of the window an archer holds its volleys; seen again, it looses the next one.
TEST_F(EnemyTest, ArchersShootOnlyWhileTheWindowShowsThem) {
  Enemy* archer = place(3, Vec2(400, 0));
  hero->setVisible(false);  // no brain runs, so nothing but the volleys happen
  archer->shoot(0);
  EXPECT_EQ(enemy_bullet->count(), 1u);
  layer->setViewpointCenter(hero->bodyCentre() + Vec2(-700, 0));
  archer->shoot(0);
  EXPECT_EQ(enemy_bullet->count(), 1u);
}

TEST_F(EnemyTest, DeathCancelsTheVolleys) {
  Enemy* archer = place(12, Vec2(400, 0));
  archer->attack();
  hero->setVisible(false);
  step(60 + 8);
  ASSERT_EQ(enemy_bullet->count(), 1u);  // the first volley
  archer->die();
  enemy_bullet->removeAllObjects();
  step(60 * 12);
  EXPECT_EQ(enemy_bullet->count(), 0u);
}

// A hit slides it 50 points away from the hero over a few frames, and shows the damage over
// its head, the numbers of a flurry each apart, rising as they fade.
TEST_F(EnemyTest, HurtPushesAwayAndShowsTheNumber) {
  hero->setVisible(false);  // the brains wait: nothing but the push moves them
  Enemy* right = place(1, Vec2(300, 0));
  Enemy* left = place(1, Vec2(-300, 0));
  float rightX = right->getPositionX(), leftX = left->getPositionX();
  right->hurt(100, 50);
  left->hurt(100, 50);
  step();
  EXPECT_GT(right->getPositionX(), rightX);
  EXPECT_LT(right->getPositionX(), rightX + 20) << "a slide, not a jump";
  step(10);
  EXPECT_FLOAT_EQ(right->getPositionX(), rightX + 50);
  EXPECT_FLOAT_EQ(left->getPositionX(), leftX - 50);
  EXPECT_EQ(right->gethp(), 2000 - 100);
  // Near the right end of the map it stays where it is.
  Enemy* cornered = place(1, Vec2(3820 - hero->groundPoint().x, 0));
  cornered->hurt(100, 50);
  step(10);
  EXPECT_FLOAT_EQ(cornered->getPositionX(), 3820);

  // A flurry on one enemy and its neighbour, shoulder to shoulder: no number covers another.
  Enemy* target = place(1, Vec2(200, 0));
  Enemy* neighbour = place(1, Vec2(230, 0));
  size_t before = layer->getChildrenCount();
  for (int i = 0; i < 3; ++i) target->hurt(7 + i, 0);
  neighbour->hurt(1234, 0);
  std::vector<LabelAtlas*> numbers;
  for (size_t i = before; i < layer->getChildrenCount(); ++i) {
    if (auto* number = dynamic_cast<LabelAtlas*>(layer->getChildren()[i])) numbers.push_back(number);
  }
  ASSERT_EQ(numbers.size(), 4u);
  numbers.pop_back();
  for (LabelAtlas* number : numbers) {
    EXPECT_FALSE(number->getBoundingBox().intersectsRect(layer->getChildren().back()->getBoundingBox()));
  }
  float barY = target->getPositionY() - 70 + target->getHealthBar()->getPositionY();
  for (size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i]->getString(), std::to_string(7 + i));
    EXPECT_EQ(numbers[i]->getTag(), 2);
    EXPECT_GT(numbers[i]->getLocalZOrder(), target->getLocalZOrder()) << "over the bodies";
    EXPECT_GT(numbers[i]->getPositionY(), barY);
    for (size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(numbers[i]->getBoundingBox().intersectsRect(numbers[j]->getBoundingBox())) << i << " " << j;
    }
  }
  float y = numbers[0]->getPositionY();
  step(45);
  EXPECT_GT(numbers[0]->getPositionY(), y);
  EXPECT_LT(numbers[0]->getOpacity(), 255);
}

// A skill's sweep over a crowd: three soldiers shoulder to shoulder, each hit twice for five
// digits. Every number shows clear of the others.
TEST_F(EnemyTest, ACrowdsFlurryOfNumbersStaysReadable) {
  hero->setVisible(false);
  std::vector<Enemy*> crowd = {place(1, Vec2(200, 0)), place(1, Vec2(230, 0)), place(1, Vec2(260, 0))};
  size_t before = layer->getChildrenCount();
  for (int round = 0; round < 2; ++round) {
    for (Enemy* enemy : crowd) enemy->hurt(12345, 0);
  }
  std::vector<engine::Rect> boxes;
  for (size_t i = before; i < layer->getChildrenCount(); ++i) {
    if (auto* number = dynamic_cast<LabelAtlas*>(layer->getChildren()[i])) boxes.push_back(number->getBoundingBox());
  }
  ASSERT_EQ(boxes.size(), 6u);
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].intersectsRect(boxes[j])) << i << " " << j;
  }
}

// After a walk or a blow it stands breathing: its idle motion keeps going.
TEST_F(EnemyTest, StandingEnemiesKeepTheirIdleMotion) {
  Enemy* walker = place(1, Vec2(-800, 0));
  walker->move(walker->getPositionX() + 100, walker->getPositionY());
  walkEnd(walker);
  hero->setVisible(false);  // no new decision
  Animation* idle = AnimationCache::getInstance()->getAnimation("enemy1idle");
  std::set<SpriteFrame*> shown;
  step(40);  // past its first round of idle frames
  for (int i = 0; i < 60; ++i) {
    step();
    for (SpriteFrame* frame : idle->getFrames()) {
      if (walker->isFrameDisplayed(frame)) shown.insert(frame);
    }
  }
  EXPECT_EQ(shown.size(), idle->getFrames().size());
}

TEST_F(EnemyTest, KillingBlowStartsTheDeathAndHidesTheBody) {
  engine::RefPtr<Enemy> enemy = place(1, Vec2(300, 0));  // the battle frees it once it is hidden
  enemy->sethp(5);
  enemy->hurt(10, 0);
  EXPECT_EQ(enemy->gethp(), -5);
  EXPECT_EQ(enemy->getactionState(), Enemy::kDead);
  step();
  EXPECT_FALSE(enemy->isActive());
  enemy->hurt(10, 50);  // still on the stage: it takes more and is pushed
  EXPECT_EQ(enemy->gethp(), -15);
  step(9 * 6 + 2 * 60 - 2);
  EXPECT_TRUE(enemy->isVisible());
  step(4);
  EXPECT_FALSE(enemy->isVisible());
  EXPECT_EQ(enemy->getParent(), nullptr);  // and the battle has taken it off
}

TEST_F(EnemyTest, HealthBarFollowsHitPoints) {
  Enemy* enemy = place(1, Vec2(700, 0));
  enemy->hurt(500, 0);  // a quarter of kind 1's 2000
  step();
  EXPECT_FLOAT_EQ(enemy->getHealthBar()->getPercentage(), 75);
}
