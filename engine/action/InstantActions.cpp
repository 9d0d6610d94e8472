#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
  auto* action = new CallFunc(std::move(function));
  action->autorelease();
  return action;
}

void CallFunc::update(float) {
  if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  auto* action = new CallFuncN(std::move(function));
  action->autorelease();
  return action;
}

void CallFuncN::update(float) {
  if (function_ && target_) function_(target_);
}

Hide* Hide::create() {
  auto* action = new Hide();
  action->autorelease();
  return action;
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

Show* Show::create() {
  auto* action = new Show();
  action->autorelease();
  return action;
}

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

RemoveSelf* RemoveSelf::create() {
  auto* action = new RemoveSelf();
  action->autorelease();
  return action;
}

void RemoveSelf::update(float) {
  if (target_) target_->removeFromParent();
}

}  // namespace engine
