/*
 * Lays out the coin packs and answers a tap on a buy button with a window saying that nothing can
 * be bought here; no coins change. The pack's index ties the parts together: it picks the texts
 * and the picture, decides the place on the page, and travels as the button's tag to
 * buyCallback().
 */
#include "screens/StoreLayer.h"

#include "engine/app/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "screens/PageConvention.h"
#include "screens/PageWidgets.h"
#include "screens/TipWindows.h"
#include "texts/Fonts.h"
#include "texts/Texts.h"

using namespace engine;

namespace {

// Both are texts for the labels; nothing is calculated from them.
struct Pack {
  const char* coins;
  const char* price;
};
// The order is the order on the page: the first three fill the left column from the top, the
// others the right one.
const Pack kPackTexts[StoreLayer::kPacks] = {{"1000", "0.99"},   {"2500", "1.99"},   {"7000", "4.99"},
                                          {"15000", "9.99"}, {"30000", "19.99"}, {"80000", "49.99"}};

// Above the buy menus, which are at 2.
constexpr int kWindowZ = 10;

Label* redLabel(const std::string& text) {
  Label* label = Label::createWithSystemFont(text, fonts::kNotice, 32);
  label->setColor(Color3B(255, 0, 0));
  return label;
}

}  // namespace

StoreLayer* StoreLayer::create() { return makeAutoreleased<StoreLayer>(); }

bool StoreLayer::init() {
  if (!Layer::init()) return false;
  Size win = Director::getInstance()->getWinSize();
  Sprite* background = Sprite::create(page_widgets::kPageBackground);
  background->setPosition(win.width / 2, win.height / 2 - 50);
  addChild(background);
  setTouchEnabled(true);
  for (int k = 0; k < kPacks; ++k) {
    Sprite* panel = Sprite::create("coinbg.png");
    Sprite* icon = Sprite::create("icon_coin.png");
    Label* coins = redLabel(kPackTexts[k].coins);
    Sprite* picture = Sprite::create(packPicture(k));
    Label* price = redLabel(kPackTexts[k].price);
    MenuItemImage* buy = MenuItemImage::create("buy_1.png", "buy_2.png", [this](Ref* s) { buyCallback(s); });
    buy->setTag(k);
    Menu* menu = Menu::create({buy});

    Size panelSize = panel->getContentSize();
    float half = panelSize.width / 2;
    // Two columns of three; the right column's pieces sit 20 to 40 points further right on
    // their panel than the left column's.
    bool left = k < 3;
    // k = 0, 1, 2 gives 1, 0, -1 on the left, and k = 3, 4, 5 gives the same on the right. With
    // panels 100 high, the top row is at the middle + 100 - 70, 30 points above it.
    float row = left ? 1 - k : 4 - k;  // 1 top, 0 middle, -1 bottom
    float y = win.height / 2 + row * panelSize.height - 70;
    float centre = win.width / 2;
    panel->setPosition(left ? centre - half - 20 : centre + half + 20, y);
    picture->setPosition(left ? centre - half - 140 : centre + half - 120, y);
    icon->setPosition(left ? centre - half : centre + half + 60, y);
    coins->setPosition(left ? centre - half - 60 : centre + half - 20, y);
    price->setPosition(left ? centre - half + 60 : centre + half + 120, y);
    menu->setPosition(left ? centre - half + 80 : centre + half + 120, y - 40);
    // Nodes of equal z are drawn in the order they are added, so the panel comes first and lies
    // under its icon, texts and picture.
    for (Node* node : {static_cast<Node*>(panel), static_cast<Node*>(icon), static_cast<Node*>(coins),
                       static_cast<Node*>(picture), static_cast<Node*>(price)}) {
      addChild(node, 0);
    }
    addChild(menu, 2);
  }
  return true;
}

// Packs count from 0 and pictures from 1: pack 0 shows yuanbao1.png.
std::string StoreLayer::packPicture(int pack) { return "yuanbao" + std::to_string(pack + 1) + ".png"; }

void StoreLayer::buyCallback(Ref* sender) {
  // Relies on the sender being the tapped menu item, whose tag is the pack's index.
  int pack = static_cast<Node*>(sender)->getTag();
  TipWindows* window = TipWindows::create(texts::tr(texts::kNoPurchaseHere), packPicture(pack));
  markPage(window, "TipWindows", [window] { window->removeFromParent(); });
  // Over the whole tab, as the equipment tab's windows are.
  Node* tabPage = getParent() ? getParent() : this;
  tabPage->addChild(window, kWindowZ);
}
