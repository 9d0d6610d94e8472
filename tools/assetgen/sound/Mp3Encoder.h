#pragma once
#include <cstdint>
#include <vector>

namespace assetgen {

// Encodes samples in [-1, 1] at 44.1 kHz as constant-bit-rate MP3. The first frame is a LAME
// info tag holding the encoder delay and the padding of the last frame, so a decoder that reads
// it (mpg123, behind SDL_mixer) returns exactly the samples given: loops join without a gap.
// `right` is null for a mono file.
std::vector<uint8_t> encodeMp3(const std::vector<float>& left, const std::vector<float>* right, int kbps);

}  // namespace assetgen
