// The combat loops: hit boxes, projectiles, kills, loot, experience, the stage clear, the way
// on and the hero's death.
#include <algorithm>
#include <cmath>
#include <map>

#include "app/CGameOver.h"
#include "app/EndingLayer.h"
#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "controls/HudLayer.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/base/WeakRef.h"
#include "engine/storage/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "fight/Bullet.h"
#include "game/app/PictureMatch.h"
#include "rules/BattlePictures.h"
#include "rules/SheetNames.h"
#include "game/battle/BattleFixture.h"
#include "rules/Stages.h"
#include "screens/CNFTownScene.h"

using namespace engine;

namespace {

class CombatTest : public BattleFixture {
 protected:
  // A stage with its arrow at (3000, 100) and no enemies of its own.
  GameLayer* emptyStage(int level = 0) {
    writeMap(level, {{"translate", "", 3000, 68}}, 60);
    GameLayer* layer = startBattle(level);
    layer->getHero()->setPosition(500, 200);
    return layer;
  }
  // The same with one enemy far ahead, who waits there and keeps the stage from being won; the
  // hero has stood long enough for its first basic attack.
  GameLayer* guardedStage(int level = 0) {
    GameLayer* layer = emptyStage(level);
    addEnemy(layer, 1, Vec2(3500, 200));
    step(31);
    return layer;
  }
  // An enemy placed by hand, as the spawner would place it.
  Enemy* addEnemy(GameLayer* layer, int kind, Vec2 at, int level = 0) {
    EnemyType row = Config::sharedConfig()->getEnemyType()[kind - 1];
    row.level = level;
    Enemy* enemy = Enemy::create(row, layer);
    layer->addChild(enemy);
    enemy->setPosition(at);
    layer->getEnemies()->addObject(enemy);
    return enemy;
  }
  // Kills an enemy and waits until the layer has taken it off the stage.
  void killAndCollect(GameLayer* layer, Enemy* enemy) {
    enemy->hurt(enemy->gethp() + 1, 0);
    size_t before = layer->getEnemies()->count();
    for (int i = 0; i < 400 && layer->getEnemies()->count() == before; ++i) step();
  }
  static int pickupsTagged(GameLayer* layer, int tag) {
    int n = 0;
    for (Sprite* pickup : *layer->getPickups()) n += pickup->getTag() == tag;
    return n;
  }
  GameData* profile() { return GameData::shareGameData(); }
  // "battle <level>", "ending", "town" or "other".
  static std::string runningScene() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (auto* battle = dynamic_cast<SceneGame*>(running)) return "battle " + std::to_string(battle->getLevel());
    for (Node* child : running->getChildren()) {
      if (dynamic_cast<EndingLayer*>(child)) return "ending";
      if (dynamic_cast<CNFTownScene*>(child)) return "town";
    }
    return "other";
  }
};

}  // namespace

TEST_F(CombatTest, HitBoxHurtsEveryEnemyItTouchesOnceThenGoes) {
  GameLayer* layer = guardedStage();
  Hero* hero = layer->getHero();
  hero->setap(125);  // a basic attack of 100
  // Facing right the box spans x 550..750, y 150..250 from the hero at (500, 200).
  Enemy* inside[] = {addEnemy(layer, 1, Vec2(600, 200)), addEnemy(layer, 1, Vec2(700, 230)),
                     addEnemy(layer, 1, Vec2(780, 200))};
  Enemy* outside = addEnemy(layer, 1, Vec2(900, 200));
  int full = inside[0]->gethp();
  layer->attack();
  ASSERT_EQ(layer->getHeroBullets().size(), 1u);
  step();
  EXPECT_TRUE(layer->getHeroBullets().empty());
  for (Enemy* enemy : inside) {
    EXPECT_GE(full - enemy->gethp(), 80);
    EXPECT_LE(full - enemy->gethp(), 119);
  }
  EXPECT_EQ(outside->gethp(), full);
  int afterTheBlow[3];
  for (int i = 0; i < 3; ++i) afterTheBlow[i] = inside[i]->gethp();
  step(30);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(inside[i]->gethp(), afterTheBlow[i]) << "hit once only";
}

TEST_F(CombatTest, EachCommandPlaysItsSoundOnlyWhenTheHeroStrikes) {
  GameLayer* layer = guardedStage();
  clearSounds();
  layer->attack();
  layer->attack();  // refused: the basic attack is cooling down
  layer->attack1();
  layer->attack2();
  layer->attack3();
  layer->attack4();
  layer->attack5();
  layer->attack6();
  layer->attack7();
  layer->attack8();
  layer->attack9();
  layer->attack9();  // refused: the same attack is under way
  EXPECT_EQ(sounds(), (std::vector<std::string>{"attack2.mp3", "attack2.mp3", "attack3.mp3", "attack4.mp3",
                                                "attack4.mp3", "attack5.mp3", "attack6.mp3", "attack7.mp3",
                                                "attack6.mp3", "attack7.mp3"}));
  EXPECT_EQ(layer->getHeroBullets().size(), 10u);
  EXPECT_TRUE(layer->getRestartRun());
}

TEST_F(CombatTest, PotionHealsHalfTheMaximum) {
  GameLayer* layer = emptyStage();
  Hero* hero = layer->getHero();
  hero->setmaxhp(1000);
  hero->sethp(100);
  layer->addHeroHP();
  EXPECT_EQ(hero->gethp(), 600);
  layer->addHeroHP();
  EXPECT_EQ(hero->gethp(), 1000);
}

