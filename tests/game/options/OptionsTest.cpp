/*
 * Checks that the player's options are validated, saved and handed on to the sound, the window and
 * the shown language. The fixture gives the director a fake window that records calls, so a test
 * can set an option and read the effect straight back. Values are proven to be on disk by dropping
 * the loaded settings and reading again, either after a setter or after writing the settings file
 * by hand. Applying the options at start-up is a separate step: a restart alone reloads the file
 * but pushes nothing to the window or the sound.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/RenderView.h"
#include "game/app/AppFixture.h"
#include "options/KeyMap.h"
#include "options/Options.h"
#include "texts/Languages.h"
#include "texts/Translation.h"

using options::Action;
using options::KeyMap;

namespace {

// A window that remembers what it was told.
class FakeWindow : public engine::RenderView {
 public:
  FakeWindow() : RenderView("test") {}
  // The null device lets the director have a view without drawing anything.
  std::unique_ptr<engine::RenderDevice> createRenderDevice() override {
    return std::make_unique<engine::NullRenderDevice>();
  }
  engine::Size getFrameSize() const override { return engine::Size(960, 640); }
  void setFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
  bool isFullscreen() const override { return fullscreen_; }
  void setWindowScale(float scale) override { scale_ = scale; }
  // Both fields are public so that tests can read what the options set, and also put them back by
  // hand before a simulated start.
  float scale_ = 1;
  bool fullscreen_ = false;
};

class Options : public AppFixture {
 protected:
  // The window goes to the director because the options are given no window by the tests. The
  // fixture's own pointer is plain and owns nothing; it is kept for looking at the result.
  void prepareView() override {
    window = engine::makeAutoreleased<FakeWindow>();
    engine::Director::getInstance()->setRenderView(window);
  }
  // Starts again on the settings file as it is on disk, as the next run of the game would.
  void restart() { engine::Settings::reset(); }
  // Replaces the whole file, so keys absent from the text fall to their defaults. The stream is a
  // temporary that closes at the end of its statement, which puts the text on disk before
  // restart() makes the settings load again.
  void writeSettings(const std::string& text) {
    std::ofstream(engine::FileUtils::getInstance()->getWritablePath() + "settings.json") << text;
    restart();
  }
  FakeWindow* window = nullptr;
};

// Joins the keys in the order of the action rows, with a space after each one, the last included.
// Expected strings therefore end in a space.
std::string keysOf(const KeyMap& map) {
  std::string keys;
  for (const options::ActionRow& row : options::actionRows()) keys += map.key(row.action) + " ";
  return keys;
}

}  // namespace

// Each case starts from a fresh map, W S A D J K 1 2 3 4. Giving the attack K hands its old J to
// the potion, so no action is left without a key and no key serves two. Binding an action to the
// key it already has succeeds and changes nothing; a refused key returns false and leaves the map
// as it was.
TEST(KeyMap, BindingSwapsWithTheActionThatHadTheKey) {
  struct Case {
    Action action;
    const char* key;
    bool bound;
    const char* keys;  // up down left right attack potion skill1 … skill4 after it
  };
  const Case cases[] = {
      {Action::Attack, "L", true, "W S A D L K 1 2 3 4 "},
      {Action::Attack, "K", true, "W S A D K J 1 2 3 4 "},
      {Action::Skill4, "W", true, "4 S A D J K 1 2 3 W "},
      {Action::Up, "Up", true, "Up S A D J K 1 2 3 4 "},
      {Action::Attack, "J", true, "W S A D J K 1 2 3 4 "},
      {Action::Attack, "Escape", false, "W S A D J K 1 2 3 4 "},
      {Action::Attack, "F11", false, "W S A D J K 1 2 3 4 "},
      {Action::Attack, "F2", false, "W S A D J K 1 2 3 4 "},
      {Action::Attack, "F3", false, "W S A D J K 1 2 3 4 "},
      {Action::Attack, "F5", false, "W S A D J K 1 2 3 4 "},
      {Action::Attack, "", false, "W S A D J K 1 2 3 4 "},
      {Action::Attack, "a key name longer than any key has", false, "W S A D J K 1 2 3 4 "},
  };
  for (const Case& c : cases) {
    KeyMap map;
    EXPECT_EQ(map.bind(c.action, c.key), c.bound) << c.key;
    EXPECT_EQ(keysOf(map), c.keys) << c.key;
  }
  KeyMap map;
  EXPECT_EQ(map.action("J"), Action::Attack);
  // A key that no action holds gives no value, not some default action.
  EXPECT_EQ(map.action("Right"), std::nullopt);
  EXPECT_EQ(options::keyLabel("Left"), "←");
  EXPECT_EQ(options::keyLabel("Space"), "空格");
  EXPECT_EQ(options::keyLabel("J"), "J");
}

TEST_F(Options, EveryOptionSurvivesARestartAndReachesTheSoundAndTheWindow) {
  EXPECT_EQ(options::musicVolume(), 100);
  EXPECT_EQ(options::effectsVolume(), 100);
  EXPECT_FALSE(options::fullscreen());
  EXPECT_EQ(options::windowScale(), 100);
  EXPECT_EQ(options::keyMap(), KeyMap());

  options::setMusicVolume(30);
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getMusicVolume(), 0.3f);
  // A volume below the range is pulled up to 0 and stored so, whereas a window scale that is not
  // offered is refused and the earlier one stays.
  options::setEffectsVolume(-20);
  EXPECT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 0);
  options::setWindowScale(150);
  EXPECT_FLOAT_EQ(window->scale_, 1.5f);
  options::setWindowScale(120);  // not a scale the page offers
  EXPECT_FLOAT_EQ(window->scale_, 1.5f);
  options::setFullscreen(true);
  EXPECT_TRUE(window->fullscreen_);
  KeyMap map;
  map.bind(Action::Attack, "L");
  options::setKeyMap(map);

  // From here the values can come from the file alone, so a setter that changed the window or the
  // sound but saved nothing would fail below.
  restart();
  EXPECT_EQ(options::musicVolume(), 30);
  EXPECT_EQ(options::effectsVolume(), 0);
  EXPECT_TRUE(options::fullscreen());
  EXPECT_EQ(options::windowScale(), 150);
  EXPECT_EQ(options::keyMap().key(Action::Attack), "L");

  // At the next start the volumes go to the sound, the window as saved unless the command
  // line chose one.
  engine::AudioEngine::install(nullptr);
  // The window is put back to its initial state first. Otherwise the values left by the setters
  // above would pass for the work of applyAtStartUp().
  window->fullscreen_ = false;
  window->scale_ = 1;
  // True stands for a window chosen on the command line: the music volume is applied, but the
  // saved full screen is not.
  options::applyAtStartUp(true);
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getMusicVolume(), 0.3f);
  EXPECT_FALSE(window->fullscreen_);
  options::applyAtStartUp(false);
  EXPECT_TRUE(window->fullscreen_);
  EXPECT_FLOAT_EQ(window->scale_, 1.5f);
}

// The file mixes values of the wrong type, such as "loud" for a volume, with values of the right
// type that are not acceptable, such as 300. Both kinds read as the default, and one bad key does
// not spoil the others.
TEST_F(Options, ABrokenValueFallsBackToItsDefaultSayingSoOnce) {
  writeSettings(R"({"opt.music": 300, "opt.effects": "loud", "opt.scale": 120, "opt.fullscreen": 1,
                    "opt.key.attack": "Escape", "opt.key.potion": 5, "opt.key.skill1": "J",
                    "opt.language": "tlh", "money": 5})");
  testing::internal::CaptureStderr();
  EXPECT_EQ(options::musicVolume(), 100);
  EXPECT_EQ(options::effectsVolume(), 100);
  EXPECT_EQ(options::windowScale(), 100);
  EXPECT_FALSE(options::fullscreen());
  EXPECT_EQ(options::chosenLanguage(), "") << "no choice: the system's language";
  KeyMap map = options::keyMap();
  // The music volume and the key map are read a second time while the log is still captured, so a
  // message repeated on each read would show up twice.
  EXPECT_EQ(options::musicVolume(), 100);
  EXPECT_EQ(options::keyMap(), map);
  std::string logged = testing::internal::GetCapturedStderr();
  // Skill 1 on J is a key the map can have: it swaps with the attack.
  EXPECT_EQ(keysOf(map), "W S A D 1 K J 2 3 4 ");
  // The four looked for have the right type but an unacceptable value. The second search starts
  // one character past the first hit, so it finds nothing unless the message was repeated.
  for (const char* told : {"opt.music = 300", "opt.scale = 120", "opt.key.attack = Escape", "opt.language = tlh"}) {
    size_t at = logged.find(told);
    EXPECT_NE(at, std::string::npos) << told << " in\n" << logged;
    EXPECT_EQ(logged.find(told, at + 1), std::string::npos) << told << " once";
  }
  EXPECT_EQ(engine::Settings::getInstance()->getIntegerForKey("money", 0), 5) << "the game's keys are left alone";
}

// The language shown at a start: the command line's for the run, else the one chosen, else the
// system's; a system that names no shipped language gets English, one that names none at all
// (an unset or C locale) the game's own Chinese.
TEST_F(Options, TheLanguageShownAtAStart) {
  struct System {
    std::vector<std::string> preferred;
    const char* shown;
  };
  // The system's list is walked in its order of preference and the first shipped language wins:
  // French, Chinese, English gives Chinese, because French is passed over.
  const System kSystems[] = {
      {{}, "zh"}, {{"zh"}, "zh"}, {{"en"}, "en"}, {{"fr"}, "en"}, {{"fr", "zh", "en"}, "zh"}, {{"de", "en"}, "en"},
  };
  for (const System& system : kSystems) EXPECT_EQ(options::languageOfSystem(system.preferred), system.shown);

  struct Start {
    const char *run, *chosen, *system, *shown;
  };
  // The columns run from strongest to weakest, and an empty string means that no choice was made
  // there. In the last row the run asks for Chinese and wins over English both chosen and from the
  // system.
  const Start kStarts[] = {
      {"", "", "en", "en"}, {"", "", "zh", "zh"}, {"", "en", "zh", "en"}, {"", "zh", "en", "zh"}, {"zh", "en", "en", "zh"},
  };
  for (const Start& start : kStarts) {
    // With no choice the file is just {}, so the key is absent rather than present and empty.
    writeSettings(std::string("{") + (*start.chosen ? std::string("\"opt.language\": \"") + start.chosen + "\"" : "") + "}");
    options::applyAtStartUp(true, start.run, start.system);
    EXPECT_EQ(texts::language(), start.shown) << start.run << " " << start.chosen << " " << start.system;
  }
  options::setLanguage("en");
  options::setLanguage("tlh");  // not shipped: refused
  restart();
  EXPECT_EQ(options::chosenLanguage(), "en");
  EXPECT_EQ(texts::language(), "en");
  // The shown language outlasts a restart of the settings, as the check above relies on, so it is
  // set back here rather than left in English for what runs next.
  texts::setLanguage(texts::kOwnLanguage);
}
