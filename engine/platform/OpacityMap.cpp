/*
 * Reduces a picture's alpha to one byte per 16 by 16 block as the map is built, so a later
 * question about a region reads a few bytes instead of its texels. The whole-picture flag is
 * worked out last, from the finished blocks, and answers most easily of all.
 */
#include "engine/platform/OpacityMap.h"

#include <algorithm>

namespace engine {

// Division rounds up, so a partial block at the edge counts: 40 texels give (40 + 15) / 16 = 3
// columns, the last 8 texels wide.
OpacityMap::OpacityMap(const uint32_t* texels, int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kBlock - 1) / kBlock),
      rows_((height + kBlock - 1) / kBlock),
      blocks_(static_cast<size_t>(columns_) * rows_, 1) {
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = texels + static_cast<size_t>(y) * width;
    uint8_t* blockRow = blocks_.data() + static_cast<size_t>(y / kBlock) * columns_;
    for (int column = 0; column < columns_; ++column) {
      // The alpha of every texel of the block's row at once: all opaque when it is all ones.
      uint32_t alpha = 0xff000000u;
      for (int x = column * kBlock, end = std::min(width, x + kBlock); x < end; ++x) alpha &= row[x];
      if (alpha != 0xff000000u) blockRow[column] = 0;
    }
  }
  whole_ = std::all_of(blocks_.begin(), blocks_.end(), [](uint8_t block) { return block != 0; });
}

bool OpacityMap::opaque(int x, int y, int width, int height) const {
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_) return false;
  if (whole_) return true;
  // Blocks of the last texels inside, not the first outside: x 8 and width 8 end at texel 15, so
  // block 1 is not read.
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
