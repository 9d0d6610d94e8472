// How pictures reach the pixels. The software renderer draws upright quads, mirrored or not, as
// copies; each must cover the pixels the triangles it replaces would cover, texel for pixel and
// exactly mirrored. Opaque regions are copied unblended, and a frame whose first copy covers it
// so is not cleared first. Tiles at one pixel per point are copied whole; stretched, they are
// sampled half a texel inside, so that smooth scaling keeps the neighbouring tile out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Renderer.h"
#include "engine/platform/ModulatedBlit.h"
#include "engine/platform/RenderView.h"
#include "engine/platform/Screenshot.h"
#include "engine/resource/Caches.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"
#include "engine/storage/FileUtils.h"
#include "support/DrawnFrame.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// ---- a device that notes what reaches it ------------------------------------------------------

struct Draw {
  enum Kind { Triangles, Copy } kind;
  TextureHandle texture;
  UprightQuad quad;
};

class RecordingDevice : public NullRenderDevice {
 public:
  explicit RecordingDevice(std::vector<Draw>* draws, int width = 960, int height = 640)
      : draws_(draws), width_(width), height_(height) {}
  int outputWidth() const override { return width_; }
  int outputHeight() const override { return height_; }
  void drawTriangles(TextureHandle texture, const Vertex*, int, const int*, int) override {
    draws_->push_back({Draw::Triangles, texture, {}});
  }
  bool copiesUpright(TextureHandle, const UprightQuad&) const override { return true; }
  void drawUpright(TextureHandle texture, const UprightQuad& quad) override {
    draws_->push_back({Draw::Copy, texture, quad});
  }

 private:
  std::vector<Draw>* draws_;
  int width_, height_;
};

TEST(Renderer, UprightQuadsAreCopiesInTheirPlaceAmongTheTriangles) {
  std::vector<Draw> draws;
  Renderer renderer(std::make_unique<RecordingDevice>(&draws));
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  const Vec2 upright[4] = {{10, 10}, {30, 10}, {10, 50}, {30, 50}};
  const Vec2 mirrored[4] = {{30, 10}, {10, 10}, {30, 50}, {10, 50}};  // as setFlippedX leaves them
  const Vec2 turned[4] = {{10, 10}, {30, 15}, {5, 50}, {25, 55}};
  renderer.beginFrame();
  renderer.drawQuad(1, turned, uvs, Color4B());
  renderer.drawQuad(1, upright, uvs, Color4B());
  renderer.drawQuad(2, turned, uvs, Color4B());
  renderer.drawQuad(2, mirrored, uvs, Color4B(255, 255, 255, 128));
  renderer.endFrame();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].kind, Draw::Triangles);
  EXPECT_EQ(draws[1].kind, Draw::Copy);
  EXPECT_EQ(draws[2].kind, Draw::Triangles);
  EXPECT_EQ(draws[3].kind, Draw::Copy);
  // Output pixels, y down: the picture's top-left texel at the top-left corner...
  const UprightQuad& plain = draws[1].quad;
  EXPECT_EQ(Vec2(plain.x0, plain.y0), Vec2(10, 590));
  EXPECT_EQ(Vec2(plain.x1, plain.y1), Vec2(30, 630));
  EXPECT_EQ(Vec2(plain.u0, plain.v0), Vec2(0, 0));
  EXPECT_EQ(Vec2(plain.u1, plain.v1), Vec2(1, 1));
  // ...and, mirrored, at the top-right one, with the quad's own colour.
  const UprightQuad& flipped = draws[3].quad;
  EXPECT_EQ(Vec2(flipped.x0, flipped.x1), Vec2(30, 10));
  EXPECT_EQ(Vec2(flipped.u0, flipped.u1), Vec2(0, 1));
  EXPECT_EQ(flipped.color.a, 128);
}

// ---- copies blended by the row blitters, without SDL's slow paths or turned copies --------------