TEST_F(CombatTest, EnemyProjectilesLeaveOnePerFrame) {
  GameLayer* layer = emptyStage();
  Hero* hero = layer->getHero();
  auto fire = [&](Vec2 at, int ap) {
    Bullet* shot = Bullet::create(at, at + Vec2(1, 0), "gong1.png", 1, ap);
    enemy_bullet->addObject(shot);
    layer->addChild(shot, shot->getZOrder(), 901);
    shot->setPosition(at);
    return shot;
  };
  // Two more than a window away to either side of the middle of his body, then one inside it.
  Vec2 body = hero->bodyCentre();
  fire(body + Vec2(961, 0), 100);
  fire(body - Vec2(961, 0), 100);
  fire(Vec2(520, 250), 1000);
  int hp = hero->gethp();
  step();
  EXPECT_EQ(enemy_bullet->count(), 2u);
  EXPECT_EQ(hero->gethp(), hp);
  step();
  EXPECT_EQ(enemy_bullet->count(), 1u);
  step();
  EXPECT_EQ(enemy_bullet->count(), 0u);
  int magic = profile()->getHero().magic;
  EXPECT_GE(hp - hero->gethp(), std::max(10, (1000 - magic) * 80 / 100));
  EXPECT_LE(hp - hero->gethp(), std::max(10, (1000 - magic) * 119 / 100));
}

TEST_F(CombatTest, HeroArrowHurtsWhatItOverlapsEveryTenthOfASecondWhileItFlies) {
  GameLayer* layer = emptyStage();
  Hero* hero = layer->getHero();
  hero->setattack6(1000);
  Enemy* enemy = addEnemy(layer, 1, Vec2(560, 220), 50);  // tough enough to live through it
  int full = enemy->gethp();
  layer->attack6();
  ASSERT_EQ(play_bullet->count(), 1u);
  Bullet* arrow = play_bullet->objectAtIndex(0);
  EXPECT_EQ(arrow->getTag(), 901);
  EXPECT_EQ(arrow->getLocalZOrder(), 3000);
  step(60);
  EXPECT_TRUE(play_bullet->empty());  // landed and gone
  EXPECT_LT(enemy->gethp(), full);
}

// The arrow of skill 6 hurts along the whole of its 1200 points of flight, either way: near,
// half way, and at the far end of its flight.
TEST_F(CombatTest, HeroArrowHurtsAlongItsWholeFlight) {
  GameLayer* layer = emptyStage();
  Hero* hero = layer->getHero();
  hero->setattack6(1000);
  const float ahead[] = {150, 600, 1100};
  for (bool right : {true, false}) {
    for (float d : ahead) {
      hero->setPosition(1500, 200);
      hero->setFlippedX(right);
      hero->idle(nullptr);
      float x = hero->bodyCentre().x + (right ? d : -d);
      Enemy* enemy = addEnemy(layer, 1, Vec2(x, 200 + 70), 50);  // its feet on his line
      int full = enemy->gethp();
      layer->attack6();
      step(45);
      EXPECT_LT(enemy->gethp(), full) << (right ? "right " : "left ") << d;
      EXPECT_TRUE(play_bullet->empty());
      layer->getEnemies()->removeObject(enemy);
      enemy->removeFromParent();
    }
  }
}

// The arrow hurts each enemy once for each test that finds it on the arrow's way, and no more:
// here the arrow (60 wide) and an enemy (120) together span less than the 240 points the arrow
// flies between two tests, so each enemy along the flight is hurt exactly once by it, wherever it
// stands, and once more by the skill's own box when it stands within its reach.
TEST_F(CombatTest, HeroArrowHurtsEachEnemyOnceAlongItsFlight) {
  GameLayer* layer = emptyStage();
  Hero* hero = layer->getHero();
  hero->setattack6(1000);
  hero->setVisible(false);  // the enemies' brains wait: they stand where they are put
  struct Case {
    float ahead;  // from the middle of his body to the enemy's
    int hits;
  };
  const Case cases[] = {{100, 2}, {250, 1}, {370, 1}, {490, 1}, {610, 1}, {730, 1}, {850, 1},
                        {970, 1}, {1090, 1}, {1210, 1}, {1400, 0}};
  for (bool right : {true, false}) {
    for (const Case& c : cases) {
      hero->setPosition(2000, 200);
      hero->setFlippedX(right);
      hero->idle(nullptr);
      step(7);  // a different phase of the tests every time
      float x = hero->bodyCentre().x + (right ? c.ahead : -c.ahead);
      Enemy* enemy = addEnemy(layer, 1, Vec2(x, 200 + 70), 50);
      layer->attack6();
      int hits = 0;
      for (int frame = 0, hp = enemy->gethp(); frame < 45; ++frame, hp = enemy->gethp()) {
        step();
        hits += enemy->gethp() < hp;
      }
      EXPECT_EQ(hits, c.hits) << (right ? "right " : "left ") << c.ahead;
      layer->getEnemies()->removeObject(enemy);
      enemy->removeFromParent();
    }
  }
}

