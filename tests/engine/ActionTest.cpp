/*
 * Checks how actions change nodes over time by running them on sprites and counting the fixture's
 * steps. A step is a sixtieth of a second, and an action's first step only starts it at time zero.
 * So an action of 0.5 s ends on step 31, and most step counts below are one more than the duration
 * suggests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/RefPtr.h"
#include "engine/resource/Animation.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Actions : public EngineFixture {
 protected:
  // Puts the sprite into the running scene, because the actions of a node outside it stay paused.
  Sprite* addSprite() {
    Sprite* sprite = Sprite::createWithTexture(blankTexture(10, 10));
    scene->addChild(sprite);
    return sprite;
  }
};

}  // namespace

TEST_F(Actions, MoveStartsFromWhereTheNodeIsAtItsFirstStepAndEndsExactly) {
  Sprite* sprite = addSprite();
  sprite->runAction(MoveTo::create(0.5f, Vec2(300, 200)));
  sprite->setPosition(500, 200);  // placed after the action was run, as projectiles are
  step();
  EXPECT_EQ(sprite->getPosition(), Vec2(500, 200));
  // 15 steps make 0.25 s, half of the move: from 500 towards 300 that is 400.
  step(15);
  EXPECT_NEAR(sprite->getPositionX(), 400, 1);
  step(15);
  EXPECT_EQ(sprite->getPosition(), Vec2(300, 200));
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, SequenceHandsOverWithinTheSameStep) {
  Sprite* sprite = addSprite();
  std::vector<std::string> events;
  sprite->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { events.push_back("a"); }),
                                      CallFunc::create([&] { events.push_back("b"); }), DelayTime::create(0.1f),
                                      CallFuncN::create([&](Node* n) { events.push_back(n == sprite ? "c" : "?"); })}));
  // The first of these steps counts as time zero, so only 5/60 s have passed and the delay of 0.1
  // s still holds.
  step(6);
  EXPECT_TRUE(events.empty());
  step(1);  // 0.1 s after the start: both callbacks of the first boundary in one step
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
  // The second delay is counted from the first one's end, so 6 more steps reach 0.2 s.
  step(6);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Actions, AnimateShowsEachFrameForItsDelayAndRepeatForeverLoops) {
  Texture2D* texture = blankTexture(60, 10);
  std::vector<SpriteFrame*> frames;
  // The texture is cut into six frames of 10 pixels, at x = 0, 10 and so on to 50.
  for (int i = 0; i < 6; ++i) frames.push_back(SpriteFrame::create(texture, Rect(i * 10.0f, 0, 10, 10)));
  Sprite* sprite = addSprite();
  sprite->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.1f))));
  auto shown = [&] {
    for (int i = 0; i < 6; ++i) {
      if (sprite->isFrameDisplayed(frames[i])) return i;
    }
    return -1;
  };
  step();
  EXPECT_EQ(shown(), 0);
  step(6);
  EXPECT_EQ(shown(), 1);
  step(30);
  EXPECT_EQ(shown(), 0);  // 0.6 s: the loop is back at its first frame
}

TEST_F(Actions, CallbackThatRemovesItsNodeEndsTheSequence) {
  Sprite* sprite = addSprite();
  int after = 0;
  // The node is taken away while its own sequence is being stepped. The second callback must not
  // run, and the test does not touch the sprite again.
  sprite->runAction(Sequence::create({CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                      CallFunc::create([&] { ++after; })}));
  step(3);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Actions, FadeOutAndProgressToReachTheirEnds) {
  Sprite* sprite = addSprite();
  sprite->runAction(FadeOut::create(1));
  ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(blankTexture(10, 10)));
  scene->addChild(bar);
  bar->setPercentage(100);
  bar->runAction(ProgressTo::create(2, 0));
  // 30 steps after the start are 0.5 s: half of the fade, so 255 falls to about 128, and a quarter
  // of the bar's 2 s, so 100 falls to 75.
  step(31);
  EXPECT_NEAR(sprite->getOpacity(), 128, 3);
  EXPECT_NEAR(bar->getPercentage(), 75, 1);
  step(90);
  EXPECT_EQ(sprite->getOpacity(), 0);
  EXPECT_EQ(bar->getPercentage(), 0);
}

TEST_F(Actions, ElasticEaseOutOvershootsAndSettles) {
  // Both ends must be exact, since an eased move comes to rest just where the curve ends.
  EXPECT_EQ(EaseElasticOut::ease(0, 0.3f), 0);
  EXPECT_EQ(EaseElasticOut::ease(1, 0.3f), 1);
  float peak = 0;
  for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseElasticOut::ease(i / 100.0f, 0.3f));
  EXPECT_GT(peak, 1.2f);
  EXPECT_NEAR(EaseElasticOut::ease(0.9f, 0.3f), 1, 0.01f);
  // Driving a move: the knob passes its target and comes back to rest on it.
  Sprite* knob = addSprite();
  knob->setPosition(35, 0);
  knob->runAction(EaseElasticOut::create(MoveTo::create(0.5f, Vec2(0, 0)), 0.3f));
  float lowest = 35;
  for (int i = 0; i < 40; ++i) {
    step();
    lowest = std::min(lowest, knob->getPositionX());
  }
  // A peak above 1.2 carries the knob from 35 to below 35 - 35 * 1.2 = -7. The limit is looser
  // because whole steps can miss the peak.
  EXPECT_LT(lowest, -5);
  EXPECT_EQ(knob->getPosition(), Vec2(0, 0));
}

TEST_F(Actions, ActionsOfANodeOutsideTheRunningSceneWaitAndCleanupStopsThem) {
  RefPtr<Sprite> sprite = Sprite::createWithTexture(blankTexture(4, 4));  // outlives its removals
  sprite->runAction(MoveBy::create(1, Vec2(60, 0)));
  step(30);
  EXPECT_EQ(sprite->getPositionX(), 0);  // not in the scene: paused
  scene->addChild(sprite.get());
  // The time spent waiting does not count: the move starts now, and 30 steps after its start it
  // has gone half of its 60.
  step(31);
  EXPECT_NEAR(sprite->getPositionX(), 30, 1);
  sprite->removeFromParent();  // with clean-up
  scene->addChild(sprite.get());
  step(60);
  // Had the removal only paused the move, these 60 steps would have carried the sprite on to 60.
  EXPECT_NEAR(sprite->getPositionX(), 30, 1);
}
