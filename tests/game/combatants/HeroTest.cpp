// The hero: stats from the profile, the attack table with its gates, hit boxes and effects,
// damage, healing and death.
#include "battle/GameLayer.h"
#include "combatants/Hero.h"
#include "data/GameData.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/RefPtr.h"
#include "engine/resource/Caches.h"
#include "fight/Bullet.h"
#include "game/battle/BattleFixture.h"
#include "rules/EffectSheets.h"

using namespace engine;

namespace {

class HeroTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    writeMap(0, {{"translate", "", 3000, 68}});
    layer = startBattle(0);
    hero = layer->getHero();
    step(31);  // past the first basic attack's cooldown
  }
  // Sprites that appeared on the battle layer since `before` children.
  std::vector<Sprite*> newSprites(size_t before) const {
    std::vector<Sprite*> found;
    const auto& children = layer->getChildren();
    for (size_t i = before; i < children.size(); ++i) {
      if (auto* sprite = dynamic_cast<Sprite*>(children[i])) found.push_back(sprite);
    }
    return found;
  }
  // Whether the hero now plays the cached animation `name`.
  bool plays(const char* name) const {
    return hero->isFrameDisplayed(AnimationCache::getInstance()->getAnimation(name)->getFrames().front());
  }
  GameLayer* layer = nullptr;
  Hero* hero = nullptr;
};

using Attack = RefPtr<Bullet> (Hero::*)();

}  // namespace