// Left and right swings are the same swing: an enemy at the same distance from the middle of
// his body is hit, or missed, alike on either side.
TEST_F(CombatTest, SwingsHitAlikeOnBothSides) {
  GameLayer* layer = guardedStage();
  Hero* hero = layer->getHero();
  using Attack = void (GameLayer::*)();
  struct Case {
    Attack attack;
    float distance;  // from the middle of his body to the enemy's
    bool hits;
  };
  const Case cases[] = {{&GameLayer::attack, 60, true},   {&GameLayer::attack, 200, true},
                        {&GameLayer::attack, 330, false}, {&GameLayer::attack3, 330, true},
                        {&GameLayer::attack3, 420, false}, {&GameLayer::attack9, 300, true}, {&GameLayer::attack9, 330, false}};
  for (const Case& c : cases) {
    for (bool right : {true, false}) {
      hero->setPosition(1500, 200);
      hero->setFlippedX(right);
      hero->idle(nullptr);
      step(31);
      float x = hero->bodyCentre().x + (right ? c.distance : -c.distance);
      Enemy* enemy = addEnemy(layer, 1, Vec2(x, 200 + 70));
      int full = enemy->gethp();
      (layer->*c.attack)();
      step();
      EXPECT_EQ(enemy->gethp() < full, c.hits) << c.distance << (right ? " right" : " left");
      layer->getEnemies()->removeObject(enemy);
      enemy->removeFromParent();
    }
  }
}

// An archer's shots fly at the middle of his body and count when they reach it: from either
// side, from above and from below, all land. An archer the window does not show looses none.
TEST_F(CombatTest, ArchersHitFromEverySideButNotFromOffScreen) {
  GameLayer* layer = guardedStage();
  Hero* hero = layer->getHero();
  struct Case {
    const char* where;
    float heroY;  // his feet
    Vec2 archer;  // its feet from the middle of his body's foot line
    bool lands;
  };
  const Case cases[] = {
      {"left", 200, Vec2(-300, 0), true},   {"right", 200, Vec2(300, 0), true},
      {"below", 300, Vec2(120, -220), true}, {"above", 80, Vec2(-150, 220), true},
      {"behind, below", 300, Vec2(-40, -200), true},
      {"off screen", 200, Vec2(560, 0), false},
  };
  for (const Case& c : cases) {
    hero->setPosition(1500, c.heroY);
    layer->setViewpointCenter(hero->bodyCentre());
    hero->sethp(1000000);
    hero->setVisible(false);  // no brain runs: only the volleys below are shot
    Vec2 feet = hero->groundPoint() + c.archer;
    Enemy* archer = addEnemy(layer, 3, Vec2(feet.x, feet.y + 72));
    for (int volley = 0; volley < 5; ++volley) {
      archer->shoot(0);
      step(40);
    }
    EXPECT_EQ(hero->gethp() < 1000000, c.lands) << c.where;
    hero->setVisible(true);
    layer->getEnemies()->removeObject(archer);
    archer->removeFromParent();
  }
}

TEST_F(CombatTest, OneKillPerFrame) {
  GameLayer* layer = emptyStage();
  Enemy* a = addEnemy(layer, 1, Vec2(1500, 200));
  Enemy* b = addEnemy(layer, 1, Vec2(1600, 200));
  addEnemy(layer, 1, Vec2(2500, 200));
  a->hurt(100000, 0);
  b->hurt(100000, 0);
  std::vector<int> killFrames;
  size_t count = layer->getEnemies()->count();
  for (int frame = 1; frame <= 240; ++frame) {
    step();
    if (layer->getEnemies()->count() != count) killFrames.push_back(frame);
    count = layer->getEnemies()->count();
  }
  ASSERT_EQ(killFrames.size(), 2u);
  EXPECT_EQ(count, 1u);
  // The death sequence (9 frames of 0.1 s) and 2 s of lying there pass before a kill counts;
  // the two that fell together go in two frames.
  EXPECT_GE(killFrames[0], 9 * 6 + 2 * 60);
  EXPECT_EQ(killFrames[1], killFrames[0] + 1);
}

TEST_F(CombatTest, KillGivesExperienceAndLevelsUpAtTheThreshold) {
  profile()->setPlayerLevel(0);
  profile()->setxp(0);
  profile()->addXp(0);
  GameLayer* layer = guardedStage();
  Hero* hero = layer->getHero();
  hero->sethp(10);
  for (int kill = 1; kill <= 2; ++kill) {
    killAndCollect(layer, addEnemy(layer, 4, Vec2(2000, 200)));  // kind 4 is worth 100
    EXPECT_FLOAT_EQ(layer->getxpProgress(), 100.0f * kill);
    EXPECT_EQ(profile()->getxp(), 100 * kill);
    EXPECT_EQ(g_level, 0);
  }
  killAndCollect(layer, addEnemy(layer, 4, Vec2(2000, 200)));
  EXPECT_EQ(g_level, 1);
  EXPECT_EQ(profile()->getlevel(), 1);
  EXPECT_FLOAT_EQ(layer->getxpProgress(), 0);
  EXPECT_EQ(profile()->getxp(), 0);
  EXPECT_EQ(settingText("xp"), "0");
  EXPECT_EQ(settingText("level"), "1");
  EXPECT_EQ(hero->gethp(), hero->getmaxhp());

  // The show: a burst behind his body and the new level over his head, gone in two seconds.
  auto shownLevels = [layer, hero] {
    std::vector<std::string> levels;
    for (Node* plaque : childrenShowing(layer, rules::kLevelPlaque)) {
      for (auto* number : childrenOfKind<LabelAtlas>(plaque)) {
        if (plaque->getPositionY() > hero->getBoundingBox().getMaxY()) levels.push_back(number->getString());
      }
    }
    return levels;
  };
  EXPECT_EQ(shownLevels(), std::vector<std::string>{"1"});
  auto bursts = childrenShowing(hero, rules::frameName(rules::kLevelUpSheet, 1));
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_LT(bursts[0]->getLocalZOrder(), 0);
  stepSeconds(2);
  EXPECT_TRUE(shownLevels().empty());
  EXPECT_TRUE(hero->getChildren().empty());
}

