// Memory of the real binary over a long chain of battles in one process, drawn, as a player plays
// them, by a champion (profiles/champion: a high level and good gear, so every fight is won in a
// few swings): fifty campaign stages fought through, each into the next by its go-on arrow; and
// every city the world map shows as it opens, each entered from the town and left by the won
// panel back to it. The chain's peak resident memory is set against the heaviest of the same
// battles played alone, each reached the same way from a fresh process. Slow (minutes), so a
// benchmark run by hand rather than a test. Each stage's peak alone goes to the error output;
// HERO_CHAIN_SCRIPT=FILE keeps the stages' chain script, to play it again under a profiler.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "rules/AssetFolders.h"
#include "rules/Screen.h"
#include "rules/Stages.h"
#include "rules/WorldMap.h"
#include "screens/UiFiles.h"
#include "support/HeroRun.h"
#include "support/StageScript.h"

namespace {

constexpr int kSwingsPerStep = 4;  // the champion fells a group in a swing or two
constexpr int kFade = 20;          // frames from walking into the arrow to the next stage's start

// The frame the first scene `name` (a battle of `level`) began in from frame `from` on, or -1.
long sceneFrom(const HeroRun& run, const std::string& name, int level, long from) {
  for (const auto& scene : run.events("scene")) {
    if (scene.value("name", "") == name && scene.value("level", -1) == level && scene.value("frame", -1L) >= from) {
      return scene["frame"];
    }
  }
  return -1;
}
long battleStart(const HeroRun& run, int level) { return sceneFrom(run, "battle", level, 0); }

TempFolder championFolder() {
  TempFolder folder("hero-champion");
  for (const auto& file : std::filesystem::directory_iterator(HERO_BENCH_DIR "/profiles/champion")) {
    std::filesystem::copy_file(file.path(), folder / file.path().filename().string());
  }
  return folder;
}

// A fight of `stage` from `first` on; `end` becomes the frame after it.
std::string fight(int stage, long first, long& end) {
  FightScript script(readStage(stage), first, kSwingsPerStep, true);
  std::string moves = script.moves();
  end = script.end();
  return moves;
}

constexpr int kFromTheTitle = -1;

// Runs `moves` from the battle of `level` (or from the title) until a second after `until`.
HeroRun play(int level, const std::string& moves, long until, bool draw) {
  TempFolder folder = championFolder();
  std::string script = writeFile(folder.path(), "chain.txt", moves + std::to_string(until + 60) + " quit\n");
  std::string start = level == kFromTheTitle ? "" : "--level " + std::to_string(level) + " ";
  return HeroRun::start(start + "--seed 11 --script " + script + (draw ? "" : " --no-draw"), std::move(folder));
}

// The chain's script from stage `first` through `count` stages, each stage's fight begun once its
// battle has: runs without drawing (the same battles, event for event) find when that is. Empty
// when a stage is not cleared; `end` becomes the frame the last stage's successor began.
std::string chainScript(int first, int count, long& end) {
  std::string chain;
  long next = 5;
  for (int stage = first; stage < first + count; ++stage) {
    long fightEnd = 0;
    chain += fight(stage, next, fightEnd);
    long start = sceneFrom(play(first, chain, fightEnd, false), "battle", stage + 1, 0);
    if (start < 0) return "";
    next = std::max(start + kFade, fightEnd + 1);
  }
  end = next;
  return chain;
}

// Each stage alone in a fresh process, fought into the next; a few side by side. The peak of
// each, or -1 for a stage its fight did not clear.
std::vector<long> alonePeaks(int first, int count) {
  std::vector<long> peaks(count, -1);
  const int side = std::max(1u, std::thread::hardware_concurrency() / 2);
  for (int from = 0; from < count; from += side) {
    std::vector<std::future<HeroRun>> runs;
    for (int n = from; n < std::min(count, from + side); ++n) {
      long end = 0;
      std::string moves = fight(first + n, 5, end);
      runs.push_back(std::async(std::launch::async, play, first + n, moves, end + kFade, true));
    }
    for (int n = from; n < std::min(count, from + side); ++n) {
      HeroRun run = runs[n - from].get();
      if (battleStart(run, first + n + 1) >= 0) peaks[n] = run.peakKiB;
      std::fprintf(stderr, "stage %d alone: %.1f MiB\n", first + n, run.peakKiB / 1024.0);
    }
  }
  return peaks;
}

// ---- city battles from the town ------------------------------------------------------------
// Taps are design points, origin bottom-left.
constexpr const char* kStartTap = "tap 480 120";    // the title's start
constexpr const char* kWorldMapTap = "tap 910 50";  // the hub's world map
constexpr const char* kPanelTap = "tap 480 200";    // the city popup's fight, the won panel's way back
constexpr int kSettle = 20;                         // frames a new scene or page is given
constexpr int kWalkOn = 60;                         // frames of a last walk to the right

struct CityTap {
  int index;
  int x, y;
};

// The cities the world map shows as it opens, its top edge at the window's, and where it shows
// them: clear of the window's edges and of the caption and buttons along them.
std::vector<CityTap> citiesInView() {
  std::ifstream in(std::string(HERO_ASSET_DIR) + "/" + rules::assetPath(rules::kUiFolder, ui_files::world_map::kFile));
  nlohmann::json tree = nlohmann::json::parse(in, nullptr, false, true);
  std::vector<CityTap> cities;
  if (!tree.is_object()) return cities;
  const int hidden = rules::kMapHeight - rules::kDesignHeight;
  for (const auto& city : tree.value("children", nlohmann::json::array())) {
    int x = city.value("x", 0), y = city.value("y", 0) - hidden;
    if (x >= 60 && x <= rules::kDesignWidth - 40 && y >= 60 && y <= rules::kDesignHeight - 100) {
      cities.push_back({city.value("tag", 0) - 1, x, y});
    }
  }
  return cities;
}

// From the title into the town, then each city of `cities` in turn: the world map, the city's
// popup, its fight, the won panel and back to the town. Each step waits for the scene before it,
// found by runs without drawing. Empty when a city is not reached or not won; `end` becomes the
// frame the town came back after the last.
std::string cityRoute(const std::vector<CityTap>& cities, long& end) {
  std::string route = "5 " + std::string(kStartTap) + "\n";
  long town = sceneFrom(play(kFromTheTitle, route, 5 + 60, false), "town", -1, 0);
  for (const CityTap& city : cities) {
    if (town < 0) return "";
    const int level = rules::kFirstCityLevel + city.index;
    long at = town + kSettle;
    route += std::to_string(at) + " " + kWorldMapTap + "\n" + std::to_string(at + kSettle) + " tap " +
             std::to_string(city.x) + " " + std::to_string(city.y) + "\n" + std::to_string(at + 2 * kSettle) + " " +
             kPanelTap + "\n";
    long start = sceneFrom(play(kFromTheTitle, route, at + 3 * kSettle + 60, false), "battle", level, at);
    if (start < 0) return "";
    long fightEnd = 0;
    route += fight(level, start + kFade, fightEnd);
    // Blows and knocks in the crowd move him more than the script counts, so he walks on into
    // the arrow whatever is left; the won panel stops the battle there.
    route += std::to_string(fightEnd) + " key Right down\n" + std::to_string(fightEnd + kWalkOn) + " key Right up\n";
    fightEnd += kWalkOn + 5;
    route += std::to_string(fightEnd + kSettle) + " " + kPanelTap + "\n";
    town = sceneFrom(play(kFromTheTitle, route, fightEnd + kSettle + 60, false), "town", -1, fightEnd);
  }
  end = town;
  return town < 0 ? "" : route;
}

// The peak of `cities` played through from the town in one fresh process, or -1 when the route
// does not reach its end.
long routePeak(const std::vector<CityTap>& cities) {
  long end = 0;
  std::string route = cityRoute(cities, end);
  if (route.empty()) return -1;
  HeroRun run = play(kFromTheTitle, route, end + kSettle, true);
  return sceneFrom(run, "town", -1, end) >= 0 ? run.peakKiB : -1;
}

// Every city the world map shows as it opens, one after another from the town in one process,
// against each of them alone, reached the same way from a fresh process.
void BM_CitiesFromTheTown(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<CityTap> cities = citiesInView();
    std::future<long> whole = std::async(std::launch::async, routePeak, cities);
    std::vector<long> peaks;
    const size_t side = std::max(1u, std::thread::hardware_concurrency() / 2);
    for (size_t from = 0; from < cities.size(); from += side) {
      std::vector<std::future<long>> runs;
      for (size_t n = from; n < std::min(cities.size(), from + side); ++n) {
        runs.push_back(std::async(std::launch::async, routePeak, std::vector<CityTap>{cities[n]}));
      }
      for (auto& run : runs) peaks.push_back(run.get());
    }
    long chained = whole.get();
    if (chained < 0) return state.SkipWithError("the champion's route does not win every city");
    if (std::find(peaks.begin(), peaks.end(), -1) != peaks.end()) return state.SkipWithError("a city alone was not won");
    auto heaviest = std::max_element(peaks.begin(), peaks.end());
    state.counters["chain_MiB"] = chained / 1024.0;
    state.counters["heaviest_MiB"] = *heaviest / 1024.0;
    state.counters["heaviest_level"] = rules::kFirstCityLevel + cities[heaviest - peaks.begin()].index;
    state.counters["ratio"] = static_cast<double>(chained) / *heaviest;
    state.SetLabel(std::to_string(cities.size()) + " cities from the town");
  }
}

