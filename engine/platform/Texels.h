#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/platform/Image.h"

namespace engine {

// A picture's texels in the layout textures keep them in: ARGB8888, one 32-bit word each, row
// after row, `image.width` to a row. Safe on any thread.
inline void toTexels(const Image& image, uint32_t* out) {
  const uint8_t* rgba = image.pixels.data();
  const size_t count = static_cast<size_t>(image.width) * image.height;
  for (size_t i = 0; i < count; ++i, rgba += 4) {
    out[i] = uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
  }
}

// The same, in place: `words` hold RGBA bytes, texel after texel, and are turned into texels.
inline void toTexelsInPlace(uint32_t* words, size_t count) {
  auto* bytes = reinterpret_cast<uint8_t*>(words);
  for (size_t i = 0; i < count; ++i, bytes += 4) {
    words[i] = uint32_t(bytes[3]) << 24 | uint32_t(bytes[0]) << 16 | uint32_t(bytes[1]) << 8 | bytes[2];
  }
}

}  // namespace engine
