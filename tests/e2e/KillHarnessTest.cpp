// Kills the game at random moments of a scripted stage that it wins, and checks after each kill
// that every file it writes is whole: it parses and is one of the versions the game wrote up
// to that moment (the old or the new one of the write under way), and the next start leaves no
// temporary file behind. Half of the kills fall at a random moment of the run, half just after
// a write begins (a setting or a save appears in the trace). HERO_KILL_COUNT sets the number of
// kills and HERO_KILL_SEED their moments (the full count is run by hand, e.g. four runs of
// HERO_KILL_COUNT=75 with different seeds).
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/HeroRun.h"
#include "support/StageScript.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

const char* const kFiles[] = {"settings.json", "myskills.json", "myzhuangbei.json", "myhero.json"};

// The events of a trace that may end in a line cut by the kill.
std::vector<json> readTrace(const std::string& path) {
  std::vector<json> events;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    json event = json::parse(line, nullptr, false);
    if (!event.is_discarded()) events.push_back(event);
  }
  return events;
}

// The game's own writer: compact, keys sorted, a line feed.
std::string written(const json& value) { return value.dump() + "\n"; }

// Every content the settings file may hold after the trace's setting events, in order.
std::set<std::string> settingsVersions(const std::string& initial, const std::vector<json>& trace) {
  json state = json::parse(initial);
  std::set<std::string> versions = {initial, written(state)};
  for (const json& event : trace) {
    if (event.value("event", "") != "setting") continue;
    state[event["key"].get<std::string>()] = event["value"];
    versions.insert(written(state));
  }
  return versions;
}

// Every content the equipment file may hold: the first items, then each item picked up.
std::set<std::string> itemVersions(const std::string& initial, const std::vector<json>& trace) {
  json items = json::parse(initial)["data"];
  std::set<std::string> versions = {initial};
  for (const json& event : trace) {
    int tag = event.value("event", "") == "pickup" ? event["tag"].get<int>() : 0;
    if (tag == 0 || tag == 888 || tag == 889) continue;  // ingots and gold live in the settings
    items.push_back({{"level", 1}, {"type", tag}, {"user", -1}});
    json entries = json::array();
    for (size_t i = 0; i < items.size(); ++i) {
      json entry = items[i];
      entry["index"] = i;
      entries.push_back(entry);
    }
    versions.insert(written({{"data", entries}}));
  }
  return versions;
}

std::vector<std::string> temporaries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (dirent* entry = dir ? ::readdir(dir) : nullptr) {
    if (std::string(entry->d_name).find(".tmp") != std::string::npos) names.push_back(entry->d_name);
  }
  if (dir) ::closedir(dir);
  return names;
}

size_t writesBegun(const std::string& tracePath) {
  size_t count = 0;
  std::string text = readWholeFile(tracePath);
  for (const std::string event : {"\"event\":\"setting\"", "\"event\":\"save\""}) {
    for (size_t at = 0; (at = text.find(event, at)) != std::string::npos; at += event.size()) ++count;
  }
  return count;
}

class KillHarness : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage stage = readStage(0);
    ASSERT_FALSE(stage.groups.empty());
    script = work / "fight.txt";
    std::ofstream(script) << FightScript(stage).build();
    // A player of level 60 (strong enough to win the stage quickly), as his first start left him.
    std::string first = work / "first";
    ::mkdir(first.c_str(), 0700);
    std::ofstream(first + "/settings.json") << "{\"level\":60}";
    ASSERT_EQ(HeroRun::start("--level 0 --frames 1", first).status, 0);
    for (const char* file : kFiles) initial[file] = readWholeFile(first + "/" + file);
    // The whole won stage once, uninterrupted: how long it takes and how many writes it makes.
    std::string whole = prepared("whole");
    auto started = Clock::now();
    HeroRun run = HeroRun::start(stageArguments(), whole);
    duration = Clock::now() - started;
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
    ASSERT_EQ(run.events("stage-clear").size(), 1u);
    writes = writesBegun(whole + "/trace.jsonl");
    ASSERT_GT(writes, 3u);
  }

  std::string stageArguments() const { return "--level 0 --seed 11 --script " + script; }

  // A data folder holding the player's files as his first start left them.
  std::string prepared(const std::string& name) const {
    std::string folder = work / name;
    ::mkdir(folder.c_str(), 0700);
    for (const auto& file : initial) {
      if (!file.second.empty()) std::ofstream(folder + "/" + file.first, std::ios::binary) << file.second;
    }
    return folder;
  }

  // Starts the stage in `folder` and kills it: after `after` of the run, or, when `write` > 0, a
  // random moment within two milliseconds of the trace showing that many writes begun.
  void killRun(const std::string& folder, Clock::duration after, size_t write, std::mt19937& random) {
    std::string tracePath = folder + "/../" + folder.substr(folder.rfind('/') + 1) + ".jsonl";
    std::vector<std::string> args = {HERO_BINARY, "--headless", "--assets", HERO_ASSET_DIR, "--data-dir", folder,
                                     "--trace", tracePath, "--level", "0", "--seed", "11", "--script", script};
    pid_t child = ::fork();
    if (child == 0) {
      int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(&arg[0]);
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    auto started = Clock::now();
    while (true) {
      bool due = write > 0 ? writesBegun(tracePath) >= write : Clock::now() - started >= after;
      if (due || ::waitpid(child, nullptr, WNOHANG) == child) break;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (write > 0) std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    lastTrace = readTrace(tracePath);
  }

  TempFolder work{"hero-kill"};
  std::string script;
  std::map<std::string, std::string> initial;
  Clock::duration duration{};
  size_t writes = 0;
  std::vector<json> lastTrace;
};

}  // namespace

TEST_F(KillHarness, EveryFileStaysWholeWhereverTheGameIsKilled) {
  const char* count = std::getenv("HERO_KILL_COUNT");
  const char* seed = std::getenv("HERO_KILL_SEED");
  int kills = count ? std::atoi(count) : 6;
  std::mt19937 random(seed ? static_cast<unsigned>(std::atol(seed)) : 20261225u);
  int midWrite = 0;
  for (int n = 0; n < kills; ++n) {
    SCOPED_TRACE("kill " + std::to_string(n));
    std::string folder = prepared("kill" + std::to_string(n));
    if (n % 2 == 0) {
      killRun(folder, duration * (random() % 1000) / 1000, 0, random);
    } else {
      killRun(folder, {}, 1 + random() % writes, random);
    }
    midWrite += !temporaries(folder).empty();
    std::map<std::string, std::set<std::string>> allowed = {
        {"settings.json", settingsVersions(initial["settings.json"], lastTrace)},
        {"myzhuangbei.json", itemVersions(initial["myzhuangbei.json"], lastTrace)},
        {"myskills.json", {initial["myskills.json"]}},
        {"myhero.json", {initial["myhero.json"]}},
    };
    std::map<std::string, std::string> afterKill;
    for (const char* file : kFiles) {
      afterKill[file] = readWholeFile(folder + "/" + file);
      EXPECT_EQ(allowed[file].count(afterKill[file]), 1u) << file << " is torn or unknown:\n" << afterKill[file];
    }
    // The next start sweeps the dead writer's temporary files and changes nothing else.
    HeroRun next = HeroRun::start("--frames 1", folder);
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(temporaries(folder), std::vector<std::string>{});
    for (const char* file : kFiles) EXPECT_EQ(readWholeFile(folder + "/" + file), afterKill[file]) << file;
  }
  std::printf("%d kills, %d of them during a write (a temporary file was left), %zu writes in the stage\n", kills,
              midWrite, writes);
}
