#include <gtest/gtest.h>

#include <fstream>

#include "support/HeroRun.h"

TEST(Startup, TitleScreenshotAfterThirtyFrames) {
  TempFolder folder("hero-e2e");
  std::string shot = folder / "title.png";
  HeroRun run = HeroRun::start("--frames 30 --screenshot " + shot);
  ASSERT_EQ(run.status, 0) << run.output;
  auto scenes = run.events("scene");
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes[0]["name"], "title");
  EXPECT_TRUE(run.events("missing-asset").empty()) << run.output;
  std::ifstream png(shot, std::ios::binary);
  char magic[8] = {};
  png.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(Startup, TappingStartOpensTheTown) {
  TempFolder folder("hero-e2e");
  std::string script = folder / "start.txt";
  // The start button sits at the bottom centre of the title.
  std::ofstream(script) << "5 tap 480 120\n20 quit\n";
  HeroRun run = HeroRun::start("--script " + script);
  ASSERT_EQ(run.status, 0) << run.output;
  auto scenes = run.events("scene");
  ASSERT_EQ(scenes.size(), 2u) << run.output;
  EXPECT_EQ(scenes[1]["name"], "town");
  EXPECT_EQ(scenes[1]["frame"], 6);  // the tap's release at frame 6
  auto music = run.events("music");
  ASSERT_FALSE(music.empty());
  EXPECT_EQ(music[0]["file"], "music_chapter.mp3");
  EXPECT_EQ(music[0]["loop"], false);
}

TEST(Startup, BadCommandLinesFailWithUsage) {
  TempFolder folder("hero-e2e");
  const std::string cases[] = {"--frames", "--frames -3", "--bogus", "--level 64", "--window 10x10",
                               "--script /nonexistent/file", "--no-draw --screenshot " + folder / "never.png"};
  for (const std::string& args : cases) {
    HeroRun run = HeroRun::start(args);
    EXPECT_NE(run.status, 0) << args;
    EXPECT_NE(run.output.find("usage: hero"), std::string::npos) << args << "\n" << run.output;
  }
}

TEST(Startup, ExactlyTheRequestedNumberOfFrames) {
  TempFolder folder("hero-e2e");
  std::string script = folder / "late.txt";
  std::ofstream(script) << "8 tap 480 120\n";  // released at frame 9
  HeroRun ten = HeroRun::start("--frames 10 --script " + script);
  HeroRun nine = HeroRun::start("--frames 9 --script " + script);
  ASSERT_EQ(ten.status, 0) << ten.output;
  ASSERT_EQ(nine.status, 0) << nine.output;
  EXPECT_EQ(ten.events("scene").size(), 2u);   // frames 0 to 9: the release came
  EXPECT_EQ(nine.events("scene").size(), 1u);  // frames 0 to 8: it did not
}

// Nothing is drawn, so a script's shots cannot be kept: the run says so once and goes on.
TEST(Startup, ShotsWithoutDrawingAreToldOnceAndWriteNothing) {
  TempFolder scratch("hero-e2e");
  const std::string& folder = scratch.path();
  std::string script = folder + "/shots.txt";
  std::ofstream(script) << "3 shot " << folder << "/a.png\n6 shot " << folder << "/b.png\n8 quit\n";
  HeroRun run = HeroRun::start("--no-draw --script " + script);
  EXPECT_EQ(run.status, 0) << run.output;
  std::string told = "frame 3: the script's shots write no pictures with --no-draw (" + folder + "/a.png and any later)";
  size_t at = run.output.find(told);
  EXPECT_NE(at, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("shots write no pictures", at + told.size()), std::string::npos) << run.output;
  EXPECT_FALSE(std::ifstream(folder + "/a.png").good());
  EXPECT_FALSE(std::ifstream(folder + "/b.png").good());
}

// Drawn or not, every frame's times are written, one line each after the header: logic, draw
// and the whole frame, which holds the other two (the last one is their sum).
TEST(Startup, FrameTimesHaveALineForEveryFrame) {
  for (const char* drawing : {"", " --no-draw"}) {
    SCOPED_TRACE(drawing);
    TempFolder folder("hero-e2e");
    HeroRun run = HeroRun::start(std::string("--level 0 --frames 40 --frame-times ") + folder / "times.txt" + drawing);
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream times(folder / "times.txt");
    std::string header;
    std::getline(times, header);
    EXPECT_EQ(header, "logic_ms draw_ms frame_ms");
    int lines = 0;
    double logic = 0, draw = 0, whole = 0;
    while (times >> logic >> draw >> whole) {
      ++lines;
      EXPECT_GE(logic, 0);
      EXPECT_GE(draw, 0);
      EXPECT_GE(whole, logic + draw - 0.002) << "frame " << lines;
    }
    EXPECT_EQ(lines, 40);
  }
}