TEST_F(HeroTest, StatsComeFromTheProfileAndTheOwnedSkills) {
  HeroType record = GameData::shareGameData()->getHero();
  const int a = record.ap;
  EXPECT_EQ(hero->gethp(), record.hp);
  EXPECT_EQ(hero->getmaxhp(), record.hp);
  EXPECT_EQ(hero->getap(), a);
  EXPECT_EQ(hero->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(hero->getContentSize(), Size(100, 150));
  // Every skill of the test table has power 100; a new player has skills 1 and 2 at level 1.
  EXPECT_EQ(hero->getattack1(), a * 110 / 100);
  EXPECT_EQ(hero->getattack2(), a * 110 / 100);
  EXPECT_EQ(hero->getattack3(), a * 100 / 100);
  EXPECT_EQ(hero->getattack6(), a * 100 / 300);
  // Power 100 at upgrade level 2: a third of it for the flying arrow (360 and 120 for attack 300).
  for (int type : {1, 6}) {
    tagServerSkillInfo skill;
    skill.type = type;
    skill.level = 2;
    skill.pos = -1;
    GameData::shareGameData()->addSkills(skill);
  }
  Hero* upgraded = Hero::initHero(1);
  EXPECT_EQ(upgraded->getattack1(), a * 120 / 100);
  EXPECT_EQ(upgraded->getattack6(), a * 120 / 300);
}

// Facing right the table's offsets run from his corner; facing left every box and effect is
// mirrored about the middle of his body (the fixture's hero is 100 wide, so about x 1050).
TEST_F(HeroTest, HitBoxesAndEffectsOfEveryAttackBothWays) {
  struct Case {
    Attack attack;
    int state;
    Rect box;  // (rx, ry, w, h)
    Vec2 effect;
    int effectType;  // 0: none, the arrow flies instead
  };
  const Case cases[] = {
      {&Hero::attack, 3, Rect(50, -50, 200, 100), Vec2(150, 0), 18},
      {&Hero::attack1, 4, Rect(0, -50, 200, 100), Vec2(100, 0), 19},
      {&Hero::attack2, 5, Rect(50, -80, 200, 200), Vec2(150, 40), 16},
      {&Hero::attack3, 6, Rect(50, -50, 300, 100), Vec2(100, 20), 3},
      {&Hero::attack4, 7, Rect(0, -80, 300, 200), Vec2(150, 20), 7},
      {&Hero::attack5, 8, Rect(0, -120, 300, 250), Vec2(150, 20), 1},
      {&Hero::attack6, 9, Rect(40, 0, 150, 100), Vec2(0, 0), 0},
      {&Hero::attack7, 10, Rect(0, -150, 250, 300), Vec2(100, 20), 12},
      {&Hero::attack8, 11, Rect(0, -100, 200, 200), Vec2(100, 20), 14},
      {&Hero::attack9, 12, Rect(-100, -150, 400, 300), Vec2(100, 20), 8},
  };
  for (bool right : {true, false}) {
    for (const Case& c : cases) {
      hero->setPosition(1000, 300);
      hero->setFlippedX(right);
      hero->idle(nullptr);
      hero->setactionState(0);
      step(31);
      size_t before = layer->getChildrenCount();
      RefPtr<Bullet> hit = (hero->*c.attack)();
      ASSERT_NE(hit, nullptr) << c.state << " " << right;
      Rect expected(right ? 1000 + c.box.origin.x : 1100 - c.box.origin.x - c.box.size.width,
                    300 + c.box.origin.y, c.box.size.width, c.box.size.height);
      EXPECT_EQ(hit->getHitRect(), expected) << c.state << " " << right;
      EXPECT_EQ(hit->getDirection(), right ? kFacingRight : kFacingLeft);
      EXPECT_TRUE(hit->isMultiAttack());
      EXPECT_FLOAT_EQ(hit->getLife(), 1);
      EXPECT_EQ(hero->getactionState(), c.state);
      std::vector<Sprite*> added = newSprites(before);
      ASSERT_EQ(added.size(), 1u) << c.state;
      if (c.effectType) {
        EXPECT_EQ(added[0]->getPosition(), Vec2(right ? 1000 + c.effect.x : 1100 - c.effect.x, 300 + c.effect.y))
            << c.state << " " << right;
        EXPECT_EQ(added[0]->isFlippedX(), !right) << c.state;
        SpriteFrame* first = SpriteFrameCache::getInstance()->getSpriteFrameByName(rules::effectFrame(c.effectType, 0));
        EXPECT_TRUE(added[0]->isFrameDisplayed(first)) << c.state << " plays effect " << c.effectType;
      } else {
        EXPECT_EQ(added[0]->getTag(), 901);  // the arrow instead of an effect
        EXPECT_EQ(added[0]->getPosition(), Vec2(right ? 1000 : 1100, 300));
      }
    }
  }
}

TEST_F(HeroTest, ArrowFliesTwelveHundredPointsAhead) {
  for (bool right : {true, false}) {
    hero->setPosition(1000, 300);
    hero->setFlippedX(right);
    hero->idle(nullptr);
    RefPtr<Bullet> hit = hero->attack6();
    ASSERT_NE(hit, nullptr);
    RefPtr<Bullet> arrow = play_bullet->objectAtIndex(play_bullet->count() - 1);
    EXPECT_EQ(arrow->getAP(), hero->getattack6());
    EXPECT_EQ(arrow->getKind(), 1);
    Vec2 from(right ? 1000 : 1100, 300), to(right ? 2200 : -100, 320);
    EXPECT_FLOAT_EQ(arrow->getRotation(), Bullet::CalDirection(from, to) - 90);
    step(31);  // the flight's first step counts as its start
    EXPECT_EQ(arrow->getParent(), nullptr);  // arrived and gone
    EXPECT_FALSE(play_bullet->containsObject(arrow.get()));
  }
}

TEST_F(HeroTest, AttackGates) {
  // The basic attack at most every half second of combat time.
  RefPtr<Bullet> swing = hero->attack();
  ASSERT_NE(swing, nullptr);
  EXPECT_EQ(hero->attack(), nullptr);
  hero->idle(nullptr);
  step(20);
  EXPECT_EQ(hero->attack(), nullptr) << "still cooling down";
  step(11);
  RefPtr<Bullet> again = hero->attack();
  EXPECT_NE(again, nullptr);
  // A skill refuses only a repeat of itself; another one replaces it.
  hero->idle(nullptr);
  RefPtr<Bullet> first = hero->attack1();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(hero->attack1(), nullptr);
  RefPtr<Bullet> second = hero->attack2();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(hero->getactionState(), 5);
  RefPtr<Bullet> back = hero->attack1();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(hero->getactionState(), 4);
  step();
  EXPECT_TRUE(plays("attack1"));
}

// A swing from a run shows while he runs on: the hit box, the swing's frames, and his steps all
// at once; the run's frames take up again when the swing has played, without a start sound.
// Letting go of the stick stops him, swing and all. A swing from standing plays on once the stick
// moves him.
TEST_F(HeroTest, SwingingOnTheRunKeepsHimRunning) {
  auto hold = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      layer->onJoystickUpdate(nullptr, 0, Vec2(1, 0), 1);
      step();
    }
  };
  hold(3);
  ASSERT_EQ(hero->getactionState(), Hero::kRunning);
  EXPECT_EQ(hero->attack4(), nullptr);  // the one attack that needs the hero standing
  layer->attack3();
  ASSERT_EQ(layer->getHeroBullets().size(), 1u);
  EXPECT_EQ(hero->getactionState(), Hero::kRunning);
  float x = hero->getPositionX();
  hold(1);
  EXPECT_TRUE(plays("attack2"));
  hold(30);  // "attack2" is 14 frames of 0.1 s
  EXPECT_EQ(hero->getactionState(), Hero::kRunning);
  EXPECT_TRUE(hero->swingShows());
  EXPECT_FLOAT_EQ(hero->getPositionX(), x + 31 * 8);
  clearSounds();
  hold(60);
  EXPECT_FALSE(hero->swingShows());
  EXPECT_TRUE(plays("run"));
  EXPECT_TRUE(sounds().empty()) << "a run taken up again makes no start sound";
  layer->attack1();
  hold(2);
  ASSERT_TRUE(hero->swingShows());
  layer->onJoystickDeactivated(nullptr);
  EXPECT_FALSE(hero->swingShows());
  EXPECT_EQ(hero->getactionState(), Hero::kIdle);
  step(60);
  layer->attack2();
  EXPECT_EQ(hero->getactionState(), 5);
  x = hero->getPositionX();
  hold(5);
  EXPECT_EQ(hero->getactionState(), Hero::kRunning);
  EXPECT_TRUE(hero->swingShows());
  EXPECT_FLOAT_EQ(hero->getPositionX(), x + 5 * 8);
}

