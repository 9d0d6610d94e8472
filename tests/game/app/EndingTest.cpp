// The campaign's closing scene on the game's assets: what it shows, how its lines come up, and
// how a press or the end of its time leads to the town.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/EndingLayer.h"
#include "engine/scene/Label.h"
#include "engine/ui/Focus.h"
#include "game/app/PictureMatch.h"
#include "game/screens/ScreenFixture.h"
#include "texts/Texts.h"

using engine::Label;
using engine::Node;

namespace {

// The fixture tells the scenes apart by type: the ending and the town are each looked for among
// the direct children of the running scene, so every check depends on enough frames having run for
// a scene change to take effect.
class EndingTest : public ScreenFixture {
 protected:
  // The step lets the new scene become the running one before its children are searched. The
  // result is null when no EndingLayer is among them, so callers assert on it first.
  EndingLayer* openEnding() {
    director()->replaceScene(EndingLayer::scene());
    step();
    for (Node* child : director()->getRunningScene()->getChildren()) {
      if (auto* ending = dynamic_cast<EndingLayer*>(child)) return ending;
    }
    return nullptr;
  }
  bool inTown() {
    for (Node* child : director()->getRunningScene()->getChildren()) {
      if (dynamic_cast<CNFTownScene*>(child)) return true;
    }
    return false;
  }
  // A line is a node that may hold several labels, and each label adds its string, so a text drawn
  // with a shadow comes back twice.
  static std::vector<std::string> textsOf(Node* line) {
    std::vector<std::string> texts;
    for (Label* label : descendantsOfKind<Label>(line)) texts.push_back(label->getString());
    return texts;
  }
  // Only full opacity counts: a line still fading in, even at 254, is not yet shown.
  static int shownLines(EndingLayer* ending) {
    int shown = 0;
    for (Node* line : ending->getLines()) shown += line->getOpacity() == 255 ? 1 : 0;
    return shown;
  }
  // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so a
  // product that lands just under a whole number does not lose one: 0.25 gives 15.
  static int frames(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }
};

TEST_F(EndingTest, ThePictureTheLinesInOrderTheHerosRecordAndTheTownTune) {
  // These values come back in the hero's record below: level 57, and three cities held out of 31.
  profile()->setPlayerLevel(57);
  for (int city : {2, 5, 9}) profile()->setCountryLevel(city);
  EndingLayer* ending = openEnding();
  ASSERT_NE(ending, nullptr);
  auto pictures = childrenShowing(ending, "endingbg.png");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->getPosition(), engine::Vec2(480, 320));

  std::vector<std::string> expected = {texts::kEndingTitle};
  for (const char* line : texts::kEndingLines) expected.push_back(line);
  const std::vector<Node*>& lines = ending->getLines();
  // The extra line is the hero's record, which follows the title and the closing lines.
  ASSERT_EQ(lines.size(), expected.size() + 1);
  for (size_t i = 0; i < expected.size(); ++i) {
    for (const std::string& text : textsOf(lines[i])) EXPECT_EQ(text, expected[i]) << i;  // the text and its shadow
  }
  std::vector<std::string> record = textsOf(lines.back());
  EXPECT_EQ(record, (std::vector<std::string>{"英雄等级  57", "英雄等级  57", "据守城池  3 / 31", "据守城池  3 / 31"}));

  // One after another, each from nothing to full, the continue button with the last.
  int previous = 0;
  // Samples every 15 frames and stops a second before the scene's time is up, so the ending is
  // still there to be asked. Each count is taken before the step, and may exceed the last one by
  // one line at most.
  for (float t = 0; t < EndingLayer::kShownSeconds - 1; t += 0.25f) {
    int shown = shownLines(ending);
    EXPECT_GE(shown, previous);
    EXPECT_LE(shown, previous + 1) << "two lines came up at once";
    previous = shown;
    EXPECT_EQ(ending->getContinueButton()->isVisible(), ending->isAllShown());
    step(frames(0.25f));
  }
  EXPECT_EQ(previous, static_cast<int>(lines.size()));

  int townTunes = 0;
  for (const engine::AudioCall& call : audio()->calls()) {
    if (call.method != "playBackgroundMusic") continue;
    EXPECT_EQ(call.file, "music_chapter.mp3");
    EXPECT_FALSE(call.loop);
    ++townTunes;
  }
  EXPECT_EQ(townTunes, 1);
}

// Every way of pressing: not heard while the scene settles, then all the lines at once, then the
// town.
TEST_F(EndingTest, APressAfterAMomentBringsEveryLineUpAndTheNextLeadsToTown) {
  struct Way {
    const char* name;
    std::function<void()> press;
  };
  const Way ways[] = {
      {"tap", [this] { tap(engine::Vec2(200, 300)); }},
      {"Return", [this] { input()->keyPressed("Return"); }},
      {"Keypad Enter", [this] { input()->keyPressed("Keypad Enter"); }},
      {"pad a", [this] { input()->controllerButton("a", true); }},
  };
  // Each way ends in the town, so the next round opens a new ending, whose settling time starts
  // over.
  for (const Way& way : ways) {
    EndingLayer* ending = openEnding();
    ASSERT_NE(ending, nullptr) << way.name;
    way.press();
    step();
    EXPECT_EQ(shownLines(ending), 0) << way.name << ": heard before the scene settled";
    // Waits out the time in which presses are ignored. The same press is then heard, but only
    // completes the lines; it takes a third one to leave.
    step(frames(EndingLayer::kSettleSeconds));
    way.press();
    step();
    EXPECT_TRUE(ending->isAllShown()) << way.name;
    EXPECT_EQ(shownLines(ending), static_cast<int>(ending->getLines().size())) << way.name;
    EXPECT_FALSE(inTown()) << way.name;
    way.press();
    settle();
    EXPECT_TRUE(inTown()) << way.name;
  }
}

TEST_F(EndingTest, TheFocusReachesTheContinueButtonWhichLeadsToTown) {
  EndingLayer* ending = openEnding();
  ASSERT_NE(ending, nullptr);
  EXPECT_TRUE(engine::ui::focusTargets(director()->getRunningScene()).empty()) << "nothing to press before the lines";
  step(frames(EndingLayer::kShownSeconds / 2));
  ASSERT_TRUE(ending->isAllShown());
  auto targets = engine::ui::focusTargets(director()->getRunningScene());
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].node, ending->getContinueButton());
  tapCentre(ending->getContinueButton());
  settle();
  EXPECT_TRUE(inTown());
}

TEST_F(EndingTest, LeftAloneItLeadsToTownWhenItsTimeIsUp) {
  ASSERT_NE(openEnding(), nullptr);
  // Opening has already run a frame, so this stops shortly before the time is up. settle() then
  // has to cover the frames left as well as the change of scene.
  step(frames(EndingLayer::kShownSeconds) - 10);
  EXPECT_FALSE(inTown());
  settle();
  EXPECT_TRUE(inTown());
}

}  // namespace
