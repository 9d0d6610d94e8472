/*
 * Presses a skill button through the event dispatcher and checks when it clicks, how its cooldown
 * runs and how long a hold it reports. Callbacks set in make() collect press times in clicks and
 * count finished cooldowns in cooldownEnds; both carry on across buttons within a test. A click
 * starts the cooldown, whose mask falls from 100 to 0 as frames pass and which refuses further
 * presses. Tests that click repeatedly must therefore step past the cooldown or reset it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/SkillButton.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/controls/AssetFixture.h"

using engine::Vec2;

namespace {

// A skill button of the game's first skill at (500, 300); `half` is half its picture's width.
class SkillButtonTest : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    button = make(10);
    half = button->getNormalSprite()->getContentSize().width / 2;
    ASSERT_GT(half, 20);
    // The tests use half for both axes, so the picture has to be square.
    ASSERT_EQ(button->getNormalSprite()->getContentSize().height, 2 * half);
  }
  SkillButton* make(float coolTime, const std::string& coolImage = "jn1_3.png") {
    SkillButton* b = SkillButton::create("jn1_1.png", coolImage, coolTime);
    b->setPosition(500, 300);
    // The value passed is the time the button was held, which the hold test at the end relies on.
    b->addClickCallback([this](float t) { clicks.push_back(t); });
    b->addSkillCDEndCallback([this] { ++cooldownEnds; });
    scene->addChild(b);
    return b;
  }
  void down(Vec2 p) { input()->touchBegan(p); }
  void move(Vec2 p) { input()->touchMoved(p); }
  void up(Vec2 p) { input()->touchEnded(p); }
  void tap(Vec2 p) { down(p), up(p); }
  engine::EventDispatcher* input() { return engine::Director::getInstance()->getEventDispatcher(); }
  float mask() const { return button->getCoolMask()->getPercentage(); }
  // Turns seconds into frames at 60 per second; adding 0.5 rounds to the nearest whole frame, so
  // frames(5) is 300.
  static int frames(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

  SkillButton* button = nullptr;
  float half = 0;
  std::vector<float> clicks;
  int cooldownEnds = 0;
};

TEST_F(SkillButtonTest, ReleaseAnywhereClicksOnceAndStartsTheCooldown) {
  down({520, 315});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(mask(), 0);
  // No move is sent before this release, so the button never sees the finger leave. A release far
  // away still counts as a click, unlike a slide that is reported on the way.
  up({10, 600});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_TRUE(button->isSkillCD());
  EXPECT_EQ(mask(), 100);
  step(frames(5));
  EXPECT_NEAR(mask(), 50, 1);
  // 300 and 301 frames make one more than the 600 of a ten second cooldown. The spare frame
  // absorbs rounding in the summed frame times.
  step(frames(5) + 1);
  EXPECT_FALSE(button->isSkillCD());
  EXPECT_EQ(mask(), 0);
  EXPECT_EQ(cooldownEnds, 1);
  EXPECT_EQ(clicks.size(), 1u);
}

// The round picture around the button, not the corners of its box.
TEST_F(SkillButtonTest, HitAreaIsThePictureAroundTheButton) {
  // The last point is 0.75 × half on both axes, about 1.06 × half from the centre, so it is inside
  // the box but outside the circle. The matching inside point below uses 0.7, which gives about
  // 0.99 × half.
  for (Vec2 outside : {Vec2(499 - half, 300), Vec2(501 + half, 300), Vec2(500, 301 + half), Vec2(500, 299 - half),
                       Vec2(500 + half, 300 + half), Vec2(500 - 0.75f * half, 300 - 0.75f * half)}) {
    tap(outside);
    EXPECT_TRUE(clicks.empty()) << outside.x << "," << outside.y;
  }
  size_t expected = 0;
  for (Vec2 inside : {Vec2(500 + half - 1, 300), Vec2(500, 300 - half + 1), Vec2(500 + 0.7f * half, 300 + 0.7f * half)}) {
    tap(inside);
    EXPECT_EQ(clicks.size(), ++expected) << inside.x << "," << inside.y;
    // The click has started a cooldown, and without this reset the next tap would be refused.
    button->resetSkillCDAction();
  }
}

TEST_F(SkillButtonTest, SlidingOffFiresOnLeavingAndTheReleaseDoesNothing) {
  down({500, 300});
  move({500 + 1.2f * half - 1, 300});  // still inside 1.2 × the picture
  EXPECT_TRUE(clicks.empty());
  // The click comes from this move and not from the release. Coming back and letting go must not
  // add a second one.
  move({500 + 1.2f * half + 1, 300});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_TRUE(button->isSkillCD());
  move({500, 300});
  up({500, 300});
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(SkillButtonTest, PressesDuringTheCooldownAreRefusedWholly) {
  tap({500, 300});
  step(frames(2));
  float before = mask();
  down({500, 300});
  move({600, 300});
  up({500, 300});
  EXPECT_EQ(clicks.size(), 1u);
  // No frame passes between the two readings, so the mask has to be exactly equal: a refused press
  // neither restarts nor shifts the cooldown.
  EXPECT_EQ(mask(), before);
  step(frames(8) + 1);
  tap({500, 300});
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(SkillButtonTest, TouchesAreNotSwallowed) {
  TouchCounter* below = TouchCounter::addTo(scene, -1);
  tap({500, 300});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(below->touches, 1);
}

TEST_F(SkillButtonTest, ZeroCooldownNeverLocks) {
  // Touches are not swallowed and both buttons would sit at the same place and fill the same
  // clicks, so a button left behind would be counted too.
  button->removeFromParent();
  button = make(0);
  for (int i = 1; i <= 3; ++i) {
    tap({500, 300});
    EXPECT_EQ(clicks.size(), static_cast<size_t>(i));
    EXPECT_FALSE(button->isSkillCD());
    // The end callback fires within the tap itself, without a step, even though there was nothing
    // to wait for.
    EXPECT_EQ(cooldownEnds, i);
    EXPECT_EQ(mask(), 0);
  }
}

TEST_F(SkillButtonTest, ReducingThreeSecondsIntoTenLeavesTwo) {
  tap({500, 300});
  step(frames(3) + 1);
  ASSERT_NEAR(mask(), 70, 0.5);
  // Five of ten seconds are 50 points of the mask: from about 70 it drops to about 20, which
  // leaves two seconds to run.
  button->reduceSkillCDTimeAction(5);
  EXPECT_NEAR(mask(), 20, 0.5);
  step(frames(1) + 1);
  EXPECT_NEAR(mask(), 10, 0.5);
  EXPECT_TRUE(button->isSkillCD());
  step(frames(1) + 1);
  EXPECT_FALSE(button->isSkillCD());
  EXPECT_EQ(cooldownEnds, 1);

  // More than what is left ends the cooldown at once; a ready button ignores it.
  tap({500, 300});
  button->reduceSkillCDTimeAction(11);
  EXPECT_FALSE(button->isSkillCD());
  EXPECT_EQ(mask(), 0);
  EXPECT_EQ(cooldownEnds, 2);
  // Neither call may report an end, because no cooldown is running.
  button->reduceSkillCDTimeAction(1);
  button->resetSkillCDAction();
  EXPECT_EQ(cooldownEnds, 2);
}

TEST_F(SkillButtonTest, DisablingLocksUntilResetEvenWhenEnabledAgain) {
  button->setSkillEnable(false);
  EXPECT_TRUE(button->isSkillCD());
  EXPECT_EQ(mask(), 100);
  tap({500, 300});
  button->setSkillEnable(true);
  tap({500, 300});
  // Twice the cooldown time. The mask stays at 100, so this lock does not count down, and enabling
  // the button does not lift it either. The reset does, and it counts as a finished cooldown.
  step(frames(20));
  tap({500, 300});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(mask(), 100);
  button->resetSkillCDAction();
  EXPECT_EQ(cooldownEnds, 1);
  tap({500, 300});
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(SkillButtonTest, WithoutACoolPictureTheOverlayIsTheSkillPictureInGrey) {
  button->removeFromParent();
  button = make(10, "");
  engine::Sprite* overlay = button->getCoolMask()->getSprite();
  EXPECT_EQ(overlay->getTexture(), button->getNormalSprite()->getTexture());
  // 64 of 255 tints the shared picture to about a quarter of its brightness, so no second texture
  // is needed.
  EXPECT_EQ(overlay->getColor(), engine::Color3B(64, 64, 64));
  EXPECT_TRUE(button->getCoolMask()->isReverseDirection());
  EXPECT_EQ(button->getCoolMask()->getType(), engine::ProgressTimer::Type::Radial);
  EXPECT_EQ(button->getContentSize(), button->getNormalSprite()->getContentSize());
}

TEST_F(SkillButtonTest, HoldUpdatesComeAtTheirIntervalAndTinyIntervalsAreRefused) {
  std::vector<float> holds;
  // An interval of 0.05 is refused: a whole second of holding brings no call.
  button->addTouchUpdateCallback([&](float t) { holds.push_back(t); }, 0.05f);
  button->setUpdateEnable(true);
  down({500, 300});
  step(frames(1));
  EXPECT_TRUE(holds.empty());
  up({500, 300});
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_FLOAT_EQ(clicks[0], 1.0f);  // the press time counts even without a hold callback

  // The release above started a cooldown that would block the second press. The update switch set
  // earlier stays on and is not set again.
  button->resetSkillCDAction();
  button->addTouchUpdateCallback([&](float t) { holds.push_back(t); }, 0.2f);
  std::vector<float> ends;
  button->addTouchEndCallback([&](float t) { ends.push_back(t); });
  down({500, 300});
  step(frames(1) + 1);
  // Each call gets the total time held so far, in steps of the interval. Comparing vectors uses
  // plain float equality, so the sums must match these literals without tolerance.
  EXPECT_EQ(holds, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
  up({500, 300});
  ASSERT_EQ(ends.size(), 1u);
  // 61 frames were held, yet the extra frame adds nothing to the reported time.
  EXPECT_FLOAT_EQ(ends[0], 1.0f);
  EXPECT_FLOAT_EQ(clicks.back(), 1.0f);
  EXPECT_FALSE(button->isScheduled("SCHEDULE_SKILL_UPDATE_TIME"));
}

}  // namespace
