// balance_sim: plays the campaign with a bot on the real battle code and prints what happened,
// battle by battle, so the data tables can be tuned against measured outcomes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/balance/Campaign.h"
#include "tools/balance/Report.h"
#include "tools/balance/Sandbox.h"

namespace {

const char kUsage[] =
    "usage: balance_sim --assets DIR [options]\n"
    "  --assets DIR        a built asset tree (the build folder's assets/)\n"
    "  --data-dir DIR      writable folder for the profile (default: a fresh temporary one)\n"
    "  --seed N            seed of the run (default 1); the same seed gives the same table\n"
    "  --stages A-B        campaign stages to play, in order (default 0-63; \"none\")\n"
    "  --cities A-B        cities to play after them, in order (default 0-30; \"none\")\n"
    "  --retries N         times a lost battle is fought again (default 3)\n"
    "  --time-limit S      seconds after which a battle counts as lost (default 360)\n"
    "  --no-gifts          leave the rewards screen alone (level packs and login reward)\n"
    "  --keep-going        play on after a battle lost for good\n"
    "  --require-wins      exit with 1 unless every battle was won\n"
    "  --out FILE          write the tables there instead of standard output\n"
    "  --quiet             no progress lines on standard error\n"
    "  --watch LEVEL       describe battle LEVEL (0-63, 100-130) second by second\n";

int fail(const std::string& message) {
  std::fprintf(stderr, "balance_sim: %s\n%s", message.c_str(), kUsage);
  return 2;
}

bool readNumber(const char* text, long min, long max, long& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (!*text || *end || value < min || value > max) return false;
  out = value;
  return true;
}

// "A-B", "A" or "none" (an empty range).
bool readRange(const std::string& text, int max, int& first, int& last) {
  if (text == "none") {
    first = 0, last = -1;
    return true;
  }
  size_t dash = text.find('-');
  long a = 0, b = 0;
  if (!readNumber(text.substr(0, dash).c_str(), 0, max, a)) return false;
  if (dash == std::string::npos) {
    b = a;
  } else if (!readNumber(text.substr(dash + 1).c_str(), a, max, b)) {
    return false;
  }
  first = static_cast<int>(a), last = static_cast<int>(b);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CampaignOptions options;
  std::string assets, dataDir, outPath;
  bool requireWins = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    long number = 0;
    if (arg == "--assets") {
      assets = value();
    } else if (arg == "--data-dir") {
      dataDir = value();
    } else if (arg == "--out") {
      outPath = value();
    } else if (arg == "--seed") {
      if (!readNumber(value().c_str(), 0, 4294967295L, number)) return fail("--seed needs a number");
      options.seed = static_cast<uint32_t>(number);
    } else if (arg == "--retries") {
      if (!readNumber(value().c_str(), 0, 100, number)) return fail("--retries needs 0 to 100");
      options.retries = static_cast<int>(number);
    } else if (arg == "--time-limit") {
      if (!readNumber(value().c_str(), 1, 36000, number)) return fail("--time-limit needs seconds");
      options.frameLimit = static_cast<int>(number) * 60;
    } else if (arg == "--stages") {
      if (!readRange(value(), 63, options.firstStage, options.lastStage)) return fail("--stages takes A-B within 0-63");
    } else if (arg == "--cities") {
      if (!readRange(value(), 30, options.firstCity, options.lastCity)) return fail("--cities takes A-B within 0-30");
    } else if (arg == "--watch") {
      if (!readNumber(value().c_str(), 0, 130, number)) return fail("--watch needs a battle level");
      options.watch = static_cast<int>(number);
    } else if (arg == "--no-gifts") {
      options.gifts = false;
    } else if (arg == "--keep-going") {
      options.keepGoing = true;
    } else if (arg == "--require-wins") {
      requireWins = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      return fail("unknown option " + arg);
    }
  }
  if (assets.empty()) return fail("--assets is needed");

  std::vector<BattleRecord> records;
  {
    Sandbox sandbox(assets, dataDir);
    std::string error;
    if (!sandbox.ready(error)) return fail(error);
    records = runCampaign(options);
  }
  std::string text = "## Battles\n\n" + battleTable(records) + "\n## Bands\n\n" + bandSummary(records) +
                     "\n## Hits to kill (basic/best skill) · blows survived\n\n" + fightTable(records) +
                     "\n## Shop\n\n" + shopping(records);
  if (outPath.empty()) {
    std::fputs(text.c_str(), stdout);
  } else if (!(std::ofstream(outPath, std::ios::binary) << text)) {
    return fail("cannot write " + outPath);
  }
  int planned = std::max(0, options.lastStage - options.firstStage + 1) + std::max(0, options.lastCity - options.firstCity + 1);
  bool allWon = static_cast<int>(records.size()) == planned &&
                std::all_of(records.begin(), records.end(), [](const BattleRecord& r) { return r.won; });
  return requireWins && !allWon ? 1 : 0;
}
