// A tap on a page's button in the town to the frame that shows the page, drawn off screen in
// software, for every page of the hub and the options: its first open after the town is entered
// and a later one. The town is entered anew for each iteration, with the caches emptied as on
// the first visit; it runs a second of frames at the game's pace before the first tap, as a
// player would look at it. Times
// are shares of the 16.67 ms frame budget, medians of the iterations and their largest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GameSetup.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "screens/CNFTownScene.h"

using namespace engine;

namespace {

constexpr double kBudget = 1.0 / 60;
using Clock = std::chrono::steady_clock;

struct Page {
  const char* name;
  Vec2 button;  // design points of its button in the town
};

const Page kPages[] = {
    {"role", {410, 50}},    {"skills", {510, 50}}, {"stage select", {610, 50}}, {"rewards", {710, 50}},
    {"shop", {810, 50}},    {"world map", {910, 50}}, {"options", {904, 584}},
};

void frame() {
  Director::getInstance()->stepLogic();
  Director::getInstance()->drawFrame();
}

// The seconds from lifting the finger on the button to the end of the frame drawn with the page.
double tapToPage(Vec2 button) {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  dispatcher->touchBegan(button);
  frame();
  auto begun = Clock::now();
  dispatcher->touchEnded(button);
  frame();
  return std::chrono::duration<double>(Clock::now() - begun).count();
}

void closePage() {
  Director::getInstance()->getEventDispatcher()->keyPressed("Escape");
  frame();
  Director::getInstance()->getEventDispatcher()->keyReleased("Escape");
  for (int i = 0; i < 30; ++i) frame();
}

void enterTown() {
  Director* director = Director::getInstance();
  director->replaceScene(Scene::create());
  frame();
  purgeCaches();
  loadStartupSheets();
  director->replaceScene(CNFTownScene::CreateTownScene(0, 0));
  // A second of frames at the game's pace, so what the town does while it is looked at is done.
  auto next = Clock::now();
  for (int i = 0; i < 60; ++i) {
    frame();
    std::this_thread::sleep_until(next += std::chrono::microseconds(16667));
  }
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_PageOpen(benchmark::State& state) {
  startEngine();
  const Page& page = kPages[state.range(0)];
  std::vector<double> first, later;
  for (auto _ : state) {
    enterTown();
    first.push_back(tapToPage(page.button));
    closePage();
    later.push_back(tapToPage(page.button));
    closePage();
  }
  state.SetLabel(page.name);
  state.counters["first"] = median(first) / kBudget;
  state.counters["first_max"] = *std::max_element(first.begin(), first.end()) / kBudget;
  state.counters["later"] = median(later) / kBudget;
  state.counters["later_max"] = *std::max_element(later.begin(), later.end()) / kBudget;
}

}  // namespace

BENCHMARK(BM_PageOpen)->DenseRange(0, static_cast<int>(std::size(kPages)) - 1)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
