#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Per-frame updates and interval timers for targets (usually nodes). Each frame runs the
// per-frame updates first, then the timers in the order they were scheduled. Timers keep the
// time left over past their interval, so a 0.1 s timer on 1/60 s frames fires on average every
// 0.1 s; the callback receives the time since its previous call.
class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

  // Calls `callback` every `interval` seconds (0 = every frame), `repeat` more times after the
  // first call (kRepeatForever for no end), the first call after `delay` seconds when delay > 0.
  // Re-scheduling an existing key of the target replaces that timer.
  void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                bool paused, const std::string& key);
  void unschedule(const std::string& key, const void* target);
  bool isScheduled(const std::string& key, const void* target) const;
  // Per-frame update of a target, ordered by priority (lower first), then by scheduling order.
  void scheduleUpdate(Callback callback, const void* target, int priority, bool paused);
  void unscheduleUpdate(const void* target);
  void unscheduleAllForTarget(const void* target);

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  void update(float dt);
  size_t timerCount() const;

 private:
  struct Timer {
    Callback callback;
    const void* target;
    std::string key;
    float interval, delay;
    unsigned repeat, timesFired = 0;
    double elapsed = 0, sinceLast = 0;
    bool paused, cancelled = false;
    // Advances the clock; true when the timer is due now, with the time since its last call.
    bool advance(float dt, float& passed);
  };
  struct Update {
    Callback callback;
    const void* target;
    int priority;
    long order;
    bool paused, cancelled = false;
  };
  Timer* findTimer(const std::string& key, const void* target);
  void compact();

  // Held by pointer so callbacks can add entries while one runs.
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Update>> updates_;
  std::unordered_map<const void*, bool> pausedTargets_;
  long nextOrder_ = 0;
  bool updating_ = false;
  bool needsSort_ = false;
};

}  // namespace engine
