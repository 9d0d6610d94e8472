#pragma once
#include <SDL.h>

#include "engine/platform/RenderDevice.h"

namespace engine {

// Draws through an SDL renderer: a window's (hardware, vsync) or a software renderer on an
// off-screen surface. Both take the same triangle batches.
class SdlRenderDevice : public RenderDevice {
 public:
  // Takes ownership of the renderer; `surface` (may be null) is the off-screen target it draws on.
  SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
  ~SdlRenderDevice() override;

  TextureHandle createTexture(const Image& image) override;
  void destroyTexture(TextureHandle texture) override;
  int outputWidth() const override;
  int outputHeight() const override;
  void beginFrame() override;
  void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void endFrame() override;
  void setClipRect(const PixelRect* clip) override;
  void requestCapture() override { captureNext_ = true; }
  bool readPixels(Image& out) override;

 private:
  void capture();
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  bool captureNext_ = false;
  Image captured_;
};

}  // namespace engine