// Holding the stick and pressing attack every half second covers the ground of a free run, or
// near it.
TEST_F(HeroTest, MashingWhileRunningCoversTheGroundOfAFreeRun) {
  auto run = [&](bool mash) {
    hero->setPosition(180, 200);
    layer->onJoystickDeactivated(nullptr);
    step(31);
    for (int frame = 0; frame < 5 * 60; ++frame) {
      if (mash && frame % 30 == 0) layer->attack();
      layer->onJoystickUpdate(nullptr, 0, Vec2(1, 0), 1);
      step();
    }
    return hero->getPositionX() - 180;
  };
  float free = run(false), mashing = run(true);
  EXPECT_GE(mashing, 0.85f * free) << mashing << " of " << free;
}

TEST_F(HeroTest, AnimationsTakeTheirFramesFromTheSheet) {
  struct Case {
    const char* animation;
    const char* firstFrame;
    size_t frames;
    float delay;
  };
  const Case cases[] = {{"run", "manrun-1.png", 6, 0.1f},          {"idle", "manidle-1.png", 6, 0.1f},
                        {"attack0", "manattack1-1.png", 4, 0.1f},  {"attack1", "manattack1-1.png", 9, 0.08f},
                        {"attack2", "manattack2-1.png", 14, 0.1f}, {"attack3", "manattack3-1.png", 11, 0.1f},
                        {"attack4", "manattack4-1.png", 10, 0.1f}, {"die", "mandie-1.png", 10, 0.1f}};
  for (const Case& c : cases) {
    Animation* animation = AnimationCache::getInstance()->getAnimation(c.animation);
    ASSERT_NE(animation, nullptr) << c.animation;
    ASSERT_EQ(animation->getFrames().size(), c.frames) << c.animation;
    EXPECT_EQ(animation->getFrames().front(), SpriteFrameCache::getInstance()->getSpriteFrameByName(c.firstFrame))
        << c.animation;
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), c.delay) << c.animation;
  }
}

TEST_F(HeroTest, EndOfAnAttackReturnsToIdle) {
  RefPtr<Bullet> hit = hero->attack1();  // "attack1": 9 frames of 0.08 s
  ASSERT_NE(hit, nullptr);
  step(42);
  EXPECT_EQ(hero->getactionState(), 4);
  step(3);
  EXPECT_EQ(hero->getactionState(), Hero::kIdle);
  EXPECT_TRUE(plays("idle"));
}

