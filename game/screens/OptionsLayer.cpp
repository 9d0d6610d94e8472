#include "screens/OptionsLayer.h"

#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/WeakRef.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "options/Options.h"
#include "rules/Sounds.h"
#include "screens/PageConvention.h"
#include "screens/PageWidgets.h"
#include "texts/Texts.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kRootName = "OptionsPage";
constexpr const char* kChoice = "optchoice_1.png";
constexpr const char* kChosen = "optchoice_3.png";
constexpr const char* kKeyCap = "optkey_1.png";
constexpr const char* kKeyCapWaiting = "optkey_3.png";

// The corner button's centre, from the top-right corner of the screen.
const Vec2 kCornerButtonInset(-56, -56);

// The page that waits for a key, if any.
WeakRef<OptionsLayer>& waitingPage() {
  static WeakRef<OptionsLayer> page;
  return page;
}

std::string keyButtonName(const options::ActionRow& row) { return std::string("Button_key_") + row.name; }

}  // namespace

OptionsLayer* OptionsLayer::create() { return makeAutoreleased<OptionsLayer>(); }

OptionsLayer* OptionsLayer::openOver(Node* screen) {
  if (!screen || screen->getChildByTag(kPageTag)) return nullptr;
  OptionsLayer* page = create();
  if (page) screen->addChild(page, kZOrder, kPageTag);
  return page;
}

Menu* OptionsLayer::createCornerButton(std::function<void()> open) {
  MenuItemImage* gear = MenuItemImage::create("setting_1.png", "setting_2.png", [open](Ref*) { open(); });
  Menu* corner = Menu::create({gear});
  Size win = Director::getInstance()->getWinSize();
  corner->setPosition(Vec2(win.width, win.height) + kCornerButtonInset);
  return corner;
}

bool OptionsLayer::isWaitingForKey() {
  OptionsLayer* page = waitingPage().get();
  return page && page->waiting_ && page->isRunning();
}

bool OptionsLayer::init() {
  if (!Layer::init()) return false;
  UiPage page = loadUiPage(kFile, kRootName);
  if (!page) return false;
  tree_ = page.tree;
  addChild(page.root);
  if (auto* bar = findChild<ImageView>(tree_, "Image_music_bar")) barWidth_ = bar->getContentSize().width;

  onTap("Button_close", [this] { removeFromParent(); });
  onTap("Button_music_down", [this] { stepVolume(true, -1); });
  onTap("Button_music_up", [this] { stepVolume(true, 1); });
  onTap("Button_effects_down", [this] { stepVolume(false, -1); });
  onTap("Button_effects_up", [this] { stepVolume(false, 1); });
  onTap("Button_window", [this] {
    options::setFullscreen(false);
    refresh();
  });
  onTap("Button_fullscreen", [this] {
    options::setFullscreen(true);
    refresh();
  });
  for (int scale : options::kWindowScales) {
    onTap("Button_scale" + std::to_string(scale), [this, scale] {
      options::setWindowScale(scale);
      refresh();
    });
  }
  for (const options::ActionRow& row : options::actionRows()) {
    options::Action action = row.action;
    onTap(keyButtonName(row), [this, action] { waitForKey(action); });
  }
  onTap("Button_reset", [this] {
    waiting_.reset();
    options::setKeyMap(options::KeyMap());
    refresh();
  });

  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [this](const std::string& key) { keyPressed(key); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
  markPage(this, "OptionsLayer", [this] { back(); });
  refresh();
  return true;
}

void OptionsLayer::onExit() {
  waiting_.reset();
  Layer::onExit();
}

void OptionsLayer::onTap(const std::string& name, std::function<void()> action) {
  auto* button = findChild<Button>(tree_, name);
  if (!button) {
    log("%s has no button \"%s\"", kFile, name.c_str());
    return;
  }
  button->addTouchEventListener([action](Widget*, TouchEventType type) {
    if (type == TouchEventType::Ended) action();
  });
}

void OptionsLayer::stepVolume(bool music, int steps) {
  int change = steps * options::kVolumeStep;
  if (music) {
    options::setMusicVolume(options::musicVolume() + change);
  } else {
    options::setEffectsVolume(options::effectsVolume() + change);
    AudioEngine::getInstance()->playEffect(rules::strikeSound(1));  // how loud it is now
  }
  refresh();
}

void OptionsLayer::waitForKey(options::Action action) {
  waiting_ = action;
  waitingPage() = this;
  refresh();
}

void OptionsLayer::keyPressed(const std::string& key) {
  // Esc ends the wait through the page's way back; the other keys are the new key.
  if (!waiting_ || key == "Escape") return;
  options::KeyMap map = options::keyMap();
  if (!map.bind(*waiting_, key)) return;
  options::setKeyMap(map);
  waiting_.reset();
  refresh();
}

void OptionsLayer::back() {
  if (!waiting_) {
    removeFromParent();
    return;
  }
  waiting_.reset();
  refresh();
}

void OptionsLayer::refresh() {
  showVolume("music", options::musicVolume());
  showVolume("effects", options::effectsVolume());
  bool fullscreen = options::fullscreen();
  showChosen("Button_window", !fullscreen);
  showChosen("Button_fullscreen", fullscreen);
  for (int scale : options::kWindowScales) showChosen("Button_scale" + std::to_string(scale), scale == options::windowScale());
  options::KeyMap map = options::keyMap();
  for (const options::ActionRow& row : options::actionRows()) {
    auto* button = findChild<Button>(tree_, keyButtonName(row));
    if (!button) continue;
    bool waiting = waiting_ == row.action;
    button->setTitleText(waiting ? texts::kPressAKey : options::keyLabel(map.key(row.action)));
    button->loadTextureNormal(waiting ? kKeyCapWaiting : kKeyCap);
  }
  page_widgets::setText(tree_, "Text_hint", waiting_ ? texts::kWaitingHint : texts::kRebindHint);
}

// The value in percent, and the bar filled that far.
void OptionsLayer::showVolume(const std::string& name, int percent) {
  page_widgets::setText(tree_, "Text_" + name + "_value", std::to_string(percent) + "%");
  if (auto* fill = findChild<Layout>(tree_, "Panel_" + name + "_fill")) {
    fill->setContentSize(Size(barWidth_ * percent / 100, fill->getContentSize().height));
  }
}

void OptionsLayer::showChosen(const std::string& name, bool chosen) {
  if (auto* button = findChild<Button>(tree_, name)) button->loadTextureNormal(chosen ? kChosen : kChoice);
}
