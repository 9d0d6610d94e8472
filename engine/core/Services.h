#pragma once
#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class RenderDevice;
class Renderer;
class Scheduler;

// The frame loop's services: what nodes, actions and textures reach without knowing the
// director that drives them. Made on first use; the director frees them when it goes.
class Services {
 public:
  static Services* getInstance();
  static bool exists();
  // Frees the services (the director's teardown, once its scenes and caches are gone).
  static void destroy();

  Scheduler* scheduler() const { return scheduler_.get(); }
  ActionManager* actionManager() const { return actionManager_.get(); }
  EventDispatcher* eventDispatcher() const { return eventDispatcher_.get(); }
  Renderer* renderer() const { return renderer_.get(); }
  // A new renderer on the device; textures of the old device must be freed before.
  void setRenderDevice(std::unique_ptr<RenderDevice> device);

  // The design size, which is what screens read back as the window size.
  Size designSize() const { return designSize_; }
  void setDesignSize(Size size);

 private:
  Services();
  ~Services();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  std::unique_ptr<Renderer> renderer_;
  Size designSize_{960, 640};
};

}  // namespace engine
