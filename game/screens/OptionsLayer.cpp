/*
 * Builds the options page from its description file and connects its buttons to the settings in
 * options::, which hold the values shown. A button that changes a setting calls refresh()
 * afterwards, and refresh() redraws the rows from those settings, so the page keeps no copy of
 * them; its own state is the action that waits for a key. Choosing a language goes further:
 * showLanguage() has the screen beneath rebuilt, then throws the page's tree away and runs
 * buildTree() again. The keyboard listener and the page mark belong to the layer, not to the tree,
 * so init() adds them once and they outlast such a rebuild.
 */
#include "screens/OptionsLayer.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/RefSnapshot.h"
#include "engine/base/WeakRef.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "options/Options.h"
#include "rules/Sounds.h"
#include "screens/PageConvention.h"
#include "texts/Languages.h"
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

namespace page = ui_files::options_page;
// The loops below count slots from 1 and read the scale and language arrays at n - 1, so a page
// with more slots than entries would read past the end of an array.
static_assert(page::kScales == options::kWindowScales.size() && page::kKeys == options::kActions &&
                  page::kLanguages == std::size(texts::kLanguages),
              "a button for every scale, every action and every language");

// The page that waits for a key, if any.
WeakRef<OptionsLayer>& waitingPage() {
  // Shared by every instance and held weakly, so it does not keep a closed page alive. It is not
  // cleared when a wait ends, which is why isWaitingForKey() also looks at waiting_.
  static WeakRef<OptionsLayer> page;
  return page;
}

// Numbered slots count from 1.
int numberOf(options::Action action) { return static_cast<int>(action) + 1; }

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
  // A page's dimmed margin would show the gear beside the page's own close button: the gear
  // steps aside while its screen shows a page.
  corner->schedule(
      [corner](float) {
        // Asking for the tag on each tick covers a page however it was opened or closed, without
        // the page having to tell the gear. A gear that has no parent yet stays visible.
        Node* screen = corner->getParent();
        corner->setVisible(!screen || !screen->getChildByTag(kPageTag));
      },
      "hide-under-pages");
  return corner;
}

NotificationCenter::Registration OptionsLayer::rebuildInEachLanguage(Node* screen, std::function<void()> build) {
  return NotificationCenter::getInstance()->addObserver(kLanguageShown, [screen, build](Ref*) {
    // removeFromParent() changes the child list, so the loop runs over a snapshot of it.
    for (Node* child : RefSnapshot<Node>(screen->getChildren())) {
      // The page has to stay: it posts this notification from showLanguage(), which goes on
      // working on the page afterwards.
      if (child->getTag() != kPageTag) child->removeFromParent();
    }
    build();
  });
}

bool OptionsLayer::isWaitingForKey() {
  OptionsLayer* page = waitingPage().get();
  return page && page->waiting_ && page->isRunning();
}

