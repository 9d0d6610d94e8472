// The makers' overlays on the real binary: script keys turn the frame-time display (F2) and the
// battle's boxes (F3) on, and the picture of the run shows them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "debug/BattleBoxes.h"
#include "engine/platform/ImageDecoder.h"
#include "support/HeroRun.h"
#include "support/StageScript.h"

namespace {

engine::Image battlePicture(const std::string& keys) {
  TempFolder folder("hero-e2e");
  std::string script = writeFile(folder.path(), "keys.txt", keys), shot = folder / "battle.png";
  HeroRun run = HeroRun::start("--level 0 --seed 3 --frames 20 --script " + script + " --screenshot " + shot, folder.path());
  EXPECT_EQ(run.status, 0) << run.output;
  std::ifstream in(shot, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::Image image;
  EXPECT_TRUE(engine::decodeImage(bytes, image, shot));
  return image;
}

int pixelsOfColour(const engine::Image& image, engine::Color4B colour) {
  int count = 0;
  for (size_t at = 0; at + 3 < image.pixels.size(); at += 4) {
    count += image.pixels[at] == colour.r && image.pixels[at + 1] == colour.g && image.pixels[at + 2] == colour.b;
  }
  return count;
}

// Pixels that differ in the rows [top, bottom) of the picture, counted from its top.
int differingIn(const engine::Image& a, const engine::Image& b, int top, int bottom) {
  int count = 0;
  for (size_t at = static_cast<size_t>(top) * a.width * 4; at < static_cast<size_t>(bottom) * a.width * 4; at += 4) {
    count += a.pixels[at] != b.pixels[at] || a.pixels[at + 1] != b.pixels[at + 1] || a.pixels[at + 2] != b.pixels[at + 2];
  }
  return count;
}

TEST(Overlays, ScriptKeysShowThemInThePicture) {
  engine::Image plain = battlePicture("");
  engine::Image both = battlePicture("1 key F2 down\n2 key F2 up\n1 key F3 down\n2 key F3 up\n");
  ASSERT_EQ(plain.pixels.size(), both.pixels.size());
  ASSERT_FALSE(plain.pixels.empty());
  engine::Color4B hero = BattleBoxes::colourOf(BattleBoxes::Kind::HeroBody);
  EXPECT_EQ(pixelsOfColour(plain, hero), 0);
  EXPECT_GT(pixelsOfColour(both, hero), 2 * (136 + 166));  // his body's outline, two points wide
  EXPECT_GT(differingIn(plain, both, 4, 60), 10000);         // the frame-time panel at the top
}

}  // namespace
