#include "screens/CMapInfoLayer.h"

#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Focus.h"
#include "rules/Combat.h"
#include "rules/Stages.h"
#include "screens/BattleStarter.h"
#include "screens/FadingNotice.h"
#include "screens/GameMapLayer.h"
#include "screens/PageConvention.h"
#include "texts/Texts.h"

using namespace engine;

namespace {
constexpr float kFadeSeconds = 0.5f;
// The levels' line under the commander's name, the two levels apart from the middle, and the
// warning under them.
constexpr float kLevelsBelow = -38, kLevelsApart = 100, kWarningBelow = -68;
// The widest a line may be, within the frame's ornaments; each level within its half of it.
constexpr float kLineWidth = 380, kLevelWidth = 2 * kLevelsApart - 16;
// The title's room on its plate, between the scrolls at its ends.
constexpr float kTitleWidth = 84;
}  // namespace

CMapInfoLayer* CMapInfoLayer::create(int index) { return makeAutoreleased<CMapInfoLayer>(index); }

bool CMapInfoLayer::init() {
  if (!Layer::init()) return false;
  Size win = Director::getInstance()->getWinSize();
  Vec2 centre(win.width / 2, win.height / 2);
  Sprite* frame = Sprite::create("window.png");
  frame->setPosition(centre);
  addChild(frame, -1);
  Size frameSize = frame->getContentSize();
  // Which city the popup is for, across the top of the frame.
  Label* title = Label::createWithSystemFont(GameMapLayer::cityName(index), "", 28, Size(), TextHAlignment::Center);
  title->setMaxWidth(kTitleWidth);
  title->setColor(Color3B(255, 222, 130));
  title->setPosition(centre + Vec2(0, frameSize.height / 2 - 36));
  addChild(title, 0);

  GameData* profile = GameData::shareGameData();
  cities = profile->getCountryInfo();
  if (cities.empty()) {
    profile->readCountry();
    cities = profile->getCountryInfo();
  }
  if (index >= 0 && index < static_cast<int>(cities.size())) {
    const GameResult& row = cities[index];
    // A picture that cannot be loaded is left out; the rest of the popup shows.
    if (Texture2D* picture = TextureCache::getInstance()->findImage(row.picture)) {
      Sprite* commander = Sprite::createWithTexture(picture);
      commander->setPosition(centre + Vec2(0, 100));
      addChild(commander, 0);
    } else {
      log("city %d: its picture \"%s\" cannot be loaded", index, row.picture.c_str());
    }
    Label* label = Label::createWithSystemFont("", fonts::kPlain, 24, Size(), TextHAlignment::Center);
    label->setMaxWidth(kLineWidth);
    label->setString(texts::format(texts::kCityDefender, texts::tr(row.name)));
    label->setColor(Color3B(255, 255, 0));
    label->setPosition(centre);
    addChild(label, 0);
  } else {
    log("the city table has no row %d", index);
  }

  showLevels(centre);

  MenuItemImage* fight = MenuItemImage::create("fight_1.png", "fight_2.png", [this](Ref* sender) { nextCallback(sender); });
  Menu* fightMenu = Menu::create({fight});
  fightMenu->setPosition(centre + Vec2(0, -120));
  addChild(fightMenu, 2);
  ui::preferFocus(fight);  // the popup lets the map be pressed around it: the focus comes onto it
  MenuItemImage* quit = MenuItemImage::create("quit_1.png", "quit_2.png", [this](Ref* sender) { back(sender); });
  Menu* quitMenu = Menu::create({quit});
  quitMenu->setPosition(centre + Vec2(frameSize.width / 2 - 30, frameSize.height / 2 - 30));
  addChild(quitMenu, 1);

  markPage(this, "CMapInfoLayer", [this] { back(nullptr); });
  return true;
}

// How hard the city is: its enemies' level and the hero's, between the commander and the fight
// button, and a warning under them when the city is far above him.
void CMapInfoLayer::showLevels(Vec2 centre) {
  int enemies = rules::enemyLevelIn(rules::kFirstCityLevel + index);
  int hero = GameData::shareGameData()->getlevel();
  bool farAbove = enemies - hero >= kFarAbove;
  auto line = [this](const std::string& text, float size, const Color3B& colour, Vec2 at, float width) {
    Label* label = Label::createWithSystemFont("", fonts::kPlain, size, Size(), TextHAlignment::Center);
    label->setMaxWidth(width);
    label->setString(text);
    label->setColor(colour);
    label->setPosition(at);
    addChild(label, 0);
  };
  const Color3B kWarning(255, 116, 84);
  line(texts::format(texts::kCityEnemyLevel, enemies), 24, farAbove ? kWarning : Color3B(255, 255, 0),
       centre + Vec2(-kLevelsApart, kLevelsBelow), kLevelWidth);
  line(texts::format(texts::kYourLevel, hero), 24, Color3B(255, 255, 0), centre + Vec2(kLevelsApart, kLevelsBelow),
       kLevelWidth);
  if (farAbove) line(texts::tr(texts::kCityFarAbove), 22, kWarning, centre + Vec2(0, kWarningBelow), kLineWidth);
}

// Fights the city this popup shows; a conquered city is never fought again.
void CMapInfoLayer::nextCallback(Ref*) {
  if (GameData::shareGameData()->progress().isCityHeld(index)) {
    showFadingNotice(this, texts::tr(texts::kCityTaken), 32, Color3B(255, 0, 0), 2);
    return;
  }
  BattleStarter::start(rules::kFirstCityLevel + index, kFadeSeconds);
}

void CMapInfoLayer::back(Ref*) { removeFromParent(); }