// What a level gained in battle is worth: in that battle (the hero's maximum, his attack, the
// skills' damage, his bar full) and on every page (the profile's hero), exactly what a new
// start of the game gives the same profile.
TEST_F(CombatTest, ALevelUpInBattleCountsAsMuchAsARestart) {
  struct Strength {
    int maxhp, ap, attack1, attack6;
    HeroType totals;
  };
  auto strengthOf = [this](Hero* hero) {
    return Strength{hero->getmaxhp(), hero->getap(), hero->getattack1(), hero->getattack6(), profile()->getHero()};
  };
  profile()->setPlayerLevel(4);
  // Worn items and learned skills add to the level's share, so both must come out right.
  profile()->addZhuangBei(itemOfKind(305, profile()->nextItemIndex(), 10));
  profile()->changeZhuangBei(profile()->getBagZhuangs().back(), 0);
  profile()->addZhuangBei(itemOfKind(601, profile()->nextItemIndex(), 3));
  profile()->changeZhuangBei(profile()->getBagZhuangs().back(), 3);
  for (tagServerSkillInfo skill : profile()->GetSkillInfo()) {
    skill.level = 2;
    profile()->addSkills(skill);
  }
  profile()->setxp(profile()->getexp(1.1f, 4) - 1);
  profile()->addXp(0);
  GameLayer* layer = guardedStage();
  Hero* hero = layer->getHero();
  Strength before = strengthOf(hero);
  hero->sethp(before.maxhp / 3);
  killAndCollect(layer, addEnemy(layer, 4, Vec2(2000, 200)));
  ASSERT_EQ(profile()->getlevel(), 5);
  Strength raised = strengthOf(hero);
  EXPECT_GT(raised.maxhp, before.maxhp);
  EXPECT_EQ(hero->gethp(), raised.maxhp);

  // The profile built again from what it saved, as at the next start.
  GameData::destroyInstance();
  Strength restarted = strengthOf(startBattle(0)->getHero());
  EXPECT_EQ(raised.maxhp, restarted.maxhp);
  EXPECT_EQ(raised.ap, restarted.ap);
  EXPECT_EQ(raised.attack1, restarted.attack1);
  EXPECT_EQ(raised.attack6, restarted.attack6);
  for (auto total : {&HeroType::hp, &HeroType::ap, &HeroType::defend, &HeroType::magic, &HeroType::level}) {
    EXPECT_EQ(raised.totals.*total, restarted.totals.*total);
  }
  EXPECT_EQ(restarted.totals.hp, restarted.maxhp);
}

TEST_F(CombatTest, ExperienceThresholdsRiseByATenth) {
  GameLayer* layer = emptyStage();
  const int expected[] = {300, 330, 363, 399, 438, 481, 529, 581, 639, 702, 772};
  for (int n = 0; n <= 10; ++n) EXPECT_EQ(layer->getexp(1.1f, n), expected[n]) << n;
}

TEST_F(CombatTest, LootRollsFollowTheStagesCard) {
  struct Case {
    int card;
    int ingots, gold;  // expected per thousand drops
  };
  for (const Case& c : {Case{-1, 100, 0}, Case{0, 0, 190}, Case{5, 0, 0}}) {
    std::vector<GameResult> rows(64);
    rows[0].card = c.card;
    rows[0].sword = 305;
    writeStageTable(rows);
    GameLayer* layer = emptyStage();
    const int rolls = 3000;
    for (int i = 0; i < rolls; ++i) layer->addObjects(Vec2(4000, 300));
    auto perThousand = [&](int tag) { return pickupsTagged(layer, tag) * 1000 / rolls; };
    EXPECT_NEAR(perThousand(888), c.ingots, 20) << c.card;
    EXPECT_NEAR(perThousand(889), c.gold, 25) << c.card;
    EXPECT_NEAR(perThousand(305), 90, 20) << c.card;
    EXPECT_EQ(layer->getPickups()->objectAtIndex(0)->getPosition(), Vec2(4000, 350));
    EXPECT_EQ(layer->getPickups()->objectAtIndex(0)->getLocalZOrder(), 5);
    layer->removeFromParent();
  }
  // A stage whose reward kind the equipment table lacks drops no equipment.
  std::vector<GameResult> rows(64);
  rows[0].card = 5;
  rows[0].sword = 999;
  writeStageTable(rows);
  GameLayer* layer = emptyStage();
  for (int i = 0; i < 500; ++i) layer->addObjects(Vec2(4000, 300));
  EXPECT_TRUE(layer->getPickups()->empty());
}

// He takes loot with his body, whichever way he faces: what lies under the middle of his body
// or its front (here 50 from the middle), and a little in front of his feet; not what lies beyond
// it or over his head. (Once, only what lay about his picture's left corner.)
TEST_F(CombatTest, LootIsTakenByTheHerosBody) {
  GameLayer* layer = guardedStage();
  Hero* hero = layer->getHero();
  struct Case {
    const char* where;
    Vec2 offset;  // from the middle of his feet, ahead of him
    bool taken;
  };
  const Case cases[] = {{"under the middle of his body", Vec2(0, 10), true},
                        {"at the front of his body", Vec2(60, 10), true},
                        {"in front of his feet", Vec2(0, -60), true},
                        {"at his back", Vec2(-60, 10), true},
                        {"a step ahead", Vec2(100, 10), false},
                        {"a step behind", Vec2(-100, 10), false},
                        {"over his head", Vec2(0, 120), false}};
  for (bool right : {true, false}) {
    for (const Case& c : cases) {
      hero->setPosition(1500, 200);
      hero->setFlippedX(right);
      Vec2 feet = hero->groundPoint();
      RefPtr<Sprite> pickup = Sprite::create("yuanbao1.png");  // held past the frame it may be taken in
      pickup->setTag(888);
      layer->addChild(pickup.get(), 5, 888);
      pickup->setPosition(feet + Vec2(right ? c.offset.x : -c.offset.x, c.offset.y));
      layer->getPickups()->addObject(pickup.get());
      step();
      bool taken = pickup->getParent() == nullptr;
      EXPECT_EQ(taken, c.taken) << c.where << (right ? " facing right" : " facing left");
      if (!taken) {
        layer->getPickups()->removeObject(pickup.get());
        pickup->removeFromParent();
      }
    }
  }
}

