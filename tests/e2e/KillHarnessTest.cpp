// Kills the game while it saves, and checks after each kill that every file it writes is whole
// and that no change spanning files was left half done. Two runs are killed: a scripted stage
// that it wins (kills, pickups, level-ups and the clear write the settings and the items), and a
// town session whose purchase, sale, raise of a worn item and rewards each change the items and
// the gold or ingots together. After a kill each file parses and is one of the versions the game
// wrote up to that moment; the next start completes a change the kill cut short (its journal)
// and sweeps the dead writer's temporary files, and changes nothing else. In the town the files
// together must be as they were at the end of one frame: the purchase's item never without its
// price. Half of the kills fall at a random moment of the run, half just after a write begins (a
// setting or a save in the trace). HERO_KILL_COUNT sets the number of kills of each run and
// HERO_KILL_SEED their moments (by hand: HERO_KILL_COUNT=300). A third test kills the town session
// at each call of its writer that ends a step of a change (strace): every rename and removal of a
// file, and with HERO_KILL_COUNT set every flush to disk too.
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
#include <functional>
#include <iomanip>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/HeroRun.h"
#include "support/StageScript.h"
#include "support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;
using Profile = std::map<std::string, std::string>;  // file name → bytes ("" for none)

const char* const kFiles[] = {"settings.json", "myskills.json", "myzhuangbei.json", "myhero.json"};
const char kJournal[] = "change.journal";

Profile profileIn(const std::string& folder) {
  Profile profile;
  for (const char* file : kFiles) profile[file] = readWholeFile(folder + "/" + file);
  return profile;
}

// A data folder holding `profile`.
std::string folderWith(const std::string& folder, const Profile& profile) {
  ::mkdir(folder.c_str(), 0700);
  for (const auto& file : profile) {
    if (!file.second.empty()) std::ofstream(folder + "/" + file.first, std::ios::binary) << file.second;
  }
  return folder;
}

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

std::vector<std::string> leftovers(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (dirent* entry = dir ? ::readdir(dir) : nullptr) {
    std::string name = entry->d_name;
    if (name.find(".tmp") != std::string::npos || name == kJournal) names.push_back(name);
  }
  if (dir) ::closedir(dir);
  return names;
}

bool hasJournal(const std::string& folder) { return ::access((folder + "/" + kJournal).c_str(), F_OK) == 0; }

size_t writesBegun(const std::string& tracePath) {
  size_t count = 0;
  std::string text = readWholeFile(tracePath);
  for (const std::string event : {"\"event\":\"setting\"", "\"event\":\"save\""}) {
    for (size_t at = 0; (at = text.find(event, at)) != std::string::npos; at += event.size()) ++count;
  }
  return count;
}

// The frames that may have written, in a whole run's trace: those that asked for a write, and
// those where something happened that may flush what is already set (a scene or a page).
std::set<long> writeFrames(const std::vector<json>& trace) {
  std::set<long> frames;
  for (const json& event : trace) {
    std::string name = event.value("event", "");
    if (name != "sound" && name != "music") frames.insert(event["frame"].get<long>());
  }
  return frames;
}

std::vector<std::string> heroArguments(const std::string& folder, const std::string& trace, const std::string& args) {
  std::vector<std::string> argv = {HERO_BINARY, "--headless", "--assets", HERO_ASSET_DIR, "--data-dir", folder,
                                   "--trace", trace};
  std::istringstream words(args);
  for (std::string word; words >> std::quoted(word);) argv.push_back(word);
  return argv;
}

