// balance_sim: plays the campaign with a bot on the real battle code and prints what happened,
// battle by battle, so the data tables can be tuned against measured outcomes. Several seeds
// run side by side, one process each (or one after another in one), and their rows go into one
// CSV table for plotting.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/base/Cpus.h"
#include "engine/storage/AtomicFile.h"
#include "tools/balance/Campaign.h"
#include "tools/balance/Csv.h"
#include "tools/balance/MasherRun.h"
#include "tools/balance/Report.h"
#include "tools/balance/Sandbox.h"
#include "tools/balance/Workers.h"

namespace {

const char kUsage[] =
    "usage: balance_sim --assets DIR [options]\n"
    "  --assets DIR        a built asset tree (the build folder's assets/)\n"
    "  --data-dir DIR      writable folder for the profile (default: a fresh temporary one; one seed only)\n"
    "  --seed N            seed of the run, the first one with --seeds (default 1); the same seed gives\n"
    "                      the same table\n"
    "  --seeds N           play with N seeds from --seed on (default 1; the campaign needs --csv when > 1)\n"
    "  --jobs N            seeds played at once, one process each (default: the CPUs it may use);\n"
    "                      with 1, one after another in this process\n"
    "  --csv DIR           write DIR/battles.csv: a row per battle and seed, sorted by seed and battle\n"
    "  --stages A-B        campaign stages to play, in order (default 0-63; \"none\")\n"
    "  --cities A-B        cities to play after them, in order (default 0-30; \"none\")\n"
    "  --retries N         times a lost battle is fought again (default 3)\n"
    "  --time-limit S      seconds after which a battle counts as lost (default 360)\n"
    "  --no-gifts          leave the rewards screen alone (level packs and login reward)\n"
    "  --keep-going        play on after a battle lost for good\n"
    "  --require-wins      exit with 1 unless every battle of every seed was won\n"
    "  --out FILE          write the tables as Markdown there (of the first seed) instead of standard output\n"
    "  --quiet             no progress lines on standard error\n"
    "  --watch LEVEL       describe battle LEVEL (0-63, 100-130) second by second\n"
    "  --masher            instead of the campaign: the masher of Masher.h from a new profile, stage 0\n"
    "                      on as the go-on arrows lead, to the last of --stages, within --time-limit;\n"
    "                      a line a seed\n";

// Used both as the program's exit codes and as the status each seed's process hands back.
// `playMasher` takes the larger of two with `std::max`, so a lost run has to rank above a won one.
constexpr int kAllWon = 0, kSomeLost = 1, kUsageError = 2, kRunError = 3;
const char kCsvName[] = "battles.csv";

struct Plan {
  CampaignOptions campaign;
  uint32_t firstSeed = 1;
  long long seeds = 1;
  unsigned jobs = 0;  // 0: one per usable CPU
  std::string assets, dataDir, outPath, csvDir;
  bool requireWins = false;
  bool mash = false;
};

// Returns the exit code so that `readPlan` can report and refuse in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "balance_sim: %s\n%s", message.c_str(), kUsage);
  return kUsageError;
}

// long long, not long: where long has 32 bits a seed above 2^31 is still a number.
bool readNumber(const char* text, long long min, long long max, long long& out) {
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(text, &end, 10);
  if (!*text || *end || errno == ERANGE || value < min || value > max) return false;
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
  long long a = 0, b = 0;
  if (!readNumber(text.substr(0, dash).c_str(), 0, max, a)) return false;
  if (dash == std::string::npos) {
    b = a;
  } else if (!readNumber(text.substr(dash + 1).c_str(), a, max, b)) {
    return false;
  }
  first = static_cast<int>(a), last = static_cast<int>(b);
  return true;
}

bool isFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One file per seed, so parallel processes do not write over each other. The child that writes it
// and the parent that reads it both get the name from here.
std::string rowsPath(const Plan& plan, uint32_t seed) { return plan.csvDir + "/.seed-" + std::to_string(seed) + ".rows"; }

// The count matters as well as the wins: a campaign that ended early may hold only won battles and
// still be incomplete. The default ranges plan 64 stages and 31 cities, so 95 records are needed.
bool allWon(const CampaignOptions& options, const std::vector<BattleRecord>& records) {
  int planned = std::max(0, options.lastStage - options.firstStage + 1) + std::max(0, options.lastCity - options.firstCity + 1);
  return static_cast<int>(records.size()) == planned &&
         std::all_of(records.begin(), records.end(), [](const BattleRecord& r) { return r.won; });
}

