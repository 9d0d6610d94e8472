#include "screens/CRoleLayer.h"

#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLoader.h"
#include "progression/Equipment.h"
#include "screens/FadingNotice.h"
#include "screens/PageConvention.h"
#include "screens/PageWidgets.h"
#include "screens/ShownPanel.h"

using namespace engine;
using namespace engine::ui;
using page_widgets::setText;

namespace {

const char kPageFile[] = "heroInfoLayer_1.json";
const char kBagPageFile[] = "Page_bag_1.json";
const char kRootName[] = "PlayerInfoPageLayer";
const char kEmptyCell[] = "bagitem.png";
constexpr int kStarterKind = 100;
constexpr float kItemScale = 0.8f;

GameData* profile() { return GameData::shareGameData(); }

std::string nameAndLevel(const ZhuangBeiType& item) { return item.name + " LV:" + std::to_string(item.level); }

}  // namespace

CRoleLayer* CRoleLayer::create() { return makeAutoreleased<CRoleLayer>(); }

bool CRoleLayer::init() {
  if (!Layer::init()) return false;
  bagPage = 0;
  UiPage loaded = loadUiPage(kPageFile, kRootName);
  if (!loaded) return false;
  Size win = Director::getInstance()->getWinSize();
  Widget* tree = loaded.tree;
  tree->addTouchEventListener([this](Widget* w, TouchEventType t) { OnTouchPlayerInfoPage(w, t); });

  ImageView* title = ImageView::create("herotile.png");
  title->setPosition(Vec2(win.width / 2, win.height / 2 + 280));
  loaded.root->addChild(title);

  for (Widget* panel : {findChild<Widget>(tree, "Panel_baginfo"), findChild<Widget>(tree, "Panel_info")}) {
    if (!panel) continue;
    panel->setVisible(false);
    panel->setTouchEnabled(false);
  }
  if (auto* close = findChild<Widget>(tree, "Button_close")) {
    close->addTouchEventListener([this](Widget* w, TouchEventType t) { OnClosePlayerInfoPage(w, t); });
  }

  addChild(loaded.root, kPageZOrder, kPageTag);
  markPage(this, "CRoleLayer", [this] { removeFromParent(); });
  updateSlots();
  updateLabels();

  if (PageView* bag = bagView()) {
    for (int p = 0; p < kBagPages; ++p) {
      Widget* bagPageTree = UiLoader::load(kBagPageFile);
      if (!bagPageTree) break;
      bagPageTree->setName("pageview_" + std::to_string(p));
      bag->addPage(bagPageTree);
    }
    bag->addEventListener([this](PageView* view) { OnPlayerInfoItemBagPageViewEvent(view); });
  }
  updateBag();
  return true;
}

Widget* CRoleLayer::page() const { return findChild<Widget>(getChildByTag(kPageTag), kRootName); }

PageView* CRoleLayer::bagView() const { return findChild<PageView>(findChild<Widget>(page(), "Panel_bag"), "PageView_bag"); }

Widget* CRoleLayer::bagPanel() const { return findChild<Widget>(page(), "Panel_baginfo"); }

Widget* CRoleLayer::wornPanel() const { return findChild<Widget>(page(), "Panel_info"); }

void CRoleLayer::OnClosePlayerInfoPage(Widget*, TouchEventType) { removeFromParent(); }

void CRoleLayer::OnPlayerInfoItemBagPageViewEvent(PageView* view) {
  bagPage = view->getCurrentPageIndex();
  for (int i = 1; i <= kBagPages; ++i) {
    auto* marker = findChild<ImageView>(page(), "Image_select" + std::to_string(i));
    if (!marker) break;
    marker->setVisible(i - 1 == bagPage);
  }
}

// The profile's level, currencies and the hero's totals.
void CRoleLayer::updateLabels() {
  HeroType hero = profile()->getHero();
  Widget* tree = page();
  setText(tree, "Label_hero", "LV:" + std::to_string(profile()->getlevel()));
  setText(tree, "Label_coin", std::to_string(profile()->getcoin()));
  setText(tree, "Label_money", std::to_string(profile()->getmoney()));
  setText(tree, "Label_hp", std::to_string(hero.hp));
  setText(tree, "Label_ap", std::to_string(hero.ap));
  setText(tree, "Label_defend", std::to_string(hero.defend));
  setText(tree, "Label_magic", std::to_string(hero.magic));
}

