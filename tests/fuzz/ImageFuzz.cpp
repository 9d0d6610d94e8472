// Fuzzes the picture decoders: the format is sniffed from the first bytes (PNG, JPEG or the
// texture container), and the container's own decoder is also given every input.
#include <cstdint>
#include <vector>

#include "engine/platform/ImageDecoder.h"
#include "engine/platform/TextureCodec.h"
#include "FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  fuzz::folder();  // quiet logs
  std::vector<uint8_t> data(bytes, bytes + size);
  engine::Image image;
  if (engine::decodeImage(data, image, "fuzz") &&
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
    __builtin_trap();
  }
  engine::texture_codec::decode(data, image);
  return 0;
}
