#include "app/CGameOver.h"

#include <algorithm>

#include "app/AdBridge.h"
#include "app/GameApp.h"
#include "controls/FrozenBattle.h"
#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "rules/BattlePictures.h"
#include "rules/HeroSheet.h"
#include "rules/SheetNames.h"
#include "texts/Texts.h"

using namespace engine;

namespace {

// The won form's lines, beside the hero: a key (a word or a picture) and what was earned.
constexpr float kHeroFromCentre = -150;
constexpr float kKeyFromCentre = -20, kValueFromCentre = 20;
constexpr float kFirstLine = 105, kLineGap = 50;
constexpr float kKeyHeight = 36;   // pictures used as keys are drawn this high
constexpr float kItemSide = 50;    // an item's picture is drawn within a square of this side
constexpr size_t kItemsShown = 4;  // more are counted after them
const Color3B kEarnedColour(255, 236, 160);

Label* earnedText(const std::string& text, float size, Vec2 at, Vec2 anchor) {
  Label* label = Label::createWithSystemFont(text, fonts::kPlain, size);
  label->setColor(kEarnedColour);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  return label;
}

Sprite* fitted(const std::string& picture, float side, Vec2 at) {
  Sprite* sprite = Sprite::create(picture);
  Size size = sprite->getContentSize();
  float longest = std::max(size.width, size.height);
  if (longest > side) sprite->setScale(side / longest);
  sprite->setPosition(at);
  return sprite;
}

}  // namespace

CGameOver* CGameOver::create(const Earnings& earned) { return makeAutoreleased<CGameOver>(earned); }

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
    hero->setPosition(win.width * 0.5f + kHeroFromCentre, win.height * 0.5f + 40);
    addChild(hero, 0);
    showEarnings();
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

void CGameOver::showEarnings() {
  Size win = Director::getInstance()->getWinSize();
  Vec2 centre(win.width * 0.5f, win.height * 0.5f);
  float y = centre.y + kFirstLine;
  auto line = [&](Node* key, const std::string& value) {
    addChild(key, 1);
    if (!value.empty()) addChild(earnedText(value, 30, Vec2(centre.x + kValueFromCentre, y), Vec2(0, 0.5f)), 1);
    y -= kLineGap;
  };
  Vec2 keyAt(centre.x + kKeyFromCentre, y);
  line(earnedText(texts::tr(texts::kEarnedXp), 26, keyAt, Vec2(1, 0.5f)), "+" + std::to_string(earned.xp));
  line(fitted("ui_coin.png", kKeyHeight, Vec2(keyAt.x - kKeyHeight / 2, y)), "+" + std::to_string(earned.gold));
  line(fitted(rules::kIngotPickup, kKeyHeight, Vec2(keyAt.x - kKeyHeight / 2, y)), "+" + std::to_string(earned.ingots));
  if (earned.items.empty()) return;
  float x = centre.x + kValueFromCentre + kItemSide / 2;
  for (size_t i = 0; i < earned.items.size() && i < kItemsShown; ++i, x += kItemSide + 6) {
    addChild(fitted(earned.items[i].picture, kItemSide, Vec2(x, y)), 1);
  }
  if (earned.items.size() > kItemsShown) {
    addChild(earnedText("+" + std::to_string(earned.items.size() - kItemsShown), 26, Vec2(x - kItemSide / 2, y),
                        Vec2(0, 0.5f)), 1);
  }
  line(earnedText(texts::tr(texts::kEarnedItems), 26, Vec2(keyAt.x, y), Vec2(1, 0.5f)), "");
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
