#pragma once
#include <cstdint>
#include <vector>


namespace engine {

// Which square blocks of a picture hold no translucent texel, so that a copy of a region made of
// such blocks alone needs no blending: the solid ground tiles of a tileset beside its see-through
// edges. A region that covers part of a block counts that block whole, so it is told opaque only
// when it surely is.
class OpacityMap {
 public:
  static constexpr int kBlock = 16;  // texels a side
  OpacityMap() = default;
  // Of texels in the layout textures keep them in (Texels.h).
  OpacityMap(const uint32_t* texels, int width, int height);
  // No texel of the picture is translucent.
  bool whole() const { return whole_; }
  // No texel of the region (in texels; what lies outside the picture counts as translucent) is.
  bool opaque(int x, int y, int width, int height) const;

 private:
  int width_ = 0, height_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<uint8_t> blocks_;  // 1 where every texel of the block is opaque, row by row
  bool whole_ = false;
};

}  // namespace engine
