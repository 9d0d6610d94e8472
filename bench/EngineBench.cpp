// Drawing N sprites through the scene graph against the same sprites drawn with plain SDL
// calls, both off screen in software, and one logic step with N nodes running actions.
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

constexpr int kSide = 48;

Image testPicture() {
  Image image;
  image.width = image.height = kSide;
  image.pixels.resize(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      uint8_t* p = image.at(x, y);
      p[0] = static_cast<uint8_t>(x * 5);
      p[1] = static_cast<uint8_t>(y * 5);
      p[2] = 128;
      p[3] = (x - 24) * (x - 24) + (y - 24) * (y - 24) < 500 ? 255 : 0;
    }
  }
  return image;
}

// Where sprite i stands; the same for both ways of drawing.
SDL_FPoint placeOf(int i) {
  uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
  return SDL_FPoint{static_cast<float>(h % 912), static_cast<float>((h >> 10) % 592)};
}

struct OffScreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
  ~OffScreen() { SDL_FreeSurface(surface); }
};

void BM_SceneGraphSprites(benchmark::State& state) {
  OffScreen target;
  Director::destroy();
  Director* director = Director::getInstance();
  director->setRenderDevice(std::make_unique<SdlRenderDevice>(SDL_CreateSoftwareRenderer(target.surface), nullptr));
  Texture2D* texture = Texture2D::createWithImage(testPicture());
  Scene* scene = Scene::create();
  for (int i = 0; i < state.range(0); ++i) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    SDL_FPoint p = placeOf(i);
    sprite->setPosition(p.x + kSide / 2, 640 - p.y - kSide / 2);
    scene->addChild(sprite);
  }
  director->runWithScene(scene);
  director->stepLogic();
  for (auto _ : state) director->drawFrame();
  Director::destroy();
  AutoreleasePool::getInstance()->clear();
}

void BM_PlainSdlSprites(benchmark::State& state) {
  OffScreen target;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.surface);
  Image image = testPicture();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), kSide * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < state.range(0); ++i) {
      SDL_FPoint p = placeOf(i);
      SDL_FRect dest{p.x, p.y, kSide, kSide};
      SDL_RenderCopyF(renderer, texture, nullptr, &dest);
    }
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
}

void BM_LogicStepWithActions(benchmark::State& state) {
  Director::destroy();
  Director* director = Director::getInstance();
  Texture2D* texture = Texture2D::createWithImage(testPicture());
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

}  // namespace

BENCHMARK(BM_SceneGraphSprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSdlSprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogicStepWithActions)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
