#pragma once
// The new player who mostly mashes (tools/balance/Masher.h), as touches on the real HUD.
#include "support/TouchScript.h"
#include "tools/balance/Masher.h"

inline Point masherPoint(masher::Button button) {
  switch (button) {
    case masher::Button::Attack: return kAttack;
    case masher::Button::Skill1: return kSkill1;
    case masher::Button::Skill2: return kSkill2;
    case masher::Button::Potion: return kPotion;
  }
  return kAttack;
}

// Cycle `n` of the masher, played from the script's current frame.
inline void mashCycle(TouchScript& script, int n) {
  for (const masher::Step& step : masher::cycle(n)) {
    switch (step.kind) {
      case masher::Step::Kind::Hold: script.hold(step.dx, step.dy, step.frames); break;
      case masher::Step::Kind::Tap: script.tap(masherPoint(step.button)); break;
      case masher::Step::Kind::Wait: script.wait(step.frames); break;
    }
  }
}