TEST_F(CombatTest, PickupsUnderTheHeroAreCollectedOneAFrame) {
  GameLayer* layer = guardedStage();
  GameData* data = profile();
  int coin = data->getcoin(), money = data->getmoney();
  size_t items = data->getZhuangbei().size();
  int index = data->nextItemIndex();
  // Three drops where the hero stands (his feet's middle at 550, 200): an ingot, gold and a sword,
  // plus one far away.
  auto drop = [&](const char* picture, int tag, Vec2 at) {
    Sprite* pickup = Sprite::create(picture);
    pickup->setTag(tag);
    layer->addChild(pickup, 5, tag);
    pickup->setPosition(at);
    layer->getPickups()->addObject(pickup);
  };
  drop("yuanbao1.png", 888, Vec2(550, 200));
  drop("yingzi.png", 889, Vec2(580, 250));
  drop("zb305.png", 305, Vec2(520, 150));
  drop("zb305.png", 777, Vec2(560, 210));  // a kind the table lacks
  drop("yingzi.png", 889, Vec2(900, 200));
  step();
  EXPECT_EQ(data->getcoin(), coin + 1);
  EXPECT_EQ(data->getmoney(), money);
  step();
  EXPECT_EQ(data->getmoney(), money + 100);
  step();
  ASSERT_EQ(data->getZhuangbei().size(), items + 1);
  ZhuangBeiType item = data->getZhuangbei().back();
  EXPECT_EQ(item.type, 305);
  EXPECT_EQ(item.index, index);
  EXPECT_EQ(item.level, 1);
  EXPECT_EQ(item.user, -1);
  EXPECT_EQ(item.ap, Config::sharedConfig()->getZhuangBei().at(305).ap);
  step();
  EXPECT_EQ(data->getZhuangbei().size(), items + 1);
  EXPECT_EQ(layer->getPickups()->count(), 1u);
  step(5);
  EXPECT_EQ(layer->getPickups()->count(), 1u);  // out of reach
}

// With a bag too full to be saved with one item more, a dropped item stays where it lies and the
// HUD says once that the bag is full; ingots are still taken.
TEST_F(CombatTest, AnItemTheBagCannotBeSavedWithStaysOnTheGround) {
  writeSave("myzhuangbei.json", bagAtTheLimit());
  GameData::destroyInstance();  // read again from that file
  GameLayer* layer = guardedStage();
  HudLayer* hud = HudLayer::create(layer);
  layer->getParent()->addChild(hud, 20);
  GameData* data = profile();
  size_t owned = data->getZhuangbei().size();
  int coin = data->getcoin();
  for (int tag : {305, 888, 401}) {
    Sprite* pickup = Sprite::create(tag == 888 ? "yuanbao1.png" : "zb305.png");
    pickup->setTag(tag);
    layer->addChild(pickup, 5, tag);
    pickup->setPosition(550, 200);
    layer->getPickups()->addObject(pickup);
  }
  step(10);
  EXPECT_TRUE(layer->isBagFull());
  EXPECT_EQ(data->getZhuangbei().size(), owned);
  EXPECT_EQ(data->getcoin(), coin + 1);
  EXPECT_EQ(pickupsTagged(layer, 305) + pickupsTagged(layer, 401), 2);
  EXPECT_TRUE(layer->getEarnings().items.empty());
  int told = 0;
  for (Node* child : hud->getChildren()) {
    auto* label = dynamic_cast<Label*>(child);
    told += label && label->getString() == "背包已满";
  }
  EXPECT_EQ(told, 1);
}

TEST_F(CombatTest, ClearingAStagePaysOutUnlocksAndShowsTheWayOn) {
  std::vector<GameResult> rows(64);
  rows[0].coin = 700;
  rows[0].xp = 40;
  writeStageTable(rows);
  watchAds();
  GameLayer* layer = emptyStage(5);
  HudLayer* hud = HudLayer::create(layer);
  layer->getParent()->addChild(hud, 20);
  Enemy* last = addEnemy(layer, 1, Vec2(2000, 200));
  step();
  EXPECT_FALSE(hud->getGoOnHint()->isVisible());
  int money = profile()->getmoney(), xp = profile()->getxp();
  killAndCollect(layer, last);
  EXPECT_TRUE(layer->isStageCleared());
  step();
  // The HUD points the way on as soon as the arrow shows.
  EXPECT_TRUE(hud->getGoOnHint()->isVisible());
  EXPECT_TRUE(profile()->getstageWon());
  EXPECT_EQ(profile()->getmoney(), money + 700);
  EXPECT_EQ(profile()->getxp(), xp + 20 + 40);  // the kill, then the stage
  EXPECT_FLOAT_EQ(layer->getxpProgress(), xp + 20);  // the stage's share is not counted toward a level
  EXPECT_TRUE(layer->getFlow()->isVisible());
  EXPECT_EQ(layer->getLevel(), 6);
  EXPECT_EQ(settingText("maplevel"), "6");
  EXPECT_EQ(adsShown, 1);
  step(10);
  EXPECT_EQ(adsShown, 1);  // paid out once
  EXPECT_EQ(profile()->getmoney(), money + 700);
}

