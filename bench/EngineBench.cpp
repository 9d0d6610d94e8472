// Drawing N sprites through the scene graph against the same sprites drawn with SDL's own
// calls, both off screen in software: upright, mirrored, rotated and alpha-faded pictures cut
// from one sheet, as the game's bodies are. Each baseline does what the engine does by the
// plainest SDL means: mirrored sprites are compared with copies from a mirrored twin of the sheet
// (what the engine did before it drew them from the one sheet) and, apart, with SDL's own flip;
// rotated ones with SDL's rotation sampling the nearest texel, as the engine's triangles do.
// Also one logic step with N nodes running actions. scripts/bench.sh prints the ratios.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/platform/Texels.h"
#include "engine/resource/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kSide = 48;      // one picture of the sheet
constexpr int kColumns = 4;    // the sheet holds kColumns x kColumns pictures
constexpr float kTurn = 30;    // degrees, clockwise, for the rotated case
constexpr uint8_t kFadedOpacity = 128;

enum Look { kUpright, kMirrored, kRotated, kAlphaFaded };

// A sheet of round pictures on transparent ground, each with its own gradient.
Image testSheet() {
  Image image;
  image.width = image.height = kSide * kColumns;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      int px = x % kSide - kSide / 2, py = y % kSide - kSide / 2;
      uint8_t* p = image.at(x, y);
      p[0] = static_cast<uint8_t>(x * 5);
      p[1] = static_cast<uint8_t>(y * 5);
      p[2] = static_cast<uint8_t>(128 + px);
      p[3] = px * px + py * py < 500 ? 255 : 0;
    }
  }
  return image;
}

// Where sprite i stands (top-left, output pixels) and which picture of the sheet it shows;
// the same for both ways of drawing.
SDL_FPoint placeOf(int i) {
  uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
  return SDL_FPoint{static_cast<float>(h % 912), static_cast<float>((h >> 10) % 592)};
}

SDL_Rect pictureOf(int i) {
  int n = i % (kColumns * kColumns);
  return SDL_Rect{(n % kColumns) * kSide, (n / kColumns) * kSide, kSide, kSide};
}

struct OffScreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SdlRenderDevice::kTextureFormat);
  ~OffScreen() { SDL_FreeSurface(surface); }
};

// The sprites through the scene graph, drawn by the engine's own software device.
class SceneGraphDrawing {
 public:
  SceneGraphDrawing(Look look, int count) {
    Director::destroy();
    Director* director = Director::getInstance();
    director->setRenderDevice(std::make_unique<SdlRenderDevice>(SDL_CreateSoftwareRenderer(target_.surface), target_.surface));
    Texture2D* texture = Texture2D::createWithImage(testSheet(), TextureUse::SpriteSheet);
    Scene* scene = Scene::create();
    for (int i = 0; i < count; ++i) {
      SDL_Rect r = pictureOf(i);
      Sprite* sprite = Sprite::createWithTexture(texture, Rect(r.x, r.y, r.w, r.h));
      SDL_FPoint p = placeOf(i);
      sprite->setPosition(p.x + kSide / 2, 640 - p.y - kSide / 2);
      sprite->setFlippedX(look == kMirrored);
      if (look == kRotated) sprite->setRotation(kTurn);
      if (look == kAlphaFaded) sprite->setOpacity(kFadedOpacity);
      scene->addChild(sprite);
    }
    director->runWithScene(scene);
    director->stepLogic();
  }
  ~SceneGraphDrawing() {
    Director::destroy();
    AutoreleasePool::getInstance()->clear();
  }
  void frame() { Director::getInstance()->drawFrame(); }

 private:
  OffScreen target_;
};

// How a program drawing with SDL alone would draw the same sprites.
enum class Plain {
  Copy,         // each picture copied as it is (upright, or the faded one with its alpha)
  CopyOfTwin,   // mirrored: copied from a second texture holding the sheet mirrored
  SdlFlip,      // mirrored: SDL turns each copy itself
  SdlRotation,  // rotated by SDL, sampling the nearest texel as the engine's triangles do
};

