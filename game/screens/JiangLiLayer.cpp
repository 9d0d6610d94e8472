/*
 * Shows the rewards as rows of a scrolling list, the login reward on top and the gift packs below
 * it, and pays them out on a tap. init asks progression for the packs once and builds each row
 * with addRow, which stores the row number as the button's tag. menuPauseCallback hands that tag
 * back to progression to collect the pack, then has markCollected change that one row. The login
 * button stays as it is and answers each tap with a tip window.
 */
#include "screens/JiangLiLayer.h"

#include <cmath>

#include "engine/app/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/Rewards.h"
#include "screens/PageConvention.h"
#include "screens/TipWindows.h"
#include "texts/Texts.h"
#include "screens/PageWidgets.h"

using namespace engine;
using namespace engine::ui;
using progression::GiftPack;

namespace {

const Color4B kBackdrop(0, 0, 0, 150);  // the town dimmed around the page
const char kRowPicture[] = "cellbg.png";
const char kReady[] = "get_1.png";
const char kPressed[] = "get_2.png";
const char kLocked[] = "get_0.png";
const Color3B kTitleColour(255, 236, 190);
const Color3B kAmountColour(255, 255, 0);
// The title and the gold stand a little further out than the ingot's picture and the gold's, so
// that the login reward's title and six-figure sums keep clear of them.
constexpr float kTitleX = 230, kMoneyFromCentre = 110;
constexpr float kTitleWidth = 150;  // from the plate's left end to the ingot's picture
// The login reward row shows the most one collection pays.
constexpr int kLoginShownCoins = 50, kLoginShownMoney = 10000;

Text* textAt(const std::string& text, float size, const Color3B& colour, Vec2 at) {
  Text* label = Text::create(text, "", size);
  label->setTextColor(colour);
  label->setPosition(at);
  return label;
}

std::string packTitle(const GiftPack& pack) { return texts::format(texts::kLevelPack, pack.level); }

}  // namespace

JiangLiLayer* JiangLiLayer::create() { return makeAutoreleased<JiangLiLayer>(); }

bool JiangLiLayer::init() {
  if (!Layer::init()) return false;
  Size win = Director::getInstance()->getWinSize();
  addChild(LayerColor::create(kBackdrop), 0);
  Layout* root = Layout::create();
  root->setContentSize(win);
  root->setTouchEnabled(true);  // the hub beneath takes no touches
  addChild(root, 1);

  ImageView* background = ImageView::create(page_widgets::kPageBackground);
  background->setPosition(Vec2(win.width / 2, win.height / 2));
  root->addChild(background);
  ImageView* title = ImageView::create("jianglitile.png");
  title->setPosition(Vec2(win.width / 2, win.height / 2 + 285));
  root->addChild(title);
  list_ = ScrollView::create();
  list_->setTouchEnabled(true);
  list_->setBounceEnabled(true);
  list_->setContentSize(Size(win.width, 500));
  list_->setPosition(Vec2(0, 50));
  list_->setDirection(ScrollDirection::Vertical);
  root->addChild(list_.get());
  Button* quit = Button::create("quit_1.png", "quit_2.png", "quit_2.png");
  quit->setPosition(Vec2(win.width - 50, win.height - 100));
  quit->addTouchEventListener([this](Widget* w, TouchEventType t) { close(w, t); });
  root->addChild(quit);

  std::vector<GiftPack> packs = progression::giftPacks();
  // One row more than there are packs, for the login reward.
  int rows = static_cast<int>(packs.size()) + 1;
  // This picture is made only to be measured. Rounding down keeps the distance between rows a
  // whole number.
  float rowHeight = std::floor(ImageView::create(kRowPicture)->getContentSize().height);
  list_->setInnerContainerSize(Size(list_->getContentSize().width, rows * rowHeight));
  // Positions count upwards, so the first row's centre lies half a row below the container's top.
  // With 6 packs and a picture 100.5 high, a row is 100, the 7 rows take 700, and the centres run
  // from 650 down to 50. Taking the height from the container keeps the rows at its top even if it
  // is taller than asked for.
  float top = list_->getInnerContainerSize().height - std::floor(rowHeight / 2);

  Button* login = Button::create(kReady, kPressed);
  login->addTouchEventListener([this](Widget* w, TouchEventType t) { OnGetMoney(w, t); });
  // The login reward has row 0. Its handler does not read the tag, unlike that of the packs.
  addRow(0, top, texts::tr(texts::kLoginReward), kLoginShownCoins, kLoginShownMoney, login);
  for (size_t i = 0; i < packs.size(); ++i) {
    const GiftPack& pack = packs[i];
    Button* button = Button::create(pack.state == GiftPack::State::Open ? kReady : kLocked,
                                    pack.state == GiftPack::State::Open ? kPressed : kReady);
    // Only an open pack gets the handler that pays. In the other states the button takes no
    // touches.
    if (pack.state == GiftPack::State::Open) {
      button->addTouchEventListener([this](Widget* w, TouchEventType t) { menuPauseCallback(w, t); });
    } else {
      button->setTouchEnabled(false);
      button->addTouchEventListener([this](Widget* w, TouchEventType t) { menuCallback(w, t); });
    }
    // The place comes from the index but the tag from pack.row, which collectGiftPack needs. The +
    // 1 leaves room for the login row: pack 0 sits one row height below it.
    addRow(pack.row, top - rowHeight * (i + 1), packTitle(pack), pack.pays.coin, pack.pays.money, button);
    // This has to follow addRow, which sets the position where markCollected writes its text.
    if (pack.state == GiftPack::State::Collected) markCollected(button);
  }
  markPage(this, "JiangLiLayer", [this] { removeFromParent(); });
  return true;
}