std::string markdown(const std::vector<BattleRecord>& records) {
  return "## Battles\n\n" + battleTable(records) + "\n## Bands\n\n" + bandSummary(records) +
         "\n## Hits to kill (basic/best skill) · blows survived\n\n" + fightTable(records) + "\n## Shop\n\n" +
         shopping(records);
}

bool writeText(const std::string& path, const std::string& text) {
  if (engine::writeFileAtomically(path, text)) return true;
  std::fprintf(stderr, "balance_sim: cannot write %s\n", path.c_str());
  return false;
}

// Plays the campaign of one seed and writes what the plan asks for: the Markdown tables (of the
// first seed), the seed's CSV rows. kAllWon or kSomeLost, kRunError when it could not run or write.
int playSeed(const Plan& plan, uint32_t seed) {
  std::vector<BattleRecord> records;
  std::string rows;
  {
    // The block ends the sandbox, and with it a temporary profile folder, before the results are
    // written. The records and the row text outlive it.
    Sandbox sandbox(plan.assets, plan.dataDir);
    std::string error;
    if (!sandbox.ready(error)) {
      std::fprintf(stderr, "balance_sim: %s\n", error.c_str());
      return kRunError;
    }
    CampaignOptions options = plan.campaign;
    // The plan is shared by all seeds and stays const, so the seed goes into the copy.
    options.seed = seed;
    records = runCampaign(options);
    if (!plan.csvDir.empty()) rows = csvRows(seed, records);  // the names come from the loaded tables
  }
  bool written = true;
  if (seed == plan.firstSeed) {
    // With --csv alone no Markdown is made; --out asks for it either way.
    if (plan.outPath.empty() && plan.csvDir.empty()) {
      std::fputs(markdown(records).c_str(), stdout);
    } else if (!plan.outPath.empty()) {
      written = writeText(plan.outPath, markdown(records));
    }
  }
  // The write stands before `&& written`, so the rows are still written when the Markdown failed,
  // and that earlier failure is kept.
  if (!plan.csvDir.empty()) written = writeText(rowsPath(plan, seed), rows) && written;
  if (!written) return kRunError;
  return allWon(plan.campaign, records) ? kAllWon : kSomeLost;
}

// The seeds side by side, a process each, or with one job one after another in this process;
// their rows joined under one header in seed order, so the table is the same whatever the
// number of processes.
int playSeedsToCsv(const Plan& plan) {
  if (!isFolder(plan.csvDir) && ::mkdir(plan.csvDir.c_str(), 0755) != 0 && !isFolder(plan.csvDir)) {
    std::fprintf(stderr, "balance_sim: cannot make the folder %s (its parent must exist)\n", plan.csvDir.c_str());
    return kRunError;
  }
  std::vector<uint32_t> seeds;
  for (long long i = 0; i < plan.seeds; ++i) seeds.push_back(plan.firstSeed + static_cast<uint32_t>(i));
  unsigned jobs = plan.jobs ? plan.jobs : engine::usableCpus();
  jobs = std::min<unsigned>(jobs, static_cast<unsigned>(seeds.size()));
  std::map<uint32_t, int> statuses;
  if (jobs == 1) {
    for (uint32_t seed : seeds) statuses[seed] = playSeed(plan, seed);
  } else {
    statuses = runInProcesses(seeds, jobs, [&plan](uint32_t seed) { return playSeed(plan, seed); });
  }
  std::string table = csvHeader();
  bool complete = true, won = true;
  for (uint32_t seed : seeds) {
    int status = statuses.count(seed) ? statuses[seed] : -1;
    std::ifstream rows(rowsPath(plan, seed), std::ios::binary);
    std::ostringstream text;
    text << rows.rdbuf();
    if ((status != kAllWon && status != kSomeLost) || !rows) {
      std::fprintf(stderr, "balance_sim: seed %u gave no table\n", seed);
      complete = false;
    }
    table += text.str();
    won = won && status == kAllWon;
    ::unlink(rowsPath(plan, seed).c_str());
  }
  if (!complete) return kRunError;  // a table with a seed missing would mislead
  std::string path = plan.csvDir + "/" + kCsvName;
  if (!writeText(path, table)) return kRunError;
  std::fprintf(stderr, "balance_sim: %zu seeds, %u at a time: %s\n", seeds.size(), jobs, path.c_str());
  return plan.requireWins && !won ? kSomeLost : kAllWon;
}

