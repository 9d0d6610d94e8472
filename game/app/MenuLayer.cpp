/*
 * Puts the title on screen and leads from it to the town or the options page. Picture and buttons
 * are made apart from the one-time setup, so that a language change can make them anew.
 */
#include "app/MenuLayer.h"

#include "engine/app/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "rules/Screen.h"
#include "screens/CNFTownScene.h"
#include "screens/FadingNotice.h"
#include "screens/OptionsLayer.h"
#include "screens/PageConvention.h"
#include "screens/SceneTrace.h"

using namespace engine;

namespace {
constexpr float kNoticeSeconds = 5;  // long enough to be read at the start
}  // namespace

Scene* MenuLayer::scene(const std::string& notice) {
  Scene* scene = Scene::create();
  MenuLayer* title = MenuLayer::create();
  scene->addChild(title);
  traceScene("title");
  if (!notice.empty()) showFadingNotice(title, notice, 28, Color3B(255, 0, 0), kNoticeSeconds);
  return scene;
}

MenuLayer* MenuLayer::create() { return makeAutoreleased<MenuLayer>(); }

bool MenuLayer::init() {
  if (!Layer::init()) return false;
  build();
  // May run build() again later, so one-time setup such as the key listener below must stay out of
  // it.
  languageShown_ = OptionsLayer::rebuildInEachLanguage(this, [this] { build(); });
  listenForBackKeys(this);
  return true;
}

void MenuLayer::build() {
  Size win = Director::getInstance()->getWinSize();
  Sprite* background = Sprite::create("mainbg.png");
  background->setScale(win.width / rules::kDesignWidth, win.height / rules::kDesignHeight);
  background->setPosition(win.width / 2, win.height / 2);
  addChild(background, 0);

  MenuItemImage* start = MenuItemImage::create("start_1.png", "start_2.png", [this](Ref* sender) { play(sender); });
  Menu* menu = Menu::create({start});
  // Half the height plus 80 keeps the button's lower edge 80 above the bottom: one 100 high is
  // centred at 130.
  menu->setPosition(win.width * 0.5f, start->getContentSize().height * 0.5f + 80);
  addChild(menu, 1);
  addChild(OptionsLayer::createCornerButton([this] { openOptions(); }), 1);
}

void MenuLayer::openOptions() { OptionsLayer::openOver(this); }

void MenuLayer::play(Ref*) {
  // When no town can be built, the title simply stays and the button can be pressed again.
  if (Scene* town = CNFTownScene::CreateTownScene(1, 1)) Director::getInstance()->replaceScene(town);
}
