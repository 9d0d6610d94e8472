#pragma once
#include <cstdint>
#include <vector>

#include "engine/platform/Image.h"

// The ".pvr.ccz" texture container shared by the loader and the asset generator:
//   bytes 0-3   "HTX1"
//   bytes 4-15  width, height, pixel format (1 = RGBA8888), little-endian 32-bit each
//   bytes 16-19 byte count of the raw pixels (width x height x 4)
//   bytes 20-   the raw pixels (straight alpha, top row first), zlib-compressed
// Textures are never encrypted.
namespace engine::texture_codec {

std::vector<uint8_t> encode(const Image& image);
// False (and `out` left empty) for anything that is not a well-formed container, or one whose
// picture is over the limits of engine/base/Limits.h.
bool decode(const std::vector<uint8_t>& data, Image& out);
// The pixels alone, into `rgba`, which holds room for width x height x 4 bytes of the size
// readSize gives; false when they do not inflate to exactly that.
bool decodeInto(const std::vector<uint8_t>& data, uint8_t* rgba);
// The picture's size from the header alone, under the same checks as decode (but for the pixels).
bool readSize(const std::vector<uint8_t>& data, int& width, int& height);
bool looksLikeContainer(const std::vector<uint8_t>& data);

}  // namespace engine::texture_codec
