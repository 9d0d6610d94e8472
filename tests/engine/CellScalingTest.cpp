// A character map redrawn at the size its cells are shown: each cell from its own texels only,
// clear texels lending no colour, and the whole picture averaged when made smaller.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/CellScaling.h"

using namespace engine;

namespace {

using Rgba = std::vector<int>;

// Cells of 4 x 2 side by side: the first opaque red with a clear green left half, the second
// opaque blue with its top row white.
Image twoCells() {
  Image image;
  image.width = 8;
  image.height = 2;
  image.pixels.resize(8 * 2 * 4);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = image.at(x, y);
      Rgba c = x < 2 ? Rgba{0, 255, 0, 0} : x < 4 ? Rgba{255, 0, 0, 255} : y == 0 ? Rgba{255, 255, 255, 255}
                                                                                   : Rgba{0, 0, 255, 255};
      for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(c[i]);
    }
  }
  return image;
}

Rgba pixel(const Image& image, int x, int y) { return Rgba(image.at(x, y), image.at(x, y) + 4); }

TEST(CellScaling, EachCellIsRedrawnFromItsOwnTexels) {
  const Image picture = twoCells();
  struct Case {
    const char* name;
    int shownWidth, shownHeight;
    int x, y;
    Rgba expected;
  } cases[] = {
      {"halved: the clear half lends no colour", 2, 1, 0, 0, {0, 0, 0, 0}},
      {"halved: the red half is red", 2, 1, 1, 0, {255, 0, 0, 255}},
      {"halved: white over blue averages", 2, 1, 2, 0, {128, 128, 255, 255}},
      {"a quarter wide: half clear, half red, red at half cover", 1, 2, 0, 0, {255, 0, 0, 128}},
      {"doubled: the second cell's left edge takes none of the first", 8, 4, 8, 3, {0, 0, 255, 255}},
      {"doubled: the first cell's right edge takes none of the second", 8, 4, 7, 0, {255, 0, 0, 255}},
      {"same size: unchanged", 4, 2, 5, 0, {255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image scaled = scaleCells(picture, 4, 2, c.shownWidth, c.shownHeight);
    ASSERT_EQ(scaled.width, 2 * c.shownWidth);
    ASSERT_EQ(scaled.height, c.shownHeight);
    Rgba got = pixel(scaled, c.x, c.y);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1) << "channel " << i;
  }
}

TEST(CellScaling, NoWholeCellOrNoSizeGivesNothing) {
  const Image picture = twoCells();
  EXPECT_TRUE(scaleCells(picture, 9, 2, 3, 1).empty());
  EXPECT_TRUE(scaleCells(picture, 4, 3, 3, 1).empty());
  EXPECT_TRUE(scaleCells(picture, 4, 2, 0, 1).empty());
  EXPECT_TRUE(scaleCells(picture, 0, 2, 3, 1).empty());
  // Texels beyond the last whole cell are left out.
  EXPECT_EQ(scaleCells(picture, 3, 2, 3, 2).width, 6);
}

}  // namespace
