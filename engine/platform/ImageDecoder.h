#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

namespace engine {

// Decodes a PNG file, or our ".pvr.ccz" container (told apart by their first bytes, whatever
// the name), to straight-alpha RGBA; the size each announces is checked against the texture
// limit before anything is decoded. Anything malformed, of another format (a JPEG too), or
// larger than the limit gives false, `out` empty and one log line naming `what`.
bool decodeImage(const std::vector<uint8_t>& bytes, Image& out, const std::string& what);
// The same without the log line: false with `error` saying what was wrong. Safe on any thread.
bool decodeImageQuietly(const std::vector<uint8_t>& bytes, Image& out, std::string& error);
// The same, straight into texture memory in the layout of Texels.h, which holds room for the
// picture of `width` x `height` that readImageSize found; false (with `error`) when the bytes do
// not hold a picture of that size. Safe on any thread.
bool decodeToTexels(const std::vector<uint8_t>& bytes, int width, int height, uint32_t* texels, std::string& error);
// The picture's size from its header alone, under the same limits; false with `error` as above.
bool readImageSize(const std::vector<uint8_t>& bytes, int& width, int& height, std::string& error);
// A thread of our own that decoded pictures calls this as it ends: the decoder's error text lives
// in storage of that thread, which only threads the decoder's library made itself free by themselves.
void endDecoderThread();

}  // namespace engine