// The masher of one seed from a new profile, as a line: the stages cleared with the second of
// each clear and the least of his hit points in it, and where the hero fell. kSomeLost when it fell short of the last stage.
int mashSeed(const Plan& plan, uint32_t seed) {
  MasherOutcome outcome;
  {
    // As in `playSeed`, the sandbox is gone before the outcome is printed.
    Sandbox sandbox(plan.assets, plan.dataDir);
    std::string error;
    if (!sandbox.ready(error)) {
      std::fprintf(stderr, "balance_sim: %s\n", error.c_str());
      return kRunError;
    }
    outcome = runMasher(seed, plan.campaign.lastStage, plan.campaign.frameLimit);
  }
  std::string line = "masher seed " + std::to_string(seed) + ":";
  char part[64];
  // The three lists run in parallel, one entry per cleared stage. A clear at frame 5400 with a
  // lowest share of 0.25 reads "90 s, down to 25 %".
  for (size_t n = 0; n < outcome.cleared.size(); ++n) {
    std::snprintf(part, sizeof part, " %d (%.0f s, down to %.0f %%)", outcome.cleared[n], outcome.clearFrames[n] / 60.0,
                  outcome.lowestShares[n] * 100);
    line += part;
  }
  // A negative stage means that the hero did not fall.
  if (outcome.fellIn >= 0) {
    std::snprintf(part, sizeof part, "; fell in stage %d at %.0f s", outcome.fellIn, outcome.fallFrame / 60.0);
    line += part;
  }
  std::puts(line.c_str());
  // The emptiness test comes first because `back()` on an empty vector is undefined.
  bool cleared = !outcome.cleared.empty() && outcome.cleared.back() >= plan.campaign.lastStage;
  return cleared ? kAllWon : kSomeLost;
}

// The seeds one after another in this process, each from a fresh start of the game (the
// sandbox's), so that the lines come in seed order.
int playMasher(const Plan& plan) {
  int worst = kAllWon;
  for (long long i = 0; i < plan.seeds; ++i) {
    int status = mashSeed(plan, plan.firstSeed + static_cast<uint32_t>(i));
    if (status == kRunError) return kRunError;
    worst = std::max(worst, status);
  }
  return worst;
}

// kUsageError with a line and the usage when the command line cannot be read or is contradictory.
int readPlan(int argc, char** argv, Plan& plan) {
  CampaignOptions& options = plan.campaign;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    long long number = 0;
    if (arg == "--assets") {
      plan.assets = value();
    } else if (arg == "--data-dir") {
      plan.dataDir = value();
    } else if (arg == "--out") {
      plan.outPath = value();
    } else if (arg == "--csv") {
      plan.csvDir = value();
      if (plan.csvDir.empty()) return fail("--csv needs a folder");
    } else if (arg == "--seed") {
      if (!readNumber(value().c_str(), 0, 4294967295LL, number)) return fail("--seed needs a number");
      plan.firstSeed = static_cast<uint32_t>(number);
    } else if (arg == "--seeds") {
      if (!readNumber(value().c_str(), 1, 100000, plan.seeds)) return fail("--seeds needs 1 to 100000");
    } else if (arg == "--jobs") {
      if (!readNumber(value().c_str(), 1, 1024, number)) return fail("--jobs needs 1 to 1024");
      plan.jobs = static_cast<unsigned>(number);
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
      plan.requireWins = true;
    } else if (arg == "--masher") {
      plan.mash = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else {
      return fail("unknown option " + arg);
    }
  }
  if (plan.assets.empty()) return fail("--assets is needed");
  if (plan.mash && !plan.csvDir.empty()) return fail("--masher writes lines, not a CSV");
  if (plan.mash && (options.firstStage != 0 || options.lastStage < 0)) return fail("--masher plays from stage 0: --stages 0-B");
  if (plan.seeds > 1 && plan.csvDir.empty() && !plan.mash) return fail("--seeds above 1 needs --csv");
  if (plan.seeds > 1 && !plan.dataDir.empty()) return fail("--data-dir keeps one profile: it takes one seed");
  if (plan.firstSeed + (plan.seeds - 1) > 4294967295LL) return fail("--seed and --seeds go past the last seed");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Plan plan;
  // Any value but 0 is an exit code, already explained on standard error.
  if (int refused = readPlan(argc, argv, plan)) return refused;
  if (plan.mash) {
    int status = playMasher(plan);
    // Falling short is the expected kind of result and counts as success unless --require-wins is
    // given; errors pass through unchanged.
    return status == kSomeLost && !plan.requireWins ? kAllWon : status;
  }
  if (!plan.csvDir.empty()) return playSeedsToCsv(plan);
  int status = playSeed(plan, plan.firstSeed);
  // Tested first, since the line below knows only won and lost and would hide a run that failed.
  if (status == kRunError) return kRunError;
  return plan.requireWins && status != kAllWon ? kSomeLost : kAllWon;
}
