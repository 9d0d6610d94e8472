/*
 * Turns frame times into the 0 to 1 progress that update() receives; starting an action resets its
 * progress, so the same object can run again.
 */
#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

void ActionInterval::step(float dt) {
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  // A zero duration gives 1 at once, without dividing by zero.
  float t = duration_ > 0 ? static_cast<float>(std::min(1.0, std::max(0.0, elapsed_ / duration_))) : 1.0f;
  update(t);
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float dt) {
  done_ = true;
  update(1);
}

}  // namespace engine
