#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ImageDecoder.h"
#include "engine/platform/TextureCodec.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

std::vector<uint8_t> fixture(const std::string& name) {
  return FileUtils::getInstance()->getDataFromFile(std::string(HERO_FIXTURE_DIR) + "/images/" + name);
}

std::vector<uint8_t> pixel(const Image& image, int x, int y) {
  const uint8_t* p = image.at(x, y);
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace

TEST(ImageDecoder, PngKeepsStraightAlphaInRgbaOrder) {
  Image image;
  ASSERT_TRUE(decodeImage(fixture("rgba.png"), image, "rgba.png"));
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(pixel(image, 0, 0), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(image, 1, 0), (std::vector<uint8_t>{0, 255, 0, 128}));  // not premultiplied
  EXPECT_EQ(pixel(image, 2, 0), (std::vector<uint8_t>{0, 0, 255, 0}));
  EXPECT_EQ(pixel(image, 0, 1), (std::vector<uint8_t>{10, 20, 30, 40}));  // top row first

  ASSERT_TRUE(decodeImage(fixture("grey-alpha.png"), image, "grey-alpha.png"));
  EXPECT_EQ(pixel(image, 0, 0), (std::vector<uint8_t>{100, 100, 100, 200}));
  EXPECT_EQ(pixel(image, 1, 0), (std::vector<uint8_t>{50, 50, 50, 255}));
}

TEST(ImageDecoder, JpegAndTextureContainer) {
  Image image;
  ASSERT_TRUE(decodeImage(fixture("solid.jpg"), image, "solid.jpg"));
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.height, 8);
  const uint8_t* p = image.at(4, 4);
  EXPECT_NEAR(p[0], 200, 4);
  EXPECT_NEAR(p[1], 40, 4);
  EXPECT_EQ(p[3], 255);

  Image source;
  source.width = 2;
  source.height = 1;
  source.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<uint8_t> container = texture_codec::encode(source);
  ASSERT_TRUE(decodeImage(container, image, "sheet.pvr.ccz"));
  EXPECT_EQ(image.pixels, source.pixels);
  container.resize(container.size() - 3);
  EXPECT_FALSE(decodeImage(container, image, "cut.pvr.ccz"));
}

TEST(ImageDecoder, BrokenFilesGiveAnEmptyImage) {
  for (const char* name : {"empty.png", "truncated.png", "huge.png", "garbage.png", "not-an-image.png",
                           "truncated.jpg"}) {
    SCOPED_TRACE(name);
    Image image;
    image.width = 5;
    image.height = 5;
    EXPECT_FALSE(decodeImage(fixture(name), image, name));
    EXPECT_TRUE(image.empty());
    EXPECT_TRUE(image.pixels.empty());
  }
}
