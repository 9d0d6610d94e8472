#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/FontRenderer.h"

using namespace engine;

namespace {

using HAlign = TextRequest::HAlign;
using VAlign = TextRequest::VAlign;

TextRequest request(const std::string& text, const std::string& font = "Arial", float size = 32,
                    Size dimensions = Size()) {
  TextRequest r;
  r.text = text;
  r.fontName = font;
  r.size = size;
  r.dimensions = dimensions;
  return r;
}

Image render(const TextRequest& r) {
  Image image;
  EXPECT_TRUE(renderText(r, image)) << r.text;
  return image;
}

// The box around every pixel with any ink.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

Ink inkOf(const Image& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y)[3] == 0) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

// The alpha of the inked part, row by row.
std::string inkedAlpha(const Image& image) {
  Ink ink = inkOf(image);
  std::string out;
  for (int y = ink.top; y <= ink.bottom; ++y) {
    for (int x = ink.left; x <= ink.right; ++x) out += char(image.at(x, y)[3]);
  }
  return out;
}

}  // namespace

// The Latin font has no Chinese glyphs; they must come from the fallback, not as empty boxes.
TEST(FontRenderer, ChineseFallsBackToWenQuanYi) {
  Image viaArial = render(request("登录奖励"));
  Image direct = render(request("登录奖励", "WenQuanYi Micro Hei"));
  ASSERT_FALSE(inkOf(viaArial).empty());
  EXPECT_EQ(inkedAlpha(viaArial), inkedAlpha(direct));
  EXPECT_GT(inkOf(viaArial).width(), 4 * 24);  // four full-width characters at 32 px

  Image mixed = render(request("LV 12 守城主帅:张飞"));
  EXPECT_GT(inkOf(mixed).width(), inkOf(render(request("LV 12"))).width() + 5 * 24);
}

TEST(FontRenderer, GlyphsAreSmoothAndInTheRequestedColour) {
  TextRequest r = request("Ag 金币");
  r.color = Color3B(255, 0, 0);
  Image image = render(r);
  int partial = 0, full = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.at(x, y);
      ASSERT_EQ(p[0], 255);
      ASSERT_EQ(p[1], 0);
      ASSERT_EQ(p[2], 0);
      partial += p[3] > 0 && p[3] < 255;
      full += p[3] == 255;
    }
  }
  EXPECT_GT(full, 50);
  EXPECT_GT(partial, 50);  // anti-aliased edges
}

TEST(FontRenderer, PostScriptNamesPickFamilyAndStyle) {
  // "CourierNewPS-BoldItalicMT" is a monospaced face: narrow and wide letters take equal room.
  auto width = [](const std::string& text, const std::string& font) { return render(request(text, font)).width; };
  EXPECT_NEAR(width("iiiiiM", "CourierNewPS-BoldItalicMT"), width("MMMMMM", "CourierNewPS-BoldItalicMT"), 2);
  EXPECT_LT(width("iiiiiM", "Arial") + 20, width("MMMMMM", "Arial"));
  EXPECT_FALSE(inkOf(render(request("LV 3", ""))).empty());
  EXPECT_FALSE(inkOf(render(request("LV 3", "Marker Felt"))).empty());
}

TEST(FontRenderer, LinesBreakAtNewlinesAndWrapInsideTheWidth) {
  Image one = render(request("Stage"));
  Image two = render(request("Stage\nclear"));
  EXPECT_EQ(two.height, 2 * one.height);

  Image wrapped = render(request("one two three four five", "Arial", 32, Size(120, 0)));
  EXPECT_EQ(wrapped.width, 120);
  EXPECT_GE(wrapped.height, 3 * one.height);
  EXPECT_LE(inkOf(wrapped).right, 119);

  // A narrow column of Chinese runs down one character a line.
  Image column = render(request("赵子龙", "", 24, Size(40, 180)));
  EXPECT_EQ(column.width, 40);
  EXPECT_EQ(column.height, 180);
  Ink ink = inkOf(column);
  EXPECT_LE(ink.width(), 26);
  EXPECT_GT(ink.height(), 3 * 20);

  // Each line takes as many characters as fit: ten 24-point ideographs in a box a little wider
  // than five of them make two lines of five; a little narrower, lines of four, four and two.
  Image line = render(request("赵子龙赵子", "", 24));
  Image five = render(request("赵子龙赵子龙赵子龙赵", "", 24, Size(line.width + 3, 0)));
  Image four = render(request("赵子龙赵子龙赵子龙赵", "", 24, Size(line.width - 3, 0)));
  EXPECT_EQ(five.height, 2 * line.height);
  EXPECT_EQ(four.height, 3 * line.height);

  // A word longer than the box is split between letters rather than sticking out.
  Image split = render(request("abcdefghijklmnop", "Arial", 32, Size(60, 0)));
  EXPECT_EQ(split.width, 60);
  EXPECT_GT(split.height, 3 * one.height);
}

