#include "engine/platform/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/platform/Texels.h"
#include "engine/platform/TextureCodec.h"

namespace engine {

namespace {

using limits::kMaxImagePixels;
using limits::kMaxImageSide;

// Only formats whose decoded size is known, by the decoder's own rules, before anything is
// decoded: a PNG's header chunk comes first and holds it, and so does our container. A JPEG's
// size lies wherever its markers lead, which readers follow differently (fill bytes, stray
// bytes between segments), so it is not taken at all.
enum class Format { Unknown, Png, Container };

// Each byte is widened before its shift, since one promoted to int could reach the sign bit at 24.
// The bytes 00 00 02 80 give 640.
uint32_t bigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

Format formatOf(const std::vector<uint8_t>& bytes) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return Format::Png;
  if (texture_codec::looksLikeContainer(bytes)) return Format::Container;
  return Format::Unknown;
}

// The size a PNG's header announces, so an absurd one is refused before anything is allocated.
bool pngSize(const std::vector<uint8_t>& bytes, uint32_t& width, uint32_t& height) {
  // The signature takes 8 bytes and the chunk length 4, so the name sits at 12, the width at 16
  // and the height at 20, ending at 24.
  if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
  width = bigEndian32(bytes.data() + 16);
  height = bigEndian32(bytes.data() + 20);
  return true;
}

bool withinLimits(uint32_t width, uint32_t height, std::string& error) {
  // The product is taken in 64 bits, because 65536 x 65536 would wrap to 0 in 32.
  if (width <= uint32_t(kMaxImageSide) && height <= uint32_t(kMaxImageSide) &&
      uint64_t(width) * height <= uint64_t(kMaxImagePixels)) {
    return true;
  }
  error = "size " + std::to_string(width) + " x " + std::to_string(height) + " is over the limit of " +
          std::to_string(kMaxImageSide) + " pixels a side and " + std::to_string(kMaxImagePixels) + " in all";
  return false;
}

// The surface in RGBA, row after row, as `row(y, pixels)` takes them.
template <class Row>
bool rgbaRows(SDL_Surface* surface, Row row) {
  // A picture with an alpha channel usually comes in the layout wanted; others are converted.
  bool wanted = surface->format->format == SDL_PIXELFORMAT_RGBA32;
  SDL_Surface* rgba = wanted ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) row(y, static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch);
  SDL_UnlockSurface(rgba);
  if (!wanted) SDL_FreeSurface(rgba);
  return true;
}

bool copyPixels(SDL_Surface* surface, Image& out) {
  out.width = surface->w;
  out.height = surface->h;
  out.pixels.resize(size_t(surface->w) * surface->h * 4);
  return rgbaRows(surface, [&](int y, const uint8_t* pixels) { std::memcpy(out.at(0, y), pixels, size_t(out.width) * 4); });
}

bool copyTexels(SDL_Surface* surface, uint32_t* texels) {
  const int width = surface->w;
  // Straight into the texels, unless a palette has to be looked up on the way.
  if (!surface->format->palette &&
      SDL_ConvertPixels(width, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_ARGB8888, texels, width * 4) == 0) {
    return true;
  }
  return rgbaRows(surface, [&](int y, const uint8_t* pixels) {
    uint32_t* row = texels + size_t(y) * width;
    std::memcpy(row, pixels, size_t(width) * 4);
    toTexelsInPlace(row, size_t(width));
  });
}

const char* const kBrokenContainer = "malformed texture container, or its picture is over the size limits";

// A PNG's size from its header, within the limits.
bool headerSize(const std::vector<uint8_t>& bytes, uint32_t& width, uint32_t& height, std::string& error) {
  if (!pngSize(bytes, width, height) || width == 0 || height == 0) {
    error = "no readable header";
    return false;
  }
  return withinLimits(width, height, error);
}

// The PNG as an SDL surface, or null with `error` said.
SDL_Surface* loadWithSdl(const std::vector<uint8_t>& bytes, std::string& error) {
  uint32_t width = 0, height = 0;
  if (!headerSize(bytes, width, height, error)) return nullptr;
  static const bool initialised = IMG_Init(IMG_INIT_PNG) != 0;
  (void)initialised;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = IMG_LoadPNG_RW(stream);
  SDL_RWclose(stream);
  if (!surface) error = IMG_GetError();
  return surface;
}

bool decodePng(const std::vector<uint8_t>& bytes, Image& out, std::string& error) {
  SDL_Surface* surface = loadWithSdl(bytes, error);
  if (!surface) return false;
  bool copied = copyPixels(surface, out);
  SDL_FreeSurface(surface);
  if (!copied) error = SDL_GetError();
  return copied;
}

}  // namespace

bool decodeImageQuietly(const std::vector<uint8_t>& bytes, Image& out, std::string& error) {
  out = Image();
  Format format = formatOf(bytes);
  bool ok = false;
  if (bytes.empty()) {
    error = "empty file";
  } else if (format == Format::Unknown) {
    error = "not a PNG or texture container (by its first bytes)";
  } else if (format == Format::Container) {
    ok = texture_codec::decode(bytes, out);
    if (!ok) error = kBrokenContainer;
  } else {
    ok = decodePng(bytes, out, error);
  }
  if (!ok) out = Image();
  return ok;
}

bool decodeImage(const std::vector<uint8_t>& bytes, Image& out, const std::string& what) {
  std::string error;
  if (decodeImageQuietly(bytes, out, error)) return true;
  log("%s: image not decoded: %s", what.c_str(), error.c_str());
  return false;
}

bool decodeToTexels(const std::vector<uint8_t>& bytes, int width, int height, uint32_t* texels, std::string& error) {
  int headerWidth = 0, headerHeight = 0;
  if (!readImageSize(bytes, headerWidth, headerHeight, error)) return false;
  if (headerWidth != width || headerHeight != height) {
    error = "its size is not the one asked for";
    return false;
  }
  if (formatOf(bytes) == Format::Container) {
    if (!texture_codec::decodeInto(bytes, reinterpret_cast<uint8_t*>(texels))) {
      error = kBrokenContainer;
      return false;
    }
    toTexelsInPlace(texels, size_t(width) * height);
    return true;
  }
  SDL_Surface* surface = loadWithSdl(bytes, error);
  if (!surface) return false;
  bool copied = surface->w == width && surface->h == height && copyTexels(surface, texels);
  if (!copied) error = surface->w == width && surface->h == height ? SDL_GetError() : "its size is not the header's";
  SDL_FreeSurface(surface);
  return copied;
}

bool readImageSize(const std::vector<uint8_t>& bytes, int& width, int& height, std::string& error) {
  Format format = formatOf(bytes);
  if (bytes.empty()) {
    error = "empty file";
    return false;
  }
  if (format == Format::Unknown) {
    error = "not a PNG or texture container (by its first bytes)";
    return false;
  }
  if (format == Format::Container) {
    if (texture_codec::readSize(bytes, width, height)) return true;
    error = kBrokenContainer;
    return false;
  }
  uint32_t w = 0, h = 0;
  if (!headerSize(bytes, w, h, error)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

void endDecoderThread() { SDL_TLSCleanup(); }

}  // namespace engine
