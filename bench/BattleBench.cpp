// The battle against the 16.67 ms frame budget, drawn off screen in software. Each fight is
// one of the thickest: every enemy of the stage is brought onto the screen around a hero who
// cannot fall and swings (or fires every skill in turn) while the crowd closes in. Logic (the
// player's input and one fixed step), drawing and the whole frame are timed per frame and
// reported apart as p50, p99 and max shares of the budget, over five fights of 600 frames each
// (medians, and the spread of p99 and max), so a regression shows in the figure it hurts; with
// the heap blocks the logic and the drawing ask for a frame, over the whole process. Also the
// load of a stage with cold and with warm caches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCount.h"
#include "GameSetup.h"
#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/resource/Caches.h"

using namespace engine;

namespace {

constexpr double kBudget = 1.0 / 60;
constexpr int kFightFrames = 600;  // 10 s of battle
constexpr int kHeaviestLevel = 130;
using Clock = std::chrono::steady_clock;

SceneGame* enter(int level) {
  seedRandom(1);
  SceneGame* scene = SceneGame::create(level);
  Director::getInstance()->replaceScene(scene);
  Director::getInstance()->stepLogic();
  return scene;
}

// Spreads the enemies over the visible part of the walking band, as in the thickest melee.
void crowdTheScreen(GameLayer* battle) {
  float left = -battle->getPositionX();
  int i = 0;
  for (Enemy* enemy : *battle->getEnemies()) {
    enemy->setPosition(left + 40 + static_cast<float>((i * 331) % 880), 60 + static_cast<float>((i * 53) % 240));
    ++i;
  }
}

// What the player does: the stick walks the hero 480 points right and back through the crowd
// (the view scrolls with it); the attack button every 31 frames, or with `skills` one skill
// after another every 20 frames.
void play(GameLayer* battle, long frame, bool skills) {
  Hero* hero = battle->getHero();
  hero->sethp(hero->getmaxhp());
  using Attack = void (GameLayer::*)();
  static const Attack kSkills[] = {&GameLayer::attack1, &GameLayer::attack2, &GameLayer::attack3,
                                   &GameLayer::attack4, &GameLayer::attack5, &GameLayer::attack6,
                                   &GameLayer::attack7, &GameLayer::attack8, &GameLayer::attack9};
  if (skills && frame % 20 == 0) (battle->*kSkills[(frame / 20) % 9])();
  if (!skills && frame % 31 == 0) battle->attack();
  bool right = (frame / 120) % 2 == 0;
  battle->onJoystickUpdate(nullptr, right ? 0 : 180, Vec2(right ? 1 : -1, 0), 0.5f);
}

double share(std::vector<double> seconds, double q) {
  std::sort(seconds.begin(), seconds.end());
  return seconds[static_cast<size_t>(q * (seconds.size() - 1))] / kBudget;
}

double median(std::vector<double> values) { return share(std::move(values), 0.5) * kBudget; }

// Per iteration, the shares of the budget at the 50th and 99th percentile and the worst frame;
// reported as the median over the iterations, with the least and the most of the p99 and max.
struct Shares {
  std::vector<double> p50, p99, max;
  void add(const std::vector<double>& seconds) {
    p50.push_back(share(seconds, 0.5));
    p99.push_back(share(seconds, 0.99));
    max.push_back(share(seconds, 1.0));
  }
  void report(benchmark::State& state, const std::string& what) const {
    state.counters[what + "_p50"] = median(p50);
    state.counters[what + "_p99"] = median(p99);
    state.counters[what + "_max"] = median(max);
    state.counters[what + "_p99_lo"] = *std::min_element(p99.begin(), p99.end());
    state.counters[what + "_p99_hi"] = *std::max_element(p99.begin(), p99.end());
    state.counters[what + "_max_lo"] = *std::min_element(max.begin(), max.end());
    state.counters[what + "_max_hi"] = *std::max_element(max.begin(), max.end());
  }
};

void fight(benchmark::State& state, int level, bool skills) {
  startEngine();
  loadStartupSheets();
  Director* director = Director::getInstance();
  Shares logicShares, drawShares, frameShares;
  std::vector<double> logicBlocks, drawBlocks;
  size_t enemies = 0;
  for (auto _ : state) {
    SceneGame* scene = enter(level);
    GameLayer* battle = scene->getGameLayer();
    enemies = battle->getEnemies()->count();
    // The battle loads the effects of the skills on the bar; this fight casts all nine.
    if (skills) {
      Hero::prepareEffects({1, 2, 3, 4, 5, 6, 7, 8, 9});
      TextureCache::getInstance()->settle();
    }
    crowdTheScreen(battle);
    director->drawFrame();  // the first picture of the stage pays for its uploads
    std::vector<double> logic, drawing, frames;
    long blocksInLogic = 0, blocksInDrawing = 0;
    for (long frame = 0; frame < kFightFrames; ++frame) {
      long blocks = allocation_count::blocks();
      auto begun = Clock::now();
      play(battle, frame, skills);
      director->stepLogic();
      auto stepped = Clock::now();
      long stepBlocks = allocation_count::blocks();
      director->drawFrame();
      auto drawn = Clock::now();
      blocksInLogic += stepBlocks - blocks;
      blocksInDrawing += allocation_count::blocks() - stepBlocks;
      logic.push_back(std::chrono::duration<double>(stepped - begun).count());
      drawing.push_back(std::chrono::duration<double>(drawn - stepped).count());
      frames.push_back(std::chrono::duration<double>(drawn - begun).count());
    }
    logicShares.add(logic);
    drawShares.add(drawing);
    frameShares.add(frames);
    logicBlocks.push_back(static_cast<double>(blocksInLogic) / kFightFrames);
    drawBlocks.push_back(static_cast<double>(blocksInDrawing) / kFightFrames);
  }
  // No commas: scripts/bench.sh reads the labels out of CSV.
  state.SetLabel("level " + std::to_string(level) + " with " + std::to_string(enemies) + " enemies" +
                 (skills ? " and skills" : ""));
  logicShares.report(state, "logic");
  drawShares.report(state, "draw");
  frameShares.report(state, "frame");
  state.counters["logic_blocks"] = median(logicBlocks);
  state.counters["draw_blocks"] = median(drawBlocks);
}

void BM_Fight(benchmark::State& state) { fight(state, static_cast<int>(state.range(0)), false); }
void BM_FightWithSkills(benchmark::State& state) { fight(state, static_cast<int>(state.range(0)), true); }

// Building the battle scene of the heaviest stage and drawing its first frame. With `cold` the
// caches are emptied first, as on the first visit of a stage; warm, the battle is built again
// while it still runs, as a retry does, and the one it replaces goes in the timed step.
void stageLoad(benchmark::State& state, bool cold) {
  startEngine();
  loadStartupSheets();
  Director* director = Director::getInstance();
  if (!cold) enter(kHeaviestLevel);
  double seconds = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      director->replaceScene(Scene::create());
      director->stepLogic();
      purgeCaches();
      loadStartupSheets();
      state.ResumeTiming();
    }
    auto begun = Clock::now();
    director->replaceScene(SceneGame::create(kHeaviestLevel));
    director->stepLogic();
    director->drawFrame();
    seconds += std::chrono::duration<double>(Clock::now() - begun).count();
  }
  state.SetLabel("level " + std::to_string(kHeaviestLevel) + (cold ? " cold" : " warm"));
  state.counters["of_budget"] = benchmark::Counter(seconds / kBudget, benchmark::Counter::kAvgIterations);
}

void BM_StageLoadCold(benchmark::State& state) { stageLoad(state, true); }
void BM_StageLoadWarm(benchmark::State& state) { stageLoad(state, false); }

}  // namespace

// The five battles with the most enemies, every one of them on screen; the heaviest with skills.
BENCHMARK(BM_Fight)->Arg(130)->Arg(129)->Arg(124)->Arg(61)->Arg(63)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FightWithSkills)->Arg(kHeaviestLevel)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageLoadCold)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StageLoadWarm)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
