/*
 * Runs sprite sheet property lists through parseSpriteSheet and compares the resulting SheetInfo
 * and its frames. Valid layouts come from fixture files, while the limit cases are built as XML
 * text in memory. Whichever way a sheet is refused, the result must be false with no frames left
 * in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Limits.h"
#include "engine/resource/PlistParser.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

std::string fixture(const std::string& name) {
  return FileUtils::getInstance()->getStringFromFile(std::string(HERO_FIXTURE_DIR) + "/plist/" + name);
}

// A failed parse is only noted and the sheet still returned, so callers check the number of frames
// before indexing.
plist::SheetInfo parsed(const std::string& name) {
  plist::SheetInfo sheet;
  EXPECT_TRUE(plist::parseSpriteSheet(fixture(name), sheet, name)) << name;
  return sheet;
}

}  // namespace

// The bytes our asset generator writes (format 2).
TEST(PlistParser, ReadsTheGeneratorsSheet) {
  plist::SheetInfo sheet = parsed("generator.plist");
  EXPECT_EQ(sheet.format, 2);
  EXPECT_EQ(sheet.textureFileName, "zhan.png");
  EXPECT_EQ(sheet.textureSize, Size(55, 41));
  ASSERT_EQ(sheet.frames.size(), 2u);
  const plist::FrameInfo& first = sheet.frames[0];
  EXPECT_EQ(first.name, "zhan1.png");
  EXPECT_EQ(first.rect, Rect(0, 0, 31, 41));
  EXPECT_FALSE(first.rotated);
  EXPECT_EQ(first.offset, Vec2(-0.5f, 1.5f));
  EXPECT_EQ(first.sourceSize, Size(40, 48));
  // The box follows from the offset, whose y points up: x = (40 - 31) / 2 - 0.5 = 4 and y = (48 -
  // 41) / 2 - 1.5 = 2.
  EXPECT_EQ(first.sourceColorRect, Rect(4, 2, 31, 41));
  EXPECT_EQ(sheet.frames[1].rect, Rect(33, 0, 20, 20));
}

// Every layout yields the same kind of frame; where the trimmed box is not stored it is
// derived from the offset, which must land where the packer cut it.
TEST(PlistParser, ReadsEveryLayout) {
  struct Case {
    const char* file;
    int format;
    const char* texture;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size source;
    Rect colorRect;
  };
  // The last column can be worked out from the others. For format 0, x = (16 - 10) / 2 + 1 = 4 and
  // y = (20 - 12) / 2 + 2 = 6. The rotated format 2 frame uses its unrotated size: (40 - 30) / 2 +
  // 2 = 7 and (30 - 12) / 2 + 3 = 12.
  const Case cases[] = {
      {"format0.plist", 0, "", Rect(2, 3, 10, 12), false, Vec2(1, -2), Size(16, 20), Rect(4, 6, 10, 12)},
      {"format1.plist", 1, "one.png", Rect(1, 2, 8, 6), false, Vec2(1, -1), Size(12, 10), Rect(3, 3, 8, 6)},
      {"format2-rotated.plist", 2, "turned-real.png", Rect(40, 2, 30, 12), true, Vec2(2, -3), Size(40, 30),
       Rect(7, 12, 30, 12)},
      {"format3.plist", 3, "three.pvr.ccz", Rect(5, 6, 10, 20), true, Vec2(-1, 2), Size(14, 26), Rect(1, 1, 10, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    plist::SheetInfo sheet = parsed(c.file);
    EXPECT_EQ(sheet.format, c.format);
    EXPECT_EQ(sheet.textureFileName, c.texture);
    ASSERT_EQ(sheet.frames.size(), 1u);  // format 3 aliases add no frames
    const plist::FrameInfo& f = sheet.frames[0];
    EXPECT_EQ(f.rect, c.rect);  // a rotated frame keeps its unrotated size
    EXPECT_EQ(f.rotated, c.rotated);
    EXPECT_EQ(f.offset, c.offset);
    EXPECT_EQ(f.sourceSize, c.source);
    EXPECT_EQ(f.sourceColorRect, c.colorRect);
  }
}

TEST(PlistParser, MalformedSheetsGiveNothing) {
  for (const char* name : {"broken-truncated.plist", "broken-rect.plist", "broken-format.plist",
                           "broken-missing-key.plist", "broken-negative.plist", "broken-no-frames.plist"}) {
    SCOPED_TRACE(name);
    plist::SheetInfo sheet;
    // Leftover frames from an earlier use; the parser must clear them even when it fails.
    sheet.frames.resize(3);
    EXPECT_FALSE(plist::parseSpriteSheet(fixture(name), sheet, name));
    EXPECT_TRUE(sheet.frames.empty());
    EXPECT_TRUE(sheet.textureFileName.empty());
  }
  plist::SheetInfo sheet;
  EXPECT_FALSE(plist::parseSpriteSheet("", sheet, "empty"));
}

namespace {
// Builds a format 1 sheet that repeats one frame body under the keys f0.png, f1.png and so on;
// distinct keys keep the frames from counting as duplicates.
std::string sheetWithFrames(size_t count, const std::string& frame) {
  std::string xml = "<plist><dict><key>frames</key><dict>";
  for (size_t i = 0; i < count; ++i) {
    xml += "<key>f" + std::to_string(i) + ".png</key><dict>" + frame + "</dict>";
  }
  return xml + "</dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict></dict></plist>";
}
// The defaults are valid and fit an 8 x 6 frame, so a case can spoil one value and leave the rest
// good.
std::string frame(const std::string& rect, const std::string& offset = "{0,0}", const std::string& source = "{8,6}") {
  return "<key>frame</key><string>" + rect + "</string><key>offset</key><string>" + offset +
         "</string><key>sourceSize</key><string>" + source + "</string>";
}
}  // namespace

// Every number of a frame lies in the largest picture a texture may be; frames are counted.
TEST(PlistParser, HostileNumbersAndFrameCountsAreRefused) {
  const std::string good = frame("{{1,2},{8,6}}");
  struct Case {
    const char* what;
    std::string xml;
    bool accepted;
  };
  // The first two cases sit on either side of the frame limit, which itself is still allowed. In
  // the others a single number is at fault: 1e30 and 1e20 are finite but far outside any texture,
  // and inf isn't finite at all.
  const Case cases[] = {
      {"as many frames as a sheet may have", sheetWithFrames(limits::kMaxFramesPerSheet, good), true},
      {"one frame more", sheetWithFrames(limits::kMaxFramesPerSheet + 1, good), false},
      {"origin far outside", sheetWithFrames(1, frame("{{1e30,2},{8,6}}")), false},
      {"negative origin", sheetWithFrames(1, frame("{{-1,2},{8,6}}")), false},
      {"width past a texture", sheetWithFrames(1, frame("{{0,0},{9000,6}}")), false},
      {"huge offset", sheetWithFrames(1, frame("{{0,0},{8,6}}", "{1e20,0}")), false},
      {"huge source size", sheetWithFrames(1, frame("{{0,0},{8,6}}", "{0,0}", "{8,3e9}")), false},
      {"infinite number", sheetWithFrames(1, frame("{{inf,0},{8,6}}")), false},
  };
  for (const Case& c : cases) {
    plist::SheetInfo sheet;
    EXPECT_EQ(plist::parseSpriteSheet(c.xml, sheet, c.what), c.accepted) << c.what;
    // One frame too many must drop the whole sheet, not keep the good frames read before it.
    if (!c.accepted) { EXPECT_TRUE(sheet.frames.empty()) << c.what; }
  }
}
