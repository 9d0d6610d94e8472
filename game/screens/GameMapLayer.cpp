/*
 * Shows the realm on a scrolling map and opens a popup for the city tapped. init sets up the
 * frame, the back button and the caption, then rightButtonclick loads the map and has dressCity
 * prepare each city widget found. A tap goes through GetInfo to openCity, which shows the popup
 * and records the city in the profile. City indexes count from 0 but widget tags from 1. map_ and
 * view_ point at children of the layer and are cleared in onExit when those go.
 */
#include "screens/GameMapLayer.h"

#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLoader.h"
#include "rules/WorldMap.h"
#include "screens/CMapInfoLayer.h"
#include "screens/PageConvention.h"
#include "screens/UiFiles.h"
#include "texts/Texts.h"
#include "screens/PageWidgets.h"

using namespace engine;
using namespace engine::ui;

namespace {

namespace world_map = ui_files::world_map;
const Size kMapSize(rules::kMapWidth, rules::kMapHeight);
// Shared by the plate and the name, so the text sits on the plate's position.
const Vec2 kPlateAt(rules::kCityPlateX, rules::kCityPlateY);
constexpr float kNameFontSize = 24;
constexpr float kPlateMargin = 12;  // kept clear inside the plate's rim
constexpr float kCaptionInset = 36;  // the caption's plate's scrolls at each end
constexpr int kFlagZ = 1;  // the flag stands in front of the name plate, which would hide its banner

static_assert(GameMapLayer::kCities == rules::kCities, "a city widget for every city battle");

}  // namespace

GameMapLayer* GameMapLayer::create() { return makeAutoreleased<GameMapLayer>(); }

std::string GameMapLayer::cityName(int index) { return index >= 0 && index < kCities ? texts::tr(texts::kCityNames[index]) : ""; }

bool GameMapLayer::init() {
  if (!Layer::init()) return false;
  Size win = Director::getInstance()->getWinSize();
  Sprite* frame = Sprite::create(page_widgets::kPageBackground);
  frame->setPosition(win.width / 2, win.height / 2);
  addChild(frame, 0);

  MenuItemImage* backItem = MenuItemImage::create("back_1.png", "back_2.png", [this](Ref* sender) { close(sender); });
  Menu* backMenu = Menu::create({backItem});
  backMenu->setPosition(50, win.height - 50);
  addChild(backMenu, 2);

  // The campaign's title, a caption over the map: at the top in the middle, clear of the back
  // button, and letting drags through to the map.
  Button* caption = Button::create("button2.png", "button2.png");
  caption->setTag(kCaptionTag);
  caption->setTitleFontSize(24);
  caption->setTitleInset(kCaptionInset);
  caption->setTitleText(texts::tr(texts::kRealmTitle));
  caption->setTouchEnabled(false);
  caption->setPosition(Vec2(win.width / 2, win.height - 35));
  addChild(caption, 1);

  // init does not depend on the map: if its file cannot be loaded, the page still opens with its
  // back button, and getMap() returns nullptr.
  rightButtonclick();
  markPage(this, "GameMapLayer", [this] { close(nullptr); });
  return true;
}

void GameMapLayer::rightButtonclick() {
  Widget* tree = UiLoader::load(world_map::kFile);
  if (!tree) return;
  tree->setTag(kMapTag);
  Size win = Director::getInstance()->getWinSize();
  ScrollView* view = ScrollView::create();
  view->setTouchEnabled(true);
  view->setBounceEnabled(true);
  view->setContentSize(Size(win.width, 640));
  // The view is as wide as the window and 640 high. The map can be dragged by as much as it is
  // larger than that.
  view->setInnerContainerSize(kMapSize);
  view->setDirection(ScrollDirection::Both);
  view->setPosition(Vec2(0, 0));
  addChild(view, 0);
  view->addChild(tree);
  map_ = tree;
  view_ = view;

  for (int i = 0; i < kCities; ++i) {
    // Index 0 is the widget with tag 1, index 30 the one with tag 31. A missing widget is logged
    // and skipped, and the other cities still work.
    Widget* city = ui_files::find<Widget>(tree, world_map::kCity, i + 1);
    if (!city) {
      log("%s has no city widget with the tag %d: %s is not on the map", world_map::kFile, i + 1, texts::kCityNames[i]);
      continue;
    }
    dressCity(city, i);
  }
}

void GameMapLayer::dressCity(Widget* city, int index) {
  city->setTouchEnabled(true);
  // Read once, while the map is being built. A city conquered later gets its flag when the map is
  // created again.
  if (GameData::shareGameData()->progress().isCityHeld(index)) {
    ImageView* flag = ImageView::create("qi4.png");
    flag->setPosition(Vec2(rules::kCityFlagX, rules::kCityFlagY));
    city->addChild(flag, kFlagZ);
  }
  ImageView* plate = ImageView::create("tilebg12.png");
  plate->setPosition(kPlateAt);
  city->addChild(plate);
  Text* name = Text::create("", texts::kCityNameFont, kNameFontSize);
  // A plate 150 wide leaves 138 for the name.
  name->setMaxWidth(plate->getContentSize().width - kPlateMargin);  // a longer name stays on its plate
  name->setString(cityName(index));
  name->setTextColor(Color3B(0, 0, 0));
  name->setPosition(kPlateAt);
  city->addChild(name);
  city->addTouchEventListener([this](Widget* sender, TouchEventType type) { GetInfo(sender, type); });
}

void GameMapLayer::GetInfo(Widget* sender, TouchEventType type) {
  // Tag 7 opens city 6. openCity checks the range, so a tag that belongs to no city opens nothing.
  if (type == TouchEventType::Ended && sender) openCity(sender->getTag() - 1);
}

CMapInfoLayer* GameMapLayer::openCity(int index) {
  if (index < 0 || index >= kCities) return nullptr;
  // The new popup is created before the old one is removed, so if that fails, the open popup and
  // the recorded country both stay as they were.
  CMapInfoLayer* popup = CMapInfoLayer::create(index);
  if (!popup) return nullptr;
  removeChildByTag(kPanelTag);  // one popup at a time: the new city's replaces the open one
  addChild(popup, kPageZOrder, kPanelTag);
  GameData::shareGameData()->setnCountryId(index);
  return popup;
}

// Gives nullptr when no popup is open, as the cast of a null pointer is null.
CMapInfoLayer* GameMapLayer::getPopup() const { return dynamic_cast<CMapInfoLayer*>(getChildByTag(kPanelTag)); }

// Its popup is a child, so it closes with the map.
void GameMapLayer::close(Ref*) { removeFromParent(); }

// Removing the children ends the tree and the view that map_ and view_ point at, so both are reset
// and the getters return nullptr from then on. The children are built in init, so a layer that has
// left the scene stays empty: create a new one to show the map again.
void GameMapLayer::onExit() {
  Layer::onExit();
  removeAllChildren();
  map_ = nullptr;
  view_ = nullptr;
}