class PlainSdlDrawing {
 public:
  PlainSdlDrawing(Look look, Plain plain, int count) : plain_(plain), count_(count) {
    renderer_ = SDL_CreateSoftwareRenderer(target_.surface);
    Image image = testSheet();
    if (plain == Plain::CopyOfTwin) {
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width / 2; ++x) std::swap_ranges(image.at(x, y), image.at(x, y) + 4, image.at(image.width - 1 - x, y));
      }
    }
    // The same texels in the same layout as the engine keeps them.
    std::vector<uint32_t> texels(image.pixels.size() / 4);
    toTexels(image, texels.data());
    texture_ = SDL_CreateTexture(renderer_, SdlRenderDevice::kTextureFormat, SDL_TEXTUREACCESS_STATIC, image.width,
                                 image.height);
    SDL_UpdateTexture(texture_, nullptr, texels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, plain == Plain::SdlRotation ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureAlphaMod(texture_, look == kAlphaFaded ? kFadedOpacity : 255);
  }
  ~PlainSdlDrawing() {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }
  void frame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (int i = 0; i < count_; ++i) {
      SDL_FPoint p = placeOf(i);
      SDL_Rect source = pictureOf(i);
      SDL_FRect dest{p.x, p.y, kSide, kSide};
      if (plain_ == Plain::CopyOfTwin) source.x = kSide * kColumns - source.x - source.w;
      if (plain_ == Plain::SdlFlip) {
        SDL_RenderCopyExF(renderer_, texture_, &source, &dest, 0, nullptr, SDL_FLIP_HORIZONTAL);
      } else if (plain_ == Plain::SdlRotation) {
        SDL_RenderCopyExF(renderer_, texture_, &source, &dest, kTurn, nullptr, SDL_FLIP_NONE);
      } else {
        SDL_RenderCopyF(renderer_, texture_, &source, &dest);
      }
    }
    SDL_RenderPresent(renderer_);
  }

 private:
  OffScreen target_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  Plain plain_;
  int count_;
};

using Clock = std::chrono::steady_clock;

template <class Drawing>
double secondsFor(Drawing& drawing, int frames) {
  auto begun = Clock::now();
  for (int i = 0; i < frames; ++i) drawing.frame();
  return std::chrono::duration<double>(Clock::now() - begun).count() / frames;
}

double at(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(q * (values.size() - 1))];
}

// The scene graph against its fair baseline, turn and turn about: each iteration draws a few
// frames each way, so both see the same machine; the ratio of each iteration's pair is kept, and
// the median and the spread (10th to 90th percentile) of those ratios are reported with the
// median times. Both sides draw the same sprites from the same texels onto surfaces alike.
void spritesAgainst(benchmark::State& state, Plain plain) {
  const auto look = static_cast<Look>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  const int frames = count >= 10000 ? 1 : count >= 1000 ? 4 : 20;
  SceneGraphDrawing graph(look, count);
  PlainSdlDrawing baseline(look, plain, count);
  graph.frame();
  baseline.frame();
  std::vector<double> graphTimes, plainTimes, ratios;
  for (auto _ : state) {
    double g = secondsFor(graph, frames), p = secondsFor(baseline, frames);
    graphTimes.push_back(g);
    plainTimes.push_back(p);
    ratios.push_back(g / p);
  }
  state.counters["graph_ms"] = at(graphTimes, 0.5) * 1000;
  state.counters["sdl_ms"] = at(plainTimes, 0.5) * 1000;
  state.counters["ratio"] = at(ratios, 0.5);
  state.counters["ratio_p10"] = at(ratios, 0.1);
  state.counters["ratio_p90"] = at(ratios, 0.9);
}

void BM_Sprites(benchmark::State& state) {
  const auto look = static_cast<Look>(state.range(0));
  spritesAgainst(state, look == kRotated ? Plain::SdlRotation : look == kMirrored ? Plain::CopyOfTwin : Plain::Copy);
}

void BM_MirroredSpritesAgainstSdlsFlip(benchmark::State& state) { spritesAgainst(state, Plain::SdlFlip); }

void BM_LogicStepWithActions(benchmark::State& state) {
  Director::destroy();
  Director* director = Director::getInstance();
  Texture2D* texture = Texture2D::createWithImage(testSheet());
  Scene* scene = Scene::create();
  for (int i = 0; i < state.range(0); ++i) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->runAction(RepeatForever::create(Sequence::create({MoveBy::create(0.5f, Vec2(40, 0)),
                                                              MoveBy::create(0.5f, Vec2(-40, 0))})));
    scene->addChild(sprite);
  }
  director->runWithScene(scene);
  director->stepLogic();
  for (auto _ : state) director->stepLogic();
  Director::destroy();
  AutoreleasePool::getInstance()->clear();
}

// Looks (0 upright, 1 mirrored, 2 rotated, 3 alpha-faded) by sprite counts, 30 iterations each.
void spriteCases(benchmark::internal::Benchmark* b, std::vector<int64_t> looks) {
  b->ArgNames({"look", "n"})->ArgsProduct({looks, {100, 1000, 10000}});
  b->Unit(benchmark::kMillisecond)->Iterations(30);
}

}  // namespace

BENCHMARK(BM_Sprites)->Apply([](benchmark::internal::Benchmark* b) {
  spriteCases(b, {kUpright, kMirrored, kRotated, kAlphaFaded});
});
BENCHMARK(BM_MirroredSpritesAgainstSdlsFlip)->Apply([](benchmark::internal::Benchmark* b) { spriteCases(b, {kMirrored}); });
BENCHMARK(BM_LogicStepWithActions)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
