#pragma once
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/platform/Image.h"
#include "engine/platform/OpacityMap.h"

namespace engine {

using TextureHandle = uintptr_t;  // 0 = no texture (solid colour)

// One corner of a triangle in output pixels (y down), with its colour and texture coordinate.
// The layout matches the backend's vertex type so batches pass through without copying.
struct Vertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

// A rectangle of output pixels, origin top-left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// What a texture holds, so that a device can prepare for how it will be drawn: the frames of a
// sprite sheet are bodies and effects, shown facing either way; glyphs are small letters and
// digits, often tinted or fading out.
enum class TextureUse { Picture, SpriteSheet, Glyphs };

// An upright picture: the texture's region from (u0, v0) to (u1, v1) (0..1, v down) shown over
// the output rectangle from (x0, y0) to (x1, y1) (pixels, y down), corner to matching corner. A
// region that runs the other way than its rectangle is shown mirrored along that axis.
struct UprightQuad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
  Color4B color;
};

// What the renderer draws on: a window, an off-screen surface, or nothing at all.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual TextureHandle createTexture(const Image& image, TextureUse use) = 0;
  // Whether textures need their texels: a device that keeps no pixels takes pictures of the right
  // size whose texels were never decoded.
  virtual bool drawsPixels() const { return true; }
  // A texture whose texels are written later, on any thread, where `texels` points (in the layout
  // of toTexels); it is drawn only after finishTexture. A device that takes texels only through
  // createTexture gives no texture and null.
  struct TexelTarget {
    TextureHandle texture = 0;
    uint32_t* texels = nullptr;
  };
  virtual TexelTarget reserveTexture(int width, int height, TextureUse use) { return {}; }
  // The reserved texture's texels are written; `opacity` maps them.
  virtual void finishTexture(TextureHandle texture, OpacityMap opacity) {}
  virtual void destroyTexture(TextureHandle texture) = 0;
  // Size of the output in pixels.
  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;
  virtual void beginFrame() = 0;
  virtual void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount) = 0;
  // Whether the device draws this quad itself with drawUpright (a copy of pixels, cheaper than
  // two triangles on some devices); otherwise the renderer sends it among the triangles.
  virtual bool copiesUpright(TextureHandle texture, const UprightQuad& quad) const { return false; }
  virtual void drawUpright(TextureHandle texture, const UprightQuad& quad) {}
  virtual void endFrame() = 0;
  // Restricts the following draws to `clip`, or lets them cover the whole output when null.
  virtual void setClipRect(const PixelRect* clip) {}
  // Asks the device to keep the pixels of the next frame it finishes, for readPixels.
  virtual void requestCapture() {}
  // The captured frame; false when the device keeps no pixels.
  virtual bool readPixels(Image& out) = 0;
};

// Keeps no pixels. Used when the engine runs without a backend.
class NullRenderDevice : public RenderDevice {
 public:
  TextureHandle createTexture(const Image&, TextureUse) override { return ++lastHandle_; }
  bool drawsPixels() const override { return false; }
  void destroyTexture(TextureHandle) override {}
  int outputWidth() const override { return 960; }
  int outputHeight() const override { return 640; }
  void beginFrame() override {}
  void drawTriangles(TextureHandle, const Vertex*, int, const int*, int) override {}
  bool copiesUpright(TextureHandle, const UprightQuad&) const override { return true; }
  void endFrame() override {}
  bool readPixels(Image&) override { return false; }

 private:
  TextureHandle lastHandle_ = 0;
};

}  // namespace engine
