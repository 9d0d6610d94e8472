#pragma once
#include <chrono>
#include <memory>

#include "engine/app/FrameTimes.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Services.h"

namespace engine {

class FrameTimeOverlay;
class Node;
class RenderView;
struct Image;
class RenderDevice;
class Scene;

// Drives the frame loop's services and owns the running scene. One fixed step per frame: the
// caller delivers input, then stepLogic() runs the per-frame updates, the timers and the actions
// (none of them while paused), applies a pending scene change, drains the autorelease pool and
// counts the frame; drawFrame() draws the running scene. Both are timed on the wall clock for the
// frame-time display (F2), which it draws over everything.
class Director {
 public:
  static Director* getInstance();
  static bool exists();
  // Frees the scenes, caches and services (tests and exit).
  static void destroy();

  Scheduler* getScheduler() const { return services_->scheduler(); }
  ActionManager* getActionManager() const { return services_->actionManager(); }
  EventDispatcher* getEventDispatcher() const { return services_->eventDispatcher(); }
  Renderer* getRenderer() const { return services_->renderer(); }
  void setRenderDevice(std::unique_ptr<RenderDevice> device);

  void setRenderView(RenderView* view);
  RenderView* getRenderView() const { return view_.get(); }
  // The design size, which is what screens read back as the window size.
  Size getWinSize() const { return services_->designSize(); }
  void setDesignSize(Size size);

  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }

  // A node drawn over every scene (a focus outline), in no scene itself: it is not entered,
  // stepped or offered touches. nullptr for none.
  void setOverlay(Node* overlay);
  Node* getOverlay() const { return overlay_.get(); }
  // The latest drawn frames' times, and the display of them (hidden until F2).
  const FrameTimes& getFrameTimes() const { return frameTimes_; }
  FrameTimeOverlay* getFrameTimeOverlay() const { return frameTimeOverlay_.get(); }

  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_.get(); }
  // A scene is to take over at the end of this step, or a transition is handing one over.
  bool isChangingScene() const;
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
  // The scene that took over, if one did.
  Scene* applyNextScene();
  void recordFrameTimes(std::chrono::steady_clock::time_point drawStart);

  Services* services_;
  RefPtr<RenderView> view_;
  double interval_ = 1.0 / 60;
  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  RefPtr<Node> overlay_;
  RefPtr<FrameTimeOverlay> frameTimeOverlay_;
  FrameTimes frameTimes_;
  // Since the last drawn frame: logic time and steps; when that frame began to draw.
  double logicSinceDraw_ = 0;
  long stepsSinceDraw_ = 0;
  std::chrono::steady_clock::time_point lastDrawStart_;
  bool drawnBefore_ = false;
  bool nextAlreadyEntered_ = false;
  bool paused_ = false;
  bool animating_ = true;
  bool ending_ = false;
  long frames_ = 0;
};

}  // namespace engine
