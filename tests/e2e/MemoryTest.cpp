// Memory of the real binary over a chain of battles in one process, as a player plays them:
// each campaign stage fought through into the next by its go-on arrow. What a battle loaded
// must go with it, so the chain needs no more than its heaviest battle played alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "support/HeroRun.h"
#include "support/StageScript.h"

namespace {

// The address sanitizer keeps freed memory in quarantine, so its peaks say nothing of ours.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

constexpr int kStages = 3;        // fought through in a row, from stage 0, into stage kStages
constexpr int kSwingsPerStep = 4;  // a veteran clears the early stages quickly
constexpr int kFade = 20;          // frames from walking into the arrow to the next stage's start
constexpr long kFewMiB = 6 * 1024;

// The frame the battle of `level` began in, or -1.
long battleStart(const HeroRun& run, int level) {
  for (const auto& scene : run.events("scene")) {
    if (scene.value("name", "") == "battle" && scene.value("level", -1) == level) return scene["frame"];
  }
  return -1;
}

// A fight of `stage` from `first` on; its end is where the next stage's script may begin.
std::string fight(int stage, long first, long& end) {
  FightScript script(readStage(stage), first, kSwingsPerStep);
  std::string moves = script.moves();
  end = script.end();
  return moves;
}

// Runs a script from `level` that ends a second after `until` and returns the run.
HeroRun play(int level, const std::string& moves, long until, bool draw) {
  TempFolder folder = veteranFolder();
  std::string script = writeFile(folder.path(), "chain.txt", moves + std::to_string(until + 60) + " quit\n");
  return HeroRun::start("--level " + std::to_string(level) + " --seed 11 --script " + script + (draw ? "" : " --no-draw"),
                        std::move(folder));
}

}  // namespace

TEST(Memory, AChainOfBattlesNeedsNoMoreThanItsHeaviestBattleAlone) {
  if (kSanitized) GTEST_SKIP() << "peak memory is the sanitizer's here";
  // Each stage's fight begins once its battle has begun; runs without drawing (the same
  // battles, event for event) find when that is.
  std::string chain;
  long next = 5;
  for (int stage = 0; stage < kStages; ++stage) {
    long end = 0;
    chain += fight(stage, next, end);
    HeroRun probe = play(0, chain, end, false);
    long start = battleStart(probe, stage + 1);
    ASSERT_GE(start, 0) << "the script does not clear stage " << stage << "\n" << probe.output.substr(0, 2000);
    next = std::max(start + kFade, end + 1);
  }
  // The chain drawn, and beside it each stage alone, fought through into the next as in the
  // chain: separate processes, so they run side by side.
  std::future<HeroRun> whole = std::async(std::launch::async, play, 0, chain, next, true);
  std::vector<std::future<HeroRun>> alone;
  for (int stage = 0; stage < kStages; ++stage) {
    long end = 0;
    std::string moves = fight(stage, 5, end);
    alone.push_back(std::async(std::launch::async, play, stage, moves, end + kFade, true));
  }
  long heaviest = 0;
  for (int stage = 0; stage < kStages; ++stage) {
    HeroRun run = alone[stage].get();
    ASSERT_GE(battleStart(run, stage + 1), 0) << stage << "\n" << run.output.substr(0, 2000);
    heaviest = std::max(heaviest, run.peakKiB);
  }
  HeroRun chained = whole.get();
  ASSERT_EQ(chained.status, 0) << chained.output.substr(0, 2000);
  ASSERT_GE(battleStart(chained, kStages), 0);
  EXPECT_LE(chained.peakKiB, heaviest + kFewMiB) << "the chain peaked at " << chained.peakKiB / 1024
                                              << " MiB, its heaviest battle alone at " << heaviest / 1024 << " MiB";
}
