#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/platform/RenderDevice.h"

namespace engine {

// Draws through an SDL renderer: a window's (hardware, vsync) or a software renderer on an
// off-screen surface. Both take the same triangle batches. The software renderer rasterises
// triangles slowly, so there upright quads on whole texels are copies instead; a sprite sheet
// gets a mirrored twin when it is made, so that a mirrored frame is a plain copy too; and glyphs
// keep their texels, so that faded or tinted copies of them are blended here rather than on
// SDL's slow path for modulated copies.
class SdlRenderDevice : public RenderDevice {
 public:
  // How textures keep their texels: the layout of the off-screen picture and of most windows,
  // so that an unblended copy is a plain copy of memory.
  static constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
  // Takes ownership of the renderer; `surface` (may be null) is the off-screen target it draws on.
  SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
  ~SdlRenderDevice() override;

  TextureHandle createTexture(const Image& image, TextureUse use) override;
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
    bool opaque = false;            // no translucent texel: an unfaded copy needs no blending
    SDL_Texture* mirror = nullptr;  // turned left to right, for sheets on the software renderer
    std::vector<uint32_t> texels;   // of glyphs drawn off screen
  };
  // One upright quad as SDL copies it: whole texels to whole pixels.
  struct Copy {
    SDL_Texture* picture;
    SDL_Rect source, dest;
    bool flipX, flipY;
    Color4B color;
  };
  SDL_Texture* upload(const std::vector<uint32_t>& texels, int width, int height);
  void copyThroughSdl(const TextureInfo& info, Copy copy);
  // The quad's region in whole texels; false when it falls between texels.
  bool regionOf(TextureHandle texture, const UprightQuad& quad, SDL_Rect& region) const;
  void capture();
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  bool software_ = false;
  bool clipped_ = false;
  SDL_Rect clip_{};
  std::unordered_map<SDL_Texture*, TextureInfo> textures_;
  bool captureNext_ = false;
  Image captured_;
};

}  // namespace engine
