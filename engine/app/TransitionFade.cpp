/*
 * Crosses from one scene to another by running a single action sequence on a colour layer. Halfway
 * through, the sequence flips showingIn_, which visit() reads to choose the scene drawn beneath
 * the layer, and at its end finish() hands the incoming scene to the Director. The event
 * dispatcher is off from onEnter() to onExit(), so the two must stay paired.
 */
#include "engine/app/TransitionFade.h"

#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/base/Trace.h"
#include "engine/core/EventDispatcher.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  if (!scene) return nullptr;
  TransitionFade* transition = makeAutoreleased<TransitionFade>(duration, scene);
  transition->overlay_ = LayerColor::create(Color4B(color.r, color.g, color.b, 0));
  transition->addChild(transition->overlay_, 1);
  return transition;
}

// The outgoing scene is whichever one runs at construction, or null when none does.
TransitionFade::TransitionFade(float duration, Scene* scene)
    : duration_(duration), inScene_(scene), outScene_(Director::getInstance()->getRunningScene()) {}

void TransitionFade::onEnter() {
  Scene::onEnter();
  Director::getInstance()->getEventDispatcher()->setEnabled(false);
  if (outScene_) outScene_->onExitTransitionDidStart();
  inScene_->onEnter();
  showingIn_ = outScene_ == nullptr;
  overlay_->setOpacity(showingIn_ ? 255 : 0);
  float half = duration_ / 2;
  overlay_->runAction(Sequence::create({FadeIn::create(half), CallFunc::create([this] { switchScenes(); }),
                                        FadeOut::create(half), CallFunc::create([this] { finish(); })}));
}

void TransitionFade::switchScenes() { showingIn_ = true; }

void TransitionFade::finish() {
  // Set before the call, so that a cleanup() reached through it leaves the incoming scene running.
  finished_ = true;
  Director::getInstance()->finishTransition(inScene_.get());
}

void TransitionFade::onExit() {
  Scene::onExit();
  Director::getInstance()->getEventDispatcher()->setEnabled(true);
  // Input is heard again from the next frame on; whoever drives the game from outside waits for this.
  if (trace::enabled()) trace::emit("transition-end");
  if (outScene_) {
    outScene_->onExit();
    outScene_->cleanup();
    outScene_ = nullptr;
  }
}

void TransitionFade::cleanup() {
  Scene::cleanup();
  // Replaced before it ended: the incoming scene never became the running one.
  if (!finished_ && inScene_->isRunning()) {
    inScene_->onExit();
    inScene_->cleanup();
  }
}

// Neither scene is a child here, so the chosen one is drawn by hand first and the overlay then
// lands on top.
void TransitionFade::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
  Scene* shown = (showingIn_ ? inScene_ : outScene_).get();
  if (shown) shown->visit(renderer, parentTransform, parentOpacity);
  Scene::visit(renderer, parentTransform, parentOpacity);
}

}  // namespace engine
