#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/platform/OpacityMap.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

// Draws through an SDL renderer: a window's (hardware, vsync) or a software renderer on an
// off-screen surface. Both take the same triangle batches. The software renderer rasterises
// triangles slowly, so there upright quads on whole texels are copies instead. Off screen the
// device reads the texels of its textures where the software renderer keeps them, so that a
// mirrored copy is drawn row by row from the one picture (SDL would turn a copy of the region on
// every call), and faded or tinted glyphs are blended here rather than on SDL's slow path for
// modulated copies. Copies of regions without translucent texels are not blended; the frame is
// not cleared when its first copy covers it all that way.
class SdlRenderDevice : public RenderDevice {
 public:
  // How textures keep their texels: the layout of the off-screen picture and of most windows,
  // so that an unblended copy is a plain copy of memory.
  static constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
  // Takes ownership of the renderer; `surface` (may be null) is the off-screen target it draws on.
  SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
  ~SdlRenderDevice() override;

  TextureHandle createTexture(const Image& image, TextureUse use) override;
  TexelTarget reserveTexture(int width, int height, TextureUse use) override;
  void finishTexture(TextureHandle texture, OpacityMap opacity) override;
  void destroyTexture(TextureHandle texture) override;
  int outputWidth() const override;
  int outputHeight() const override;
  void beginFrame() override;
  void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  bool copiesUpright(TextureHandle texture, const UprightQuad& quad) const override;
  void drawUpright(TextureHandle texture, const UprightQuad& quad) override;
  void endFrame() override;
  void setClipRect(const PixelRect* clip) override;
  void requestCapture() override { captureNext_ = true; }
  bool readPixels(Image& out) override;

 private:
  struct TextureInfo {
    int width = 0, height = 0;
    TextureUse use = TextureUse::Picture;
    OpacityMap opacity;
    const uint32_t* texels = nullptr;  // the software renderer's own, off screen; width to a row
  };
  // One upright quad as SDL copies it: whole texels to whole pixels.
  struct Copy {
    SDL_Texture* picture;
    SDL_Rect source, dest;
    bool flipX, flipY;
    Color4B color;
  };
  SDL_Texture* makeTexture(int width, int height, int access);
  // The software renderer's own texels of a streaming texture; null when they cannot be reached.
  static uint32_t* texelsOf(SDL_Texture* texture, int width);
  // Whether the copy is made without blending: unfaded, from texels that are all opaque.
  static bool overwrites(const TextureInfo& info, const Copy& copy);
  void copyThroughSdl(const TextureInfo& info, Copy copy);
  // The clear of the frame, unless the first copy covers the whole output.
  void clearUnlessCovered(const Copy* first);
  // The quad's region in whole texels; false when it falls between texels.
  bool regionOf(TextureHandle texture, const UprightQuad& quad, SDL_Rect& region) const;
  void capture();
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  bool software_ = false;
  bool clipped_ = false;
  bool clearPending_ = false;
  SDL_Rect clip_{};
  std::unordered_map<SDL_Texture*, TextureInfo> textures_;
  bool captureNext_ = false;
  Image captured_;
};

}  // namespace engine
