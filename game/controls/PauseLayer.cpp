/*
 * Freezes a running battle by pausing the director and the audio and hanging a panel on the
 * battle's own scene. The overlay is a child of that scene, so the tag is enough to find it again
 * and no pointer has to be kept. Continuing undoes each step of the pause and then takes the panel
 * off.
 */
#include "controls/PauseLayer.h"

#include "controls/FrozenBattle.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "screens/OptionsLayer.h"
#include "screens/PageConvention.h"

using namespace engine;

namespace {

// Dims the frozen battle behind the panel.
const Color4B kVeil(0, 0, 0, 110);

}  // namespace

PauseLayer* PauseLayer::pauseBattle(Scene* battle) {
  Director* director = Director::getInstance();
  // An already paused director is refused, so a second press cannot stack another overlay or pause
  // twice.
  if (!battle || director->isPaused() || director->getRunningScene() != battle) return nullptr;
  PauseLayer* overlay = makeAutoreleased<PauseLayer>();
  battle->addChild(overlay, kZOrder, kTag);
  director->pause();
  AudioEngine::getInstance()->pauseBackgroundMusic();
  AudioEngine::getInstance()->pauseAllEffects();
  return overlay;
}

PauseLayer* PauseLayer::find(const Scene* battle) {
  return battle ? dynamic_cast<PauseLayer*>(battle->getChildByTag(kTag)) : nullptr;
}

bool PauseLayer::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  build();
  languageShown_ = OptionsLayer::rebuildInEachLanguage(this, [this] { build(); });
  return true;
}

void PauseLayer::build() {
  Size win = Director::getInstance()->getWinSize();
  // Depth -1 keeps the veil under the panel at 0 and the buttons at 1.
  addChild(LayerColor::create(kVeil), -1);
  // The panel's own plaque reads "暂停".
  Sprite* panel = Sprite::create("pause_bg.png");
  panel->setPosition(win.width * 0.5f, win.height * 0.5f - 20);
  addChild(panel, 0);
  MenuItemImage* resume =
      MenuItemImage::create("continue_1.png", "continue_2.png", [this](Ref* sender) { resumeBattle(sender); });
  MenuItemImage* options =
      MenuItemImage::create("options_1.png", "options_2.png", [this](Ref* sender) { openOptions(sender); });
  MenuItemImage* town = MenuItemImage::create("totown_1.png", "totown_2.png", [this](Ref* sender) { backToTown(sender); });
  Menu* menu = Menu::create({resume, options, town});
  menu->alignItemsVerticallyWithPadding(14);
  // The menu's centre lies 32 below the panel's: for a 960 × 640 size, y is 268 against 300.
  menu->setPosition(win.width * 0.5f, win.height * 0.5f - 52);
  addChild(menu, 1);
}

void PauseLayer::resumeBattle(Ref*) {
  Director::getInstance()->resume();
  AudioEngine::getInstance()->resumeBackgroundMusic();
  AudioEngine::getInstance()->resumeAllEffects();
  // Comes last, because the scene may hold the only lasting reference and removal can free this
  // object.
  removeFromParent();
}

void PauseLayer::openOptions(Ref*) { OptionsLayer::openOver(this); }

void PauseLayer::backToTown(Ref*) { frozen_battle::leaveForTown(this); }

void PauseLayer::goBack() {
  if (!closeTopPage(this)) resumeBattle(nullptr);
}
