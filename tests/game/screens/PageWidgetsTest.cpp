// A longer translation wraps within its place at its spaces, and a word too wide for a line
// alone is drawn smaller rather than cut in two; Chinese breaks anywhere and keeps its size.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/app/AppFixture.h"
#include "screens/PageWidgets.h"

using engine::ui::Text;

namespace {

class PageWidgetsTest : public AppFixture {
 protected:
  // The height of one wrapped line at that size.
  static float lineHeight(float size, float width) {
    Text* line = Text::create("Rank", "", size);
    line->setTextAreaSize(engine::Size(width, 0));
    return line->getContentSize().height;
  }
};

TEST_F(PageWidgetsTest, AWrappedTextKeepsItsWordsWhole) {
  struct Case {
    const char* text;
    bool wraps, smaller;
    int lines;
  };
  const Case kCases[] = {
      {"Rank", false, false, 1},          {"Rank Breaker", true, false, 2},
      {"Earthshaker", true, true, 1},     {"The Earthshakerrrr Strikes", true, true, 3},
      {"横扫千军", false, false, 1},       {"横扫千军横扫千军横扫千军", true, false, 3},
  };
  constexpr float kWidth = 108;
  for (const Case& c : kCases) {
    Text* label = page_widgets::wrapWhenWider(Text::create(c.text, "", 20), kWidth);
    EXPECT_EQ(label->getString(), c.text);
    EXPECT_EQ(label->getTextAreaSize().width > 0, c.wraps) << c.text;
    EXPECT_EQ(label->getFontSize() < 20, c.smaller) << c.text;
    EXPECT_LE(label->getContentSize().width, kWidth) << c.text;
    if (!c.wraps) continue;
    EXPECT_NEAR(label->getContentSize().height / lineHeight(label->getFontSize(), kWidth), c.lines, 0.2) << c.text;
  }
  EXPECT_EQ(page_widgets::wrapWhenWider(nullptr, kWidth), nullptr);
}

}  // namespace
