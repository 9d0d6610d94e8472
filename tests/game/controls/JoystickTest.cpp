/*
 * Drives an on-screen stick with touches sent through the engine's event dispatcher and checks
 * three views of the result: its getters, the pictures it draws, and the calls its delegate
 * receives. A test sends a touch with input(), lets frames pass with step(), then reads the stick
 * or the Recorder. Activation and deactivation reach the recorder during the touch call itself,
 * while updates need a frame, so whether a step stands between two touches decides which calls are
 * expected. One recorder serves the sticks built by make(), and its log is not cleared within a
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/Joystick.h"
#include "engine/core/EventDispatcher.h"
#include "game/controls/AssetFixture.h"

using engine::Vec2;

namespace {

// What the stick told its listener, in order.
struct Recorder : JoystickDelegate {
  // Kept in arrival order, because tests compare the first, the last or an indexed entry. The
  // angle, direction and power below hold just the latest update.
  std::vector<std::string> calls;
  float angle = 0, power = 0;
  Vec2 direction;
  void onJoystickUpdate(engine::Node*, float a, Vec2 d, float p) override {
    calls.push_back("update");
    angle = a;
    direction = d;
    power = p;
  }
  void onJoystickActivated(engine::Node*) override { calls.push_back("activated"); }
  void onJoystickDeactivated(engine::Node*) override { calls.push_back("deactivated"); }
  int updates() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "update")); }
};

class JoystickTest : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    // Arguments in order: no follow-touch, visible, no auto-hide, with the spring animation. Tests
    // that need another mix call make() themselves, and this stick then stays in the scene unless
    // they remove it.
    stick = make(false, true, false, true);
  }
  // The HUD's stick: ball radius 25, move area 60 (35 points of travel), at (135, 135).
  Joystick* make(bool followTouch, bool canVisible, bool autoHide, bool hasAnimation) {
    Joystick* j = Joystick::create(25, 60, followTouch, canVisible, autoHide, hasAnimation);
    j->setBallTexture("buttonup.png");
    j->setStickTexture("buttonup.png");
    j->setDockTexture("buttonbg.png");
    j->setPosition(135, 135);
    j->delegate = &recorder;
    scene->addChild(j);
    return j;
  }
  engine::EventDispatcher* input() { return engine::Director::getInstance()->getEventDispatcher(); }

  Recorder recorder;
  Joystick* stick = nullptr;
};

TEST_F(JoystickTest, SampleTouchesGiveKnobPowerAndAngle) {
  struct Case {
    Vec2 touch, knob;
    float power, angle;
  };
  // Touches are in scene coordinates and knob offsets are relative to the stick's centre. For
  // example (135, 155) minus (135, 135) gives (0, 20), and a power of 20 / 35. The rounded π turns
  // 90 degrees into 90.0000763, which is why the angles are not whole numbers.
  const Case cases[] = {
      {{235, 135}, {35, 0}, 1, 0},                        // far right: held at the limit
      {{135, 155}, {0, 20}, 20.0f / 35, 90.0000763f},     // π taken as 3.14159
      {{135, 35}, {0, -35}, 1, -90.0000763f},
      {{110, 160}, {-25, 25}, 1, 135.000114f},  // beyond the limit on the diagonal
  };
  for (const Case& c : cases) {
    input()->touchBegan(c.touch);
    Vec2 knob = stick->getBallOffset();
    // The table may hold an offset longer than the travel. (-25, 25) is about 35.36 long, so it is
    // cut to 35 along the same direction, roughly (-24.75, 24.75).
    float expectedLength = std::min(c.knob.length(), 35.0f);
    Vec2 expected = c.knob.normalized() * expectedLength;
    EXPECT_NEAR(knob.x, expected.x, 1e-4) << c.touch.x << "," << c.touch.y;
    EXPECT_NEAR(knob.y, expected.y, 1e-4) << c.touch.x << "," << c.touch.y;
    EXPECT_NEAR(stick->getPower(), c.power, 1e-6);
    EXPECT_FLOAT_EQ(stick->getAngle(), c.angle);
    // Holds without a step, so the drawn ball is placed by the touch itself and not by the next
    // frame.
    EXPECT_EQ(stick->getBall()->getPosition(), knob);
    // The bar's rotation has the opposite sign to the reported angle: a knob straight up reports
    // about 90 and turns the bar to about -90.
    EXPECT_FLOAT_EQ(stick->getStick()->getRotation(), -c.angle);
    // The bar is stretched from the centre to the knob: an offset of 35 gives 0.7, one of 20 gives
    // 0.4.
    EXPECT_NEAR(stick->getStick()->getScaleX(), knob.length() / 50, 1e-5);  // the bar picture is 50 wide
    // Ends the hold so that the next row starts with a fresh touch rather than a second finger on
    // a held stick.
    input()->touchEnded(c.touch);
  }
  input()->touchBegan({135, 155});
  // The direction is a unit vector whatever the power: the offset (0, 20) gives (0, 1).
  EXPECT_NEAR(stick->getDirectionVector().x, 0, 1e-6);
  EXPECT_FLOAT_EQ(stick->getDirectionVector().y, 1);
}

TEST_F(JoystickTest, TouchAreaEdgesAreOutside) {
  struct Case {
    Vec2 touch;
    bool claimed;
  };
  // The default area is the square from 0 to 270 on both axes, centred on the stick. A touch
  // exactly on an edge is refused, one half a point inside is claimed.
  const Case rectCases[] = {{{0, 100}, false},   {{100, 0}, false},   {{270, 100}, false}, {{100, 270}, false},
                            {{0.5f, 0.5f}, true}, {{269.5f, 269.5f}, true}, {{300, 100}, false}};
  for (const Case& c : rectCases) {
    input()->touchBegan(c.touch);
    EXPECT_EQ(stick->isActive(), c.claimed) << c.touch.x << "," << c.touch.y;
    input()->touchEnded(c.touch);
  }
  stick->setHitAreaWithRadius(50);
  // 135 + 50 = 185 lies exactly on the circle and is refused. (10, 10) was inside the square, so
  // its refusal shows that the radius replaces the former area.
  const Case radiusCases[] = {{{185, 135}, false}, {{184.9f, 135}, true}, {{135, 85}, false}, {{10, 10}, false}};
  for (const Case& c : radiusCases) {
    input()->touchBegan(c.touch);
    EXPECT_EQ(stick->isActive(), c.claimed) << c.touch.x << "," << c.touch.y;
    input()->touchEnded(c.touch);
  }
  // The rectangle is in scene coordinates, not relative to the stick: measured from (135, 135),
  // the touch below would be at (370, 370) and miss it.
  stick->setHitAreaWithRect(engine::Rect(500, 500, 10, 10));
  input()->touchBegan({505, 505});
  EXPECT_TRUE(stick->isActive());
}

TEST_F(JoystickTest, ClaimedTouchesAreSwallowedOthersPassBelow) {
  TouchCounter* below = TouchCounter::addTo(scene, -1);
  // (100, 100) lies in the stick's square and must not reach the counter at the lower z-order.
  // (600, 100) is past 270 and must.
  input()->touchBegan({100, 100});
  input()->touchEnded({100, 100});
  EXPECT_EQ(below->touches, 0);
  input()->touchBegan({600, 100});
  input()->touchEnded({600, 100});
  EXPECT_EQ(below->touches, 1);
  EXPECT_EQ(recorder.calls.size(), 2u);  // activated, deactivated of the first touch only
}

TEST_F(JoystickTest, ReportsEveryFrameWhileHeldAndStopsOnRelease) {
  input()->touchBegan({235, 135});
  // The finger rests here, so the five updates come from five frames and not from movement.
  step(5);
  ASSERT_FALSE(recorder.calls.empty());
  EXPECT_EQ(recorder.calls.front(), "activated");
  EXPECT_EQ(recorder.updates(), 5);
  EXPECT_FLOAT_EQ(recorder.power, 1);
  EXPECT_FLOAT_EQ(recorder.angle, 0);

  input()->touchMoved({135, 155});
  step();
  EXPECT_EQ(recorder.updates(), 6);
  EXPECT_NEAR(recorder.power, 20.0f / 35, 1e-6);
  EXPECT_FLOAT_EQ(recorder.angle, 90.0000763f);

  input()->touchEnded({135, 155});
  EXPECT_EQ(recorder.calls.back(), "deactivated");
  step(10);
  EXPECT_EQ(recorder.updates(), 6);
  EXPECT_EQ(stick->getPower(), 0);
  EXPECT_EQ(stick->getAngle(), 0);
  // The logical offset is zero at once on release, although the drawn ball may still be springing
  // home. Read getBall() for what is on screen and getBallOffset() for the input.
  EXPECT_EQ(stick->getBallOffset(), Vec2(0, 0));
  EXPECT_EQ(stick->getStick()->getScaleX(), 0);
  // The direction keeps the last one reported.
  EXPECT_FLOAT_EQ(stick->getDirectionVector().y, 1);
}

TEST_F(JoystickTest, KnobSpringsBackAndANewTouchCutsTheSpringShort) {
  input()->touchBegan({235, 135});
  input()->touchEnded({235, 135});
  // Few enough frames to catch the ball on its way, away from both the limit and the centre.
  step(6);
  Vec2 midway = stick->getBall()->getPosition();
  EXPECT_NE(midway, Vec2(35, 0));
  EXPECT_NE(midway, Vec2(0, 0));
  // A new touch places the knob at once, and no spring moves it afterwards.
  input()->touchBegan({135, 115});
  EXPECT_EQ(stick->getBall()->getPosition(), Vec2(0, -20));
  // Long enough for the earlier spring to have finished. Had it survived the new touch, it would
  // have pulled the ball off (0, -20) by now.
  step(40);
  EXPECT_EQ(stick->getBall()->getPosition(), Vec2(0, -20));
  input()->touchEnded({135, 115});
  step(40);
  EXPECT_NEAR(stick->getBall()->getPosition().y, 0, 1e-3);
}

TEST_F(JoystickTest, WithoutAnimationTheKnobJumpsHome) {
  Joystick* plain = make(false, true, false, false);
  plain->setPosition(700, 400);
  plain->setHitAreaWithRadius(60);
  input()->touchBegan({740, 400});
  // No step follows, so the ball has to be home by the end of the release call.
  input()->touchEnded({740, 400});
  EXPECT_EQ(plain->getBall()->getPosition(), Vec2(0, 0));
}

TEST_F(JoystickTest, AutoHideShowsTheStickOnlyWhileHeldAndFollowTouchMovesIt) {
  // The new stick is placed at the same spot, where the first one would compete for its touches.
  stick->removeFromParent();
  Joystick* hidden = make(true, true, true, true);
  EXPECT_FALSE(hidden->isShown());
  input()->touchBegan({60, 200});
  EXPECT_TRUE(hidden->isShown());
  // The stick's centre moves to the finger, so the press itself gives no push. Moving 20 points
  // right from there then gives (20, 0).
  EXPECT_EQ(hidden->getPosition(), Vec2(60, 200));
  EXPECT_EQ(hidden->getBallOffset(), Vec2(0, 0));
  input()->touchMoved({80, 200});
  EXPECT_EQ(hidden->getBallOffset(), Vec2(20, 0));
  input()->touchEnded({80, 200});
  EXPECT_FALSE(hidden->isShown());
  EXPECT_EQ(hidden->getBall()->getPosition(), Vec2(0, 0));  // hidden: no spring

  Joystick* invisible = make(false, false, false, true);
  EXPECT_FALSE(invisible->isShown());
}

TEST_F(JoystickTest, CancelledTouchLetsTheStickGo) {
  input()->touchBegan({235, 135});
  // Cancelled before a frame passes, so the hold sends no update, yet the listener still gets its
  // closing call.
  input()->touchCancelled();
  step(3);
  EXPECT_FALSE(stick->isActive());
  EXPECT_EQ(recorder.updates(), 0);
  EXPECT_EQ(recorder.calls.back(), "deactivated");
}

TEST_F(JoystickTest, SteeringPushesTheKnobLikeAFingerAndYieldsToOne) {
  // A vector of length 2 pushes the knob to its full travel. The diagonal below also has length 2
  // and therefore keeps the power at 1.
  stick->steer(Vec2(2, 0));
  step();
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"activated", "update"}));
  EXPECT_EQ(stick->getBallOffset(), Vec2(35, 0));
  EXPECT_FLOAT_EQ(recorder.power, 1);
  EXPECT_FLOAT_EQ(recorder.angle, 0);

  stick->steer(Vec2(1.41421356f, 1.41421356f));
  step();
  EXPECT_NEAR(recorder.angle, 45.0000381f, 1e-4);
  EXPECT_NEAR(recorder.power, 1, 1e-6);
  EXPECT_EQ(recorder.calls.size(), 3u);  // still the same hold

  // A finger on the stick takes over: the steered hold ends, the touch's hold begins.
  input()->touchBegan({135, 155});
  EXPECT_EQ(recorder.calls[3], "deactivated");
  EXPECT_EQ(recorder.calls[4], "activated");
  // While a finger holds the stick, steering is ignored and releasing the steering does not end
  // the finger's hold. The offset stays at (0, 20) from the touch.
  stick->steer(Vec2(-2, 0));
  EXPECT_EQ(stick->getBallOffset(), Vec2(0, 20));
  stick->releaseSteering();
  EXPECT_TRUE(stick->isActive());
  input()->touchEnded({135, 155});
  EXPECT_FALSE(stick->isActive());

  // Once the finger has lifted, steering can start a new hold, which ends without needing a frame.
  stick->steer(Vec2(0, -2));
  stick->releaseSteering();
  EXPECT_FALSE(stick->isActive());
  EXPECT_EQ(recorder.calls.back(), "deactivated");
}

}  // namespace
