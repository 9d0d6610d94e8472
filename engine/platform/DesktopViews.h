#pragma once
#include <SDL.h>

#include "engine/platform/RenderView.h"

namespace engine {

// A resizable desktop window with a vsync'ed renderer; the picture is stretched over it.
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
  SDL_Window* window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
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
