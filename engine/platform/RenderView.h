#pragma once
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"

namespace engine {

class RenderDevice;

// The surface the game is drawn on: a desktop window, an off-screen picture, or nothing. The
// backend is chosen by the application's run options before the game creates its view.
class RenderView : public Ref {
 public:
  enum class Backend { None, Window, OffScreen };
  enum class ResolutionPolicy { ExactFit };

  static RenderView* create(const std::string& name);
  static void setBackend(Backend backend);
  static Backend backend();

  virtual std::unique_ptr<RenderDevice> createRenderDevice() = 0;
  // Device pixels of the drawable area.
  virtual Size getFrameSize() const = 0;
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // Full screen or a window, at once; a view that is no window has neither and ignores both.
  virtual void setFullscreen(bool fullscreen) {}
  virtual bool isFullscreen() const { return false; }
  // The window's size as a multiple of the design size (1.5 makes 1440 × 960 of 960 × 640);
  // while in full screen, the size it comes back to.
  virtual void setWindowScale(float scale) {}
  // The largest picture a window may show on its display and keep whole within the display's
  // usable area (the desktop's panels and the window's own frame taken off); (0, 0) for a view
  // that is no window, which anything fits.
  virtual Size usableWindowSize() const { return Size(); }
  // The picture the desktop shows for the window (its title bar, its task switcher).
  virtual void setIcon(const Image& icon) {}
  Size getDesignResolutionSize() const { return designSize_; }
  const std::string& name() const { return name_; }

 protected:
  explicit RenderView(const std::string& name) : name_(name) {}

 private:
  std::string name_;
  Size designSize_{960, 640};
};

}  // namespace engine
