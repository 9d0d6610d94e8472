#include "engine/platform/OpacityMap.h"

#include <algorithm>

namespace engine {

OpacityMap::OpacityMap(const Image& image)
    : width_(image.width),
      height_(image.height),
      columns_((image.width + kBlock - 1) / kBlock),
      rows_((image.height + kBlock - 1) / kBlock),
      blocks_(static_cast<size_t>(columns_) * rows_, 1) {
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* texel = image.at(0, y);
    uint8_t* blockRow = blocks_.data() + static_cast<size_t>(y / kBlock) * columns_;
    for (int x = 0; x < image.width; ++x, texel += 4) {
      if (texel[3] != 255) blockRow[x / kBlock] = 0;
    }
  }
  whole_ = std::all_of(blocks_.begin(), blocks_.end(), [](uint8_t block) { return block != 0; });
}

bool OpacityMap::opaque(int x, int y, int width, int height) const {
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_) return false;
  if (whole_) return true;
  int right = (x + width - 1) / kBlock, bottom = (y + height - 1) / kBlock;
  for (int row = y / kBlock; row <= bottom; ++row) {
    const uint8_t* block = blocks_.data() + static_cast<size_t>(row) * columns_;
    for (int column = x / kBlock; column <= right; ++column) {
      if (!block[column]) return false;
    }
  }
  return true;
}

}  // namespace engine