TEST(FontRenderer, TextIsAlignedInsideItsBoxAndClipped) {
  const Size box(300, 120);
  struct Case {
    HAlign h;
    VAlign v;
  };
  Image line = render(request("Hi"));
  Ink reference = inkOf(line);
  for (Case c : {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Center, VAlign::Center},
                 Case{HAlign::Right, VAlign::Bottom}}) {
    TextRequest r = request("Hi", "Arial", 32, box);
    r.hAlign = c.h;
    r.vAlign = c.v;
    Image image = render(r);
    ASSERT_EQ(image.width, 300);
    ASSERT_EQ(image.height, 120);
    Ink ink = inkOf(image);
    int slackX = 300 - line.width, slackY = 120 - line.height;
    int shiftX = c.h == HAlign::Left ? 0 : c.h == HAlign::Center ? slackX / 2 : slackX;
    int shiftY = c.v == VAlign::Top ? 0 : c.v == VAlign::Center ? slackY / 2 : slackY;
    EXPECT_EQ(ink.left, reference.left + shiftX) << int(c.h);
    EXPECT_EQ(ink.top, reference.top + shiftY) << int(c.v);
  }

  Image clipped = render(request("a line far too long\nand more\nand more", "Arial", 32, Size(50, 30)));
  EXPECT_EQ(clipped.width, 50);
  EXPECT_EQ(clipped.height, 30);
}

TEST(FontRenderer, NothingToDrawOrBrokenInput) {
  Image image;
  EXPECT_FALSE(renderText(request(""), image));
  EXPECT_TRUE(image.empty());
  // Malformed UTF-8 and absurd sizes are drawn as well as they can be, never crash.
  EXPECT_TRUE(renderText(request("ok \xff\xfe bad \xe4\xb8"), image));
  EXPECT_TRUE(renderText(request("x", "Arial", -5), image));
  EXPECT_TRUE(renderText(request("x", "Arial", 1e9f), image));
  EXPECT_LE(image.width, 8192);
  EXPECT_TRUE(renderText(request("x", "Arial", 32, Size(1e9f, 40)), image));
  EXPECT_EQ(image.width, 8192);
}

// The glyph check asks what a text would draw without a glyph: what neither the font nor the
// fallback holds, each character once; line breaks are never missing.
TEST(FontRenderer, MissingGlyphsAreWhatNeitherFontHolds) {
  const std::u32string unassigned(1, U'\u0378');
  EXPECT_EQ(missingGlyphs("Arial", "经验 LV:12\n★攻击加成：30%"), U"");
  EXPECT_EQ(missingGlyphs("", "关卡\u0378地图\u0378"), unassigned);
  EXPECT_EQ(missingGlyphs("CourierNewPS-BoldItalicMT", "华雄\u0378"), unassigned);
  std::string utf8;
  appendUtf8(utf8, U'\u0378');
  EXPECT_EQ(utf8, "\u0378");
}

// A program's own font files win over the system's matching for the names it sets; a slanted
// face leans; the other names are left alone.
TEST(FontRenderer, ShippedFontFilesAreDrawnByName) {
  const std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  setFontFile("Shipped Test Face", mono);
  setFontFile("Shipped Test Face Leaning", mono, true);
  EXPECT_EQ(fontFileFor("Shipped Test Face"), mono);
  auto width = [](const std::string& text, const std::string& font) { return render(request(text, font)).width; };
  EXPECT_NEAR(width("iiiiiM", "Shipped Test Face"), width("MMMMMM", "Shipped Test Face"), 2);  // monospaced
  Image upright = render(request("IIII", "Shipped Test Face"));
  Image leaning = render(request("IIII", "Shipped Test Face Leaning"));
  EXPECT_NE(inkedAlpha(upright), inkedAlpha(leaning));
  EXPECT_LT(width("iiiiiM", "Arial") + 20, width("MMMMMM", "Arial"));  // still proportional
}

// Fitted to its ink, a line's picture is its glyphs' box: the same glyphs, no line height
// around them; text in a box of its own keeps the box.
TEST(FontRenderer, FittedToInkThePictureIsTheGlyphsBox) {
  for (const char* text : {"LV 12", "gy", "-", "赵云"}) {
    TextRequest r = request(text, "Arial", 24);
    Image line = render(r);
    r.fitToInk = true;
    Image fitted = render(r);
    Ink ink = inkOf(fitted);
    EXPECT_EQ(ink.left, 0) << text;
    EXPECT_EQ(ink.top, 0) << text;
    EXPECT_EQ(ink.width(), fitted.width) << text;
    EXPECT_EQ(ink.height(), fitted.height) << text;
    EXPECT_LT(fitted.height, line.height) << text;
    EXPECT_EQ(inkedAlpha(fitted), inkedAlpha(line)) << text;
  }
  TextRequest boxed = request("LV", "Arial", 24, Size(100, 60));
  boxed.fitToInk = true;
  EXPECT_EQ(render(boxed).height, 60);
  TextRequest blank = request("   ", "Arial", 24);
  blank.fitToInk = true;
  EXPECT_GT(render(blank).height, 0);  // nothing to fit: the line box stays
}
