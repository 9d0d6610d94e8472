// Drawing N sprites through the scene graph against the same sprites drawn with SDL's own
// calls, both off screen in software: upright, mirrored, rotated and alpha-faded pictures cut
// from one sheet, as the game's bodies are. Also one logic step with N nodes running actions.
// scripts/bench.sh turns the pairs into ratios.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/SdlRenderDevice.h"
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

void BM_SceneGraphSprites(benchmark::State& state) {
  const auto look = static_cast<Look>(state.range(0));
  OffScreen target;
  Director::destroy();
  Director* director = Director::getInstance();
  director->setRenderDevice(std::make_unique<SdlRenderDevice>(SDL_CreateSoftwareRenderer(target.surface), nullptr));
  Texture2D* texture = Texture2D::createWithImage(testSheet(), TextureUse::SpriteSheet);
  Scene* scene = Scene::create();
  for (int i = 0; i < state.range(1); ++i) {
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
  for (auto _ : state) director->drawFrame();
  Director::destroy();
  AutoreleasePool::getInstance()->clear();
}

void BM_PlainSdlSprites(benchmark::State& state) {
  const auto look = static_cast<Look>(state.range(0));
  OffScreen target;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.surface);
  // The same texels in the same layout as the engine keeps them.
  Image image = testSheet();
  std::vector<uint32_t> texels(image.pixels.size() / 4);
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                    SdlRenderDevice::kTextureFormat, texels.data(), image.width * 4);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SdlRenderDevice::kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  SDL_UpdateTexture(texture, nullptr, texels.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureAlphaMod(texture, look == kAlphaFaded ? kFadedOpacity : 255);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < state.range(1); ++i) {
      SDL_FPoint p = placeOf(i);
      SDL_Rect source = pictureOf(i);
      SDL_FRect dest{p.x, p.y, kSide, kSide};
      if (look == kMirrored) {
        SDL_RenderCopyExF(renderer, texture, &source, &dest, 0, nullptr, SDL_FLIP_HORIZONTAL);
      } else if (look == kRotated) {
        SDL_RenderCopyExF(renderer, texture, &source, &dest, kTurn, nullptr, SDL_FLIP_NONE);
      } else {
        SDL_RenderCopyF(renderer, texture, &source, &dest);
      }
    }
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
}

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

// Looks (0 upright, 1 mirrored, 2 rotated, 3 alpha-faded) by sprite counts.
void spriteCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"look", "n"})->ArgsProduct({{kUpright, kMirrored, kRotated, kAlphaFaded}, {100, 1000, 10000}});
  b->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2);
}

}  // namespace

BENCHMARK(BM_SceneGraphSprites)->Apply(spriteCases);
BENCHMARK(BM_PlainSdlSprites)->Apply(spriteCases);
BENCHMARK(BM_LogicStepWithActions)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
