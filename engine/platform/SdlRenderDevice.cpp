/*
 * Draws the renderer's triangles and upright pictures through an SDL renderer, on a window or into
 * a surface. Each texture has a record of its size, use and opacity, and, when drawing goes to a
 * surface, a pointer to its texels. An upright copy is first matched to whole texels and whole
 * pixels, then goes either to the row blitters or to SDL. Clearing is put off until the frame's
 * first draw, so every path that draws calls clearUnlessCovered first, and endFrame calls it for a
 * frame without draws.
 */
#include "engine/platform/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/ModulatedBlit.h"
#include "engine/platform/Texels.h"

namespace engine {

// drawTriangles casts the vertex array to SDL's type without converting it.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "vertex layout must match SDL_Vertex");

namespace {

// A texture coordinate as a texel edge, when it falls on one.
bool wholeTexel(float uv, int size, int& texel) {
  // The product is rarely exact in floating point, so a thousandth of a texel is forgiven: 0.25 of
  // 128 is edge 32, while 0.253 gives 32.384 and is refused.
  float exact = uv * static_cast<float>(size);
  texel = static_cast<int>(std::lround(exact));
  return std::fabs(exact - static_cast<float>(texel)) < 1e-3f;
}

// Output pixels whose centres lie inside the span, as the triangle rasteriser would cover them.
void pixelSpan(float a, float b, int& first, int& count) {
  // A pixel's centre lies at its index plus a half, so rounding the ends picks the right pixels:
  // 10.4 to 20.6 gives first 10 and count 11. Neighbours that share an edge round it alike and
  // neither overlap nor leave a gap.
  first = static_cast<int>(std::lround(std::min(a, b)));
  count = static_cast<int>(std::lround(std::max(a, b))) - first;
}

bool covers(const SDL_Rect& rect, int width, int height) {
  return rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= width && rect.y + rect.h >= height;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
  // Applies to triangles without a texture, which take the renderer's own blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The renderer takes every texture made on it along.
SdlRenderDevice::~SdlRenderDevice() { SDL_DestroyRenderer(renderer_); }

SDL_Texture* SdlRenderDevice::makeTexture(int width, int height, int access) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kTextureFormat, access, width, height);
  if (!texture) {
    log("cannot create a %dx%d texture: %s", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// The software renderer keeps a streaming texture's texels in a surface of its own and hands that
// out when it is locked, so pictures are written straight into it and read from there later.
uint32_t* SdlRenderDevice::texelsOf(SDL_Texture* texture, int width) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_UnlockTexture(texture);
  // The texels are indexed elsewhere as y * width, so padded rows cannot be used and count as a
  // failure.
  return pitch == width * 4 ? static_cast<uint32_t*>(pixels) : nullptr;
}

TextureHandle SdlRenderDevice::createTexture(const Image& image, TextureUse use) {
  SDL_Texture* texture =
      makeTexture(image.width, image.height, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC);
  if (!texture) return 0;
  // Where the texels can be reached they are written in place; otherwise they go through a
  // temporary buffer and are uploaded below.
  uint32_t* texels = software_ ? texelsOf(texture, image.width) : nullptr;
  std::vector<uint32_t> converted;
  if (!texels) converted.resize(static_cast<size_t>(image.width) * image.height);
  uint32_t* written = texels ? texels : converted.data();
  toTexels(image, written);
  if (!texels) SDL_UpdateTexture(texture, nullptr, written, image.width * 4);
  // The texel pointer is recorded only along with a target surface, since the row blitters need
  // both.
  textures_[texture] = TextureInfo{image.width, image.height, use, OpacityMap(written, image.width, image.height),
                                   surface_ ? texels : nullptr};
  return reinterpret_cast<TextureHandle>(texture);
}

// Only a software renderer with a surface offers this; otherwise the empty result sends the caller
// to createTexture.
RenderDevice::TexelTarget SdlRenderDevice::reserveTexture(int width, int height, TextureUse use) {
  if (!software_ || !surface_) return {};
  SDL_Texture* texture = makeTexture(width, height, SDL_TEXTUREACCESS_STREAMING);
  uint32_t* texels = texture ? texelsOf(texture, width) : nullptr;
  if (!texels) {
    if (texture) SDL_DestroyTexture(texture);
    return {};
  }
  // The default map calls no region opaque, so the texture would be blended until finishTexture
  // supplies the real one.
  textures_[texture] = TextureInfo{width, height, use, OpacityMap(), texels};
  return {reinterpret_cast<TextureHandle>(texture), texels};
}

void SdlRenderDevice::finishTexture(TextureHandle texture, OpacityMap opacity) {
  auto it = textures_.find(reinterpret_cast<SDL_Texture*>(texture));
  // A handle that has no record, such as one already destroyed, is ignored.
  if (it != textures_.end()) it->second.opacity = std::move(opacity);
}

void SdlRenderDevice::destroyTexture(TextureHandle texture) {
  if (!texture) return;
  auto* sdlTexture = reinterpret_cast<SDL_Texture*>(texture);
  textures_.erase(sdlTexture);
  SDL_DestroyTexture(sdlTexture);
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

void SdlRenderDevice::beginFrame() { clearPending_ = true; }

// `first` is the copy about to be drawn, or null when the coming draw cannot be shown to cover
// everything. The flag drops on the first call, so later draws of the frame pass straight through.
void SdlRenderDevice::clearUnlessCovered(const Copy* first) {
  if (!clearPending_) return;
  clearPending_ = false;
  // The clear is skipped only if the copy replaces every output pixel: no clip, no blending, and a
  // destination that spans the output. The find cannot miss, as drawUpright has already looked the
  // picture up.
  if (first && !clipped_ && overwrites(textures_.find(first->picture)->second, *first) &&
      covers(first->dest, outputWidth(), outputHeight())) {
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // SDL clears the whole target whatever the clip rectangle, so a clip set before the first draw
  // does no harm.
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
  clearUnlessCovered(nullptr);
  // An earlier upright copy may have left blending off for this texture. Its colour and alpha
  // modulation need no reset, since SDL_RenderGeometry takes colours from the vertices.
  if (texture) SDL_SetTextureBlendMode(reinterpret_cast<SDL_Texture*>(texture), SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, reinterpret_cast<SDL_Texture*>(texture), reinterpret_cast<const SDL_Vertex*>(vertices),
                     vertexCount, indices, indexCount);
}

void SdlRenderDevice::setClipRect(const PixelRect* clip) {
  clipped_ = clip != nullptr;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Kept here as well as in SDL because the row blitters write to the surface directly and SDL's
  // clip does not bind them.
  clip_ = SDL_Rect{clip->x, clip->y, clip->width, clip->height};
  SDL_RenderSetClipRect(renderer_, &clip_);
}

// Finds the quad's texels as a rectangle of positive size; direction is dropped by min and max and
// worked out again in drawUpright. False for an unknown texture, an edge between texels or an
// empty region.
bool SdlRenderDevice::regionOf(TextureHandle texture, const UprightQuad& quad, SDL_Rect& region) const {
  auto it = textures_.find(reinterpret_cast<SDL_Texture*>(texture));
  if (it == textures_.end()) return false;
  int left, right, top, bottom;
  if (!wholeTexel(std::min(quad.u0, quad.u1), it->second.width, left) ||
      !wholeTexel(std::max(quad.u0, quad.u1), it->second.width, right) ||
      !wholeTexel(std::min(quad.v0, quad.v1), it->second.height, top) ||
      !wholeTexel(std::max(quad.v0, quad.v1), it->second.height, bottom)) {
    return false;
  }
  region = SDL_Rect{left, top, right - left, bottom - top};
  return region.w > 0 && region.h > 0;
}

bool SdlRenderDevice::copiesUpright(TextureHandle texture, const UprightQuad& quad) const {
  SDL_Rect region;
  return software_ && regionOf(texture, quad, region);
}

void SdlRenderDevice::drawUpright(TextureHandle texture, const UprightQuad& quad) {
  Copy copy{reinterpret_cast<SDL_Texture*>(texture), {}, {}, false, false, quad.color};
  if (!regionOf(texture, quad, copy.source)) return;
  pixelSpan(quad.x0, quad.x1, copy.dest.x, copy.dest.w);
  pixelSpan(quad.y0, quad.y1, copy.dest.y, copy.dest.h);
  if (copy.dest.w <= 0 || copy.dest.h <= 0) return;
  // Reversal on both sides cancels out: with x1 < x0 and also u1 < u0, the corners still match
  // left to left, and nothing is mirrored.
  copy.flipX = (quad.x1 < quad.x0) != (quad.u1 < quad.u0);
  copy.flipY = (quad.y1 < quad.y0) != (quad.v1 < quad.v0);
  const TextureInfo& info = textures_.find(copy.picture)->second;  // regionOf found it
  clearUnlessCovered(&copy);
  bool modulated = !(quad.color == Color4B(255, 255, 255, 255));
  bool oneToOne = copy.source.w == copy.dest.w && copy.source.h == copy.dest.h;
  // The row blitters serve one-to-one copies only: tinted or faded ones of glyphs, and plain ones
  // that are mirrored. A plain upright copy, a stretched one or a tinted picture goes through SDL.
  bool fromTexels = oneToOne && info.texels && (modulated ? info.use == TextureUse::Glyphs : copy.flipX || copy.flipY);
  if (!fromTexels) {
    copyThroughSdl(info, copy);
    return;
  }
  // With batching on, SDL may still hold earlier draws; they lie beneath this one.
  SDL_RenderFlush(renderer_);
  // Without a clip the limit is the whole surface.
  SDL_Rect area = clipped_ ? clip_ : SDL_Rect{0, 0, surface_->w, surface_->h};
  if (modulated) {
    blitModulated(info.texels, info.width, copy.source, copy.flipX, copy.flipY, copy.color, surface_, area, copy.dest);
  } else {
    blitBlended(info.texels, info.width, copy.source, copy.flipX, copy.flipY, overwrites(info, copy), surface_, area,
                copy.dest);
  }
}

// Whether the copy hides all beneath it, which allows both drawing without blending and skipping
// the clear. A colour with alpha below 255 lets the background through even where the texels are
// opaque; its red, green and blue do not matter.
bool SdlRenderDevice::overwrites(const TextureInfo& info, const Copy& copy) {
  if (copy.color.a < 255) return false;
  bool oneToOne = copy.source.w == copy.dest.w && copy.source.h == copy.dest.h;
  // A stretched copy samples beyond its region's edge, so only a wholly opaque picture counts.
  return oneToOne ? info.opacity.opaque(copy.source.x, copy.source.y, copy.source.w, copy.source.h)
                  : info.opacity.whole();
}

void SdlRenderDevice::copyThroughSdl(const TextureInfo& info, Copy copy) {
  // SDL keeps these three settings on the texture between draws, so each copy sets them all, or it
  // would inherit the previous copy's tint or fade.
  SDL_SetTextureBlendMode(copy.picture, overwrites(info, copy) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(copy.picture, copy.color.r, copy.color.g, copy.color.b);
  SDL_SetTextureAlphaMod(copy.picture, copy.color.a);
  if (!copy.flipX && !copy.flipY) {
    SDL_RenderCopy(renderer_, copy.picture, &copy.source, &copy.dest);
    return;
  }
  int flip = (copy.flipX ? SDL_FLIP_HORIZONTAL : 0) | (copy.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(renderer_, copy.picture, &copy.source, &copy.dest, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderDevice::endFrame() {
  clearUnlessCovered(nullptr);
  // Read before presenting, because SDL does not keep the back buffer's contents valid afterwards.
  // The request is dropped even if the read fails.
  if (captureNext_) capture();
  captureNext_ = false;
  // With a surface the frame is already in place, and there is no window to show it in.
  if (!surface_) SDL_RenderPresent(renderer_);
}

void SdlRenderDevice::capture() {
  Image image;
  image.width = outputWidth();
  image.height = outputHeight();
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0) {
    log("cannot read the frame: %s", SDL_GetError());
    // The last good capture stays in captured_, since it is replaced only after a successful read.
    return;
  }
  // The fourth byte of each RGBA pixel is its alpha; setting it to 255 keeps a saved frame from
  // being see-through.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  captured_ = std::move(image);
}

bool SdlRenderDevice::readPixels(Image& out) {
  if (captured_.empty()) return false;
  // Copied rather than moved, so the same frame can be read again.
  out = captured_;
  return true;
}

}  // namespace engine
