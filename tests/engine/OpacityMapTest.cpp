// Which regions of a picture may be copied without blending: only those surely without a
// translucent texel, at the edges of the blocks the map keeps and off them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/OpacityMap.h"

using namespace engine;

namespace {

constexpr int kB = OpacityMap::kBlock;

constexpr int kWidth = 4 * kB - 1, kHeight = 3 * kB;

// The map of an opaque picture of 4 x 3 blocks, the last column one texel short, with the texels
// named given `alpha`.
OpacityMap mapOf(std::initializer_list<std::pair<int, int>> see, uint8_t alpha) {
  std::vector<uint32_t> texels(kWidth * kHeight, 0xff806040u);
  for (auto [x, y] : see) texels[y * kWidth + x] = uint32_t(alpha) << 24 | 0x806040u;
  return OpacityMap(texels.data(), kWidth, kHeight);
}

TEST(OpacityMap, TellsARegionOpaqueOnlyWhenNoTexelOfItCanShowThrough) {
  const OpacityMap solid = mapOf({}, 255);
  EXPECT_TRUE(solid.whole());
  const OpacityMap holed = mapOf({{kB + 3, kB + 5}}, 254);  // one texel in the middle block
  EXPECT_FALSE(holed.whole());
  struct Case {
    const char* name;
    const OpacityMap& map;
    int x, y, width, height;
    bool opaque;
  };
  const Case cases[] = {
      {"the whole of a solid picture", solid, 0, 0, 4 * kB - 1, 3 * kB, true},
      {"past its right edge", solid, 0, 0, 4 * kB, kB, false},
      {"before its left edge", solid, -1, 0, kB, kB, false},
      {"empty", solid, 3, 3, 0, 5, false},
      {"a block beside the translucent texel", holed, 0, kB, kB, kB, true},
      {"the block to its right, up to the picture's edge", holed, 2 * kB, kB, 2 * kB - 1, kB, true},
      {"the translucent texel alone", holed, kB + 3, kB + 5, 1, 1, false},
      {"a region ending a texel before it, in its block", holed, kB, kB, 3, kB, false},
      {"the row of blocks above it", holed, 0, 0, 4 * kB - 1, kB, true},
      {"a region reaching one texel into its block", holed, 0, 0, kB + 1, kB + 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.map.opaque(c.x, c.y, c.width, c.height), c.opaque) << c.name;
  }
}

}  // namespace
