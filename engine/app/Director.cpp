#include "engine/app/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Trace.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/RenderView.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
Director* g_director = nullptr;
}

Director* Director::getInstance() {
  if (!g_director) g_director = new Director();
  return g_director;
}

bool Director::exists() { return g_director != nullptr; }

void Director::destroy() {
  // Services made before any director still go through its teardown.
  if (Services::exists()) getInstance();
  delete g_director;
  g_director = nullptr;
}

Director::Director() : services_(Services::getInstance()) {
  services_->eventDispatcher()->setListenerNodes(std::make_unique<RunningSceneNodes>([this] { return running_.get(); }));
}

Director::~Director() {
  // Scenes go first, while the services they call on their way out still exist.
  next_ = nullptr;
  if (running_) {
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_->cleanup();
  }
  running_ = nullptr;
  overlay_ = nullptr;
  AutoreleasePool::getInstance()->clear();
  purgeCaches();
  AutoreleasePool::getInstance()->clear();
  Services::destroy();  // its renderer goes before the view whose surface it draws on
  view_ = nullptr;
}

void Director::setRenderDevice(std::unique_ptr<RenderDevice> device) {
  // Textures belong to the device that made them.
  purgeCaches();
  services_->setRenderDevice(std::move(device));
}

void Director::setRenderView(RenderView* view) {
  if (view == view_) return;
  view_ = view;
  if (view_) setRenderDevice(view_->createRenderDevice());
}

void Director::setDesignSize(Size size) { services_->setDesignSize(size); }

void Director::setOverlay(Node* overlay) { overlay_ = overlay; }

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
  if (!scene || scene == next_) return;
  next_ = scene;
  nextAlreadyEntered_ = false;
}

void Director::finishTransition(Scene* incoming) {
  replaceScene(incoming);
  nextAlreadyEntered_ = true;
}

Scene* Director::applyNextScene() {
  if (!next_) return nullptr;
  RefPtr<Scene> outgoing = running_;  // let go once the incoming scene has taken over
  RefPtr<Scene> incoming = std::move(next_);
  bool entered = nextAlreadyEntered_;
  // A transition takes the outgoing scene over and lets it go when it ends.
  if (outgoing && !incoming->isTransition()) {
    outgoing->onExitTransitionDidStart();
    outgoing->onExit();
    outgoing->cleanup();
  }
  running_ = incoming;
  if (!entered) incoming->onEnter();
  incoming->onEnterTransitionDidFinish();
  return incoming.get();
}

void Director::stepLogic() {
  float dt = static_cast<float>(interval_);
  if (!paused_) {
    services_->scheduler()->update(dt);
    services_->actionManager()->update(dt);
  }
  Scene* arrived = applyNextScene();
  AutoreleasePool::getInstance()->clear();
  // The scene before is gone now: what it alone used goes too (a transition still holds both).
  if (arrived && !arrived->isTransition()) sweepCaches(arrived->cacheEpoch());
  ++frames_;
  trace::setFrame(frames_);
}

void Director::drawFrame() {
  Renderer* renderer = services_->renderer();
  renderer->beginFrame();
  if (running_) running_->visit(renderer, AffineTransform::identity(), 255);
  if (overlay_) overlay_->visit(renderer, AffineTransform::identity(), 255);
  renderer->endFrame();
  AutoreleasePool::getInstance()->clear();
}

bool Director::readLastFrame(Image& out) const { return services_->renderer()->device()->readPixels(out); }

}  // namespace engine
