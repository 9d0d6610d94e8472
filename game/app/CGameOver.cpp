#include "app/CGameOver.h"

#include "app/AdBridge.h"
#include "app/GameApp.h"
#include "controls/FrozenBattle.h"
#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "rules/HeroSheet.h"
#include "rules/SheetNames.h"

using namespace engine;

CGameOver* CGameOver::create() { return makeAutoreleased<CGameOver>(); }

bool CGameOver::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  Size win = Director::getInstance()->getWinSize();
  Sprite* frame = Sprite::create("windows.png");
  frame->setPosition(win.width * 0.5f, win.height * 0.5f);
  addChild(frame, 0);

  auto callback = [this](void (CGameOver::*handler)(Ref*)) { return [this, handler](Ref* s) { (this->*handler)(s); }; };
  MenuItemImage* backButton = MenuItemImage::create("backs_1.png", "backs_2.png", callback(&CGameOver::back));
  Menu* menu = nullptr;
  bool won = GameData::shareGameData()->getstageWon();
  // The caption on the panel's top edge says which way the battle went.
  Sprite* caption = Sprite::create(won ? "shengli.png" : "zhanbai.png");
  caption->setPosition(win.width * 0.5f, win.height * 0.5f + 200);
  addChild(caption, 1);
  if (won) {
    Sprite* hero = Sprite::createWithSpriteFrameName(rules::frameName(rules::kHeroRun.prefix, 4));
    hero->setPosition(win.width * 0.5f, win.height * 0.5f + 100);
    addChild(hero, 0);
    menu = Menu::create({backButton});
  } else {
    // The hero as he lies at the end of his fall.
    Sprite* hero = Sprite::createWithSpriteFrameName(rules::frameName(rules::kHeroDie.prefix, rules::kHeroDie.frames));
    hero->setPosition(win.width * 0.5f, win.height * 0.5f + 40);
    addChild(hero, 0);
    MenuItemImage* retry = MenuItemImage::create("retry_1.png", "retry_2.png", callback(&CGameOver::nextCallback));
    menu = Menu::create({backButton, retry});
    menu->alignItemsHorizontallyWithPadding(10);
  }
  menu->setPosition(win.width * 0.5f, win.height * 0.5f - 120);
  addChild(menu, 1);

  Director::getInstance()->pause();
  AudioEngine::getInstance()->pauseBackgroundMusic();
  AudioEngine::getInstance()->pauseAllEffects();
  showAdmob();
  return true;
}

void CGameOver::back(Ref*) { frozen_battle::leaveForTown(this); }

void CGameOver::nextCallback(Ref*) {
  GameData* profile = GameData::shareGameData();
  int level = profile->getnModel() > 1 ? profile->getnModel() : profile->getmapLevel();
  // The lost battle's tune stops before the new battle starts its own, which then plays on.
  AudioEngine::getInstance()->stopBackgroundMusic();
  // A battle whose map cannot be read does not start: the panel stays open under the notice.
  if (!GameApp::startBattle(level, 0.5f)) return;
  frozen_battle::release(this);
}
