#include "engine/platform/SdlRenderDevice.h"

#include <cstring>

#include "engine/base/Log.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "vertex layout must match SDL_Vertex");

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() { SDL_DestroyRenderer(renderer_); }

TextureHandle SdlRenderDevice::createTexture(const Image& image) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) {
    log("cannot create a %dx%d texture: %s", image.width, image.height, SDL_GetError());
    return 0;
  }
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return reinterpret_cast<TextureHandle>(texture);
}

void SdlRenderDevice::destroyTexture(TextureHandle texture) {
  if (texture) SDL_DestroyTexture(reinterpret_cast<SDL_Texture*>(texture));
}

int SdlRenderDevice::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderDevice::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlRenderDevice::beginFrame() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
  SDL_RenderGeometry(renderer_, reinterpret_cast<SDL_Texture*>(texture), reinterpret_cast<const SDL_Vertex*>(vertices),
                     vertexCount, indices, indexCount);
}

void SdlRenderDevice::setClipRect(const PixelRect* clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderDevice::endFrame() {
  if (captureNext_) capture();
  captureNext_ = false;
  if (!surface_) SDL_RenderPresent(renderer_);
}

void SdlRenderDevice::capture() {
  Image image;
  image.width = outputWidth();
  image.height = outputHeight();
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0) {
    log("cannot read the frame: %s", SDL_GetError());
    return;
  }
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  captured_ = std::move(image);
}

bool SdlRenderDevice::readPixels(Image& out) {
  if (captured_.empty()) return false;
  out = captured_;
  return true;
}

}  // namespace engine
