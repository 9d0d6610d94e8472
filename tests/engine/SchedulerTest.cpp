/*
 * A scheduler is stepped by hand in frames of 1/60 s, with no director or clock, and its callbacks
 * record when and in which order they run. Each test makes its own scheduler, so no timers carry
 * over from one to the next. Timers are identified by a target address together with a key.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scheduler.h"

using engine::Scheduler;

namespace {
const float kFrame = 1.0f / 60;
int target;  // any address serves as a target
}  // namespace

TEST(Scheduler, IntervalKeepsLeftoverTimeAndReportsTimeSinceLastCall) {
  Scheduler scheduler;
  std::vector<int> fireFrames;
  std::vector<float> passed;
  int frame = 0;
  // The callback reads the frame number by reference, which is why the loop below counts in that
  // same variable.
  scheduler.schedule([&](float dt) { fireFrames.push_back(frame); passed.push_back(dt); }, &target, 0.1f,
                     Scheduler::kRepeatForever, 0, false, "tick");
  for (frame = 1; frame <= 60; ++frame) scheduler.update(kFrame);
  // 0.1 s on 1/60 s frames: every sixth frame, ten calls in a second, none drifting.
  ASSERT_EQ(fireFrames.size(), 10u);
  // A timer that threw away its leftover time and took seven frames per call would manage only
  // eight calls in these sixty frames.
  for (size_t i = 0; i < fireFrames.size(); ++i) EXPECT_NEAR(fireFrames[i], 6 * (i + 1), 1) << i;
  for (float dt : passed) EXPECT_NEAR(dt, 0.1f, kFrame + 1e-4f);
}

TEST(Scheduler, RepeatCountAndFirstDelay) {
  // Interval 5 s, repeat 3, first delay 0.1 s: four calls at 0.1, 5.1, 10.1 and 15.1 s.
  Scheduler scheduler;
  std::vector<float> times;
  float now = 0;
  // The repeat count excludes the first call: one after the delay, then three more at the
  // interval.
  scheduler.schedule([&](float) { times.push_back(now); }, &target, 5, 3, 0.1f, false, "volley");
  // Twenty seconds end just before 20.1 s, where a fifth call would fall, so it takes the
  // isScheduled check below to show that the timer is gone.
  for (int i = 0; i < 60 * 20; ++i) {
    now += kFrame;
    scheduler.update(kFrame);
  }
  ASSERT_EQ(times.size(), 4u);
  const float expected[] = {0.1f, 5.1f, 10.1f, 15.1f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(times[i], expected[i], kFrame + 1e-3f);
  EXPECT_FALSE(scheduler.isScheduled("volley", &target));
}

TEST(Scheduler, KeyedCancelReplaceAndPause) {
  Scheduler scheduler;
  int a = 0, b = 0;
  // An interval of 0 means a call at every update, so the counters count frames.
  scheduler.schedule([&](float) { ++a; }, &target, 0, Scheduler::kRepeatForever, 0, false, "key");
  scheduler.update(kFrame);
  // The same key replaces the timer instead of adding a second one.
  scheduler.schedule([&](float) { ++b; }, &target, 0, Scheduler::kRepeatForever, 0, false, "key");
  scheduler.update(kFrame);
  // Still 1 after two updates: the replaced callback got no further call.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  scheduler.pauseTarget(&target);
  scheduler.update(kFrame);
  EXPECT_EQ(b, 1);
  scheduler.resumeTarget(&target);
  // The timer outlives the pause and goes on without being scheduled again.
  scheduler.update(kFrame);
  EXPECT_EQ(b, 2);
  scheduler.unschedule("key", &target);
  scheduler.update(kFrame);
  EXPECT_EQ(b, 2);
}

TEST(Scheduler, CallbacksMayUnscheduleThemselvesAndScheduleOthers) {
  Scheduler scheduler;
  int other = 0, once = 0;
  scheduler.schedule(
      [&](float) {
        ++once;
        scheduler.unschedule("self", &target);
        // This still uses what the lambda captured after its own timer was cancelled, so the
        // scheduler must keep a running callback alive until it returns.
        scheduler.schedule([&](float) { ++other; }, &target, 0, Scheduler::kRepeatForever, 0, false, "other");
      },
      &target, 0, Scheduler::kRepeatForever, 0, false, "self");
  scheduler.update(kFrame);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(other, 0);  // added during the frame: runs from the next one
  scheduler.update(kFrame);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(other, 1);
}

TEST(Scheduler, PerFrameUpdatesRunBeforeTimersByPriority) {
  Scheduler scheduler;
  std::vector<std::string> order;
  int t1 = 0, t2 = 0, t3 = 0;
  // Registered in the reverse of the expected order, so only the rules can produce the result: the
  // lower priority number first, timers last.
  scheduler.schedule([&](float) { order.push_back("timer"); }, &t1, 0, Scheduler::kRepeatForever, 0, false, "k");
  scheduler.scheduleUpdate([&](float) { order.push_back("late"); }, &t2, 5, false);
  scheduler.scheduleUpdate([&](float) { order.push_back("early"); }, &t3, -5, false);
  scheduler.update(kFrame);
  EXPECT_EQ(order, (std::vector<std::string>{"early", "late", "timer"}));
}
