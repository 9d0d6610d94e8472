/*
 * Answers the local time from the machine, or from a stored start time moved on by the frames
 * counted since. set() records that start with the current frame, and useMachineTime() drops it.
 */
#include "progression/GameClock.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/app/Director.h"
#include "engine/platform/LocalTime.h"

namespace game_clock {

namespace {

struct SetClock {
  std::tm start;
  long startFrame;
};

std::optional<SetClock>& setClock() {
  static std::optional<SetClock> clock;
  return clock;
}

long frameNow() { return engine::Director::getInstance()->getFrameCount(); }

}  // namespace

std::tm now() {
  if (!setClock()) return engine::local_time::now();
  // An interval of 1/60 gives 60, rounded because the division is inexact; 150 frames later the
  // clock is 2 whole seconds on.
  long framesPerSecond = std::lround(1 / engine::Director::getInstance()->getAnimationInterval());
  long frames = std::max(0L, frameNow() - setClock()->startFrame);  // a new director counts from 0 again
  return engine::local_time::later(setClock()->start, frames / std::max(1L, framesPerSecond));
}

void set(const std::tm& localTime) { setClock() = SetClock{engine::local_time::later(localTime, 0), frameNow()}; }

void useMachineTime() { setClock().reset(); }

}  // namespace game_clock
