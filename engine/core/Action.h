#pragma once
#include "engine/base/Ref.h"

namespace engine {

class Node;

// An action changes a node over time. The action manager starts an action the first time it
// steps it (so it begins from the node's state at that moment) and stops it when it is done.
class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual void stop() { target_ = nullptr; }
  virtual void step(float dt) = 0;
  // t runs from 0 to 1 over the action's duration.
  virtual void update(float t) {}
  virtual bool isDone() const = 0;
  virtual float getDuration() const { return 0; }

  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;
  int tag_ = kInvalidTag;
};

// An action with a duration. The first step counts as time 0, so an action run during a frame
// shows its start in that frame and ends `duration` seconds later.
class ActionInterval : public Action {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return elapsed_ >= duration_; }
  float getDuration() const override { return duration_; }
  float getElapsed() const { return static_cast<float>(elapsed_); }

 protected:
  explicit ActionInterval(float duration) : duration_(duration > 0 ? duration : 0) {}
  float duration_;
  double elapsed_ = 0;  // summed in double so that long actions end on the frame they should
  bool firstTick_ = true;
};

// An action that happens at once.
class ActionInstant : public Action {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 private:
  bool done_ = false;
};

}  // namespace engine
