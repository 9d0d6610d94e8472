// Effects: each type plays its frames once at 0.1 s a frame and takes its sprite away.
#include "engine/resource/Caches.h"
#include "engine/scene/Sprite.h"
#include "fight/Effect.h"
#include "game/battle/BattleFixture.h"

using namespace engine;

namespace {
using EffectTest = BattleFixture;
}

// Types count from 1, so the tables are read at type - 1. A frame of 0.1 s lasts six steps at 60 a
// second: type 1, with six frames, is still up after 36 steps and gone by step 38.
TEST_F(EffectTest, EveryTypePlaysItsFramesOnceThenGoes) {
  const int frames[] = {6, 6, 7, 4, 5, 6, 8, 5, 14, 10, 3, 7, 6, 4, 4, 5, 3, 5, 4};
  const char* firstFrames[] = {"1000.png", "2000.png", "3000.png", "4000.png", "5000.png", "6000.png", "7000.png",
                               "8000.png", "9000.png", "10000.png", "1100.png", "1200.png", "1300.png", "1400.png",
                               "1500.png", "1600.png", "1700.png", "1800.png", "1900.png"};
  for (int type = 1; type <= 19; ++type) {
    Effect* effect = Effect::create();
    effect->initEffect(type);
    EXPECT_EQ(effect->getFirstFrame(), firstFrames[type - 1]);
    EXPECT_EQ(effect->getAnimationName(), "effect" + std::to_string(type));
    Animation* animation = AnimationCache::getInstance()->getAnimation(effect->getAnimationName());
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), static_cast<size_t>(frames[type - 1])) << type;
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    // Even types are flipped and odd ones are not. The sprite must land on the last point given,
    // not on the zero one before it.
    effect->explode(type % 2 == 0, scene, Vec2(0, 0), Vec2(300, 200));
    // This count also needs the sprite of the previous pass to be gone.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* sprite = dynamic_cast<Sprite*>(scene->getChildren()[0]);
    EXPECT_EQ(sprite->getPosition(), Vec2(300, 200));
    EXPECT_EQ(sprite->isFlippedX(), type % 2 == 0);
    EXPECT_EQ(effect->getEffectPosition(), Vec2(300, 200));
    step(frames[type - 1] * 6);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << type;
    step(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u) << type;
  }
}

TEST_F(EffectTest, TheLongestTypeFramesAreFiveDigitNames) {
  Effect::create()->initEffect(9);
  Animation* animation = AnimationCache::getInstance()->getAnimation("effect9");
  ASSERT_EQ(animation->getFrames().size(), 14u);
  // The frame number follows the prefix "900" without padding, so index 9 gives 9009 and index 13
  // gives 90013, one digit longer.
  EXPECT_EQ(animation->getFrames()[13], SpriteFrameCache::getInstance()->getSpriteFrameByName("90013.png"));
  EXPECT_EQ(animation->getFrames()[9], SpriteFrameCache::getInstance()->getSpriteFrameByName("9009.png"));
}

// Type 11 has three frames, or 18 steps. After 6 + 14 steps the first sprite has had 20 and is
// gone, while the second has had 14 and needs the last six to finish. Type 20 is one past the
// last: it keeps its number but gets no animation name.
TEST_F(EffectTest, TwoAtOnceAreIndependentAndUnknownTypesShowNothing) {
  Effect::play(11, false, scene, Vec2(), Vec2(100, 100));
  step(6);
  Effect::play(11, true, scene, Vec2(), Vec2(200, 100));
  EXPECT_EQ(scene->getChildrenCount(), 2u);
  step(14);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  step(6);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  Effect* unknown = Effect::create();
  unknown->initEffect(20);
  EXPECT_EQ(unknown->getType(), 20);
  EXPECT_TRUE(unknown->getAnimationName().empty());
}