// Faded and tinted copies come within a level of SDL's own blitter (it rounds the two terms of a
// blend apart, the row blitter their sum); plain ones, mirrored or not, give its pixels exactly.
TEST(RowBlitters, GiveThePixelsOfSdlsOwnBlitter) {
  constexpr int kSide = 37;
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  std::vector<uint32_t> texels(kSide * kSide), solid(kSide * kSide);
  for (size_t i = 0; i < texels.size(); ++i) {
    // Transparent, opaque and in between, in about equal shares; a clear band and a solid band
    // on top, where the blitters take whole runs of texels at once.
    int row = static_cast<int>(i) / kSide;
    uint32_t alpha = row < 4 ? 0 : row < 8 ? 1 : (next() >> 8) % 4;
    texels[i] = (alpha == 0 ? 0 : alpha == 1 ? 255u : (next() >> 24)) << 24 | (next() >> 8 & 0xffffffu);
    solid[i] = texels[i] | 0xff000000u;
  }
  std::vector<uint32_t> ground(kSide * 3 * kSide * 3);
  for (uint32_t& pixel : ground) pixel = (next() >> 24) << 24 | (next() >> 8);  // of any alpha
  struct Case {
    const char* name;
    bool flipX, flipY;
    Color4B color;
    int x, y;  // where the copy lands on the 3 x 3 squares of ground
    SDL_Rect clip;
    bool opaque = false;  // from texels without a translucent one
  };
  const SDL_Rect all{0, 0, 3 * kSide, 3 * kSide};
  const Color4B plain(255, 255, 255, 255);
  const Case cases[] = {
      {"faded", false, false, {255, 255, 255, 128}, 20, 30, all},
      {"faded and tinted", false, false, {255, 128, 0, 200}, 20, 30, all},
      {"tinted", false, false, {90, 200, 255, 255}, 20, 30, all},
      {"mirrored and nearly gone", true, false, {255, 255, 255, 9}, 20, 30, all},
      {"upside down", false, true, {255, 255, 255, 160}, 20, 30, all},
      {"both ways, partly off the top left", true, true, {255, 255, 255, 100}, -11, -7, all},
      {"partly off the bottom right", false, false, {200, 255, 255, 77}, 90, 100, all},
      {"mirrored, clipped", true, false, {255, 255, 255, 140}, 20, 30, {31, 35, 17, 40}},
      {"plain, mirrored", true, false, plain, 20, 30, all},
      {"plain, both ways, partly off the top left", true, true, plain, -11, -7, all},
      {"plain, mirrored, clipped", true, false, plain, 20, 30, {31, 35, 17, 40}},
      {"plain and opaque, mirrored, partly off the bottom right", true, false, plain, 90, 100, all, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint32_t>& picture = c.opaque ? solid : texels;
    // SDL's reference, from texels already turned the way the copy is mirrored.
    std::vector<uint32_t> turned(picture.size());
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        turned[y * kSide + x] = picture[(c.flipY ? kSide - 1 - y : y) * kSide + (c.flipX ? kSide - 1 - x : x)];
      }
    }
    std::vector<uint32_t> expected = ground, got = ground;
    auto surfaceOf = [](std::vector<uint32_t>& pixels, int side) {
      return SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888);
    };
    SDL_Surface* turnedPicture = surfaceOf(turned, kSide);
    SDL_Surface* reference = surfaceOf(expected, kSide * 3);
    SDL_Surface* target = surfaceOf(got, kSide * 3);
    SDL_SetSurfaceBlendMode(turnedPicture, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(turnedPicture, c.color.r, c.color.g, c.color.b);
    SDL_SetSurfaceAlphaMod(turnedPicture, c.color.a);
    SDL_Rect dest{c.x, c.y, kSide, kSide}, clipped = dest;
    SDL_SetClipRect(reference, &c.clip);
    ASSERT_EQ(SDL_BlitSurface(turnedPicture, nullptr, reference, &clipped), 0);
    const SDL_Rect whole{0, 0, kSide, kSide};
    bool modulated = !(c.color == plain);
    if (modulated) {
      blitModulated(picture.data(), kSide, whole, c.flipX, c.flipY, c.color, target, c.clip, dest);
    } else {
      blitBlended(picture.data(), kSide, whole, c.flipX, c.flipY, c.opaque, target, c.clip, dest);
    }
    SDL_FreeSurface(turnedPicture);
    SDL_FreeSurface(reference);
    SDL_FreeSurface(target);
    int worst = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        worst = std::max(worst, std::abs(int(got[i] >> shift & 0xff) - int(expected[i] >> shift & 0xff)));
      }
    }
    EXPECT_LE(worst, modulated ? 1 : 0);
  }
}