void BM_ChainedBattles(benchmark::State& state) {
  const int first = static_cast<int>(state.range(0)), count = static_cast<int>(state.range(1));
  for (auto _ : state) {
    long end = 0;
    std::string chain = chainScript(first, count, end);
    if (chain.empty()) return state.SkipWithError("the champion's script does not clear every stage of the chain");
    // The chain's script, to be played again by hand (under a heap profiler, say).
    if (const char* keep = std::getenv("HERO_CHAIN_SCRIPT")) std::ofstream(keep) << chain << end + 60 << " quit\n";
    std::future<HeroRun> whole = std::async(std::launch::async, play, first, chain, end, true);
    std::vector<long> peaks = alonePeaks(first, count);
    HeroRun chained = whole.get();
    if (battleStart(chained, first + count) < 0) return state.SkipWithError("the drawn chain did not reach its end");
    if (std::find(peaks.begin(), peaks.end(), -1) != peaks.end()) {
      return state.SkipWithError("a stage played alone was not cleared");
    }
    auto heaviest = std::max_element(peaks.begin(), peaks.end());
    state.counters["chain_MiB"] = chained.peakKiB / 1024.0;
    state.counters["heaviest_MiB"] = *heaviest / 1024.0;
    state.counters["heaviest_level"] = first + static_cast<int>(heaviest - peaks.begin());
    state.counters["ratio"] = static_cast<double>(chained.peakKiB) / *heaviest;
    state.SetLabel(std::to_string(count) + " stages from stage " + std::to_string(first));
  }
}

}  // namespace

// Fifty stages, 13 to 62, ending as stage 63 begins; HERO_CHAIN="FIRST COUNT" chooses others.
int main(int argc, char** argv) {
  long first = 13, count = 50;
  if (const char* chain = std::getenv("HERO_CHAIN")) std::sscanf(chain, "%ld %ld", &first, &count);
  first = std::clamp(first, 0L, static_cast<long>(rules::kLastStage - 1));
  count = std::clamp(count, 1L, rules::kLastStage - first);
  benchmark::RegisterBenchmark("BM_ChainedBattles", BM_ChainedBattles)
      ->Args({first, count})->Iterations(1)->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("BM_CitiesFromTheTown", BM_CitiesFromTheTown)->Iterations(1)->Unit(benchmark::kSecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
