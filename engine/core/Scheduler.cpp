/*
 * Runs callbacks for targets once per frame, either as ordered per-frame updates or as timers that
 * fire when their own clock reaches the due time. Entries live in two vectors and are removed in
 * two steps: a call that drops one only flags it, and compact erases the flagged ones once no
 * frame is running. The same updating_ flag sends an update added in mid-frame to the end, to be
 * sorted in afterwards. Pausing a target flags its entries and is remembered for later ones.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

// The first call waits for delay when it is positive, later ones for interval. With an interval of
// 0.1 and a frame of 0.25, passed is 0.25, the 0.15 left over is cut to 0.1, and the next frame
// fires again at once.
bool Scheduler::Timer::advance(float dt, float& passed) {
  elapsed += dt;
  sinceLast += dt;
  double due = timesFired == 0 && delay > 0 ? delay : interval;
  if (elapsed < due) return false;
  passed = static_cast<float>(sinceLast);
  sinceLast = 0;
  // Keep what is left past the due time, but never more than one interval, so a long frame
  // does not turn into a burst of calls.
  elapsed = interval > 0 ? std::min<double>(elapsed - due, interval) : 0;
  ++timesFired;
  // repeat counts the calls after the first, so 2 gives three calls. The flag is set before the
  // last callback runs, so that callback can schedule the same key anew and findTimer will not
  // return this timer.
  if (repeat != kRepeatForever && timesFired > repeat) cancelled = true;
  return true;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) {
  for (auto& timer : timers_) {
    if (!timer->cancelled && timer->target == target && timer->key == key) return timer.get();
  }
  return nullptr;
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
  // The old timer is only flagged, so one that replaces itself from its own callback is not
  // destroyed while it runs.
  if (Timer* existing = findTimer(key, target)) existing->cancelled = true;
  auto timer = std::make_unique<Timer>();
  timer->callback = std::move(callback);
  timer->target = target;
  timer->key = key;
  timer->interval = std::max(0.0f, interval);
  timer->delay = std::max(0.0f, delay);
  timer->repeat = repeat;
  timer->paused = paused || isTargetPaused(target);
  timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  if (Timer* timer = findTimer(key, target)) timer->cancelled = true;
  if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const std::unique_ptr<Timer>& t) {
    return !t->cancelled && t->target == target && t->key == key;
  });
}

void Scheduler::scheduleUpdate(Callback callback, const void* target, int priority, bool paused) {
  unscheduleUpdate(target);
  auto update = std::make_unique<Update>();
  update->callback = std::move(callback);
  update->target = target;
  update->priority = priority;
  update->order = nextOrder_++;
  update->paused = paused || isTargetPaused(target);
  auto at = std::upper_bound(updates_.begin(), updates_.end(), update,
                             [](const std::unique_ptr<Update>& a, const std::unique_ptr<Update>& b) {
                               return a->priority < b->priority || (a->priority == b->priority && a->order < b->order);
                             });
  // Inserting here would shift the entries that update is walking by index, and one could run
  // twice.
  if (updating_) {
    updates_.push_back(std::move(update));  // takes its place in the order after this frame
    needsSort_ = true;
  } else {
    updates_.insert(at, std::move(update));
  }
}

void Scheduler::unscheduleUpdate(const void* target) {
  for (auto& update : updates_) {
    if (update->target == target) update->cancelled = true;
  }
  if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  for (auto& timer : timers_) {
    if (timer->target == target) timer->cancelled = true;
  }
  for (auto& update : updates_) {
    if (update->target == target) update->cancelled = true;
  }
  // Forgetting the pause keeps a new object at the same address from starting out paused.
  pausedTargets_.erase(target);
  if (!updating_) compact();
}

void Scheduler::pauseTarget(const void* target) {
  pausedTargets_[target] = true;
  for (auto& timer : timers_) {
    if (timer->target == target) timer->paused = true;
  }
  for (auto& update : updates_) {
    if (update->target == target) update->paused = true;
  }
}

// Also wakes entries that were scheduled with paused set, not just those stopped by pauseTarget.
void Scheduler::resumeTarget(const void* target) {
  pausedTargets_.erase(target);
  for (auto& timer : timers_) {
    if (timer->target == target) timer->paused = false;
  }
  for (auto& update : updates_) {
    if (update->target == target) update->paused = false;
  }
}

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) != 0; }

void Scheduler::update(float dt) {
  updating_ = true;
  // Callbacks may schedule, unschedule or free targets: walk by index over what existed at the
  // start, skip what was cancelled meanwhile, and compact afterwards.
  for (size_t i = 0, n = updates_.size(); i < n; ++i) {
    Update* update = updates_[i].get();
    if (!update->cancelled && !update->paused) update->callback(dt);
  }
  for (size_t i = 0, n = timers_.size(); i < n; ++i) {
    Timer* timer = timers_[i].get();
    float passed = 0;
    // A paused timer's clock stands still, so paused time counts neither towards the due time nor
    // in passed.
    if (timer->cancelled || timer->paused || !timer->advance(dt, passed)) continue;
    timer->callback(passed);
  }
  updating_ = false;
  compact();
}

void Scheduler::compact() {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const std::unique_ptr<Timer>& t) { return t->cancelled; }),
                timers_.end());
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const std::unique_ptr<Update>& u) { return u->cancelled; }),
                 updates_.end());
  if (!needsSort_) return;
  needsSort_ = false;
  std::stable_sort(updates_.begin(), updates_.end(), [](const std::unique_ptr<Update>& a, const std::unique_ptr<Update>& b) {
    return a->priority < b->priority || (a->priority == b->priority && a->order < b->order);
  });
}

size_t Scheduler::timerCount() const {
  return std::count_if(timers_.begin(), timers_.end(), [](const std::unique_ptr<Timer>& t) { return !t->cancelled; });
}

}  // namespace engine