// All parts are children of the list itself, not of the plate, so they share its coordinates. Most
// stand relative to the centre, while the title and the gold picture have fixed places. In a
// window 960 wide the centre is 480, which puts the ingot at 340, its count at 410, the gold's sum
// at 590 and the button at 730, with the title at 230 and the gold picture at 500.
void JiangLiLayer::addRow(int row, float y, const std::string& title, int coins, int money, Button* button) {
  float centre = list_->getContentSize().width / 2;
  ImageView* plate = ImageView::create(kRowPicture);
  plate->setPosition(Vec2(centre, y));
  list_->addChild(plate);
  ImageView* ingot = ImageView::create("yuanbao1.png");
  ingot->setPosition(Vec2(centre - 140, y));
  list_->addChild(ingot);
  list_->addChild(textAt(std::to_string(coins), 32, kAmountColour, Vec2(centre - 70, y)));
  list_->addChild(page_widgets::wrapWhenWider(textAt(title, 32, kTitleColour, Vec2(kTitleX, y)), kTitleWidth));
  ImageView* gold = ImageView::create("ui_coin.png");
  gold->setPosition(Vec2(500, y));
  list_->addChild(gold);
  list_->addChild(textAt(std::to_string(money), 32, kAmountColour, Vec2(centre + kMoneyFromCentre, y)));
  // For a pack, this is the number menuPauseCallback passes on to collect it.
  button->setTag(row);
  button->setPosition(Vec2(centre + 250, y));
  list_->addChild(button);
}

// A collected pack keeps no button; its place says it is collected.
void JiangLiLayer::markCollected(Button* button) {
  // Serves both packs already collected when the page is built and one collected just now. The
  // button remains a child of the list, so its position can still be read for the text.
  button->setTouchEnabled(false);
  button->setEnabled(false);
  button->loadTextures("", "", "");
  list_->addChild(textAt(texts::tr(texts::kCollected), 26, kTitleColour, button->getPosition()));
}

void JiangLiLayer::close(Widget*, TouchEventType type) {
  if (type == TouchEventType::Ended) removeFromParent();
}

void JiangLiLayer::OnGetMoney(Widget*, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  // The reward is collected first and the window then reports the sums returned, which may be less
  // than the 50 and 10000 shown in the row.
  progression::Payment paid = progression::collectLoginReward();
  // Nothing has come in since the last collection (within the same minute): it says so, rather
  // than showing two noughts.
  TipWindows* window =
      paid == progression::Payment{}
          ? TipWindows::create(texts::tr(texts::kLoginRewardCollected), "yuanbao1.png")
          : TipWindows::create(std::to_string(paid.money), "ui_coin.png", std::to_string(paid.coin), "yuanbao1.png");
  markPage(window, "TipWindows", [window] { window->nextCallback(window); });
  // Stands above the page's content, which was added at 1.
  addChild(window, 10);
}

void JiangLiLayer::menuPauseCallback(Widget* button, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  // Touches go off before the pack is collected, so a further tap on this button cannot start a
  // second collection.
  button->setTouchEnabled(false);
  // The row changes only when the pack was really collected. The cast holds because init gives
  // this handler to Button objects only.
  if (progression::collectGiftPack(button->getTag())) markCollected(static_cast<Button*>(button));
}