pid_t spawn(std::vector<std::string> args) {
  pid_t child = ::fork();
  if (child == 0) {
    int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  return child;
}

// A run to be killed: what it is started with and from, and which files may be found after.
struct Scenario {
  std::string args;  // after --headless --assets --data-dir --trace
  Profile initial;
  Clock::duration duration{};
  size_t writes = 0;
  // Whether the files found are ones the run may leave, given the trace of the killed run;
  // `afterStart` when the next start has completed what the kill cut short.
  std::function<void(const Profile& found, const std::vector<json>& trace, bool afterStart)> check;
};

class KillHarness : public ::testing::Test {
 protected:

  // Stage 0 won by a player of level 60 (strong enough to win it quickly), as his first start
  // left him: each file, on its own, one of the versions the trace shows.
  Scenario stage() {
    Scenario s;
    Stage stage = readStage(0);
    EXPECT_FALSE(stage.groups.empty());
    std::string script = work + "/fight.txt";
    std::ofstream(script) << FightScript(stage).build();
    s.args = "--level 0 --seed 11 --script " + script;
    std::string first = folderWith(work + "/first", {{"settings.json", "{\"level\":60}"}});
    EXPECT_EQ(HeroRun::start("--level 0 --frames 1", first).status, 0);
    s.initial = profileIn(first);
    s.check = [initial = s.initial](const Profile& found, const std::vector<json>& trace, bool) {
      std::map<std::string, std::set<std::string>> allowed = {
          {"settings.json", settingsVersions(initial.at("settings.json"), trace)},
          {"myzhuangbei.json", itemVersions(initial.at("myzhuangbei.json"), trace)},
          {"myskills.json", {initial.at("myskills.json")}},
          {"myhero.json", {initial.at("myhero.json")}},
      };
      for (const auto& file : found) {
        EXPECT_EQ(allowed[file.first].count(file.second), 1u) << file.first << " is torn or unknown:\n" << file.second;
      }
    };
    measure(s, "stage");
    EXPECT_GE(s.writes, 4u);
    return s;
  }

  // A player of level 12 (the tour's) from the title to the town: a cap bought in the shop, a
  // bag item sold and the worn weapon raised on the role page, a level pack and the login
  // reward collected. The files together as they were at the end of some frame of the run.
  Scenario town() {
    Scenario s;
    std::string script = work + "/town.txt";
    std::ofstream(script) << "5 tap 480 120\n"                                        // the title's start
                          << "40 tap 810 50\n60 tap 400 280\n75 tap 710 480\n90 tap 920 570\n"  // the shop
                          << "105 tap 410 50\n125 tap 631 453\n140 tap 710 128\n"      // a bag item sold
                          << "160 tap 85 455\n175 tap 320 110\n190 tap 447 505\n205 tap 915 595\n"  // raised
                          << "220 tap 710 50\n240 tap 730 402\n255 tap 730 500\n270 tap 710 480\n"  // rewards
                          << "285 tap 910 540\n300 quit\n";
    s.args = "--no-draw --clock \"2024-03-09 10:00:00\" --script " + script;
    for (const char* file : kFiles) {
      s.initial[file] = readWholeFile(std::string(HERO_SOURCE_DIR) + "/scripts/tour/profiles/town/" + file);
    }
    measure(s, "town");
    // The files at the end of each frame that wrote: the same run, stopped after that frame.
    std::set<Profile> states = {s.initial};
    for (long frame : writeFrames(readTrace(work + "/town.jsonl"))) {
      std::string folder = folderWith(work + "/town-at-" + std::to_string(frame), s.initial);
      HeroRun cut = HeroRun::start(s.args + " --frames " + std::to_string(frame + 1), folder);
      EXPECT_EQ(cut.status, 0) << cut.output.substr(0, 2000);
      states.insert(profileIn(folder));
    }
    EXPECT_GE(states.size(), 6u) << "a purchase, a sale, a raise and two rewards, each its own state";
    s.check = [states](const Profile& found, const std::vector<json>&, bool) {
      std::string shown;
      for (const auto& file : found) shown += file.first + ": " + file.second.substr(0, 600) + "\n";
      EXPECT_EQ(states.count(found), 1u) << "a change left half done:\n" << shown;
    };
    return s;
  }

  // The whole run once, uninterrupted: how long it takes and how many writes it asks for.
  void measure(Scenario& s, const std::string& name) {
    std::string folder = folderWith(work + "/" + name + "-whole", s.initial), trace = work + "/" + name + ".jsonl";
    auto started = Clock::now();
    pid_t child = spawn(heroArguments(folder, trace, s.args));
    int status = 0;
    ::waitpid(child, &status, 0);
    s.duration = Clock::now() - started;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " did not run through";
    s.writes = writesBegun(trace);
  }

  // Starts the run in `folder` and kills it: after `after`, or, when `write` > 0, at a random
  // moment within two milliseconds of the trace showing that many writes begun.
  std::vector<json> killRun(const Scenario& s, const std::string& folder, Clock::duration after, size_t write,
                            std::mt19937& random) {
    std::string trace = folder + ".jsonl";
    pid_t child = spawn(heroArguments(folder, trace, s.args));
    auto started = Clock::now();
    while (true) {
      bool due = write > 0 ? writesBegun(trace) >= write : Clock::now() - started >= after;
      if (due || ::waitpid(child, nullptr, WNOHANG) == child) break;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (write > 0) std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return readTrace(trace);
  }

  // What a kill left in `folder` is sound, and so is what the next start makes of it. True when
  // the kill cut a change short, which the next start completed.
  bool checkAfterKill(const Scenario& s, const std::string& folder, const std::vector<json>& trace) {
    Profile afterKill = profileIn(folder);
    bool cutShort = hasJournal(folder);
    for (const auto& file : afterKill) {
      if (file.second.empty()) continue;
      EXPECT_FALSE(json::parse(file.second, nullptr, false).is_discarded()) << file.first << " is torn";
    }
    if (!cutShort) s.check(afterKill, trace, false);
    HeroRun next = HeroRun::start("--frames 1", folder);
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(leftovers(folder), std::vector<std::string>{});
    Profile afterStart = profileIn(folder);
    if (cutShort) {
      s.check(afterStart, trace, true);
    } else {
      EXPECT_EQ(afterStart, afterKill) << "the next start changed a file it had no change of";
    }
    return cutShort;
  }

  void killAtRandom(const Scenario& s, const std::string& name) {
    const char* count = std::getenv("HERO_KILL_COUNT");
    const char* seed = std::getenv("HERO_KILL_SEED");
    int kills = count ? std::atoi(count) : 6;
    std::mt19937 random(seed ? static_cast<unsigned>(std::atol(seed)) : 20261225u);
    int midWrite = 0, cutShort = 0;
    for (int n = 0; n < kills; ++n) {
      SCOPED_TRACE(name + " kill " + std::to_string(n));
      std::string folder = folderWith(work + "/" + name + "-kill" + std::to_string(n), s.initial);
      std::vector<json> trace = n % 2 == 0 ? killRun(s, folder, s.duration * (random() % 1000) / 1000, 0, random)
                                           : killRun(s, folder, {}, 1 + random() % s.writes, random);
      midWrite += !leftovers(folder).empty();
      cutShort += checkAfterKill(s, folder, trace);
    }
    std::printf("%s: %d kills, %d during a write (a temporary file or the journal left), %d of them within a change "
                "of several files; %zu writes in the run\n",
                name.c_str(), kills, midWrite, cutShort, s.writes);
  }

  TempFolder workFolder{"hero-kill"};
  std::string work = workFolder.path();
};

}  // namespace

TEST_F(KillHarness, EveryFileStaysWholeWhereverTheStageIsKilled) { killAtRandom(stage(), "stage"); }

TEST_F(KillHarness, TheTownsChangesAreWholeWhereverTheGameIsKilled) { killAtRandom(town(), "town"); }

// Every step of the writer that makes a change durable: the game killed as it calls it the n-th
// time (strace delivers the signal), for each n the whole session reaches.
TEST_F(KillHarness, TheTownsChangesAreWholeWhenKilledAtEachStepOfTheWriter) {
  if (std::system("strace -f -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
  Scenario s = town();
  std::vector<std::string> calls = {"rename", "unlink"};
  if (std::getenv("HERO_KILL_COUNT")) calls.push_back("fsync");
  // The leak checker of a sanitizer build cannot work under a tracer.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  std::string quietLeaks = std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0";
  constexpr int kMostCalls = 400;  // far more than the session makes
  int kills = 0, cutShort = 0;
  for (const std::string& call : calls) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(call + " #" + std::to_string(n));
      ASSERT_LE(n, kMostCalls) << "the run never got through";
      std::string folder = folderWith(work + "/" + call + std::to_string(n), s.initial), trace = folder + ".jsonl";
      std::vector<std::string> args = {"env", quietLeaks, "strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call,
                                       "-e", "inject=" + call + ":signal=KILL:when=" + std::to_string(n)};
      for (const std::string& arg : heroArguments(folder, trace, s.args)) args.push_back(arg);
      int status = 0;
      ::waitpid(spawn(args), &status, 0);
      bool killed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                    (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
      cutShort += checkAfterKill(s, folder, readTrace(trace));
      if (!killed) {  // the session ran through: there is no n-th call
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        break;
      }
      ++kills;
    }
  }
  std::printf("town: %d kills at the writer's calls, %d within a change of several files\n", kills, cutShort);
  EXPECT_GT(cutShort, 0) << "no kill fell between a change's journal and its end";
}