// ---- real pixels, off screen -----------------------------------------------------------------

constexpr int kWidth = 24, kHeight = 16;  // one frame of the test sheet; the sheet holds two side by side

// Frame f of the sheet: a gradient that differs left to right and frame to frame, with a
// transparent corner and a half-transparent column, so that any misplaced or mirrored texel shows.
Image sheetPicture() {
  Image image;
  image.width = 2 * kWidth;
  image.height = kHeight;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint8_t* p = image.at(x, y);
      int frame = x / kWidth, fx = x % kWidth;
      p[0] = static_cast<uint8_t>(40 + fx * 9);
      p[1] = static_cast<uint8_t>(30 + y * 13);
      p[2] = static_cast<uint8_t>(frame ? 220 : 20);
      p[3] = fx + y < 4 ? 0 : fx == 5 ? 128 : 255;
    }
  }
  return image;
}

// What one texel of the picture becomes over the black ground, faded and tinted as the quad says.
void composite(const uint8_t* texel, Color4B color, uint8_t* out) {
  float alpha = texel[3] / 255.0f * color.a / 255.0f;
  const uint8_t tint[3] = {color.r, color.g, color.b};
  for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::lround(texel[c] * tint[c] / 255.0f * alpha));
  out[3] = 255;
}

class OffScreenDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::destroy();
    RenderView::setBackend(RenderView::Backend::OffScreen);
    Director::getInstance()->setRenderView(RenderView::create("render path"));
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepLogic();
  }
  void TearDown() override {
    Director::destroy();
    AutoreleasePool::getInstance()->clear();
    RenderView::setBackend(RenderView::Backend::None);
  }
  Image drawn() { return drawnFrame(); }
  Scene* scene = nullptr;
};

struct SpriteCase {
  const char* name;
  float x, y;  // design position of the sprite's bottom-left corner
  bool flipX, flipY;
  TextureUse use;
  uint8_t opacity;
  Color3B tint;
  int left, top;  // output pixel of the picture's top-left corner, where triangles would start
};