// Each body slot shows its worn item, and only a slot with one answers a touch.
void CRoleLayer::updateSlots() {
  HeroType hero = profile()->getHero();
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    auto* image = findChild<ImageView>(page(), kSlotTag + slot);
    if (!image) continue;
    const ZhuangBeiType& item = hero.equip[slot];
    bool worn = item.user > 0;
    std::string picture = worn ? item.picture : kEmptyCell;
    image->loadTexture(picture);
    image->setName(picture);
    image->setTouchEnabled(worn);
    image->addTouchEventListener(worn ? Widget::TouchHandler([this](Widget* w, TouchEventType t) { OnEquClick(w, t); })
                                      : Widget::TouchHandler());
  }
}

void CRoleLayer::fillCell(ImageView* cell, const ZhuangBeiType* item) {
  std::string picture = item ? item->picture : kEmptyCell;
  cell->loadTexture(picture);
  cell->setName(picture);
  cell->setScale(item ? kItemScale : 1);
  cell->setTouchEnabled(item != nullptr);
  cell->addTouchEventListener(item ? Widget::TouchHandler([this](Widget* w, TouchEventType t) { onClickBag(w, t); })
                                   : Widget::TouchHandler());
}

// The cells are found by name while they still carry the description's names, by tag after.
void CRoleLayer::updateBag() {
  PageView* bag = bagView();
  if (!bag) return;
  std::vector<ZhuangBeiType> items = profile()->getBagZhuangs();
  for (int p = 0; p < kBagPages; ++p) {
    Widget* bagPageTree = bag->getPage(p);
    if (!bagPageTree) break;
    for (int c = 1; c <= kCellsPerPage; ++c) {
      int i = kCellsPerPage * p + c - 1;
      auto* cell = findChild<ImageView>(bagPageTree, kCellTag + i);
      if (!cell) cell = findChild<ImageView>(bagPageTree, "Image_bag" + std::to_string(c) + "_0");
      if (!cell) break;
      cell->setTag(kCellTag + i);
      fillCell(cell, i < static_cast<int>(items.size()) ? &items[i] : nullptr);
    }
  }
}

void CRoleLayer::showItemValues(Widget* panel, const ZhuangBeiType& item) {
  ZhuangBeiType values = progression::atItsLevel(item);
  if (Text* name = setText(panel, "Label_name", nameAndLevel(values), 20)) {
    name->setTextColor(page_widgets::kYellow);
    name->setContentSize(Size(180, 20));
  }
  if (auto* icon = findChild<ImageView>(panel, "Image_item")) icon->loadTexture(item.picture);
  const std::pair<const char*, int> bonuses[] = {
      {"Label_ap", values.ap}, {"Label_hp", values.hp}, {"Label_de", values.defend}, {"Label_mg", values.magic}};
  for (const auto& [label, value] : bonuses) {
    if (value >= 0) setText(panel, label, std::to_string(value), 32);
  }
  if (Text* star = setText(panel, "Label_star", page_widgets::stars(item.star), 32)) star->setTextColor(page_widgets::kYellow);
}

void CRoleLayer::onClickBag(Widget* cell, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  Widget* panel = bagPanel();
  if (!panel) return;
  Size win = Director::getInstance()->getWinSize();
  panel->setAnchorPoint(Vec2(0.5f, 0.5f));
  panel->setPosition(Vec2(640, win.height / 2));
  if (auto* close = findChild<Widget>(panel, "Button_close")) {
    close->addTouchEventListener([this](Widget* w, TouchEventType t) { OnCloseBag(w, t); });
  }
  selectedCellTag = cell->getTag();
  std::vector<ZhuangBeiType> items = profile()->getBagZhuangs();
  int i = selectedCellTag - kCellTag;
  if (i < 0 || i >= static_cast<int>(items.size())) return;
  selectedItem = items[i];
  if (selectedItem.type == kStarterKind) return;
  showItemValues(panel, selectedItem);
  if (auto* wear = findChild<Widget>(panel, "Button_user")) {
    wear->setTouchEnabled(true);
    wear->addTouchEventListener([this](Widget* w, TouchEventType t) { OnClothUp(w, t); });
  }
  if (auto* sell = findChild<Widget>(panel, "Button_sell")) {
    sell->setTouchEnabled(true);
    sell->addTouchEventListener([this](Widget* w, TouchEventType t) { OnClothSell(w, t); });
  }
  shown_panel::open(panel, "Panel_baginfo", [this] { closeBagPanel(); });
}

