/*
 * Owns the single set of frame services, creating it on first request and freeing it in destroy. A
 * null render device stands in until setRenderDevice supplies a real one, and the design size is
 * kept here so that it outlives a change of renderer.
 */
#include "engine/core/Services.h"

#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {
Services* g_services = nullptr;
}

Services* Services::getInstance() {
  if (!g_services) g_services = new Services();
  return g_services;
}

bool Services::exists() { return g_services != nullptr; }

void Services::destroy() {
  delete g_services;
  g_services = nullptr;
}

Services::Services()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()),
      renderer_(new Renderer(std::make_unique<NullRenderDevice>())) {}

Services::~Services() {
  eventDispatcher_->removeAllEventListeners();
  actionManager_->removeAllActions();
  renderer_.reset();  // before the view whose surface it draws on
}

void Services::setRenderDevice(std::unique_ptr<RenderDevice> device) {
  renderer_.reset(new Renderer(std::move(device)));
  // A fresh renderer knows only its default size.
  renderer_->setDesignSize(designSize_);
}

void Services::setDesignSize(Size size) {
  designSize_ = size;
  renderer_->setDesignSize(size);
}

}  // namespace engine