TEST_F(OffScreenDrawing, UprightSpritesLandTexelForPixel) {
  const Color3B white = Color3B::white();
  const SpriteCase cases[] = {
      {"upright", 100, 300, false, false, TextureUse::SpriteSheet, 255, white, 100, 324},
      {"a third of a point right", 100.3f, 300, false, false, TextureUse::SpriteSheet, 255, white, 100, 324},
      {"two thirds of a point right", 100.7f, 300.7f, false, false, TextureUse::SpriteSheet, 255, white, 101, 323},
      {"mirrored sheet", 100, 300, true, false, TextureUse::SpriteSheet, 255, white, 100, 324},
      {"mirrored picture", 100.7f, 300, true, false, TextureUse::Picture, 255, white, 101, 324},
      {"upside down", 100, 300, false, true, TextureUse::SpriteSheet, 255, white, 100, 324},
      {"mirrored and upside down", 100, 300, true, true, TextureUse::SpriteSheet, 255, white, 100, 324},
      {"mirrored and faded", 100, 300, true, false, TextureUse::SpriteSheet, 128, white, 100, 324},
      {"tinted", 100, 300, false, false, TextureUse::SpriteSheet, 255, Color3B(255, 128, 0), 100, 324},
      {"faded glyphs", 100.3f, 300, false, false, TextureUse::Glyphs, 128, white, 100, 324},
      {"tinted glyphs, mirrored", 100, 300, true, false, TextureUse::Glyphs, 255, Color3B(255, 128, 0), 100, 324},
      {"partly off the left edge", -5.6f, 300, true, false, TextureUse::SpriteSheet, 255, white, -6, 324},
  };
  const Image sheet = sheetPicture();
  for (const SpriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    Texture2D* texture = Texture2D::createWithImage(sheet, c.use);
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(kWidth, 0, kWidth, kHeight));  // the second frame
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(c.x, c.y);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    sprite->setOpacity(c.opacity);
    sprite->setColor(c.tint);
    scene->addChild(sprite);
    Image frame = drawn();
    int mismatches = 0;
    for (int y = c.top - 2; y < c.top + kHeight + 2; ++y) {
      for (int x = std::max(0, c.left - 2); x < c.left + kWidth + 2; ++x) {
        uint8_t expected[4] = {0, 0, 0, 255};
        int fx = x - c.left, fy = y - c.top;
        if (fx >= 0 && fx < kWidth && fy >= 0 && fy < kHeight) {
          int tx = c.flipX ? kWidth - 1 - fx : fx, ty = c.flipY ? kHeight - 1 - fy : fy;
          composite(sheet.at(kWidth + tx, ty), Color4B(c.tint.r, c.tint.g, c.tint.b, c.opacity), expected);
        }
        const uint8_t* got = frame.at(x, y);
        bool close = true;
        for (int ch = 0; ch < 3; ++ch) close &= std::abs(got[ch] - expected[ch]) <= 2;
        if (!close && ++mismatches <= 3) {
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(got[0]) << "," << int(got[1]) << ","
                        << int(got[2]) << " instead of " << int(expected[0]) << "," << int(expected[1]) << ","
                        << int(expected[2]);
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

// A picture of the whole output's size, of one colour; `alpha` for all its texels but, with
// `holeAt`, the one texel there, which is transparent.
Image filled(int width, int height, const uint8_t rgb[3], uint8_t alpha, int holeAt = -1) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    std::copy(rgb, rgb + 3, &image.pixels[i]);
    image.pixels[i + 3] = static_cast<int>(i / 4) == holeAt ? 0 : alpha;
  }
  return image;
}

// Skipping the clear under a copy that covers the frame must never let the frame before show.
TEST_F(OffScreenDrawing, AFrameIsClearedUnlessItsFirstCopyCoversItOpaquely) {
  const uint8_t red[3] = {250, 0, 0}, blue[3] = {0, 0, 250};
  struct Case {
    const char* name;
    int width;
    uint8_t alpha, opacity;
    int holeAt;
    uint8_t expected[3];  // at the middle of the output
    uint8_t atHole[3];    // at the hole (and, for a narrow picture, the last column)
  };
  const Case cases[] = {
      {"covering and opaque", 960, 255, 255, -1, {0, 0, 250}, {0, 0, 250}},
      {"covering, opaque but for one texel", 960, 255, 255, 640 * 300 + 200, {0, 0, 250}, {0, 0, 0}},
      {"covering but translucent", 960, 128, 255, -1, {0, 0, 125}, {0, 0, 125}},
      {"covering but faded", 960, 255, 128, -1, {0, 0, 125}, {0, 0, 125}},
      {"a column short", 959, 255, 255, -1, {0, 0, 250}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    Sprite* before = Sprite::createWithTexture(Texture2D::createWithImage(filled(960, 640, red, 255)));
    before->setAnchorPoint(Vec2(0, 0));
    scene->addChild(before);
    drawn();
    scene->removeAllChildren();
    Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(filled(c.width, 640, blue, c.alpha, c.holeAt)));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setOpacity(c.opacity);
    scene->addChild(sprite);
    Image frame = drawn();
    auto near = [](const uint8_t* got, const uint8_t* want) {
      for (int ch = 0; ch < 3; ++ch) {
        if (std::abs(got[ch] - want[ch]) > 2) return false;
      }
      return true;
    };
    EXPECT_TRUE(near(frame.at(480, 320), c.expected));
    int holeX = c.holeAt >= 0 ? c.holeAt % 960 : 959, holeY = c.holeAt >= 0 ? c.holeAt / 960 : 320;
    const uint8_t* hole = frame.at(holeX, holeY);
    EXPECT_TRUE(near(hole, c.atHole)) << int(hole[0]) << "," << int(hole[1]) << "," << int(hole[2]);
  }
}

// A picture whose header reads but whose pixels do not decode is reported in the step that
// loaded it and drawn as the missing-picture checker, at the size its header gave.
TEST_F(OffScreenDrawing, APictureThatDoesNotDecodeIsReportedInItsStepAndShownAsMissing) {
  TempFolder folder("hero-undecodable");
  std::ifstream broken(std::string(HERO_FIXTURE_DIR) + "/images/truncated.png", std::ios::binary);
  std::ofstream(folder / "broken.png", std::ios::binary) << broken.rdbuf();
  std::string previousRoot = FileUtils::getInstance()->getAssetRoot();
  FileUtils::getInstance()->setAssetRoot(folder.path());
  resetMissingAssetReports();
  static std::vector<std::string> logged;  // the sink is a plain function
  logged.clear();
  setLogSink([](const std::string& line) { logged.push_back(line); });
  Sprite* sprite = Sprite::create("broken.png");
  sprite->setAnchorPoint(Vec2(0, 0));
  sprite->setScale(10);
  scene->addChild(sprite);
  Director::getInstance()->stepLogic();
  setLogSink(nullptr);
  FileUtils::getInstance()->setAssetRoot(previousRoot);
  auto reported = std::find_if(logged.begin(), logged.end(),
                               [](const std::string& line) { return line.find("missing asset: broken.png") != std::string::npos; });
  EXPECT_NE(reported, logged.end());
  EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
  Image frame = drawn();
  const uint8_t* p = frame.at(5, 635);  // inside the stretched picture's bottom-left texel
  EXPECT_TRUE((p[0] == 255 || p[0] == 40) && p[1] == 0 && p[2] == p[0]) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
}

// ---- tiles -----------------------------------------------------------------------------------

constexpr int kTile = 8;

// Two tiles side by side in one tileset: red with a yellow rim, blue with a green rim.
Image tilesetPicture() {
  Image image;
  image.width = 2 * kTile;
  image.height = kTile;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < image.width; ++x) {
      bool second = x >= kTile, rim = x % kTile == 0 || x % kTile == kTile - 1 || y == 0 || y == kTile - 1;
      uint8_t* p = image.at(x, y);
      const uint8_t colour[4][3] = {{220, 0, 0}, {230, 220, 0}, {0, 0, 220}, {0, 200, 0}};
      const uint8_t* c = colour[(second ? 2 : 0) + (rim ? 1 : 0)];
      p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
    }
  }
  return image;
}

