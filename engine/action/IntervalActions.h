#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefSnapshot.h"
#include "engine/core/Action.h"
#include "engine/resource/Animation.h"

namespace engine {

class SpriteFrame;

// Moves the node in a straight line from where it is when the move starts.
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  friend class Creation;
  MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}
  Vec2 start_, end_;
};

class MoveBy : public MoveTo {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;

 private:
  friend class Creation;
  MoveBy(float duration, const Vec2& delta) : MoveTo(duration, delta), delta_(delta) {}
  Vec2 delta_;
};

// Changes the opacity from its value when the fade starts.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  friend class Creation;
  FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
  uint8_t start_ = 255, end_;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);

 private:
  friend class Creation;
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);

 private:
  friend class Creation;
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);

 private:
  friend class Creation;
  explicit DelayTime(float duration) : ActionInterval(duration) {}
};

// Shows an animation's frames on a sprite.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  void update(float t) override;
  Animation* getAnimation() const { return animation_.get(); }

 private:
  friend class Creation;
  explicit Animate(Animation* animation);
  RefPtr<Animation> animation_;
  int shownIndex_ = -1;
};

// Runs actions one after another; each one starts when the one before it ends, within the
// same step.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<Action*> actions);
  static Sequence* create(const std::vector<Action*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  friend class Creation;
  explicit Sequence(const std::vector<Action*>& actions, float duration);
  RefSnapshot<Action> actions_;
  std::vector<float> starts_;
  size_t current_ = 0;
  bool currentStarted_ = false;
  bool stopped_ = false;
};

// Runs an action again and again.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }

 private:
  friend class Creation;
  explicit RepeatForever(ActionInterval* action) : ActionInterval(0), inner_(action) {}
  RefPtr<ActionInterval> inner_;
};

// Moves a progress display's percentage from its value when the action starts.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percentage);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  friend class Creation;
  ProgressTo(float duration, float percentage) : ActionInterval(duration), end_(percentage) {}
  float start_ = 0, end_;
};

// Plays an action with an elastic ease-out: it overshoots and settles.
class EaseElasticOut : public ActionInterval {
 public:
  static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  static float ease(float t, float period);

 private:
  friend class Creation;
  EaseElasticOut(ActionInterval* action, float period);
  RefPtr<ActionInterval> inner_;
  float period_;
};

}  // namespace engine
