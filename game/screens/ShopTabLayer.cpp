/*
 * Builds the shop page in one pass: two tabs holding the equipment shop and the coin store, a line
 * with the offer and the ingots above them, the quit button and the observer for purchases. The
 * ingot count lives in GameData; the page has just a label of it, which onBuy() writes anew when
 * kBuyNotification arrives. The quit button and the page's mark both lead to close(), so Esc does
 * the same as the button.
 */
#include "screens/ShopTabLayer.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "screens/PageConvention.h"
#include "screens/StoreLayer.h"
#include "screens/shopLayer.h"
#include "texts/Texts.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Color4B kBackdrop(0, 0, 0, 150);  // the town dimmed around the page
// Where the first-purchase line may stand: from the tab headers to the spear's picture.
constexpr float kOfferLeft = 330, kOfferRight = 552;

// An empty `font` leaves the header with its default font.
TabHeader* header(const std::string& background, const std::string& mark, const std::string& font) {
  TabHeader* tab = TabHeader::create("", background, mark);
  tab->setTitleFontSize(32);
  tab->setTitleColor(Color3B(0, 0, 0));
  if (!font.empty()) tab->setTitleFontName(font);
  return tab;
}

}  // namespace

ShopTabLayer* ShopTabLayer::create(int mode) { return makeAutoreleased<ShopTabLayer>(&ShopTabLayer::initWithMode, mode); }

bool ShopTabLayer::initWithMode(int mode) {
  if (!Layer::init()) return false;
  setTouchEnabled(true);  // the hub beneath takes no touches
  Size win = Director::getInstance()->getWinSize();
  addChild(LayerColor::create(kBackdrop), -1);
  Sprite* title = Sprite::create("shoptile.png");
  title->setPosition(win.width / 2, win.height - 35);
  addChild(title);

  tabs_ = TabControl::create();
  // Together with the position set below, 20 points under the middle, this leaves a strip of 40
  // free at the top: on a screen 640 high, the control is 600 high around y = 300 and reaches from
  // 0 to 600.
  tabs_->setContentSize(Size(win.width, win.height - 40));
  tabs_->setHeaderHeight(58);
  tabs_->setHeaderWidth(160);
  tabs_->setHeaderSelectedZoom(0.1f);
  tabs_->setHeaderDockPlace(TabControl::Dock::Top);
  Layout* equipment = Layout::create();
  equipment->setContentSize(win);
  equipment->setOpacity(125);
  Layout* store = Layout::create();
  store->setContentSize(win);
  tabs_->insertTab(0, header("zhuangbei_1.png", "zhuangbei_2.png", ""), equipment);
  tabs_->insertTab(1, header("chongzhi_1.png", "chongzhi_2.png", fonts::kStoreTab), store);
  tabs_->setSelectTab(0);
  tabs_->setPosition(Vec2(win.width / 2, win.height / 2 - 20));
  addChild(tabs_.get());
  if (shopLayer* shop = shopLayer::create(mode)) equipment->addChild(shop);
  store->addChild(StoreLayer::create());

  // The first-purchase line, display only, and the ingots the player holds. The line ends before
  // the spear it offers: a longer translation reaches further left, at most to the tab headers.
  float line = win.height / 2 + 220;
  Label* offer = Label::createWithSystemFont(texts::tr(texts::kFirstPurchaseOffer), fonts::kPlain, 24);
  offer->setMaxWidth(kOfferRight - kOfferLeft);
  offer->setColor(Color3B(0, 255, 0));
  // Centred on the screen unless its right end would pass kOfferRight. On a screen 960 wide, a
  // line of 100 stays at 480, while one of the full 222 moves to 552 - 111 = 441 and starts at
  // 330, kOfferLeft.
  offer->setPosition(std::min(win.width / 2, kOfferRight - offer->getContentSize().width / 2), line);
  addChild(offer);
  Sprite* spear = Sprite::create("sword2.png");
  spear->setPosition(win.width / 2 + 100, line);
  spear->setScale(0.5f);
  addChild(spear);
  Sprite* ingot = Sprite::create("yuanbao1.png");
  ingot->setPosition(win.width / 2 + 180, line);
  addChild(ingot);
  coinLabel_ = Label::createWithSystemFont(std::to_string(GameData::shareGameData()->getcoin()), "", 24);
  coinLabel_->setPosition(win.width / 2 + 250, line);
  addChild(coinLabel_.get());

  MenuItemImage* quit = MenuItemImage::create("quit_1.png", "quit_2.png", [this](Ref* sender) { close(sender); });
  Menu* menu = Menu::create({quit});
  menu->setPosition(win.width - 40, win.height - 70);
  addChild(menu, 2);

  // Registered after coinLabel_ is made, since onBuy() uses the label without a test.
  buyObserver_ = NotificationCenter::getInstance()->addObserver(kBuyNotification, [this](Ref* sender) { onBuy(sender); });
  markPage(this, "ShopTabLayer", [this] { close(this); });
  return true;
}

// Once the page has left the scene, purchases no longer reach onBuy().
void ShopTabLayer::onExit() {
  buyObserver_.reset();
  Layer::onExit();
}

void ShopTabLayer::close(Ref*) { removeFromParent(); }

// The count comes from GameData, not from the notification, so whoever posts it must have changed
// the coins before.
void ShopTabLayer::onBuy(Ref*) { coinLabel_->setString(std::to_string(GameData::shareGameData()->getcoin())); }