TEST_F(CombatTest, StageClearRewardsByRow) {
  struct Case {
    int level;
    int coin;
    int unlockedBefore;
    int levelAfter;
    const char* maplevelAfter;
    int moneyGained;
  };
  const Case cases[] = {
      {63, 1, 1, 63, "63", 1},         // the last stage unlocks none beyond it
      {5, 19999, 20, 6, "20", 19999},  // a lower stage leaves the unlocked one alone
      {5, 20000, 1, 6, "6", 0},        // gold out of range is not paid
      {5, 0, 6, 6, "6", 0},
      {5, -5, 1, 6, "6", 0},
  };
  for (const Case& c : cases) {
    std::vector<GameResult> rows(64);
    rows[0].coin = c.coin;
    writeStageTable(rows);
    profile()->setMapMaxLevel(c.unlockedBefore);
    int money = profile()->getmoney();
    GameLayer* layer = emptyStage(c.level);
    step();
    EXPECT_TRUE(layer->isStageCleared()) << c.level;
    EXPECT_EQ(layer->getLevel(), c.levelAfter) << c.level << " " << c.coin;
    EXPECT_EQ(settingText("maplevel"), c.maplevelAfter) << c.level << " " << c.coin;
    EXPECT_EQ(profile()->getmoney() - money, c.moneyGained) << c.coin;
    layer->removeFromParent();
  }
}

TEST_F(CombatTest, CityVictoryConquersTheCityAndOpensThePanelAtTheArrow) {
  std::vector<GameResult> cities(31);
  cities[5].coin = 300;
  writeCityTable(cities);
  profile()->setnCountryId(5);
  watchAds();
  writeMap(105, {{"translate", "", 800, 68}});
  GameLayer* layer = startBattle(105);
  int money = profile()->getmoney();
  step();
  EXPECT_TRUE(layer->isStageCleared());
  EXPECT_EQ(settingText("countrylevel5"), "true");
  EXPECT_EQ(layer->getLevel(), 105);
  EXPECT_EQ(profile()->getmoney(), money + 300);
  EXPECT_EQ(layer->getResult().coin, 300);
  layer->getHero()->setPosition(760, 60);  // his body over the drawn arrow at (800, 100)
  step();
  EXPECT_TRUE(layer->isBattleStopped());
  EXPECT_TRUE(Director::getInstance()->isPaused());
  CGameOver* panel = nullptr;
  for (Node* child : scene->getChildren()) {
    if (auto* found = dynamic_cast<CGameOver*>(child)) panel = found;
  }
  ASSERT_NE(panel, nullptr);
  EXPECT_GT(panel->getLocalZOrder(), 20);  // above the HUD, like the panel after a defeat
  EXPECT_EQ(adsShown, 2);  // at the clear and when the panel opens
}

// What a battle earns is counted as it reaches the profile (a kill, the loot picked up, the
// clear), and a won city's panel says it.
TEST_F(CombatTest, AWonCityBattleSaysOnItsPanelWhatItEarned) {
  std::vector<GameResult> cities(31);
  cities[2].coin = 300;
  cities[2].xp = 50;
  writeCityTable(cities);
  profile()->setnCountryId(2);
  writeMap(102, {{"translate", "", 800, 68}});
  GameLayer* layer = startBattle(102);
  Enemy* last = addEnemy(layer, 4, Vec2(2000, 200));  // worth 100
  Hero* hero = layer->getHero();
  hero->setPosition(400, 200);
  for (auto [picture, tag] : {std::pair{"yuanbao1.png", 888}, std::pair{"yingzi.png", 889}, std::pair{"zb305.png", 305},
                              std::pair{"zb502.png", 502}}) {
    Sprite* pickup = Sprite::create(picture);
    pickup->setTag(tag);
    layer->addChild(pickup, 5, tag);
    pickup->setPosition(hero->getPosition() + Vec2(30, 40));
    layer->getPickups()->addObject(pickup);
  }
  step(4);
  killAndCollect(layer, last);
  ASSERT_TRUE(layer->isStageCleared());
  const Earnings& earned = layer->getEarnings();
  EXPECT_EQ(earned.xp, 100 + 50);
  EXPECT_EQ(earned.gold, 100 + 300);
  EXPECT_EQ(earned.ingots, 1);
  ASSERT_EQ(earned.items.size(), 2u);
  EXPECT_EQ(earned.items[0].picture, "zb305.png");
  EXPECT_EQ(earned.items[1].name, Config::sharedConfig()->getZhuangBei().at(502).name);

  hero->setPosition(760, 60);
  step();
  CGameOver* panel = nullptr;
  for (Node* child : scene->getChildren()) {
    if (auto* found = dynamic_cast<CGameOver*>(child)) panel = found;
  }
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> lines;
  for (auto* label : childrenOfKind<Label>(panel)) lines.push_back(label->getString());
  EXPECT_EQ(lines, (std::vector<std::string>{"经验", "+150", "+400", "+1", "装备"}));
  EXPECT_EQ(childrenShowing(panel, "zb305.png").size(), 1u);
  EXPECT_EQ(childrenShowing(panel, "zb502.png").size(), 1u);
}