class TileDrawing : public OffScreenDrawing {
 protected:
  void SetUp() override {
    ASSERT_TRUE(savePng(tilesetPicture(), folder / "tiles.png"));
    std::ofstream(folder / "strip.tmx")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"4\" height=\"1\""
           " tilewidth=\"8\" tileheight=\"8\" infinite=\"0\">\n"
           " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"2\" columns=\"2\">\n"
           "  <image source=\"tiles.png\" width=\"16\" height=\"8\"/>\n"
           " </tileset>\n"
           " <layer id=\"1\" name=\"Ground\" width=\"4\" height=\"1\"><data encoding=\"csv\">1,2,1,2</data></layer>\n"
           "</map>\n";
    previousRoot = FileUtils::getInstance()->getAssetRoot();
    FileUtils::getInstance()->setAssetRoot(folder.path());
    OffScreenDrawing::SetUp();
  }
  void TearDown() override {
    OffScreenDrawing::TearDown();
    FileUtils::getInstance()->setAssetRoot(previousRoot);
  }
  TempFolder folder{"hero-tiles"};
  std::string previousRoot;
};

TEST_F(TileDrawing, AtOnePixelAPointTilesAreCopiedWhole) {
  const Image tiles = tilesetPicture();
  TMXTiledMap* map = TMXTiledMap::create("strip.tmx");
  map->setPosition(16, 40);
  scene->addChild(map);
  Image frame = drawn();
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < 4 * kTile; ++x) {
      // Texel for pixel: the rims of both tiles stand whole at the seams.
      const uint8_t* got = frame.at(16 + x, 640 - 40 - kTile + y);
      const uint8_t* texel = tiles.at((x / kTile % 2) * kTile + x % kTile, y);
      ASSERT_EQ(std::vector<int>(got, got + 3), std::vector<int>(texel, texel + 3)) << x << "," << y;
    }
  }
}

TEST_F(TileDrawing, StretchedTilesAreSampledHalfATexelInside) {
  std::vector<Draw> draws;
  Director::getInstance()->setRenderDevice(std::make_unique<RecordingDevice>(&draws, 1920, 1280));
  scene->addChild(TMXTiledMap::create("strip.tmx"));
  Director::getInstance()->drawFrame();
  ASSERT_EQ(draws.size(), 4u);
  for (size_t i = 0; i < draws.size(); ++i) {
    const UprightQuad& q = draws[i].quad;
    float first = (i % 2) * kTile + 0.5f, last = (i % 2 + 1) * kTile - 0.5f;  // in texels of the 16 x 8 tileset
    EXPECT_FLOAT_EQ(q.u0 * 2 * kTile, first) << i;
    EXPECT_FLOAT_EQ(q.u1 * 2 * kTile, last) << i;
    EXPECT_FLOAT_EQ(q.v0 * kTile, 0.5f) << i;
    EXPECT_FLOAT_EQ(q.v1 * kTile, kTile - 0.5f) << i;
  }
}

