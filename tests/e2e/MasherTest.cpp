// The opening against a new player who mostly mashes (tools/balance/Masher.h), on the real HUD
// of the binary from a new profile: stages 0 to 3 give way to him, each met by walking on into
// the last one's go-on arrow.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/HeroRun.h"
#include "support/MasherScript.h"

namespace {

// The masher's cycles as touches, for at least `frames` frames.
std::string masherTouches(int frames) {
  TouchScript script;
  for (int n = 0; script.frame() < frames; ++n) mashCycle(script, n);
  return script.text();
}

// Five minutes of play: these seeds clear stage 3 in 134 to 144 s (balance_sim --masher's 24
// seeds in 125 to 147 s).
constexpr int kFrames = 300 * 60;

class Masher : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(Masher, ClearsTheOpeningFromANewProfile) {
  TempFolder folder("hero-e2e");
  std::string script = folder / "masher.txt";
  std::ofstream(script) << masherTouches(kFrames);
  HeroRun run = HeroRun::start("--no-draw --level 0 --seed " + std::to_string(GetParam()) + " --frames " +
                                   std::to_string(kFrames) + " --script " + script, folder.path());
  ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
  EXPECT_TRUE(run.events("missing-asset").empty());
  std::vector<int> cleared;
  for (const auto& clear : run.events("stage-clear")) cleared.push_back(clear["level"]);
  ASSERT_GE(cleared.size(), 4u) << "cleared only " << cleared.size() << " stages";
  EXPECT_EQ(std::vector<int>(cleared.begin(), cleared.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
  long stageThree = run.events("stage-clear")[3]["frame"];
  for (const auto& fall : run.events("hero-died")) EXPECT_GT(fall["frame"].get<long>(), stageThree);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Masher, ::testing::Range(1, 6));
