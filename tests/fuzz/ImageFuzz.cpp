// Fuzzes the picture decoders: the format is sniffed from the first bytes (PNG or the texture
// container), and the container's own decoder is also given every input; the size read
// from the header alone must be the decoded picture's, and decoding straight into texture memory
// of that size must stay inside it and agree with the picture decoded.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/ImageDecoder.h"
#include "engine/platform/Texels.h"
#include "engine/platform/TextureCodec.h"
#include "FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  fuzz::folder();  // quiet logs
  std::vector<uint8_t> data(bytes, bytes + size);
  engine::Image image;
  bool decoded = engine::decodeImage(data, image, "fuzz");
  if (decoded && image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) __builtin_trap();
  int width = 0, height = 0;
  std::string error;
  if (engine::readImageSize(data, width, height, error)) {
    // Texels come exactly when the picture decodes at the header's size (a file whose pixels
    // hold another size is shown as missing).
    bool asAnnounced = decoded && width == image.width && height == image.height;
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
    bool straight = engine::decodeToTexels(data, width, height, texels.data(), error);
    if (straight != asAnnounced) __builtin_trap();
    if (straight) {
      std::vector<uint32_t> expected(texels.size());
      engine::toTexels(image, expected.data());
      if (texels != expected) __builtin_trap();
    }
  } else if (decoded) {
    __builtin_trap();
  }
  engine::texture_codec::decode(data, image);
  return 0;
}