TEST_F(HeroTest, HurtCostsAtLeastTenAndTheWayOfTheHitChoosesTheDefence) {
  // Armour and magic defence apart, so that the wrong one shows: a waistband of armour and a
  // belt of magic defence.
  GameData* profile = GameData::shareGameData();
  for (auto [kind, slot] : {std::pair{502, 2}, std::pair{601, 3}}) {
    ZhuangBeiType item = itemOfKind(kind, profile->nextItemIndex());
    ASSERT_TRUE(profile->addZhuangBei(item));
    ASSERT_TRUE(profile->changeZhuangBei(item, slot));
  }
  HeroType record = profile->getHero();
  ASSERT_EQ(record.defend - record.magic, 14);
  using rules::Hit;
  struct Case {
    Hit hit;
    int damage;
    int fewest, most;
  };
  const Case cases[] = {
      {Hit::blowOf(1), record.defend, 10, 10},
      {Hit::blowOf(1), record.defend - 500, 10, 10},
      {Hit::blowOf(1), record.defend + 200, 160, 238},
      {Hit::blowOf(2), record.defend + 100, 80, 119},
      {Hit::shot(), record.magic + 100, 80, 119},
      // What the armour stops the magic defence lets through, 14 points: 80 % to 119 % of it.
      {Hit::shot(), record.defend, 11, 16},
      {Hit::blowOf(5), record.defend, 11, 16},
      {Hit::blowOf(5), record.magic + 200, 160, 238},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 50; ++i) {
      hero->sethp(100000);
      hero->hurt(c.hit, c.damage, 40);
      EXPECT_GE(100000 - hero->gethp(), c.fewest) << c.hit.enemyKind << " " << c.damage;
      EXPECT_LE(100000 - hero->gethp(), c.most) << c.hit.enemyKind << " " << c.damage;
    }
  }
  EXPECT_EQ(hero->getPosition(), Vec2(180, 300));  // never pushed
}

// A crowd's blows come fast: his cry of pain sounds at most every quarter of a second.
TEST_F(HeroTest, TheHurtCryAFewTimesASecond) {
  auto cries = [&] {
    std::vector<std::string> played = sounds();
    return std::count(played.begin(), played.end(), "hurt.mp3");
  };
  hero->sethp(1000000);
  clearSounds();
  for (int i = 0; i < 3; ++i) hero->hurt(rules::Hit::blowOf(1), 500, 40);
  EXPECT_EQ(cries(), 1);
  EXPECT_EQ(hero->gethp() < 1000000 - 3 * 300, true) << "every blow costs, heard or not";
  step(10);
  hero->hurt(rules::Hit::blowOf(1), 500, 40);
  EXPECT_EQ(cries(), 1);
  step(6);
  hero->hurt(rules::Hit::shot(), 500, 20);
  EXPECT_EQ(cries(), 2);
}

TEST_F(HeroTest, PotionHealsHalfUpToTheMaximum) {
  hero->setmaxhp(100);
  const std::pair<int, int> cases[] = {{90, 100}, {10, 60}, {-20, 30}, {100, 100}};
  for (auto [before, after] : cases) {
    hero->sethp(before);
    hero->addHP(12345);
    EXPECT_EQ(hero->gethp(), after) << before;
  }
}

TEST_F(HeroTest, DiesOnceWhenHitPointsAreGone) {
  hero->sethp(1);
  hero->update(kFrame);
  EXPECT_EQ(hero->getactionState(), Hero::kIdle);
  hero->sethp(0);
  hero->update(kFrame);
  EXPECT_EQ(hero->getactionState(), Hero::kDead);
  step();
  EXPECT_TRUE(plays("die"));
  hero->die();
  step(120);
  EXPECT_EQ(hero->getactionState(), Hero::kDead);
  EXPECT_EQ(hero->attack(), nullptr);
  EXPECT_EQ(hero->attack9(), nullptr);
}

TEST_F(HeroTest, CooldownKeepsFallingWithCombatSteps) {
  float before = hero->getattackCooldown();
  hero->update(0.25f);
  EXPECT_FLOAT_EQ(hero->getattackCooldown(), before - 0.25f);
}
