/*
 * Actions whose whole effect is one callback or one change to the target node, applied in update.
 * Each is made through its static create, which returns an autoreleased object.
 */
#pragma once
#include <functional>

#include "engine/core/Action.h"

namespace engine {

class Node;

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  void update(float t) override;

 private:
  friend class Creation;
  explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
  // Kept as long as the action is, so pointers and references it captures must stay valid until
  // the action can no longer run.
  std::function<void()> function_;
};

// Calls back with the node that runs the action.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> function);
  void update(float t) override;

 private:
  friend class Creation;
  explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}
  std::function<void(Node*)> function_;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  void update(float t) override;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  void update(float t) override;
};

class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create();
  void update(float t) override;
};

}  // namespace engine
