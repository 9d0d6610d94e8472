// No frame waits for the disk: a stage won from a script, whose kills, pickups, level-ups and
// clear are each saved as they happen, makes no flush to disk on the main thread from its start
// to its exit; the writer's thread makes them all. Seen with strace, one record a thread.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "support/HeroRun.h"
#include "support/StageScript.h"

namespace {

// The calls that wait for the disk.
const char kFlushes[] = "fsync,fdatasync,sync_file_range,syncfs,sync,msync";

bool canTrace() { return std::system("strace -f -qq -o /dev/null true >/dev/null 2>&1") == 0; }

struct Thread {
  bool main = false;  // the one that started the binary
  int flushes = 0;
};

// The records of strace -ff -o PREFIX, by file: which thread started the binary, how many flushes each made.
std::map<std::string, Thread> threadsOf(const std::string& folder, const std::string& prefix) {
  std::map<std::string, Thread> threads;
  DIR* dir = ::opendir(folder.c_str());
  while (dirent* entry = dir ? ::readdir(dir) : nullptr) {
    std::string name = entry->d_name;
    if (name.rfind(prefix + ".", 0) != 0) continue;
    std::ifstream in(folder + "/" + name);
    Thread& thread = threads[name];
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("execve(\"" HERO_BINARY "\"", 0) == 0) thread.main = true;
      if (line.find("sync") != std::string::npos && line.rfind("execve", 0) != 0) ++thread.flushes;
    }
  }
  if (dir) ::closedir(dir);
  return threads;
}

}  // namespace

TEST(SavesOffTheFrame, AWonStageMakesNoFlushOnTheMainThread) {
  if (!canTrace()) GTEST_SKIP() << "strace cannot trace here";
  TempFolder folder = veteranFolder(), records("hero-e2e");
  std::string script = writeFile(folder.path(), "fight.txt", FightScript(readStage(0)).build());
  // The leak checker of a sanitizer build cannot work under a tracer.
  std::string strace = std::string("env ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" strace -f -ff -qq -e trace=execve,") +
                       kFlushes + " -o " + records.path() + "/t";
  HeroRun run = HeroRun::start("--level 0 --seed 11 --no-draw --script " + script, folder.path(), strace);
  ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
  ASSERT_EQ(run.events("stage-clear").size(), 1u);
  ASSERT_GE(run.events("kill").size(), 3u);
  ASSERT_GE(run.events("setting").size(), 5u) << "what the stage saved";
  std::map<std::string, Thread> threads = threadsOf(records.path(), "t");
  int mains = 0, writerFlushes = 0;
  for (const auto& [file, thread] : threads) {
    if (thread.main) {
      ++mains;
      EXPECT_EQ(thread.flushes, 0) << file << ": flushes on the main thread";
    } else {
      writerFlushes += thread.flushes;
    }
  }
  EXPECT_EQ(mains, 1);
  EXPECT_GT(writerFlushes, 0) << "the saves were flushed on the writer's thread";
}
