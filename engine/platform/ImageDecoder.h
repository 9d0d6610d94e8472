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
// The same without the log line: false with `error` saying what was wrong. Safe on any thread.
bool decodeImageQuietly(const std::vector<uint8_t>& bytes, Image& out, std::string& error);
// The picture's size from its header alone, under the same limits; false with `error` as above.
bool readImageSize(const std::vector<uint8_t>& bytes, int& width, int& height, std::string& error);

}  // namespace engine
