#pragma once
#include <string>

#include "engine/platform/Image.h"

namespace engine {

// Writes a PNG, replacing the file atomically; false (and a log line) on failure.
bool savePng(const Image& image, const std::string& path);

// The picture resampled (bilinear) to the given size.
Image scaledImage(const Image& image, int width, int height);

}  // namespace engine