TEST_F(CombatTest, CampaignArrowStartsTheNextStage) {
  writeMap(8, {{"translate", "", 800, 68}});
  writeMap(9, {{"translate", "", 800, 68}, {"enemy", "enemy1", 2000, 100}});
  GameLayer* layer = startBattle(8);
  profile()->setnModel(104);  // a city battle was fought earlier in the run
  step();
  ASSERT_TRUE(layer->isStageCleared());
  layer->getHero()->setPosition(820, 140);
  step();
  EXPECT_TRUE(layer->isBattleStopped());
  EXPECT_EQ(profile()->getmapLevel(), 9);
  EXPECT_EQ(profile()->getnModel(), 1) << "a retry of the next stage replays that stage";
  step(20);
  auto* next = dynamic_cast<SceneGame*>(Director::getInstance()->getRunningScene());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getLevel(), 9);
  EXPECT_EQ(next->getGameLayer()->getEnemies()->count(), 3u);
}

// The hero goes on when his body meets the arrow as it is drawn (100 × 100 about its position),
// coming from above, from below or across its middle, and not where nothing is drawn.
TEST_F(CombatTest, ArrowTakesTheHeroWhereItIsDrawn) {
  struct Case {
    const char* from;
    Vec2 start;  // his corner
    Vec2 step;   // each frame
    bool goesOn;
  };
  // The arrow stands at (1500, 250): drawn from x 1450 to 1550 and y 200 to 300. The fixture's
  // hero is 100 × 150.
  const Case cases[] = {
      {"above", Vec2(1460, 340), Vec2(0, -4), true},
      {"below", Vec2(1460, 20), Vec2(0, 4), true},
      {"the middle, from the left", Vec2(1300, 230), Vec2(8, 0), true},
      {"feet a little below its centre", Vec2(1300, 235), Vec2(8, 0), true},
      {"up and right of it, clear of the picture", Vec2(1560, 260), Vec2(0, 4), false},
  };
  writeMap(104, {{"translate", "", 1500, 218}});  // a city: going on opens the panel
  for (const Case& c : cases) {
    GameLayer* layer = startBattle(104);
    step();
    ASSERT_TRUE(layer->getFlow()->isVisible());
    ASSERT_EQ(layer->getFlow()->getPosition(), Vec2(1500, 250));
    Hero* hero = layer->getHero();
    hero->setPosition(c.start);
    for (int i = 0; i < 30 && !layer->isBattleStopped(); ++i) {
      hero->setPosition(hero->getPosition() + c.step);
      step();
    }
    EXPECT_EQ(layer->isBattleStopped(), c.goesOn) << c.from;
    if (c.goesOn) {
      EXPECT_TRUE(layer->getFlow()->getBoundingBox().intersectsRect(hero->bodyBox())) << c.from;
    }
    Director::getInstance()->resume();
    scene->removeAllChildren();
  }
}

TEST_F(CombatTest, TheLastStagesArrowEndsTheCampaignOnceAndLeadsToTheTownAfter) {
  enum class Won { Unset, Yes, Broken };
  struct Case {
    int level;
    Won before;  // the profile's record of a won campaign when the stage starts
    const char* leadsTo;
    const char* wonAfter;
  };
  // In this order: the record is unset only at first.
  const Case cases[] = {
      {62, Won::Unset, "battle 63", "null"},  // the stage before the last leads on as ever
      {63, Won::Unset, "ending", "true"},
      {63, Won::Yes, "town", "true"},
      {63, Won::Broken, "ending", "true"},  // a value that is not a boolean reads as not won
  };
  writeMap(62, {{"translate", "", 800, 68}});
  writeMap(63, {{"translate", "", 800, 68}});
  for (const Case& c : cases) {
    if (c.before == Won::Yes) Settings::getInstance()->setBoolForKey("campaignwon", true);
    if (c.before == Won::Broken) Settings::getInstance()->setStringForKey("campaignwon", "yes");
    scene = Scene::create();
    Director::getInstance()->replaceScene(scene);
    step();
    GameLayer* layer = startBattle(c.level);
    step();
    ASSERT_TRUE(layer->isStageCleared()) << c.level;
    EXPECT_EQ(layer->getLevel(), rules::kLastStage) << c.level;
    layer->getHero()->setPosition(820, 140);
    step();
    EXPECT_TRUE(layer->isBattleStopped()) << c.level;
    step(90);
    EXPECT_EQ(runningScene(), c.leadsTo) << c.level;
    EXPECT_EQ(settingText("campaignwon"), c.wonAfter) << c.level;
  }
}

TEST_F(CombatTest, FallenHeroEndsTheBattleAndThePanelOpensASecondLater) {
  GameLayer* layer = emptyStage();
  addEnemy(layer, 1, Vec2(2500, 200));
  profile()->setstageWon(true);
  Hero* hero = layer->getHero();
  hero->sethp(0);
  step();
  EXPECT_EQ(hero->getactionState(), Hero::kDead);
  EXPECT_TRUE(layer->isBattleStopped());
  EXPECT_FALSE(profile()->getstageWon());
  // A fallen hero answers neither the stick nor the attack button.
  layer->onJoystickUpdate(nullptr, 0, Vec2(1, 0), 1);
  layer->attack();
  EXPECT_EQ(hero->getactionState(), Hero::kDead);
  EXPECT_EQ(hero->getPosition(), Vec2(500, 200));
  EXPECT_TRUE(layer->getHeroBullets().empty());
  step(55);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  step(10);
  ASSERT_EQ(scene->getChildrenCount(), 2u);
  Node* panel = scene->getChildren().back();
  EXPECT_NE(dynamic_cast<CGameOver*>(panel), nullptr);
  EXPECT_EQ(panel->getLocalZOrder(), 100);
}

