#pragma once
#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
struct Image;
class RenderDevice;
class Renderer;
class Scene;
class Scheduler;

// Owns the frame loop's services and the running scene. One fixed step per frame: the caller
// delivers input, then stepLogic() runs the per-frame updates, the timers and the actions (none
// of them while paused), applies a pending scene change, drains the autorelease pool and
// counts the frame; drawFrame() draws the running scene.
class Director {
 public:
  static Director* getInstance();
  static bool exists();
  // Frees the scenes, caches and services (tests and exit).
  static void destroy();

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
  Renderer* getRenderer() const { return renderer_.get(); }
  void setRenderDevice(std::unique_ptr<RenderDevice> device);

  void setOpenGLView(GLView* view);
  GLView* getOpenGLView() const { return view_; }
  // The design size, which is what screens read back as the window size.
  Size getWinSize() const { return designSize_; }
  void setDesignSize(Size size);

  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }

  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_; }
  // Used by a transition when it ends: its incoming scene has already entered.
  void finishTransition(Scene* incoming);

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // Background and foreground: no frames at all while stopped.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  void stepLogic();
  void drawFrame();
  void mainLoopStep() { stepLogic(); drawFrame(); }
  // Logic steps taken so far; the number of the frame being delivered or stepped.
  long getFrameCount() const { return frames_; }
  bool readLastFrame(Image& out) const;

  void end() { ending_ = true; }
  bool isEnding() const { return ending_; }

 private:
  Director();
  ~Director();
  void applyNextScene();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  std::unique_ptr<Renderer> renderer_;
  GLView* view_ = nullptr;
  Size designSize_{960, 640};
  double interval_ = 1.0 / 60;
  Scene* running_ = nullptr;
  Scene* next_ = nullptr;
  bool nextAlreadyEntered_ = false;
  bool paused_ = false;
  bool animating_ = true;
  bool ending_ = false;
  long frames_ = 0;
};

}  // namespace engine
