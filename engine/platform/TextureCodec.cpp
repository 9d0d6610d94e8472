/*
 * Packs a picture into a 20-byte header followed by its zlib-compressed pixels, and unpacks it
 * again. Both decoders go through readSize first, so nothing is inflated until the header has
 * passed its checks and the size of the target buffer is known.
 */
#include "engine/platform/TextureCodec.h"

#include <zlib.h>

#include <cstring>

#include "engine/base/Limits.h"

namespace engine::texture_codec {

namespace {

// Four magic bytes and four 32-bit words: 4 + 4 x 4 = 20.
constexpr size_t kHeaderSize = 20;
constexpr uint32_t kFormatRgba8888 = 1;

// Low byte first whatever the CPU's own order: 640 goes out as 80 02 00 00 in hex.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t getU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

bool looksLikeContainer(const std::vector<uint8_t>& data) {
  return data.size() >= kHeaderSize && std::memcmp(data.data(), "HTX1", 4) == 0;
}

std::vector<uint8_t> encode(const Image& image) {
  std::vector<uint8_t> out = {'H', 'T', 'X', '1'};
  putU32(out, static_cast<uint32_t>(image.width));
  putU32(out, static_cast<uint32_t>(image.height));
  putU32(out, kFormatRgba8888);
  putU32(out, static_cast<uint32_t>(image.pixels.size()));
  // The bound is the worst case; compress2 replaces packedSize with the length it really wrote,
  // and the second resize cuts off the unused tail.
  uLongf packedSize = compressBound(image.pixels.size());
  out.resize(kHeaderSize + packedSize);
  compress2(out.data() + kHeaderSize, &packedSize, image.pixels.data(), image.pixels.size(), 9);
  out.resize(kHeaderSize + packedSize);
  return out;
}

bool readSize(const std::vector<uint8_t>& data, int& width, int& height) {
  if (!looksLikeContainer(data)) return false;
  uint32_t w = getU32(data.data() + 4), h = getU32(data.data() + 8);
  uint32_t format = getU32(data.data() + 12), rawSize = getU32(data.data() + 16);
  if (format != kFormatRgba8888 || w == 0 || h == 0) return false;
  if (w > uint32_t(limits::kMaxImageSide) || h > uint32_t(limits::kMaxImageSide) ||
      uint64_t(w) * h > uint64_t(limits::kMaxImagePixels) || rawSize != w * h * 4) {
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool decodeInto(const std::vector<uint8_t>& data, uint8_t* rgba) {
  int width = 0, height = 0;
  if (!readSize(data, width, height)) return false;
  // `produced` goes in as the room in the buffer and comes out as the bytes written. A stream that
  // ends early can still give Z_OK, so the count is compared too: 100 x 50 must yield exactly
  // 20000.
  uLongf rawSize = static_cast<uLongf>(width) * height * 4, produced = rawSize;
  int status = uncompress(rgba, &produced, data.data() + kHeaderSize, data.size() - kHeaderSize);
  return status == Z_OK && produced == rawSize;
}

bool decode(const std::vector<uint8_t>& data, Image& out) {
  out = Image();
  int width = 0, height = 0;
  if (!readSize(data, width, height)) return false;
  // Inflated straight into the picture, which is not cleared first: every byte is written.
  PixelBytes pixels(static_cast<size_t>(width) * height * 4);
  if (!decodeInto(data, pixels.data())) return false;
  out.width = width;
  out.height = height;
  out.pixels = std::move(pixels);
  return true;
}

}  // namespace engine::texture_codec
