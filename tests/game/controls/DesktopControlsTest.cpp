/*
 * Feeds keyboard keys, game-pad buttons and axes into a running battle and checks that each has
 * the effect a touch on the HUD would have. The input passes through the HUD to the stick or to a
 * command, and the results are read back from the stick's values, the hero's movement, the effects
 * played, the potion count and the skill cooldowns. Presses act at once, while the hero moves only
 * when frames are stepped. Keys stay held until released, so a test's later presses combine with
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "controls/Joystick.h"
#include "controls/SkillButton.h"
#include "engine/scene/Label.h"
#include "options/Options.h"
#include "game/controls/HudFixture.h"

using engine::Vec2;

namespace {

class DesktopControlsTest : public HudFixture {
 protected:
  // Skills are placed before the battle starts because the HUD takes its buttons from their
  // positions; the stick exists only once that HUD is built. Slots 3 and 4 stay empty, which the
  // key test relies on.
  void SetUp() override {
    HudFixture::SetUp();
    placeSkills({{1, 1}, {2, 2}});
    startBattle(0);
    step(31);  // past the hero's first half second, in which it refuses to swing
    stick = hud->getJoystick();
  }
  void press(const std::string& key) { input()->keyPressed(key); }
  void release(const std::string& key) { input()->keyReleased(key); }
  void pad(const std::string& button, bool pressed) { input()->controllerButton(button, pressed); }

  // One snapshot of all the stick reports, so that a push by key can be compared with one by
  // finger after the finger is gone.
  struct Reading {
    float angle, power;
    Vec2 direction, knob;
  };
  Reading reading() const {
    return {stick->getAngle(), stick->getPower(), stick->getDirectionVector(), stick->getBallOffset()};
  }
  // Angle and knob offset get a looser tolerance than power and direction, as they run to tens or
  // hundreds of units while the others stay within 1.
  static void expectSame(const Reading& a, const Reading& b, const std::string& what) {
    EXPECT_NEAR(a.angle, b.angle, 1e-4) << what;
    EXPECT_NEAR(a.power, b.power, 1e-6) << what;
    EXPECT_NEAR(a.direction.x, b.direction.x, 1e-6) << what;
    EXPECT_NEAR(a.direction.y, b.direction.y, 1e-6) << what;
    EXPECT_NEAR(a.knob.x, b.knob.x, 1e-4) << what;
    EXPECT_NEAR(a.knob.y, b.knob.y, 1e-4) << what;
  }

  Joystick* stick = nullptr;
};

TEST_F(DesktopControlsTest, KeysPushTheStickAsAFingerAtItsLimitWould) {
  struct Case {
    std::vector<std::string> keys;
    // Each spot is 100 points from the stick's centre (135, 135) along every pushed axis, so a
    // diagonal such as (35, 235) is about 141 points away. Power and knob must still match the
    // keys there, not just the angle.
    Vec2 finger;
  };
  // Up or down alone lean a hair toward the way the hero faces (right, at the start).
  const Case cases[] = {{{"Right"}, {235, 135}},      {{"D"}, {235, 135}},          {{"Left"}, {35, 135}},
                        {{"A"}, {35, 135}},           {{"Up"}, {135.1f, 235}},      {{"W"}, {135.1f, 235}},
                        {{"Down"}, {135.1f, 35}},     {{"S"}, {135.1f, 35}},        {{"Up", "Left"}, {35, 235}},
                        {{"Right", "Down"}, {235, 35}}, {{"W", "D"}, {235, 235}},     {{"Left", "S"}, {35, 35}}};
  for (const Case& c : cases) {
    std::string what = c.keys[0] + (c.keys.size() > 1 ? "+" + c.keys[1] : "");
    input()->touchBegan(c.finger);
    Reading byFinger = reading();
    // The finger has to go before the keys are pressed, since a held finger outranks them and the
    // comparison would then be of the finger with itself.
    input()->touchEnded(c.finger);
    for (const std::string& key : c.keys) press(key);
    EXPECT_TRUE(stick->isActive()) << what;
    expectSame(reading(), byFinger, what);
    for (const std::string& key : c.keys) release(key);
    EXPECT_FALSE(stick->isActive()) << what;
  }
}

TEST_F(DesktopControlsTest, HeldKeysRunTheHeroAndTheLastReleaseStopsIt) {
  float x = hero()->getPositionX();
  press("Right");
  step(10);
  // Full push moves him 8 points a frame, so 10 frames make 80.
  EXPECT_NEAR(hero()->getPositionX(), x + 80, 0.01);
  EXPECT_EQ(hero()->getactionState(), Hero::kRunning);
  press("Up");
  release("Right");
  EXPECT_TRUE(stick->isActive());
  // The lean of 0.1 in 100 puts Up at about 89.94 degrees, hence the tolerance of 0.1.
  EXPECT_NEAR(stick->getAngle(), 90, 0.1);
  // Opposite keys cancel out: nothing is pushed.
  press("Down");
  EXPECT_FALSE(stick->isActive());
  release("Down");
  EXPECT_TRUE(stick->isActive());
  release("Up");
  step();
  EXPECT_FALSE(stick->isActive());
  EXPECT_EQ(hero()->getactionState(), Hero::kIdle);
  float stopped = hero()->getPositionX();
  step(5);
  EXPECT_EQ(hero()->getPositionX(), stopped);
}

// After lining up with an enemy by Up or Down the hero still faces it, either way.
TEST_F(DesktopControlsTest, UpOrDownAloneKeepTheFacing) {
  struct Case {
    const char* turn;  // the key that turned him first
    const char* key;
    bool facesRight;
  };
  const Case cases[] = {{"Right", "Up", true},  {"Right", "Down", true}, {"Left", "Up", false},
                        {"Left", "Down", false}, {"D", "W", true},       {"A", "S", false}};
  for (const Case& c : cases) {
    // Starting each case from mid-band leaves room both ways; at an edge he could not move and the
    // check on y would fail.
    hero()->setPosition(hero()->getPositionX(), 200);  // the middle of the band
    press(c.turn);
    step(2);
    release(c.turn);
    step(2);
    ASSERT_EQ(hero()->isFlippedX(), c.facesRight) << c.turn;
    float x = hero()->getPositionX(), y = hero()->getPositionY();
    press(c.key);
    step(20);
    EXPECT_EQ(hero()->isFlippedX(), c.facesRight) << c.turn << " then " << c.key;
    // At full push, 20 frames cover at most 160 points, of which the lean of 0.1 in 100 takes
    // about 0.16 sideways, well inside 0.5.
    EXPECT_NEAR(hero()->getPositionX(), x, 0.5) << "he goes up or down, not across";
    EXPECT_NE(hero()->getPositionY(), y);
    release(c.key);
    step(2);
  }
}

TEST_F(DesktopControlsTest, AFingerOnTheStickOutranksTheKeys) {
  input()->touchBegan({135, 235});
  Reading byFinger = reading();
  press("Right");
  expectSame(reading(), byFinger, "finger held");
  // Letting go of an ignored key must not release the stick from under the finger.
  release("Right");
  EXPECT_TRUE(stick->isActive());
  input()->touchEnded({135, 235});
  EXPECT_FALSE(stick->isActive());
}

TEST_F(DesktopControlsTest, AttackPotionAndSkillKeysWorkLikeTaps) {
  clearSounds();
  press("J");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"attack2.mp3"}));
  press("K");
  EXPECT_EQ(hud->getPotionLabel()->getString(), "1");

  SkillButton* first = hud->getSkillButton(1);
  // Skill 1 plays the same file as the basic attack, so J's sound has to be cleared first.
  clearSounds();
  press("1");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"attack2.mp3"}));  // skill 1
  EXPECT_TRUE(first->isSkillCD());
  // The swing of skill 1 lasts 9 frames of 0.08 s, about 43 steps, so after 60 the hero is free
  // again and only the button's cooldown can refuse the second press.
  step(60);
  press("1");  // refused while cooling, as a tap would be
  EXPECT_EQ(sounds().size(), 1u);
  press("2");
  EXPECT_EQ(sounds().back(), "attack3.mp3");
  EXPECT_TRUE(hud->getSkillButton(2)->isSkillCD());
  press("3");  // an empty slot
  press("4");
  EXPECT_EQ(sounds().size(), 2u);
  step(3 * 60);
  EXPECT_FALSE(first->isSkillCD());
}

// The player's key map, read at each press: a key bound elsewhere does its new action, a freed key
// nothing, and an arrow bound to an action does that instead of steering.
TEST_F(DesktopControlsTest, TheKeyMapSaysWhatEachKeyDoes) {
  options::KeyMap map;
  map.bind(options::Action::Attack, "L");
  map.bind(options::Action::Up, "I");
  map.bind(options::Action::Potion, "Down");
  // Set with the battle already running, so the new bindings must take effect without rebuilding
  // the HUD.
  options::setKeyMap(map);
  clearSounds();
  press("J");
  EXPECT_TRUE(sounds().empty()) << "J attacks no more";
  press("L");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"attack2.mp3"}));
  press("Down");
  EXPECT_EQ(hud->getPotionLabel()->getString(), "1");
  EXPECT_FALSE(stick->isActive()) << "the arrow drinks instead of steering";
  release("Down");
  press("W");
  EXPECT_FALSE(stick->isActive()) << "W steers no more";
  press("I");
  EXPECT_TRUE(stick->isActive());
  EXPECT_GT(stick->getDirectionVector().y, 0.99f);
  release("I");
  press("Left");  // a free arrow still steers
  EXPECT_LT(stick->getDirectionVector().x, -0.99f);
  release("Left");
  EXPECT_FALSE(stick->isActive());
}

TEST_F(DesktopControlsTest, GamePadDoesTheSame) {
  pad("dpright", true);
  EXPECT_TRUE(stick->isActive());
  EXPECT_FLOAT_EQ(stick->getPower(), 1);
  pad("dpright", false);
  EXPECT_FALSE(stick->isActive());

  input()->controllerAxis("leftx", 0.5f);
  EXPECT_TRUE(stick->isActive());
  // Power follows the tilt itself: half an axis gives half power, where the directional button
  // gives 1.
  EXPECT_NEAR(stick->getPower(), 0.5f, 1e-6);
  EXPECT_NEAR(stick->getAngle(), 0, 1e-6);
  // The pad's vertical axis is negative upward, opposite to the stick's, so 0.5 and -0.5 give 45
  // degrees.
  input()->controllerAxis("lefty", -0.5f);  // tilted up as well
  EXPECT_NEAR(stick->getAngle(), 45.0000381f, 1e-4);
  input()->controllerAxis("leftx", 0);
  // The stick goes inactive only here: after the horizontal axis returns to 0, the vertical one
  // still holds -0.5.
  input()->controllerAxis("lefty", 0.1f);  // resting inside the dead zone
  EXPECT_FALSE(stick->isActive());

  clearSounds();
  pad("a", true);
  pad("a", false);
  pad("b", true);
  EXPECT_EQ(sounds(), (std::vector<std::string>{"attack2.mp3"}));
  EXPECT_EQ(hud->getPotionLabel()->getString(), "1");
  pad("x", true);
  EXPECT_TRUE(hud->getSkillButton(1)->isSkillCD());
  pad("y", true);
  EXPECT_TRUE(hud->getSkillButton(2)->isSkillCD());
}

TEST_F(DesktopControlsTest, NothingButPauseWhileTheEngineIsPaused) {
  engine::Director::getInstance()->pause();
  clearSounds();
  press("J");
  press("K");
  press("1");
  press("Right");
  pad("a", true);
  input()->controllerAxis("leftx", 1);
  // No frame is stepped before these checks, as the same presses act at once when the engine runs.
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(hud->getPotions(), 2);
  EXPECT_FALSE(hud->getSkillButton(1)->isSkillCD());
  EXPECT_FALSE(stick->isActive());
  engine::Director::getInstance()->resume();
}

}  // namespace
