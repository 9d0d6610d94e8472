/*
 * Drives the options page as a player does, by taps and key presses, and checks that a choice
 * shows on the page and is kept in options. SetUp opens the hub and the page over it; the tests
 * then find widgets by name in the page's tree. Volume steps are also checked against the recorded
 * audio calls, and window scales against a small pretend display. The last tests cover the back
 * keys and the same page opened from the title.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MenuLayer.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/RenderView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenFixture.h"
#include "options/Options.h"
#include "screens/OptionsLayer.h"

using engine::Vec2;
using engine::ui::Button;
using engine::ui::findChild;
using options::Action;

namespace {

// The options opened from the town hub by its corner button, as a player opens them.
class OptionsPageTest : public ScreenFixture {
 protected:
  OptionsLayer* openFromTheHub() {
    openHub();
    tap(Vec2(904, 584));  // the gear in the top-right corner
    step();
    return dynamic_cast<OptionsLayer*>(hub_->getPage());
  }
  // A fatal failure here keeps the test body from running, so the tests may use page without
  // checking it first.
  void SetUp() override {
    ScreenFixture::SetUp();
    page = openFromTheHub();
    ASSERT_NE(page, nullptr);
  }
  Button* button(const std::string& name) { return findChild<Button>(page->getTree(), name); }
  std::string text(const std::string& name) { return findChild<engine::ui::Text>(page->getTree(), name)->getString(); }
  void press(const std::string& name) {
    Button* target = button(name);
    // ASSERT leaves this helper alone, not the test that called it; the test goes on with the
    // failure recorded under the button's name.
    ASSERT_NE(target, nullptr) << name;
    tapCentre(target);
  }
  Button* keyCap(Action action) {
    // The key caps are numbered one above the action's value, so the order of Action and the order
    // of the caps on the page must stay in step.
    return ui_files::find<Button>(page->getTree(), ui_files::options_page::kKey, static_cast<int>(action) + 1);
  }
  std::string keyOn(Action action) { return keyCap(action)->getTitleText(); }
  // The volume calls the page made, as "music 0.9".
  std::vector<std::string> volumeCalls() {
    std::vector<std::string> calls;
    for (const engine::AudioCall& call : audio()->calls()) {
      // A gain of 0.9 becomes "0.900000" and is cut to "0.9", which hides float rounding. Calls to
      // other methods are passed over, and the order of the calls is kept.
      if (call.method == "setMusicVolume") calls.push_back("music " + std::to_string(call.gain).substr(0, 3));
      if (call.method == "setEffectsVolume") calls.push_back("effects " + std::to_string(call.gain).substr(0, 3));
    }
    return calls;
  }

  // A plain pointer that keeps nothing alive: once a test has closed the page, it must open it
  // again before using this or the helpers that look into its tree.
  OptionsLayer* page = nullptr;
};

TEST_F(OptionsPageTest, ItOpensAsTheHubsPageAndShowsTheOptions) {
  EXPECT_EQ(pageEvents(), (std::vector<std::string>{"OptionsLayer open"}));
  EXPECT_EQ(hub_->openPage(2), nullptr) << "one page at a time";
  EXPECT_EQ(text("Text_music_value"), "100%");
  // optchoice_3.png marks the chosen option of a group, optchoice_1.png the ones not chosen.
  EXPECT_EQ(button("Button_window")->getNormalFile(), "optchoice_3.png");
  EXPECT_EQ(button("Button_fullscreen")->getNormalFile(), "optchoice_1.png");
  EXPECT_EQ(button("Button_scale1")->getNormalFile(), "optchoice_3.png");
  EXPECT_EQ(keyOn(Action::Up), "W");
  EXPECT_EQ(keyOn(Action::Attack), "J");
  EXPECT_EQ(keyOn(Action::Skill4), "4");
  tapCentre(button("Button_close"));
  EXPECT_EQ(hub_->getPage(), nullptr);
}

TEST_F(OptionsPageTest, VolumeStepsReachTheSoundAtOnce) {
  // Drops what was recorded while the hub and the page opened, so that the list below holds the
  // calls of these four presses.
  audio()->clear();
  press("Button_music_down");
  press("Button_music_down");
  press("Button_effects_up");  // at the top already
  press("Button_effects_down");
  // The press at the top still sends 1.0: the volume is held at 100%, but the call is made all the
  // same.
  EXPECT_EQ(volumeCalls(), (std::vector<std::string>{"music 0.9", "music 0.8", "effects 1.0", "effects 0.9"}));
  EXPECT_EQ(text("Text_music_value"), "80%");
  // The fill narrows with the volume: 112 is 0.8 of 140.
  EXPECT_FLOAT_EQ(findChild<engine::ui::Layout>(page->getTree(), "Panel_music_fill")->getContentSize().width, 112);
  EXPECT_EQ(options::musicVolume(), 80);
  EXPECT_EQ(options::effectsVolume(), 90);
  EXPECT_EQ(audioCalls().back(), "playEffect") << "an effect plays at the new volume";
}

TEST_F(OptionsPageTest, TheChosenWindowAndScaleAreKeptAndMarked) {
  press("Button_fullscreen");
  press("Button_scale3");
  EXPECT_TRUE(options::fullscreen());
  // The scale is kept as a percentage: 200 makes a 960 × 640 picture 1920 × 1280.
  EXPECT_EQ(options::windowScale(), 200);
  EXPECT_EQ(button("Button_fullscreen")->getNormalFile(), "optchoice_3.png");
  EXPECT_EQ(button("Button_window")->getNormalFile(), "optchoice_1.png");
  EXPECT_EQ(button("Button_scale3")->getNormalFile(), "optchoice_3.png");
  EXPECT_EQ(button("Button_scale1")->getNormalFile(), "optchoice_1.png");
}

// A window on a 1280 × 800 display whose panel and frame leave 1270 × 740 for the picture.
class SmallDisplay : public engine::RenderView {
 public:
  SmallDisplay() : RenderView("small") {}
  std::unique_ptr<engine::RenderDevice> createRenderDevice() override { return std::make_unique<engine::NullRenderDevice>(); }
  engine::Size getFrameSize() const override { return engine::Size(960, 640); }
  engine::Size usableWindowSize() const override { return engine::Size(1270, 740); }
  // Records the scale in place of resizing a window, so a test can compare what the window was
  // given with what the player chose.
  void setWindowScale(float scale) override { scales.push_back(scale); }
  std::vector<float> scales;
};

TEST_F(OptionsPageTest, AScaleTooLargeForTheDisplayFallsBackAndSaysSo) {
  // Holds the fixture's own view while the director uses another, so that it still exists when it
  // is put back below.
  engine::RefPtr<engine::RenderView> own(engine::Director::getInstance()->getRenderView());
  auto* display = engine::makeAutoreleased<SmallDisplay>();
  engine::Director::getInstance()->setRenderView(display);
  struct Case {
    const char* button;
    float windowScale;  // what the window is given
    const char* note;
  };
  const Case cases[] = {
      {"Button_scale3", 1.0f, "所选大小超出屏幕，窗口现为 1×"},  // 1920 × 1280, and 1440 × 960 neither
      {"Button_scale2", 1.0f, "所选大小超出屏幕，窗口现为 1×"},
      {"Button_scale1", 1.0f, ""},
  };
  // The kept choice and the scale in use may differ: 1440 × 960 is wider and higher than the 1270
  // × 740 available, so the window gets 1× while the second button stays marked. Choosing 1×
  // itself clears the note.
  for (const Case& c : cases) {
    press(c.button);
    EXPECT_EQ(display->scales.back(), c.windowScale) << c.button;
    EXPECT_EQ(text("Text_scale_note"), c.note) << c.button;
    EXPECT_EQ(button(c.button)->getNormalFile(), "optchoice_3.png") << "the choice stays marked, and kept";
  }
  press("Button_scale3");
  EXPECT_EQ(options::windowScale(), 200) << "kept for a larger display";
  // The own view has to be back before the page is opened again, as the new page works out its
  // note from the view then in use. The choice is still 200, yet no note may show.
  engine::Director::getInstance()->setRenderView(own.get());
  page->removeFromParent();
  page = openFromTheHub();
  EXPECT_EQ(text("Text_scale_note"), "") << "where the window is no window, any scale fits";
}

TEST_F(OptionsPageTest, AKeyIsRebound) {
  tapCentre(keyCap(Action::Attack));
  EXPECT_EQ(page->waitingFor(), Action::Attack);
  EXPECT_TRUE(OptionsLayer::isWaitingForKey());
  EXPECT_EQ(keyOn(Action::Attack), "请按键");
  EXPECT_EQ(keyCap(Action::Attack)->getNormalFile(), "optkey_3.png");
  input()->keyPressed("L");
  EXPECT_EQ(page->waitingFor(), std::nullopt);
  EXPECT_FALSE(OptionsLayer::isWaitingForKey());
  EXPECT_EQ(keyOn(Action::Attack), "L");
  EXPECT_EQ(options::keyMap().key(Action::Attack), "L");

  // A key another action has swaps with it; an arrow shows as an arrow.
  tapCentre(keyCap(Action::Potion));
  // Attack has held L since the first part and Potion still has its default K, so the two change
  // places and neither is left without a key.
  input()->keyPressed("L");
  EXPECT_EQ(keyOn(Action::Potion), "L");
  EXPECT_EQ(keyOn(Action::Attack), "K");
  tapCentre(keyCap(Action::Up));
  input()->keyPressed("Up");
  EXPECT_EQ(keyOn(Action::Up), "↑");

  press("Button_reset");
  // A default-built KeyMap holds the game's own keys, so this one comparison covers the whole map,
  // not just the keys changed above.
  EXPECT_EQ(options::keyMap(), options::KeyMap());
  EXPECT_EQ(keyOn(Action::Attack), "J");
  EXPECT_EQ(keyOn(Action::Up), "W");
}

// Esc and B end the wait without a change, and only then close the page.
TEST_F(OptionsPageTest, BackEndsTheWaitFirst) {
  for (const char* back : {"Escape", "b"}) {
    hub_->removeFromParent();  // one hub on the screen, hearing the back keys
    page = openFromTheHub();
    ASSERT_NE(page, nullptr) << back;
    tapCentre(keyCap(Action::Skill2));
    // While a cap waits, the first back key is used up by the wait: it is not bound to Skill2,
    // which keeps "2", and it does not reach the hub. The second press then closes the page.
    pressBack(back);
    EXPECT_EQ(page->waitingFor(), std::nullopt) << back;
    EXPECT_EQ(keyOn(Action::Skill2), "2") << back;
    EXPECT_EQ(hub_->getPage(), page) << back;
    pressBack(back);
    EXPECT_EQ(hub_->getPage(), nullptr) << back;
  }
  EXPECT_EQ(options::keyMap(), options::KeyMap());
}

// On the title the corner button opens the same page, and Esc closes it.
TEST_F(OptionsPageTest, TheTitleOpensItToo) {
  // With the hub gone, the tap and Esc can be answered by the title alone. From here on page must
  // not be used.
  hub_->removeFromParent();
  MenuLayer* title = MenuLayer::create();
  scene->addChild(title);
  step();
  tap(Vec2(904, 584));
  step();
  // The title is asked for its child with kPageTag, the tag under which the opened page hangs.
  ASSERT_NE(dynamic_cast<OptionsLayer*>(title->getChildByTag(kPageTag)), nullptr);
  pressBack("Escape");
  EXPECT_EQ(title->getChildByTag(kPageTag), nullptr);
}

}  // namespace
