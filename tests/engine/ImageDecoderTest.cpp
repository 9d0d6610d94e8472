#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ImageDecoder.h"
#include "engine/platform/Texels.h"
#include "engine/platform/TextureCodec.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

std::vector<uint8_t> fixture(const std::string& name) {
  return FileUtils::getInstance()->getDataFromFile(std::string(HERO_FIXTURE_DIR) + "/images/" + name);
}

// Copies four bytes, so the image must hold RGBA and the coordinates must lie inside it.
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
  // Blue survives under zero alpha; premultiplying would have turned it to 0.
  EXPECT_EQ(pixel(image, 2, 0), (std::vector<uint8_t>{0, 0, 255, 0}));
  EXPECT_EQ(pixel(image, 0, 1), (std::vector<uint8_t>{10, 20, 30, 40}));  // top row first

  // Grey is spread over three channels: grey 100 with alpha 200 reads 100, 100, 100, 200.
  ASSERT_TRUE(decodeImage(fixture("grey-alpha.png"), image, "grey-alpha.png"));
  EXPECT_EQ(pixel(image, 0, 0), (std::vector<uint8_t>{100, 100, 100, 200}));
  EXPECT_EQ(pixel(image, 1, 0), (std::vector<uint8_t>{50, 50, 50, 255}));
}

TEST(ImageDecoder, TextureContainer) {
  Image image;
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
  // A JPEG is refused by its first bytes, whatever its name: its size is not known before it is
  // decoded (one with a fill byte before its frame header once took 1.7 GB from 57 KB).
  for (const char* name : {"empty.png", "truncated.png", "huge.png", "garbage.png", "not-an-image.png",
                           "truncated.jpg", "solid.jpg"}) {
    SCOPED_TRACE(name);
    Image image;
    image.width = 5;
    image.height = 5;
    EXPECT_FALSE(decodeImage(fixture(name), image, name));
    EXPECT_TRUE(image.empty());
    EXPECT_TRUE(image.pixels.empty());
  }
}

namespace {
// The first bytes of a PNG announcing a picture of the given size; the rest never matters.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
  // The PNG signature, then the big-endian length 13 and the type of the header chunk.
  std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {width, height}) {
    // Highest byte first, as PNG wants: 8192 becomes 0, 0, 0x20, 0.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
  }
  bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return bytes;
}
std::vector<uint8_t> containerHeader(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = {'H', 'T', 'X', '1'};
  for (uint32_t v : {width, height, 1u, width * height * 4}) {
    // Lowest byte first, unlike the PNG header: 8192 becomes 0, 0x20, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
  }
  bytes.resize(bytes.size() + 16, 0);
  return bytes;
}
}  // namespace

// A few bytes may announce a picture that would take gigabytes: refused before anything is made.
TEST(ImageDecoder, AnnouncedSizesOverTheLimitsAreRefusedUpFront) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The long thin pictures have few pixels but one huge side; 4097 x 4096 has just 4096 pixels
  // more than a square of 4096.
  const Case cases[] = {
      {"PNG of 8192 x 8192", pngHeader(8192, 8192)},
      {"PNG of 65535 x 1", pngHeader(65535, 1)},
      {"PNG of 4097 x 4096", pngHeader(4097, 4096)},
      {"container of 8192 x 8192", containerHeader(8192, 8192)},
      {"container of 1 x 100000", containerHeader(1, 100000)},
  };
  for (const Case& c : cases) {
    Image image;
    EXPECT_FALSE(decodeImage(c.bytes, image, c.what)) << c.what;
    EXPECT_TRUE(image.pixels.empty()) << c.what;
  }
}

// Decoded straight into texture memory, a picture's texels are those of the picture decoded, in
// the textures' layout, from every format it takes; its size comes from the header alone; bytes that
// hold less, or another size, than the header says are refused.
TEST(ImageDecoder, SizesFromHeadersAndTexelsStraightIntoTextureMemory) {
  Image source;
  source.width = 3;
  source.height = 2;
  source.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  std::vector<uint8_t> container = texture_codec::encode(source);
  std::vector<uint8_t> cut(container.begin(), container.end() - 3);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool decodes;
  };
  const Case cases[] = {
      {"rgba.png", fixture("rgba.png"), true},       {"grey-alpha.png", fixture("grey-alpha.png"), true},
      {"sheet.pvr.ccz", container, true},            {"cut.pvr.ccz", cut, false},
      {"truncated.png", fixture("truncated.png"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int width = 0, height = 0;
    std::string error;
    ASSERT_TRUE(readImageSize(c.bytes, width, height, error)) << error;
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height, 0xdeadbeef);
    EXPECT_EQ(decodeToTexels(c.bytes, width, height, texels.data(), error), c.decodes) << error;
    if (!c.decodes) continue;
    Image image;
    ASSERT_TRUE(decodeImage(c.bytes, image, c.name));
    ASSERT_EQ(std::make_pair(image.width, image.height), std::make_pair(width, height));
    std::vector<uint32_t> expected(texels.size());
    toTexels(image, expected.data());
    EXPECT_EQ(texels, expected);
    EXPECT_FALSE(decodeToTexels(c.bytes, width + 1, height, texels.data(), error));
  }
  int width = 0, height = 0;
  std::string error;
  EXPECT_FALSE(readImageSize(pngHeader(8192, 8192), width, height, error));
  EXPECT_FALSE(readImageSize(containerHeader(1, 100000), width, height, error));
  EXPECT_FALSE(readImageSize(fixture("garbage.png"), width, height, error));
  EXPECT_FALSE(readImageSize(fixture("solid.jpg"), width, height, error)) << "no JPEG is sized or decoded";
}
