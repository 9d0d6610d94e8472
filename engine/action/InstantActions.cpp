/*
 * Carries out each action's effect directly in update, whatever progress value comes in, so a
 * second call repeats it. An empty function or, for actions that use the node, a null target makes
 * the call do nothing.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
  return makeAutoreleased<CallFunc>(std::move(function));
}

void CallFunc::update(float) {
  // Does not look at target_, so the function runs even without a node.
  if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  return makeAutoreleased<CallFuncN>(std::move(function));
}

void CallFuncN::update(float) {
  if (function_ && target_) function_(target_);
}

Hide* Hide::create() {
  return makeAutoreleased<Hide>();
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

Show* Show::create() {
  return makeAutoreleased<Show>();
}

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

RemoveSelf* RemoveSelf::create() {
  return makeAutoreleased<RemoveSelf>();
}

void RemoveSelf::update(float) {
  if (target_) target_->removeFromParent();
}

}  // namespace engine
