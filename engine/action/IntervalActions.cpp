/*
 * Changes node properties over time: startWithTarget captures the starting value, and update maps
 * progress, normally 0 to 1, onto the way from there to the end value. Sequence, RepeatForever and
 * EaseElasticOut wrap other actions and hand them the target, their share of progress or time, and
 * the stop. The start values and the place in a sequence live in the action itself, so one object
 * cannot serve two nodes at once.
 */
#include "engine/action/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/resource/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// ---- movement and fades -----------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) { return makeAutoreleased<MoveTo>(duration, position); }

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float t) {
  // Computed from start_ and not from the current position, so rounding does not build up, but
  // position changes made by others during the move are overwritten.
  if (target_) target_->setPosition(start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return makeAutoreleased<MoveBy>(duration, delta); }

void MoveBy::startWithTarget(Node* target) {
  MoveTo::startWithTarget(target);
  // The constructor put the bare delta in end_; the real end is worked out at each start. Repeated
  // moves therefore add up: from x 100 with delta 40, one round ends at 140 and the next at 180.
  end_ = start_ + delta_;
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return makeAutoreleased<FadeTo>(duration, opacity); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(start_ + (end_ - start_) * t)));
}

FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration); }
FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration); }
DelayTime* DelayTime::create(float duration) { return makeAutoreleased<DelayTime>(duration); }

// ---- animation ------------------------------------------------------------------------------

Animate::Animate(Animation* animation) : ActionInterval(animation ? animation->getDuration() : 0), animation_(animation) {}

Animate* Animate::create(Animation* animation) { return makeAutoreleased<Animate>(animation); }

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite || !animation_ || animation_->getFrames().empty()) return;
  const auto& frames = animation_->getFrames();
  // Counts frames over all loops: 4 frames and 2 loops give 8 steps. At t = 0.5 step 4 shows frame
  // 0 again; at t = 1 step 8 is capped to 7, the last frame.
  int shown = static_cast<int>(frames.size() * animation_->getLoops());
  // A hair of tolerance so that a frame boundary reached by summed frame times is not missed.
  int step = std::min(static_cast<int>(t * shown + 1e-4f), shown - 1);
  int index = step % static_cast<int>(frames.size());
  // With zero loops step is -1, equal to the initial shownIndex_, so this also returns before a
  // negative index is used.
  if (step == shownIndex_) return;
  shownIndex_ = step;
  sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

// ---- composition ----------------------------------------------------------------------------

namespace {
float totalDuration(const std::vector<Action*>& actions) {
  float total = 0;
  for (Action* action : actions) total += action->getDuration();
  return total;
}
}  // namespace

// starts_ holds running sums of the durations: 0.5, 0 and 0.5 give starts 0, 0.5 and 0.5.
// Durations must not change after this.
Sequence::Sequence(const std::vector<Action*>& actions, float duration) : ActionInterval(duration), actions_(actions) {
  float start = 0;
  for (Action* action : actions_) {
    starts_.push_back(start);
    start += action->getDuration();
  }
}

Sequence* Sequence::create(std::initializer_list<Action*> actions) { return create(std::vector<Action*>(actions)); }

// Null entries are dropped, so callers may pass optional actions; with none left, update does
// nothing.
Sequence* Sequence::create(const std::vector<Action*>& actions) {
  std::vector<Action*> present;
  for (Action* action : actions) {
    if (action) present.push_back(action);
  }
  return makeAutoreleased<Sequence>(present, totalDuration(present));
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
  stopped_ = false;
}

void Sequence::stop() {
  // Set before the inner stop, so an update loop further up the call stack sees it and starts
  // nothing more.
  stopped_ = true;
  if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

// One call may finish several actions. With two of 0.5 s and now at 0.7, the first gets progress 1
// and is stopped, then the second starts and gets 0.2 / 0.5 = 0.4.
void Sequence::update(float t) {
  float now = t * duration_;
  Node* target = target_;
  while (current_ < actions_.size() && !stopped_) {
    Action* action = actions_[current_];
    float start = starts_[current_], duration = action->getDuration();
    if (!currentStarted_) {
      // At t = 1 the start time is ignored, so rounding in the sums cannot leave a last action
      // unrun.
      if (now < start && t < 1) return;
      currentStarted_ = true;
      action->startWithTarget(target);
    }
    bool finished = t >= 1 || now >= start + duration;
    action->update(duration > 0 ? std::min(1.0f, (now - start) / duration) : 1.0f);
    if (stopped_ || !finished) return;  // a callback may have stopped the sequence
    // Cleared before the stop, so a Sequence::stop called from within it does not stop this action
    // twice.
    currentStarted_ = false;
    action->stop();
    ++current_;
  }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) return nullptr;
  return makeAutoreleased<RepeatForever>(action);
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  // The inner step may have run a callback that cleared the target. There is at most one restart
  // per call, so a zero-length action cannot loop here endlessly.
  if (!target_ || !inner_->isDone()) return;
  // Start over, carrying the time that ran past the end into the new round.
  float over = inner_->getElapsed() - inner_->getDuration();
  inner_->stop();
  inner_->startWithTarget(target_);
  inner_->step(0);
  if (over > 0) inner_->step(over);
}

// ---- progress and easing --------------------------------------------------------------------

ProgressTo* ProgressTo::create(float duration, float percentage) { return makeAutoreleased<ProgressTo>(duration, percentage); }

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  // On a node that is not a ProgressTimer, update has no effect.
  start_ = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(start_ + (end_ - start_) * t);
}

EaseElasticOut::EaseElasticOut(ActionInterval* action, float period)
    : ActionInterval(action->getDuration()), inner_(action), period_(period) {}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
  if (!action) return nullptr;
  return makeAutoreleased<EaseElasticOut>(action, period);
}

void EaseElasticOut::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseElasticOut::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// A decaying sine around 1. With period 0.3, t = 0.15 gives about 1.35 and t = 0.3 gives 0.875.
// The ends are pinned because the formula only comes near 1 at t = 1. The period must not be zero.
float EaseElasticOut::ease(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  float shift = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * 3.14159265f / period) + 1;
}

// The inner action can get values above 1 well before the end; a Sequence inside would take the
// first of them as its finish.
void EaseElasticOut::update(float t) { inner_->update(ease(t, period_)); }

}  // namespace engine
