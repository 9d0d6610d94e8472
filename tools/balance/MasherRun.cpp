/*
 * Plays a fixed script of touches on the HUD's controls, through one battle scene after another,
 * and notes how far the hero gets. The script is first laid out as a list of touches per frame;
 * the main loop then plays the current frame's touches, steps the game and looks at the hero and
 * the stage. One frame counter runs through the whole run, so the script does not restart with a
 * new battle.
 */
#include "tools/balance/MasherRun.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Hero.h"
#include "controls/HudLayer.h"
#include "controls/Joystick.h"
#include "controls/SkillButton.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/scene/Menu.h"
#include "tools/balance/Masher.h"
#include "tools/balance/Sandbox.h"

using namespace engine;

namespace {

// What the finger does on a frame.
struct Finger {
  enum class Kind { Press, Push, Lift, Tap } kind;
  Vec2 push;
  masher::Button button = masher::Button::Attack;
};

// The steps laid out frame by frame, as the HUD tests' touch script lays them out.
std::vector<std::vector<Finger>> timeline(int frameLimit) {
  // One slot more than the limit, so that a touch on frame frameLimit itself still has a place.
  // The limit must not be negative.
  std::vector<std::vector<Finger>> frames(static_cast<size_t>(frameLimit) + 1);
  auto at = [&](int frame, Finger touch) {
    // The last cycle usually runs past the end; its late touches are dropped here.
    if (frame <= frameLimit) frames[static_cast<size_t>(frame)].push_back(touch);
  };
  int frame = masher::kFirstFrame;
  for (int n = 0; frame <= frameLimit; ++n) {
    for (const masher::Step& step : masher::cycle(n)) {
      switch (step.kind) {
        // A hold of 36 starting at frame 40 presses at 40, pushes at 41, lifts at 77, and the next
        // step starts at 79.
        case masher::Step::Kind::Hold:
          at(frame, {Finger::Kind::Press, Vec2()});
          at(frame + 1, {Finger::Kind::Push, Vec2(step.dx, step.dy)});
          at(frame + 1 + step.frames, {Finger::Kind::Lift, Vec2()});
          frame += step.frames + masher::kHoldExtra;
          break;
        case masher::Step::Kind::Tap:
          at(frame, {Finger::Kind::Tap, Vec2(), step.button});
          frame += masher::kTapFrames;
          break;
        // A wait adds no touch and just moves the clock on.
        case masher::Step::Kind::Wait:
          frame += step.frames;
          break;
      }
    }
  }
  return frames;
}

// A finger 100 points out on the stick pushes the knob well past its limit.
constexpr float kFingerPush = 100.0f / 35;

void tap(HudLayer* hud, masher::Button button) {
  switch (button) {
    case masher::Button::Attack: hud->getAttackItem()->activate(); break;
    case masher::Button::Potion: hud->getPotionItem()->activate(); break;
    case masher::Button::Skill1:
    case masher::Button::Skill2: {
      SkillButton* skill = hud->getSkillButton(button == masher::Button::Skill1 ? 1 : 2);
      // The touch is ended only if the button accepted its beginning; a refused press is simply
      // lost, and the script does not try again.
      if (skill && skill->doSkillTouchBegin(skill->getPosition())) skill->doSkillTouchEnd(skill->getPosition());
      break;
    }
  }
}

void play(HudLayer* hud, const Finger& touch) {
  Joystick* stick = hud->getJoystick();
  switch (touch.kind) {
    // A finger set down at the centre: the stick is held but not yet pushed.
    case Finger::Kind::Press: stick->steer(Vec2()); break;
    case Finger::Kind::Push: stick->steer(touch.push * kFingerPush); break;
    case Finger::Kind::Lift: stick->releaseSteering(); break;
    case Finger::Kind::Tap: tap(hud, touch.button); break;
  }
}

}  // namespace

MasherOutcome runMasher(uint32_t seed, int lastStage, int frameLimit) {
  MasherOutcome outcome;
  // The seed is set before the first scene is created, so random numbers drawn while it is built
  // repeat as well.
  engine::seedRandom(seed);
  GameApp::chooseLevel(0);
  Director* director = Director::getInstance();
  director->replaceScene(SceneGame::create(0));
  std::vector<std::vector<Finger>> touches = timeline(frameLimit);
  int clearedUpTo = -1;
  float lowest = 1;
  for (; outcome.frames < frameLimit; ++outcome.frames) {
    // Asked anew each frame because the running scene changes between battles; it is null when the
    // scene is not a battle.
    auto* battle = dynamic_cast<SceneGame*>(director->getRunningScene());
    if (battle && !director->isPaused()) {
      // Touches due while the game is paused or between battles are skipped, not put off, so the
      // later ones keep their frames.
      for (const Finger& touch : touches[static_cast<size_t>(outcome.frames)]) play(battle->getHudLayer(), touch);
    }
    Sandbox::step();
    if (!battle) continue;
    GameLayer* layer = battle->getGameLayer();
    Hero* hero = layer->getHero();
    lowest = std::min(lowest, static_cast<float>(hero->gethp()) / static_cast<float>(std::max(1, hero->getmaxhp())));
    // The stage stays cleared for many frames, and the level check records it once. It relies on
    // the stages being met in rising order.
    if (layer->isStageCleared() && battle->getLevel() > clearedUpTo) {
      clearedUpTo = battle->getLevel();
      outcome.cleared.push_back(clearedUpTo);
      outcome.clearFrames.push_back(outcome.frames);
      outcome.lowestShares.push_back(lowest);
      lowest = 1;
      if (clearedUpTo >= lastStage) break;
    }
    // Checked after the clear, so a stage cleared on the frame the hero falls still counts.
    // Leaving by break keeps frames at the index of this frame.
    if (hero->getactionState() == Hero::kDead) {
      outcome.fellIn = battle->getLevel();
      outcome.fallFrame = outcome.frames;
      break;
    }
  }
  Sandbox::forgetSounds();
  return outcome;
}
