#pragma once
#include <string>

#include "engine/resource/Image.h"

namespace engine {

// Writes a PNG, replacing the file atomically; false (and a log line) on failure.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine
