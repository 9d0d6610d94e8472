// N titled buttons drawn off screen in software: straight on a page, and inside a scroll view
// (all of them in view, so the clip is the only difference; and spread along a container ten
// views long, so most are out of view). scripts/bench.sh turns them into ratios against the
// straight drawing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/app/Director.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/storage/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct OffScreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
  ~OffScreen() { SDL_FreeSurface(surface); }
};

enum class Holder { Page, ScrollViewAllInView, ScrollViewMostOutOfView };

// Buttons in a grid of 10 columns filling one window, or ten windows side by side.
void drawButtons(benchmark::State& state, Holder holder) {
  OffScreen target;
  Director::destroy();
  FileUtils::getInstance()->setAssetRoot(HERO_ASSET_DIR);
  FileUtils::getInstance()->setSearchPaths({"ui"});
  Director* director = Director::getInstance();
  director->setRenderDevice(std::make_unique<SdlRenderDevice>(SDL_CreateSoftwareRenderer(target.surface), nullptr));
  Scene* scene = Scene::create();
  Layout* parent = Layout::create();
  float spread = holder == Holder::ScrollViewMostOutOfView ? 10 : 1;
  if (holder != Holder::Page) {
    ScrollView* view = ScrollView::create();
    view->setDirection(ScrollDirection::Horizontal);
    view->setContentSize(Size(960, 640));
    view->setInnerContainerSize(Size(960 * spread, 640));
    parent = view;
  }
  parent->setContentSize(Size(960, 640));
  int count = static_cast<int>(state.range(0));
  int rows = (count + 9) / 10;
  for (int i = 0; i < count; ++i) {
    Button* button = Button::create("button2.png");
    button->setTitleText("第" + std::to_string(i + 1) + "关");
    button->setPosition(48 + (i % 10) * 96 * spread, 640 - (i / 10 + 0.5f) * 640 / rows);
    parent->addChild(button);
  }
  scene->addChild(parent);
  director->runWithScene(scene);
  director->stepLogic();
  director->drawFrame();  // titles are rendered on the first draw
  for (auto _ : state) director->drawFrame();
  Director::destroy();
  AutoreleasePool::getInstance()->clear();
}

void BM_WidgetsOnAPage(benchmark::State& state) { drawButtons(state, Holder::Page); }
void BM_WidgetsInScrollViewAllInView(benchmark::State& state) { drawButtons(state, Holder::ScrollViewAllInView); }
void BM_WidgetsInScrollViewMostOutOfView(benchmark::State& state) {
  drawButtons(state, Holder::ScrollViewMostOutOfView);
}

}  // namespace

BENCHMARK(BM_WidgetsOnAPage)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidgetsInScrollViewAllInView)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidgetsInScrollViewMostOutOfView)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
