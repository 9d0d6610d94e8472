// One game per profile, in the real binary: while one game runs on a data folder, a second one on
// it says so in one line and exits 1 without touching a file; once the first is killed, a game
// starts there again (the kernel let go of its lock); a game on a folder of its own runs beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/HeroRun.h"

namespace {

// Whether some process holds the folder's lock file.
bool isHeld(const std::string& folder) {
  int fd = ::open((folder + "/lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

// A game on the title of `folder` that runs until it is killed.
pid_t startLongGame(const std::string& folder) {
  pid_t child = ::fork();
  if (child == 0) {
    int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    ::execl(HERO_BINARY, HERO_BINARY, "--headless", "--no-draw", "--assets", HERO_ASSET_DIR, "--data-dir",
            folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

}  // namespace

TEST(ProfileLock, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstIsGone) {
  TempFolder data("hero-e2e"), scratch("hero-e2e");
  const std::string& folder = data.path();
  pid_t first = startLongGame(folder);
  for (int wait = 0; wait < 500 && !isHeld(folder); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(isHeld(folder)) << "the first game never held its folder";
  std::string settings = readWholeFile(folder + "/settings.json");

  const std::string& outside = scratch.path();
  HeroRun second = HeroRun::start("--data-dir " + folder + " --level 0 --frames 30", outside);
  EXPECT_EQ(second.status, 1) << second.output;
  EXPECT_EQ(second.output, "hero: the profile in " + folder + "/ is in use by another game (process " +
                               std::to_string(first) + ")\n");
  EXPECT_TRUE(second.trace.empty()) << "refused before anything ran";
  EXPECT_EQ(readWholeFile(folder + "/settings.json"), settings);

  HeroRun beside = HeroRun::start("--level 0 --frames 30 --no-draw");
  EXPECT_EQ(beside.status, 0) << "a folder of its own is no other game's: " << beside.output;

  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  HeroRun after = HeroRun::start("--data-dir " + folder + " --level 0 --frames 30 --no-draw", outside);
  EXPECT_EQ(after.status, 0) << "a killed game leaves no lock behind: " << after.output;
  EXPECT_EQ(after.events("scene").size(), 1u);
}
