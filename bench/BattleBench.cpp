// The battle against the 16.7 ms frame budget: one frame of the most crowded stage (combat
// logic, enemy brains, actions and drawing off screen in software) and the load of a stage
// with cold and with warm caches. The "of_budget" counter is the time as a share of one
// 60 Hz frame.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <vector>

#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "data/Config.h"
#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/platform/RenderView.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"
#include "rules/AssetFolders.h"
#include "rules/GoOnArrow.h"
#include "rules/Stages.h"

using namespace engine;

namespace {

constexpr double kBudget = 1.0 / 60;
using Clock = std::chrono::steady_clock;

void startEngine() {
  static bool started = false;
  if (started) return;
  started = true;
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  FileUtils* files = FileUtils::getInstance();
  files->setAssetRoot(HERO_ASSET_DIR);
  files->setSearchPaths(rules::searchFolders());
  char folder[] = "/tmp/hero-bench-XXXXXX";
  files->setWritablePath(::mkdtemp(folder));
  RenderView::setBackend(RenderView::Backend::OffScreen);
  Director::getInstance()->setRenderView(RenderView::create("bench"));
  Config::sharedConfig();
}

void loadStartupSheets() {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::arrowPlist(), rules::arrowTexture());
}

SceneGame* enter(int level) {
  seedRandom(1);
  SceneGame* scene = SceneGame::create(level);
  Director::getInstance()->replaceScene(scene);
  Director::getInstance()->stepLogic();
  return scene;
}

// The battle with the most enemies at the start, over every stage and city with seed 1.
int mostCrowdedLevel() {
  static int found = -1;
  if (found >= 0) return found;
  size_t most = 0;
  for (int level : rules::battleLevels()) {
    size_t count = enter(level)->getGameLayer()->getEnemies()->count();
    if (count > most) most = count, found = level;
  }
  return found;
}

void reportBudget(benchmark::State& state, double seconds) {
  state.counters["of_budget"] = benchmark::Counter(seconds / kBudget, benchmark::Counter::kAvgIterations);
  state.counters["ms"] = benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_BattleFrame(benchmark::State& state) {
  startEngine();
  loadStartupSheets();
  const int level = mostCrowdedLevel();
  Director* director = Director::getInstance();
  SceneGame* scene = enter(level);
  double seconds = 0;
  long frame = 0;
  for (auto _ : state) {
    GameLayer* battle = scene->getGameLayer();
    Hero* hero = battle->getHero();
    // A hero who cannot fall, swinging and drifting through the crowd, which closes in on it.
    hero->sethp(hero->getmaxhp());
    if (frame % 31 == 0) battle->attack();
    battle->onJoystickUpdate(nullptr, 0, Vec2(1, 0), 0.15f);
    auto begun = Clock::now();
    director->stepLogic();
    director->drawFrame();
    seconds += std::chrono::duration<double>(Clock::now() - begun).count();
    if (++frame % 1800 == 0) {  // a fresh crowd every 30 s of battle
      state.PauseTiming();
      scene = enter(level);
      state.ResumeTiming();
    }
  }
  state.SetLabel("level " + std::to_string(level) + ", " +
                 std::to_string(enter(level)->getGameLayer()->getEnemies()->count()) + " enemies at the start");
  reportBudget(state, seconds);
}

// Building the battle scene of the most crowded stage and drawing its first frame; with
// `cold` the caches are emptied first, as on the first visit of a stage.
void stageLoad(benchmark::State& state, bool cold) {
  startEngine();
  const int level = mostCrowdedLevel();
  Director* director = Director::getInstance();
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    director->replaceScene(Scene::create());
    director->stepLogic();
    if (cold) purgeCaches();
    loadStartupSheets();
    state.ResumeTiming();
    auto begun = Clock::now();
    director->replaceScene(SceneGame::create(level));
    director->stepLogic();
    director->drawFrame();
    seconds += std::chrono::duration<double>(Clock::now() - begun).count();
  }
  state.SetLabel("level " + std::to_string(level) + (cold ? ", cold caches" : ", warm caches"));
  reportBudget(state, seconds);
}

void BM_StageLoadCold(benchmark::State& state) { stageLoad(state, true); }
void BM_StageLoadWarm(benchmark::State& state) { stageLoad(state, false); }

}  // namespace

BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_StageLoadCold)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StageLoadWarm)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
