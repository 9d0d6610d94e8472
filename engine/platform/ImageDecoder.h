#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

namespace engine {

// Decodes a PNG or JPEG file, or our ".pvr.ccz" container (told apart by its first bytes), to
// straight-alpha RGBA. Anything malformed, of another format, or larger than the texture
// limit gives false, `out` empty and one log line naming `what`.
bool decodeImage(const std::vector<uint8_t>& bytes, Image& out, const std::string& what);

}  // namespace engine
