#include "screens/shopLayer.h"

#include "engine/app/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "progression/Shop.h"
#include "screens/FadingNotice.h"
#include "screens/PageConvention.h"
#include "screens/ShopTabLayer.h"
#include "screens/TipWindows.h"
#include "texts/Texts.h"
#include "screens/PageWidgets.h"

using namespace engine;

namespace {

const Color3B kYellow(255, 255, 0);
// The notice stands on the parchment plaque, where yellow does not read: a deep amber does.
const Color3B kNoticeColour(190, 100, 0);
constexpr int kNoticeZ = 10;  // above the cards, their labels and buttons
constexpr float kRowDrop = 190;
// The price's currency before its number, which moves right to make room for it.
const char kPriceCurrency[] = "yuanbao1.png";
constexpr float kCurrencyHeight = 22, kCurrencyGap = 4, kPriceShift = 14;
constexpr float kCardTextWidth = 96;  // what the top band of a card holds, inside its gold rim

Label* yellowLabel(const std::string& text, Vec2 at) {
  Label* label = Label::createWithSystemFont(text, "", 20);
  label->setMaxWidth(kCardTextWidth);
  label->setColor(kYellow);
  label->setPosition(at);
  return label;
}

}  // namespace

shopLayer* shopLayer::create(int) {
  shopLayer* layer = makeAutoreleased<shopLayer>();
  if (layer) layer->readJson();
  return layer;
}

void shopLayer::readJson() {
  std::vector<progression::ShopShelf> shelves = progression::readShopShelves();
  if (shelves.empty()) return;
  Size win = Director::getInstance()->getWinSize();
  Sprite* background = Sprite::create(page_widgets::kPageBackground);
  background->setPosition(win.width / 2, win.height / 2 - 50);
  addChild(background, 0, kBackgroundTag);
  for (size_t i = 0; i < shelves.size(); ++i) {
    const progression::ShopShelf& shelf = shelves[i];
    int row = static_cast<int>(i) / kPerRow, column = static_cast<int>(i) % kPerRow;
    float x = win.width * column / 8 + win.width / 6;
    float drop = kRowDrop * row;
    Vec2 at(x, win.height / 2 + 50 - drop);
    MenuItemImage* card = MenuItemImage::create("equipmentbg.png", "equipmentbg.png", [this](Ref* s) { menuCallback(s); });
    Menu* cardMenu = Menu::create({card});
    cardMenu->setPosition(at);
    addChild(cardMenu, 1);
    Sprite* picture = Sprite::create(shelf.picture);
    picture->setPosition(at);
    addChild(picture, 1);
    MenuItemImage* buyButton = MenuItemImage::create("buy_1.png", "buy_2.png", [this](Ref* s) { buy(s); });
    buyButton->setTag(shelf.type);
    Menu* buyMenu = Menu::create({buyButton});
    buyMenu->setPosition(x, win.height / 2 - 40 - drop);
    addChild(buyMenu, 2);
    addChild(yellowLabel(texts::tr(shelf.name), Vec2(x, win.height / 2 + 110 - drop)), 3);
    addPrice(shelf.star, Vec2(x, win.height / 2 - 10 - drop));
  }
}

// Every price is in ingots: the ingot's picture stands before the number.
void shopLayer::addPrice(int price, Vec2 at) {
  Label* number = yellowLabel(std::to_string(price), Vec2(at.x + kPriceShift, at.y));
  addChild(number, 3);
  Sprite* ingot = Sprite::create(kPriceCurrency);
  ingot->setScale(kCurrencyHeight / ingot->getContentSize().height);
  float numberLeft = number->getPositionX() - number->getContentSize().width / 2;
  ingot->setPosition(numberLeft - kCurrencyGap - ingot->getBoundingBox().size.width / 2, at.y);
  addChild(ingot, 3);
}

// A notice goes on its own node above the shelves, so that no card covers it.
Node* shopLayer::noticeLayer() {
  // Made at the first notice and found by its name afterwards.
  Node* layer = getChildByName("notices");
  if (!layer) {
    layer = Node::create();
    layer->setName("notices");
    addChild(layer, kNoticeZ);
  }
  return layer;
}

// The message window goes on the tab page, over the whole tab.
void shopLayer::announce(Node* window) {
  Node* tabPage = getParent() ? getParent() : this;
  markPage(window, "TipWindows", [window] { window->removeFromParent(); });
  tabPage->addChild(window, 10);
  // Posted last, when the purchase is already made, so that observers read the new amounts.
  NotificationCenter::getInstance()->postNotification(ShopTabLayer::kBuyNotification);
}

void shopLayer::buy(Ref* sender) {
  int type = static_cast<Node*>(sender)->getTag();
  if (type == progression::kMoneyPack) {
    if (progression::buyMoneyPack()) {
      announce(TipWindows::create(std::to_string(progression::kMoneyPackGold), "ui_coin.png"));
    } else {
      tellIngotsNeeded();  // as for an item: a tap that buys nothing says why
    }
    return;
  }
  ZhuangBeiType item;
  switch (progression::buyItem(type, &item)) {
    case progression::Purchase::Bought: announce(TipWindows::create(texts::tr(item.name), item.picture)); break;
    case progression::Purchase::NotEnoughIngots: tellIngotsNeeded(); break;
    case progression::Purchase::BagFull: showFadingNotice(noticeLayer(), texts::tr(texts::kBagFull), 24, kNoticeColour, 3); break;
    case progression::Purchase::NotForSale: break;
  }
}

void shopLayer::tellIngotsNeeded() { showFadingNotice(noticeLayer(), texts::tr(texts::kIngotsNeeded), 24, kNoticeColour, 3); }
