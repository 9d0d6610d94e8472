#include "engine/app/Director.h"

#include "engine/app/FrameTimeOverlay.h"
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

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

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
  frameTimeOverlay_ = FrameTimeOverlay::create(&frameTimes_);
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
  frameTimeOverlay_ = nullptr;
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

bool Director::isChangingScene() const { return next_ || (running_ && running_->isTransition()); }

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
  Clock::time_point start = Clock::now();
  float dt = static_cast<float>(interval_);
  if (!paused_) {
    services_->scheduler()->update(dt);
    services_->actionManager()->update(dt);
  }
  Scene* arrived = applyNextScene();
  TextureCache::getInstance()->settle();
  AutoreleasePool::getInstance()->clear();
  // The scene before is gone now: what it alone used goes too (a transition still holds both).
  if (arrived && !arrived->isTransition()) sweepCaches(arrived->cacheEpoch());
  ++frames_;
  trace::setFrame(frames_);
  logicSinceDraw_ += secondsSince(start);
  ++stepsSinceDraw_;
}

void Director::drawFrame() {
  Clock::time_point start = Clock::now();
  Renderer* renderer = services_->renderer();
  renderer->beginFrame();
  if (running_) running_->visit(renderer, AffineTransform::identity(), 255);
  if (overlay_) overlay_->visit(renderer, AffineTransform::identity(), 255);
  frameTimeOverlay_->visit(renderer, AffineTransform::identity(), 255);
  renderer->endFrame();
  AutoreleasePool::getInstance()->clear();
  recordFrameTimes(start);
}

// A frame drawn again with no step since (a picture taken of it) is not a frame of its own.
void Director::recordFrameTimes(std::chrono::steady_clock::time_point drawStart) {
  if (stepsSinceDraw_ == 0 && drawnBefore_) return;
  float draw = static_cast<float>(secondsSince(drawStart));
  float period = drawnBefore_ ? static_cast<float>(std::chrono::duration<double>(drawStart - lastDrawStart_).count())
                              : static_cast<float>(logicSinceDraw_) + draw;
  frameTimes_.add({static_cast<float>(logicSinceDraw_), draw, period});
  lastDrawStart_ = drawStart;
  drawnBefore_ = true;
  logicSinceDraw_ = 0;
  stepsSinceDraw_ = 0;
}

bool Director::readLastFrame(Image& out) const { return services_->renderer()->device()->readPixels(out); }

}  // namespace engine
