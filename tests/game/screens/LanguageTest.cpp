// The language chosen on the options page is shown at once and kept: the page itself, the screen
// beneath it and every page opened afterwards read in it, in words and in pictures; choosing the
// game's own language brings every Chinese text back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/MenuLayer.h"
#include "engine/scene/Label.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/PictureMatch.h"
#include "game/screens/ScreenFixture.h"
#include "options/Options.h"
#include "screens/OptionsLayer.h"
#include "texts/Languages.h"
#include "texts/Translation.h"

using engine::Vec2;

namespace {

class LanguageTest : public ScreenFixture {
 protected:
  void TearDown() override {
    texts::setLanguage(texts::kOwnLanguage);
    ScreenFixture::TearDown();
  }
  // Opens the options over `screen` by its corner button, presses the language's button and
  // closes the page again.
  void choose(engine::Node* screen, const std::string& code) {
    tap(Vec2(904, 584));
    step();
    auto* page = dynamic_cast<OptionsLayer*>(screen->getChildByTag(kPageTag));
    ASSERT_NE(page, nullptr);
    int n = 1;
    while (texts::kLanguages[n - 1].code != code) ++n;
    pressLanguage(page, n);
    ASSERT_EQ(screen->getChildByTag(kPageTag), page) << "the page stays open, built anew";
    tapCentre(engine::ui::findChild<engine::ui::Button>(page->getTree(), "Button_close"));
  }
  void pressLanguage(OptionsLayer* page, int n) {
    tapCentre(ui_files::find<engine::ui::Button>(page->getTree(), ui_files::options_page::kLanguage, n));
  }
  // Every text under `root`: texts, labels and button titles.
  static std::vector<std::string> textsUnder(engine::Node* root) {
    std::vector<std::string> found;
    for (auto* text : descendantsOfKind<engine::ui::Text>(root)) found.push_back(text->getString());
    for (auto* label : descendantsOfKind<engine::Label>(root)) found.push_back(label->getString());
    for (auto* button : descendantsOfKind<engine::ui::Button>(root)) found.push_back(button->getTitleText());
    return found;
  }
  static bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Where the picture of that name is read from now.
  static std::string fileOf(const std::string& picture) {
    return engine::FileUtils::getInstance()->treePath(picture);
  }
};

TEST_F(LanguageTest, EveryPageReadsInTheLanguageChosen) {
  struct Page {
    int button;  // of the hub's row; -1 the options page
    std::vector<std::string> zh, en;
  };
  const Page kPages[] = {
      {-1, {"音乐", "窗口", "攻击", "点选一项，再按下新的按键", "中文", "English"},
       {"Music", "Window", "ATK", "Choose an action, then press its new key", "中文", "English"}},
      {0, {"生命", "攻击", "魔防", "LV:1"}, {"HP", "ATK", "MDEF", "LV:1"}},
      {1, {"技能栏", "技能点", "横扫千军\n LV:1"}, {"Skill Bar", "Skill Points", "Army Sweeper\n LV:1"}},
      {2, {"桃园结义", "涿郡募兵", "2"}, {"Peach Garden Oath", "Raising Troops in Zhuo", "2"}},
      {3, {"登录奖励", "10级\n礼包"}, {"Login Reward", "Level 10\nPack"}},
      {4, {"首冲送霸王枪", "金币礼包", "铁剑"}, {"First top-up gift", "Gold Pack", "Iron Sword"}},
      {5, {"西凉", "洛阳", "群雄割据"}, {"Xiliang", "Luoyang", "Warlords"}},
  };
  openHub();
  for (const char* code : {"en", "zh", "en"}) {
    choose(hub_, code);
    EXPECT_EQ(texts::language(), code);
    EXPECT_EQ(fileOf("b1.png"), std::string(code) == "en" ? "i18n/en/ui/b1.png" : "ui/b1.png");
    for (const Page& page : kPages) {
      engine::Node* shown = page.button < 0 ? hub_->openOptions() : hub_->openPage(page.button);
      ASSERT_NE(shown, nullptr) << page.button;
      step();
      std::vector<std::string> texts = textsUnder(shown);
      for (const std::string& text : std::string(code) == "en" ? page.en : page.zh) {
        EXPECT_TRUE(holds(texts, text)) << code << ", page " << page.button << ": " << text;
      }
      shown->removeFromParent();
      step();
    }
  }
}

// The hub's own buttons and the title's are built again at once: they show the pictures of
// the language now shown, and the choice is kept for the next start.
TEST_F(LanguageTest, TheScreenBeneathIsBuiltAgainAndTheChoiceKept) {
  MenuLayer* title = MenuLayer::create();
  scene->addChild(title);
  step();
  auto startButton = [title] { return descendantsOfKind<engine::MenuItemImage>(title).at(0); };
  engine::RefPtr<engine::MenuItemImage> before(startButton());  // held, so that the new one is another
  choose(title, "en");
  EXPECT_NE(startButton(), before.get());
  EXPECT_TRUE(shows(startButton()->getNormalImage(), "start_1.png"));
  EXPECT_NE(startButton()->getNormalImage()->getTexture(), before->getNormalImage()->getTexture())
      << "the cached picture of the other language is not shown";
  EXPECT_EQ(fileOf("start_1.png"), "i18n/en/ui/start_1.png");
  EXPECT_EQ(fileOf("mainbg.png"), "i18n/en/bg/mainbg.png");
  EXPECT_EQ(fileOf("endingbg.png"), "bg/endingbg.png") << "a picture without a text is the game's own";

  engine::Settings::reset();
  EXPECT_EQ(options::chosenLanguage(), "en");
  texts::setLanguage(texts::kOwnLanguage);
  options::applyAtStartUp(true, "", "zh");
  EXPECT_EQ(texts::language(), "en") << "the choice wins over the system's language";
  options::applyAtStartUp(true, "zh", "en");
  EXPECT_EQ(texts::language(), "zh") << "and the command line's wins over the choice";
}

// The go-on arrow is a sheet every battle finds by its frames' names: they read in the language
// shown, and stay cached for good.
TEST_F(LanguageTest, TheGoOnArrowIsReadAgain) {
  engine::SpriteFrame* own = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(rules::arrowFrame(1));
  ASSERT_NE(own, nullptr);
  engine::RefPtr<engine::Texture2D> ownTexture(own->getTexture());
  texts::setLanguage("en");
  engine::SpriteFrame* english = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(rules::arrowFrame(1));
  ASSERT_NE(english, nullptr);
  EXPECT_NE(english->getTexture(), ownTexture.get());
  engine::sweepCaches(engine::beginCacheEpoch() + 1);
  EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(rules::arrowFrame(1)), english);
}

}  // namespace