// The copies the software renderer makes must start and end on texel edges, one texel to a
// pixel: a part-filled bar is cut at whole texels, and digits shown at another size come from a
// map redrawn at that size.
class CopiedDrawing : public OffScreenDrawing {
 protected:
  void SetUp() override {
    ASSERT_TRUE(savePng(sheetPicture(), folder / "digits.png"));
    previousRoot = FileUtils::getInstance()->getAssetRoot();
    FileUtils::getInstance()->setAssetRoot(folder.path());
    OffScreenDrawing::SetUp();
    Director::getInstance()->setRenderDevice(std::make_unique<RecordingDevice>(&draws));
  }
  void TearDown() override {
    OffScreenDrawing::TearDown();
    FileUtils::getInstance()->setAssetRoot(previousRoot);
  }
  // Every quad drawn, as texels of its texture: whole, and as many as the pixels it covers.
  void expectWholeTexelsOneToOne(int textureWidth, int textureHeight) {
    for (const Draw& draw : draws) {
      const UprightQuad& q = draw.quad;
      float u0 = q.u0 * textureWidth, u1 = q.u1 * textureWidth, v0 = q.v0 * textureHeight, v1 = q.v1 * textureHeight;
      for (float edge : {u0, u1, v0, v1}) EXPECT_NEAR(edge, std::round(edge), 1e-3f);
      EXPECT_NEAR(std::fabs(q.x1 - q.x0), std::fabs(u1 - u0), 1e-3f);
      EXPECT_NEAR(std::fabs(q.y1 - q.y0), std::fabs(v1 - v0), 1e-3f);
    }
  }
  TempFolder folder{"hero-copies"};
  std::string previousRoot;
  std::vector<Draw> draws;
};

TEST_F(CopiedDrawing, APartBarIsCutAtWholeTexels) {
  RefPtr<Texture2D> texture = Texture2D::createWithImage(sheetPicture(), TextureUse::Picture);  // for every bar
  for (float percentage : {37.0f, 50.4f, 0.5f, 99.6f, 100.0f}) {
    SCOPED_TRACE(percentage);
    scene->removeAllChildren();
    draws.clear();
    ProgressTimer* bar =
        ProgressTimer::create(Sprite::createWithTexture(texture.get(), Rect(kWidth, 0, kWidth, kHeight)));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(Vec2(0.5f, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(percentage);
    bar->setPosition(100, 300);
    scene->addChild(bar);
    Director::getInstance()->drawFrame();
    ASSERT_EQ(draws.size(), 1u);
    expectWholeTexelsOneToOne(2 * kWidth, kHeight);
    float shown = std::fabs(draws[0].quad.u1 - draws[0].quad.u0) * 2 * kWidth;
    EXPECT_NEAR(shown, std::max(1.0f, std::round(percentage / 100 * kWidth)), 1.0f);
  }
}

TEST_F(CopiedDrawing, DigitsShownSmallerComeFromAMapRedrawnAtTheirSize) {
  // The sheet as a map of four cells of 12 x 16, shown at 6 x 8 from "0".
  LabelAtlas* label = LabelAtlas::create("0312", "digits.png", kWidth / 2, kHeight, '0', 0.5f);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getContentSize().width, kWidth);
  EXPECT_EQ(label->getContentSize().height, kHeight / 2);
  label->setPosition(100.25f, 300);
  scene->addChild(label);
  Director::getInstance()->drawFrame();
  ASSERT_EQ(draws.size(), 4u);
  expectWholeTexelsOneToOne(kWidth, kHeight / 2);
  // Made once: a second label shares the redrawn map.
  EXPECT_EQ(LabelAtlas::create("1", "digits.png", kWidth / 2, kHeight, '0', 0.5f)->getContentSize().width, kWidth / 4);
  EXPECT_EQ(TextureCache::getInstance()->count(), 1u);
}

}  // namespace