void CRoleLayer::closeBagPanel() { shown_panel::close(bagPanel()); }

void CRoleLayer::OnCloseBag(Widget*, TouchEventType type) {
  if (type == TouchEventType::Ended) closeBagPanel();
}

void CRoleLayer::OnClothUp(Widget*, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  int slot = slotOfKind(selectedItem.type);
  if (slot < 0 || !progression::wear(selectedItem)) return;
  updateBag();
  updateSlots();
  updateLabels();
  if (shown_panel::isOpen(wornPanel()) && shownSlot == slot) showWornItem(slot);
  closeBagPanel();
}

void CRoleLayer::OnClothSell(Widget*, TouchEventType type) {
  if (type != TouchEventType::Ended || selectedItem.user >= 1) return;
  if (!progression::sell(selectedItem)) return;
  updateLabels();
  updateBag();
  closeBagPanel();
}

void CRoleLayer::OnEquClick(Widget* slotImage, TouchEventType type) {
  if (type != TouchEventType::Began) return;
  Widget* panel = wornPanel();
  if (!panel || !findChild<Widget>(panel, "Image_bg") || !findChild<Text>(panel, "Label_name")) return;
  Size win = Director::getInstance()->getWinSize();
  panel->setEnabled(true);
  panel->setAnchorPoint(Vec2(0.5f, 0.5f));
  panel->setPosition(Vec2(win.width / 2 - 160, win.height / 2));
  if (auto* close = findChild<Widget>(panel, "Button_close")) {
    close->addTouchEventListener([this](Widget* w, TouchEventType t) { OnCloseInfo(w, t); });
  }
  showWornItem(slotImage->getTag() - kSlotTag);
  shown_panel::open(panel, "Panel_info", [this] { closeWornPanel(); });
}

// The worn item of the slot as it is now: its level, its values and the price of the next level.
void CRoleLayer::showWornItem(int slot) {
  Widget* panel = wornPanel();
  if (!panel || slot < 0 || slot >= kEquipSlots) return;
  shownSlot = slot;
  ZhuangBeiType item = profile()->getHero().equip[slot];
  showItemValues(panel, item);
  std::string cost = progression::isRaisable(item) ? std::to_string(progression::raiseCost(item)) : "不可升级";
  if (Text* needed = setText(panel, "Label_needmoney", cost, 24)) needed->setTextColor(page_widgets::kYellow);
  if (auto* raise = findChild<Widget>(panel, "Button_up")) {
    raise->setTouchEnabled(true);
    raise->setTag(slot);
    raise->addTouchEventListener([this](Widget* w, TouchEventType t) { onClothLevelUp(w, t); });
  }
}

void CRoleLayer::closeWornPanel() {
  if (Widget* panel = wornPanel()) panel->setEnabled(false);
  shown_panel::close(wornPanel());
  shownSlot = -1;
}

void CRoleLayer::OnCloseInfo(Widget*, TouchEventType type) {
  if (type == TouchEventType::Ended) closeWornPanel();
}

void CRoleLayer::onClothLevelUp(Widget* button, TouchEventType type) {
  if (type != TouchEventType::Began) return;
  int slot = button->getTag();
  switch (progression::raiseWorn(slot)) {
    case progression::Raise::Done:
      showWornItem(slot);
      updateLabels();
      break;
    case progression::Raise::AboveTwicePlayerLevel: showFadingNotice(this, "等级不得大于玩家等级2倍"); break;
    case progression::Raise::NotEnoughGold: showFadingNotice(this, "金币不够"); break;
    case progression::Raise::NotRaisable: break;
  }
}