bool OptionsLayer::init() {
  if (!Layer::init() || !buildTree()) return false;
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [this](const std::string& key) { keyPressed(key); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
  // The mark gets back(), not removeFromParent(), so that Esc during a wait ends the wait and
  // leaves the page open.
  markPage(this, "OptionsLayer", [this] { back(); });
  ui::preferFocus(ui_files::find<Button>(tree_, page::kMusicDown));  // the first of the page's rows
  return true;
}

bool OptionsLayer::buildTree() {
  UiPage page = loadUiPage(kFile, kRootName);
  if (!page) return false;
  tree_ = page.tree;
  root_ = page.root;
  addChild(page.root);
  // Read before refresh() below shrinks the fill to the current volume; later the full width could
  // not be told from the widget. The effects bar is scaled by this same width.
  if (auto* fill = ui_files::find<Layout>(tree_, page::kMusicFill)) barWidth_ = fill->getContentSize().width;

  onTap(page::kClose, [this] { removeFromParent(); });
  onTap(page::kMusicDown, [this] { stepVolume(true, -1); });
  onTap(page::kMusicUp, [this] { stepVolume(true, 1); });
  onTap(page::kEffectsDown, [this] { stepVolume(false, -1); });
  onTap(page::kEffectsUp, [this] { stepVolume(false, 1); });
  onTap(page::kWindow, [this] {
    options::setFullscreen(false);
    refresh();
  });
  onTap(page::kFullscreen, [this] {
    options::setFullscreen(true);
    refresh();
  });
  for (int n = 1; n <= page::kScales; ++n) {
    int scale = options::kWindowScales[n - 1];
    onTap(page::kScale, [this, scale] {
      options::setWindowScale(scale);
      refresh();
    }, n);
  }
  for (const options::ActionRow& row : options::actionRows()) {
    options::Action action = row.action;
    onTap(page::kKey, [this, action] { waitForKey(action); }, numberOf(action));
  }
  onTap(page::kReset, [this] {
    // The wait ends first, or the next key pressed would change the map just reset.
    waiting_.reset();
    options::setKeyMap(options::KeyMap());
    refresh();
  });
  for (int n = 1; n <= page::kLanguages; ++n) {
    std::string code = texts::kLanguages[n - 1].code;
    if (auto* button = ui_files::find<Button>(tree_, page::kLanguage, n)) button->setTitleText(texts::kLanguages[n - 1].name);
    onTap(page::kLanguage, [this, code] { showLanguage(code); }, n);
  }
  refresh();
  return true;
}

// The page is built again in the language now shown, and so is the screen beneath it; the focus
// stays on the language's button.
void OptionsLayer::showLanguage(const std::string& code) {
  // Tapping the language already shown rebuilds nothing, and a wait for a key goes on.
  if (code == texts::language()) return;
  waiting_.reset();
  // The language is set before the notification, because the observers build their texts while it
  // is being posted.
  options::setLanguage(code);
  NotificationCenter::getInstance()->postNotification(kLanguageShown);
  root_->removeFromParent();
  tree_ = nullptr;
  if (!buildTree()) return;
  // Finds the slot of the language now shown: for the second entry, n = 1 does not match and the
  // loop stops at n = 2. The bound keeps n on an existing slot, the last one if no earlier entry
  // matches.
  int n = 1;
  while (n < page::kLanguages && texts::kLanguages[n - 1].code != texts::language()) ++n;
  ui::preferFocus(ui_files::find<Button>(tree_, page::kLanguage, n));
}

// A wait does not outlive the page's time in the scene, so a page that comes back starts without
// one.
void OptionsLayer::onExit() {
  waiting_.reset();
  Layer::onExit();
}

// A button the description lacks is logged and skipped, and the rest of the page still works.
void OptionsLayer::onTap(page::Id slot, std::function<void()> action, int n) {
  auto* button = ui_files::find<Button>(tree_, slot, n);
  if (!button) {
    log("%s has no button \"%s\"", kFile, ui_files::pathOf(ui_files::options_page::slotOf(slot), n).c_str());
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
    // The volume is set before the sample plays, so the player hears the new level.
    options::setEffectsVolume(options::effectsVolume() + change);
    AudioEngine::getInstance()->playEffect(rules::strikeSound(1));  // how loud it is now
  }
  refresh();
}

void OptionsLayer::waitForKey(options::Action action) {
  // Choosing a second action during a wait replaces the first, whose key stays as it was.
  waiting_ = action;
  waitingPage() = this;
  refresh();
}

void OptionsLayer::keyPressed(const std::string& key) {
  // Esc ends the wait through the page's way back; the other keys are the new key.
  if (!waiting_ || key == "Escape") return;
  // The new key is tried on a copy of the map. When bind() refuses it, nothing is stored and the
  // page goes on waiting for another key.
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

// Redraws the whole page whatever has changed, so a handler need not know which rows its change
// affects. Widgets missing from the description are skipped.
void OptionsLayer::refresh() {
  showVolume(page::kMusicValue, page::kMusicFill, options::musicVolume());
  showVolume(page::kEffectsValue, page::kEffectsFill, options::effectsVolume());
  bool fullscreen = options::fullscreen();
  showChosen(ui_files::find<Button>(tree_, page::kWindow), !fullscreen);
  showChosen(ui_files::find<Button>(tree_, page::kFullscreen), fullscreen);
  for (int n = 1; n <= page::kScales; ++n) {
    // Marks the scale the player chose, even when the window has taken another; showScaleNote()
    // tells of the difference.
    showChosen(ui_files::find<Button>(tree_, page::kScale, n), options::kWindowScales[n - 1] == options::windowScale());
  }
  showScaleNote();
  for (int n = 1; n <= page::kLanguages; ++n) {
    showChosen(ui_files::find<Button>(tree_, page::kLanguage, n), texts::kLanguages[n - 1].code == texts::language());
  }
  options::KeyMap map = options::keyMap();
  for (const options::ActionRow& row : options::actionRows()) {
    auto* button = ui_files::find<Button>(tree_, page::kKey, numberOf(row.action));
    if (!button) continue;
    // An empty waiting_ equals no action, so without a wait each row shows its key.
    bool waiting = waiting_ == row.action;
    button->setTitleText(waiting ? texts::tr(texts::kPressAKey) : options::keyLabel(map.key(row.action)));
    button->loadTextureNormal(waiting ? kKeyCapWaiting : kKeyCap);
  }
  if (auto* hint = ui_files::find<Text>(tree_, page::kHint)) hint->setString(texts::tr(waiting_ ? texts::kWaitingHint : texts::kRebindHint));
}

// Under the scales: the size the window has taken instead, when the chosen one is too large for the screen.
void OptionsLayer::showScaleNote() {
  auto* note = ui_files::find<Text>(tree_, page::kScaleNote);
  if (!note) return;
  int fitted = options::fittedWindowScale();
  auto used = std::find(options::kWindowScales.begin(), options::kWindowScales.end(), fitted);
  // Turns the position in the array into a slot number: the third scale is at offset 2, slot 3. A
  // fitted scale that is not in the list gives the slot after the last button, and without a
  // button there is no note.
  auto* button = ui_files::find<Button>(tree_, page::kScale, int(used - options::kWindowScales.begin()) + 1);
  bool fallsBack = fitted != options::windowScale() && button;
  // The empty text also clears a note left from an earlier choice.
  note->setString(fallsBack ? texts::format(texts::kScaleDoesNotFit, button->getTitleText()) : "");
}

// The value in percent, and the bar filled that far.
void OptionsLayer::showVolume(page::Id value, page::Id fill, int percent) {
  if (auto* text = ui_files::find<Text>(tree_, value)) text->setString(std::to_string(percent) + "%");
  if (auto* bar = ui_files::find<Layout>(tree_, fill)) {
    // The height is kept and the width scaled: a bar 300 wide at 40 percent becomes 120.
    bar->setContentSize(Size(barWidth_ * percent / 100, bar->getContentSize().height));
  }
}

void OptionsLayer::showChosen(Button* button, bool chosen) {
  if (button) button->loadTextureNormal(chosen ? kChosen : kChoice);
}
