#pragma once
#include <SDL.h>

#include "engine/platform/RenderView.h"

namespace engine {

// A resizable desktop window with a vsync'ed renderer; the picture is stretched over it.
//
// Full screen is the desktop's (a window over the whole display, no change of video mode). The
// window also takes the display's bounds itself on the way in, since without a window manager
// nobody acts on the desktop's full-screen request; on the way out it gets back its place and size.
class WindowView : public RenderView {
 public:
  static void setInitialSize(int width, int height, bool fullscreen);
  explicit WindowView(const std::string& name);
  ~WindowView() override;
  std::unique_ptr<RenderDevice> createRenderDevice() override;
  Size getFrameSize() const override;
  // A point in window coordinates (as mouse events report them) in design points.
  Vec2 designPointFromWindow(int x, int y) const;
  void toggleFullscreen() { setFullscreen(!isFullscreen()); }
  void setFullscreen(bool fullscreen) override;
  bool isFullscreen() const override;
  void setWindowScale(float scale) override;
  Size usableWindowSize() const override;
  void setIcon(const Image& icon) override;
  SDL_Window* window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Rect windowed_{};  // where the window stands and its size, to come back to from full screen
};

// Software drawing into a picture of the design size, for runs without a display.
class OffScreenView : public RenderView {
 public:
  explicit OffScreenView(const std::string& name);
  ~OffScreenView() override;
  std::unique_ptr<RenderDevice> createRenderDevice() override;
  Size getFrameSize() const override;

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