// The frame the last enemy goes is the frame the hero falls: the fall ends the fight first, so
// the stage is neither cleared nor paid, and stays unwon.
TEST_F(CombatTest, AHeroWhoFallsAsTheLastEnemyGoesGetsNoStageClear) {
  GameLayer* layer = emptyStage();
  Enemy* last = addEnemy(layer, 1, Vec2(2500, 200));
  last->hurt(100000, 0);
  for (int i = 0; i < 400 && last->isVisible(); ++i) step();  // it lies there, then hides
  ASSERT_FALSE(last->isVisible());
  ASSERT_EQ(layer->getEnemies()->count(), 1u) << "taken off in the next frame";
  int money = profile()->getmoney(), opened = profile()->progress().highestOpenStage();
  layer->getHero()->sethp(0);
  step();
  EXPECT_EQ(layer->getHero()->getactionState(), Hero::kDead);
  step(120);
  EXPECT_FALSE(layer->isStageCleared());
  EXPECT_FALSE(layer->getFlow()->isVisible());
  EXPECT_FALSE(profile()->getstageWon());
  EXPECT_EQ(profile()->getmoney(), money);
  EXPECT_EQ(profile()->progress().highestOpenStage(), opened);
}

// A kill's loot lands 50 points below the enemy's middle, wherever and whatever it was: about
// the feet of a soldier, a little above those of a general.
TEST_F(CombatTest, AKillsLootLandsUnderTheEnemysMiddle) {
  GameLayer* layer = emptyStage();
  layer->getHero()->setVisible(false);  // no brain runs: the enemies stay where they are put
  struct Case {
    int kind;
    Vec2 at;  // the enemy's position, its middle
  };
  const Case cases[] = {{1, Vec2(1200, 150)}, {4, Vec2(2400, 260)}, {9, Vec2(1800, 300)}, {12, Vec2(3000, 180)}};
  for (const Case& c : cases) {
    int drops = 0;
    for (int kill = 0; kill < 60; ++kill) {
      Enemy* enemy = addEnemy(layer, c.kind, c.at);
      enemy->hurt(enemy->gethp() + 1, 0);
      enemy->stopAllActions();
      enemy->setVisible(false);  // done lying there
      size_t before = layer->getPickups()->count();
      step();
      ASSERT_EQ(layer->getEnemies()->count(), 0u);
      if (layer->getPickups()->count() == before) continue;
      ++drops;
      Sprite* loot = layer->getPickups()->objectAtIndex(layer->getPickups()->count() - 1);
      EXPECT_EQ(loot->getPosition(), Vec2(c.at.x, c.at.y - 50)) << c.kind;
      EXPECT_EQ(loot->getLocalZOrder(), 5);
      layer->getPickups()->removeObject(loot);
      loot->removeFromParent();
    }
    EXPECT_GT(drops, 3) << c.kind;  // about one kill in five drops something here
  }
}

// The battle's walks over its lists take enemies and loot off while something else walks them
// too: everything stays readable until that walk ends, and is freed after.
TEST_F(CombatTest, EnemiesAndLootLeaveWhileAWalkHoldsThem) {
  GameLayer* layer = emptyStage();
  int coin = profile()->getcoin();
  std::vector<WeakRef<Node>> gone;
  for (int i = 0; i < 3; ++i) {
    gone.emplace_back(addEnemy(layer, 1, Vec2(1500 + 100 * i, 200)));
    Sprite* ingot = Sprite::create("yuanbao1.png");
    ingot->setTag(888);
    layer->addChild(ingot, 5, 888);
    ingot->setPosition(4000, 200);  // out of reach for now
    layer->getPickups()->addObject(ingot);
    gone.emplace_back(ingot);
  }
  step();  // the pool lets go: the stage and its lists hold the only references
  for (Sprite* ingot : layer->getPickups()->snapshot()) ingot->setPosition(500, 200);
  for (Enemy* enemy : layer->getEnemies()->snapshot()) {
    // Fallen and hidden, as at the end of its death: the next combat step takes it off, and
    // picks up one ingot under the hero.
    enemy->hurt(enemy->gethp() + 1, 0);
    enemy->setVisible(false);
    size_t pickups = layer->getPickups()->count();
    layer->gameLogic(kFrame);
    EXPECT_EQ(enemy->getParent(), nullptr);
    EXPECT_FALSE(layer->getEnemies()->containsObject(enemy));
    EXPECT_EQ(layer->getPickups()->count(), pickups - 1);
  }
  EXPECT_TRUE(layer->isStageCleared());
  EXPECT_EQ(profile()->getcoin(), coin + 3);
  step();
  for (const WeakRef<Node>& node : gone) EXPECT_EQ(node.get(), nullptr);
}

// The boss reference reads empty once the boss is freed, by whatever way it went.
TEST_F(CombatTest, FreedBossReadsAsNone) {
  writeMap(3, {{"translate", "", 3000, 68}, {"boss", "boss9", 2000, 100}});
  GameLayer* layer = startBattle(3);
  step();  // the pool lets go: the stage and its list hold the only references
  Enemy* boss = layer->getBossEnemy();
  ASSERT_NE(boss, nullptr);
  layer->getEnemies()->removeObject(boss);
  boss->removeFromParent();
  EXPECT_EQ(layer->getBossEnemy(), nullptr);
}

TEST_F(CombatTest, KilledBossNoLongerServesAsTheReference) {
  writeMap(3, {{"translate", "", 3000, 68}, {"boss", "boss9", 2000, 100}});
  GameLayer* layer = startBattle(3);
  Enemy* boss = layer->getBossEnemy();
  ASSERT_NE(boss, nullptr);
  killAndCollect(layer, boss);
  EXPECT_EQ(layer->getBossEnemy(), nullptr);
}
