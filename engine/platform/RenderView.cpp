/*
 * Creates the view for the chosen backend and, from each view, the device that draws on it. The
 * backend and the initial window settings are kept in file-level variables, so they have to be set
 * before the view is created. Whenever a window, surface or renderer cannot be had, the caller
 * still gets a device, one that draws nothing. The rest manages the desktop window: its size, its
 * full-screen state with the geometry to return to, and its icon.
 */
#include "engine/platform/RenderView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/DesktopViews.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/SdlRenderDevice.h"

namespace engine {

namespace {

RenderView::Backend g_backend = RenderView::Backend::None;
// Read once, when a window is constructed; changing them later does not touch a window that is
// already open.
int g_windowWidth = 960, g_windowHeight = 640;
bool g_fullscreen = false;

class NullView : public RenderView {
 public:
  explicit NullView(const std::string& name) : RenderView(name) {}
  std::unique_ptr<RenderDevice> createRenderDevice() override { return std::make_unique<NullRenderDevice>(); }
  Size getFrameSize() const override { return getDesignResolutionSize(); }
};

}  // namespace

void RenderView::setBackend(Backend backend) { g_backend = backend; }
RenderView::Backend RenderView::backend() { return g_backend; }

// None leaves the switch and shares the final return, so a value without a case would also end in
// a view that draws nothing.
RenderView* RenderView::create(const std::string& name) {
  switch (g_backend) {
    case Backend::Window: return makeAutoreleased<WindowView>(name);
    case Backend::OffScreen: return makeAutoreleased<OffScreenView>(name);
    case Backend::None: break;
  }
  return makeAutoreleased<NullView>(name);
}

// The policy is left unread because ExactFit is the only one: width and height are each stretched
// to fit on their own.
void RenderView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
  designSize_ = Size(width, height);
}

// ---- window ---------------------------------------------------------------------------------

void WindowView::setInitialSize(int width, int height, bool fullscreen) {
  g_windowWidth = width;
  g_windowHeight = height;
  g_fullscreen = fullscreen;
}

WindowView::WindowView(const std::string& name) : RenderView(name) {
  // Shown once it is in full screen or not, so it never flashes up the other way first.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, g_windowWidth,
                             g_windowHeight, flags);
  // window_ stays null from here on, and the other methods test it before they use it.
  if (!window_) {
    log("cannot open a window: %s", SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(window_, 320, 214);
  // Runs while the window is still hidden; when no full screen is wanted it returns at once, as
  // the new window is not in it.
  setFullscreen(g_fullscreen);
  SDL_ShowWindow(window_);
}

WindowView::~WindowView() {
  if (window_) SDL_DestroyWindow(window_);
}

// Tries an accelerated renderer in step with the display, then SDL's software one, then a device
// without pixels. The null surface tells the SDL device that its frames must be presented.
std::unique_ptr<RenderDevice> WindowView::createRenderDevice() {
  if (!window_) return std::make_unique<NullRenderDevice>();
  SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    log("no accelerated renderer (%s); drawing in software", SDL_GetError());
    renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) return std::make_unique<NullRenderDevice>();
  return std::make_unique<SdlRenderDevice>(renderer, nullptr);
}

// In pixels, which can outnumber the window's own units on a high-density display; (0, 0) without
// a window.
Size WindowView::getFrameSize() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  return Size(static_cast<float>(w), static_cast<float>(h));
}

// Takes window units, not pixels, and turns y to point up. With a 960 × 640 design in a 1920 ×
// 1280 window, (480, 320) becomes (240, 640 - 160) = (240, 480). The max keeps a zero-sized window
// from dividing by zero.
Vec2 WindowView::designPointFromWindow(int x, int y) const {
  int w = 1, h = 1;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  Size design = getDesignResolutionSize();
  return Vec2(x * design.width / std::max(1, w), design.height - y * design.height / std::max(1, h));
}

void WindowView::setFullscreen(bool fullscreen) {
  if (!window_ || fullscreen == isFullscreen()) return;
  if (fullscreen) {
    // Recorded before anything moves, since the calls below overwrite the position and size that
    // leaving full screen restores.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_Rect display{};
    // SDL gives a negative index when it cannot tell the display; the first display is then used.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // Full screen is left first, so the remembered size and position apply to an ordinary window.
  SDL_SetWindowFullscreen(window_, 0);
  if (windowed_.w > 0 && windowed_.h > 0) {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
}

bool WindowView::isFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP is made of more than one bit, so the masked flags are compared
  // with the whole value; a non-zero test would also accept plain full screen.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowView::setWindowScale(float scale) {
#ifdef __EMSCRIPTEN__
  return;  // the page sizes the canvas to the browser's window
#endif
  // Written as a negation so that NaN is turned away along with zero and negative scales.
  if (!window_ || !(scale > 0)) return;
  Size design = getDesignResolutionSize();
  int width = static_cast<int>(std::lround(design.width * scale)), height = static_cast<int>(std::lround(design.height * scale));
  if (isFullscreen()) {
    // Kept for the way back, centred on the display it will come back to.
    SDL_Rect display{};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display);
    // A 1440 × 960 window on a 1920 × 1080 display at the origin is kept at (240, 60).
    windowed_ = {display.x + (display.w - width) / 2, display.y + (display.h - height) / 2, width, height};
    return;
  }
  // A maximised window keeps its size until it is restored.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
  SDL_SetWindowSize(window_, width, height);
  // Centred after the resize, because the position depends on the new size.
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Size WindowView::usableWindowSize() const {
  SDL_Rect usable{};
  if (!window_ || SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) return Size();
  int top = 0, left = 0, bottom = 0, right = 0;
  // Not every platform can report the borders; they then count as nothing. With a usable area of
  // 1920 × 1040 and borders of 30 above and 1 on the other sides, the result is 1918 × 1009.
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  return Size(float(std::max(0, usable.w - left - right)), float(std::max(0, usable.h - top - bottom)));
}

void WindowView::setIcon(const Image& icon) {
  if (!window_ || icon.empty()) return;
  // The surface only borrows the icon's pixels. SDL makes its own copy when the icon is set, so
  // the surface can be freed straight after.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width, icon.height,
                                                            32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log("the window's icon cannot be set: %s", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

// ---- off-screen -----------------------------------------------------------------------------

OffScreenView::OffScreenView(const std::string& name) : RenderView(name) {
  // The textures' own layout: SDL's software blitters copy into it without converting, and fade
  // translucent pictures onto it two to three times faster than onto byte-ordered RGBA.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SdlRenderDevice::kTextureFormat);
}

OffScreenView::~OffScreenView() {
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<RenderDevice> OffScreenView::createRenderDevice() {
  SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer) {
    log("cannot draw off screen: %s", SDL_GetError());
    return std::make_unique<NullRenderDevice>();
  }
  // The device keeps this surface as a bare pointer and draws into it, while the view frees it;
  // the view must therefore outlive the device.
  return std::make_unique<SdlRenderDevice>(renderer, surface_);
}

Size OffScreenView::getFrameSize() const { return Size(960, 640); }

}  // namespace engine
