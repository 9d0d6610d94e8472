/*
 * Feeds JSON widget descriptions to UiLoader, from the sample file or written inline, and checks
 * both the widget tree that comes back and what was printed to stderr. Inline descriptions mostly
 * go through loadLogged, which captures stderr around the load and leaves it in `logged` for line
 * counts and substring checks. Input that cannot be read as one JSON object must give a null root,
 * while a bad value inside a readable description must still give a usable widget. Both cost one
 * log line, and the limits on depth, widget count and listed problems keep the log short for large
 * inputs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLoader.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// `logged` holds the output of the latest captured load, so a second load in the same test
// replaces what the first one printed.
class UiLoading : public UiFixture {
 protected:
  // Loads `text`, keeping what it logged.
  Widget* loadLogged(const std::string& text) {
    // The capture has to start before the load and be collected straight after it, so that
    // `logged` contains this load's messages and nothing from the assertions that follow.
    testing::internal::CaptureStderr();
    Widget* root = UiLoader::loadFromString(text, "test.json");
    logged = testing::internal::GetCapturedStderr();
    return root;
  }
  // Counts newline characters, so a message counts as a line once it is terminated, and a message
  // with a line break inside it would count twice.
  int loggedLines() const { return static_cast<int>(std::count(logged.begin(), logged.end(), '\n')); }
  std::string logged;
};

// Counts levels, not edges: a node without children has depth 1, and a parent adds one to its
// deepest child.
int depthOf(Node* node) {
  int deepest = 0;
  for (Node* child : node->getChildren()) deepest = std::max(deepest, depthOf(child));
  return deepest + 1;
}

// Builds a single chain of layouts, opening the levels first and then closing as many. The
// innermost one has an empty children array, so nested(2) describes a layout holding one empty
// layout.
std::string nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"kind": "Layout", "children": [)";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

// Describes one root with `count` direct children, which makes count + 1 widgets in total. The
// comma goes before every child but the first, because JSON allows no trailing comma.
std::string manyChildren(int count) {
  std::string text = R"({"kind": "Layout", "children": [)";
  for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + R"({"kind": "ImageView"})";
  return text + "]}";
}

}  // namespace

// The expected values mirror sample.json, so a change to that file has to be matched here. The
// ASSERT checks guard pointers that later lines dereference.
TEST_F(UiLoading, TheSampleLoadsEveryKindWithItsNamesTagsAndPlaces) {
  Widget* root = UiLoader::load("sample.json");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getName(), "SamplePage");
  EXPECT_EQ(root->getTag(), 1003);
  EXPECT_EQ(root->getContentSize(), Size(960, 640));
  EXPECT_TRUE(root->isTouchEnabled());

  auto* panel = findChild<Layout>(root, "Panel_left");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getBackgroundImageFile(), "panel.png");
  auto* play = findChild<Button>(panel, "Button_normal");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->getTag(), 11);
  EXPECT_EQ(play->getPosition(), Vec2(80, 180));
  EXPECT_EQ(play->getContentSize(), Size(96, 40)) << "a button takes its picture's size";
  EXPECT_EQ(play->getPressedFile(), "button_pressed.png");
  EXPECT_EQ(play->getTitleText(), "出战");
  EXPECT_TRUE(play->isTouchEnabled()) << "buttons take touches unless the file says otherwise";
  EXPECT_FALSE(findChild<Button>(panel, "Button_off")->isEnabled());
  auto* money = findChild<Text>(panel, "Label_money");
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->getString(), "金币 12345");
  EXPECT_EQ(money->getTextColor(), Color3B(150, 90, 10));
  // The label is looked up in two steps, first its box and then the label, because findChild
  // searches direct children.
  EXPECT_EQ(findChild<Text>(findChild<Layout>(root, "Column_box"), "Label_column")->getTextAreaSize(), Size(40, 180));

  auto* stages = findChild<ScrollView>(root, "ScrollView_stages");
  ASSERT_NE(stages, nullptr);
  EXPECT_EQ(stages->getDirection(), ScrollDirection::Horizontal);
  EXPECT_EQ(stages->getInnerContainerSize(), Size(1660, 180));
  EXPECT_EQ(findChild<Button>(stages, "Button_level12")->getTag(), 11) << "children live in the container";

  auto* bag = findChild<PageView>(root, "PageView_bag");
  ASSERT_NE(bag, nullptr);
  // An ASSERT, because the next lines use pages 1 and 2, which exist only if the count is right.
  ASSERT_EQ(bag->getPageCount(), 3u);
  EXPECT_EQ(bag->getPage(2)->getName(), "pageview_2");
  EXPECT_EQ(findChild<ImageView>(bag->getPage(1), "Image_bag10_0")->getTag(), 1001 + 25 + 9);
  auto* skills = findChild<ListView>(root, "ListView_skills");
  ASSERT_NE(skills, nullptr);
  EXPECT_EQ(skills->getItemCount(), 7u);
  EXPECT_FLOAT_EQ(skills->getItemsMargin(), 6);
  EXPECT_EQ(findChild<Button>(skills->getItem(6), "Button_equip")->getTag(), 206);
}

// Loading the same file twice must not hand out a shared or cached widget, since callers change
// the trees they receive.
TEST_F(UiLoading, EachLoadGivesAFreshTree) {
  Widget* first = UiLoader::load("sample.json");
  Widget* second = UiLoader::load("sample.json");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  Layout* holder = Layout::create();
  holder->addChild(first);
  holder->addChild(second);
  // Renaming the panel in the first tree would make the lookup in the second one fail if the two
  // shared that panel.
  findChild<Layout>(first, "Panel_left")->setName("changed");
  EXPECT_NE(findChild<Layout>(second, "Panel_left"), nullptr);
}

// These failures concern the whole description, so there is no widget to fall back on and the
// result is null.
TEST_F(UiLoading, AFileThatCannotBeLoadedGivesNothingAndOneLine) {
  struct Case {
    const char* what;
    // A callable rather than a finished result, so that the load runs inside the capture below and
    // not while the table is being built. It also lets a row choose between load and
    // loadFromString.
    std::function<Widget*()> load;
  };
  const Case cases[] = {
      {"missing file", [] { return UiLoader::load("no-such.json"); }},
      {"a name outside the assets", [] { return UiLoader::load("../ui/sample.json"); }},
      {"not JSON", [] { return UiLoader::loadFromString("{\"kind\": \"Layout\",", "broken.json"); }},
      {"not an object", [] { return UiLoader::loadFromString("[{\"kind\": \"Layout\"}]", "array.json"); }},
      {"empty", [] { return UiLoader::loadFromString("", "empty.json"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    // An EXPECT, so that one failing row does not keep the remaining rows from running.
    EXPECT_EQ(c.load(), nullptr);
    logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(loggedLines(), 1) << logged;
  }
}

// A row holds one problem, which is why exactly one log line is expected. A value of the wrong
// type leaves the default in place, and its neighbours still apply: with "x" as text and "y" 5 the
// position is (0, 5).
TEST_F(UiLoading, BadValuesKeepDefaultsWithOneLineNamingFileAndWidget) {
  struct Case {
    const char* what;
    const char* json;
    std::function<void(Widget*)> check;
    // A fragment of the expected message, long enough to tie it to the widget or key at fault.
    const char* inLog;
  };
  // A number out of range is moved to the nearest limit instead of being dropped: x of -1e300
  // becomes -65536, and a width of -5 becomes 0. A tag is different, since a clamped tag would be
  // a wrong identity: one that is fractional or too big stays at -1.
  const Case cases[] = {
      {"an unknown kind becomes a layout that keeps its children",
       R"({"kind": "Slider", "name": "S", "children": [{"kind": "Text", "name": "T"}]})",
       [](Widget* w) {
         EXPECT_NE(dynamicCast<Layout>(w), nullptr);
         EXPECT_NE(findChild<Text>(w, "T"), nullptr);
       },
       R"(widget "S": unknown kind "Slider")"},
      {"no kind at all", R"({"name": "N"})", [](Widget* w) { EXPECT_NE(dynamicCast<Layout>(w), nullptr); },
       R"(widget "N": no "kind")"},
      {"a position given as text", R"({"kind": "Layout", "name": "P", "x": "10", "y": 5})",
       [](Widget* w) { EXPECT_EQ(w->getPosition(), Vec2(0, 5)); }, R"(key "x" should be a number)"},
      {"a tag with a fraction", R"({"kind": "Layout", "tag": 3.5})", [](Widget* w) { EXPECT_EQ(w->getTag(), -1); },
       R"(widget "root": key "tag" should be a whole number)"},
      {"a tag beyond 32 bits", R"({"kind": "Layout", "tag": 1000000000000})",
       [](Widget* w) { EXPECT_EQ(w->getTag(), -1); }, R"(key "tag" should be a 32-bit)"},
      {"a huge position", R"({"kind": "Layout", "x": -1e300, "y": 7})",
       [](Widget* w) { EXPECT_EQ(w->getPosition(), Vec2(-65536, 7)); }, R"(key "x" is out of range)"},
      {"a huge font", R"({"kind": "Text", "fontSize": 1e9, "text": "x"})",
       [](Widget* w) { EXPECT_FLOAT_EQ(static_cast<Text*>(w)->getFontSize(), 200); },
       R"(key "fontSize" is out of range)"},
      {"a huge text area", R"({"kind": "Text", "area": [100000, 100000], "text": "x"})",
       [](Widget* w) { EXPECT_EQ(static_cast<Text*>(w)->getTextAreaSize(), Size(2048, 2048)); },
       R"(key "area" is out of range)"},
      {"a negative size", R"({"kind": "Layout", "width": -5, "height": 7})",
       [](Widget* w) { EXPECT_EQ(w->getContentSize(), Size(0, 7)); }, R"(key "width" is out of range)"},
      {"a scale as one number", R"({"kind": "Layout", "scale": 2})",
       [](Widget* w) { EXPECT_FLOAT_EQ(w->getScaleX(), 1); }, R"(key "scale" should be two numbers)"},
      {"a colour of two channels", R"({"kind": "Text", "color": [1, 2]})",
       [](Widget* w) { EXPECT_EQ(static_cast<Text*>(w)->getTextColor(), Color3B::white()); },
       R"(key "color" should be three numbers)"},
      {"visibility as a number", R"({"kind": "Layout", "visible": 0})",
       [](Widget* w) { EXPECT_TRUE(w->isVisible()); }, R"(key "visible" should be true or false)"},
      {"children as an object", R"({"kind": "Layout", "children": {"kind": "Text"}})",
       [](Widget* w) { EXPECT_EQ(w->getChildrenCount(), 0u); }, R"(key "children" should be an array)"},
      {"a child that is not an object", R"({"kind": "Layout", "children": [3, {"kind": "Text"}]})",
       [](Widget* w) { EXPECT_EQ(w->getChildrenCount(), 1u); }, "child 0 is not an object"},
      {"an unknown direction", R"({"kind": "ScrollView", "direction": "diagonal"})",
       [](Widget* w) { EXPECT_EQ(static_cast<ScrollView*>(w)->getDirection(), ScrollDirection::Vertical); },
       R"(key "direction" has the unknown value "diagonal")"},
      {"a key the kind does not use", R"({"kind": "Button", "name": "B", "inner": [1, 2]})",
       [](Widget* w) { EXPECT_NE(dynamicCast<Button>(w), nullptr); },
       R"(widget "B": key "inner" is not used by a Button)"},
      {"a nested widget is named by its path",
       R"({"kind": "Layout", "name": "R", "children": [{"kind": "Text", "x": true}]})",
       [](Widget*) {}, R"(widget "R/#0": key "x")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Widget* root = loadLogged(c.json);
    // Stops the whole test on a null root, because the row's check dereferences it.
    ASSERT_NE(root, nullptr);
    c.check(root);
    EXPECT_EQ(loggedLines(), 1) << logged;
    // A message starts with the description's name and then the widget. An unnamed root appears as
    // "root", and an unnamed child as its index under the parent's path, such as "R/#0".
    EXPECT_NE(logged.find(std::string("ui \"test.json\": ") + "widget"), std::string::npos) << logged;
    EXPECT_NE(logged.find(c.inLog), std::string::npos) << logged;
  }
}

// A refused name costs the widget its picture but not its existence. The last name starts inside a
// folder and still climbs out: one ".." cancels "ui" and the second goes above it.
TEST_F(UiLoading, PictureNamesCannotLeaveTheAssetFolders) {
  for (const char* name : {"../ui/coin.png", "../../etc/passwd", "/etc/passwd", "ui/../../x.png"}) {
    SCOPED_TRACE(name);
    // The raw literal ends just after the opening quote of the "image" value, so the name and then
    // the closing quote and brace complete the object.
    std::string json = std::string(R"({"kind": "ImageView", "name": "I", "image": ")") + name + "\"}";
    auto* image = dynamicCast<ImageView>(loadLogged(json));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTextureFile(), "");
    EXPECT_NE(logged.find("is outside the asset folders"), std::string::npos) << logged;
  }
}

TEST_F(UiLoading, AMissingPictureIsReportedOnceWithItsWidgetAndShowsThePlaceholder) {
  Widget* root = loadLogged(
      R"({"kind": "Layout", "name": "R", "children": [{"kind": "Button", "name": "B", "normal": "gone.png"},
                                                      {"kind": "ImageView", "name": "I", "image": "gone.png"}]})");
  ASSERT_NE(root, nullptr);
  // Two widgets ask for the same file, and the single line names the first in document order, R/B.
  EXPECT_EQ(loggedLines(), 1) << logged;
  EXPECT_NE(logged.find(R"(missing asset: gone.png (ui "test.json", widget "R/B"))"), std::string::npos) << logged;
  auto* button = findChild<Button>(root, "B");
  // The button keeps the requested name even though the placeholder is what it shows.
  EXPECT_EQ(button->getNormalFile(), "gone.png");
  EXPECT_GT(button->getContentSize().width, 0) << "the placeholder keeps the button tappable";
}

TEST_F(UiLoading, DeepAndWideFilesAreCutAtTheLimits) {
  // Twenty levels more than allowed. The chain is cut at one place, which gives one message.
  Widget* deep = loadLogged(nested(UiLoader::kMaxDepth + 20));
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(depthOf(deep), UiLoader::kMaxDepth);
  EXPECT_EQ(loggedLines(), 1) << logged;
  EXPECT_NE(logged.find("nested deeper than"), std::string::npos);

  Widget* wide = loadLogged(manyChildren(UiLoader::kMaxWidgets + 100));
  ASSERT_NE(wide, nullptr);
  // The root counts towards the limit, leaving room for kMaxWidgets - 1 children. The other 101
  // are dropped with a single message between them.
  EXPECT_EQ(static_cast<int>(wide->getChildrenCount()), UiLoader::kMaxWidgets - 1);
  EXPECT_EQ(loggedLines(), 1) << logged;
}

// The extra line is the closing summary. With 50 problems and 30 left unlisted, 20 are printed, so
// the text checked below depends on kMaxLoggedProblems being 20.
TEST_F(UiLoading, AFileOfManyProblemsListsAFewAndCountsTheRest) {
  std::string json = R"({"kind": "Layout", "children": [)";
  for (int i = 0; i < 50; ++i) json += std::string(i ? "," : "") + R"({"kind": "Layout", "x": "bad"})";
  Widget* root = loadLogged(json + "]}");
  ASSERT_NE(root, nullptr);
  // Having its message left out of the log does not cost a widget its place in the tree.
  EXPECT_EQ(root->getChildrenCount(), 50u);
  EXPECT_EQ(loggedLines(), UiLoader::kMaxLoggedProblems + 1);
  EXPECT_NE(logged.find("30 further problems not listed"), std::string::npos) << logged;
}

// A program's filter (its translation) sees every text and title on its way to the widgets; a
// text may name the widest it is drawn.
TEST_F(UiLoading, TextsAndTitlesPassThroughTheProgramsFilter) {
  const std::string description = R"({"kind": "Layout", "children": [
      {"kind": "Text", "name": "words", "text": "经验", "fitWidth": 60},
      {"kind": "Button", "name": "press", "title": "出战"},
      {"kind": "Text", "name": "none", "text": ""}]})";
  // The filter is state of the loader itself and not of one load. The brackets make its effect
  // visible, and empty text is returned as it came.
  UiLoader::setTextFilter([](const std::string& text) { return text.empty() ? text : "[" + text + "]"; });
  RefPtr<Widget> filtered(loadLogged(description));
  // Cleared before the second load, which must see plain text, and before the first assertion, so
  // that a failure cannot leave the filter set for later tests.
  UiLoader::setTextFilter(nullptr);
  RefPtr<Widget> plain(loadLogged(description));
  ASSERT_TRUE(filtered && plain);
  EXPECT_EQ(findChild<Text>(filtered.get(), "words")->getString(), "[经验]");
  EXPECT_EQ(findChild<Button>(filtered.get(), "press")->getTitleText(), "[出战]");
  EXPECT_EQ(findChild<Text>(filtered.get(), "none")->getString(), "");
  EXPECT_EQ(findChild<Text>(filtered.get(), "words")->getMaxWidth(), 60);
  EXPECT_EQ(findChild<Text>(plain.get(), "words")->getString(), "经验");
  EXPECT_EQ(findChild<Button>(plain.get(), "press")->getTitleText(), "出战");
  // Covers the second load, the last to write `logged`; "fitWidth" must therefore be accepted on a
  // Text without complaint.
  EXPECT_EQ(logged, "");
}
