/*
 * Shows the hero's worn items, totals and bag, and lets the player wear, sell or raise an item.
 * The profile holds the real state: handlers change it through the progression functions, then the
 * update methods read it afresh and redraw the widgets. A tap on a bag cell copies its item into
 * selectedItem for the wear and sell buttons; a touch on a body slot opens the other panel, whose
 * slot is kept in shownSlot. Widgets are looked up in the page's tree at each use, so the tree
 * must hang on this layer before an update method runs.
 */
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
#include "texts/Texts.h"

using namespace engine;
using namespace engine::ui;
using page_widgets::setText;

namespace {

namespace role_page = ui_files::role_page;
namespace bag_page = ui_files::bag_page;
using ui_files::find;

// Serves both to load the page and to find its tree again in page(), so the two uses must agree.
const char kRootName[] = "PlayerInfoPageLayer";
const char kEmptyCell[] = "bagitem.png";
constexpr int kStarterKind = 100;
// Applied to an item's picture in a bag cell; an empty cell goes back to full size.
constexpr float kItemScale = 0.8f;

GameData* profile() { return GameData::shareGameData(); }

std::string nameAndLevel(const ZhuangBeiType& item) { return texts::tr(item.name) + " LV:" + std::to_string(item.level); }

// Where a panel shows an item's values.
struct ItemSlots {
  // The ids differ between the bag's panel and the worn item's, and this set of them lets
  // showItemValues fill either one.
  role_page::Id name, item, ap, hp, defend, magic, star;
};
constexpr ItemSlots kBagItemSlots{role_page::kBagName, role_page::kBagItem, role_page::kBagAp, role_page::kBagHp,
                                  role_page::kBagDe,   role_page::kBagMg,   role_page::kBagStar};
constexpr ItemSlots kWornItemSlots{role_page::kWornName, role_page::kWornItem, role_page::kWornAp, role_page::kWornHp,
                                   role_page::kWornDe,   role_page::kWornMg,   role_page::kWornStar};

// An item's name, level, picture, values and stars, in the labels of one of the two item panels.
void showItemValues(Widget* tree, const ItemSlots& slots, const ZhuangBeiType& item) {
  // The name line and the bonuses come from the item as its level makes it, while the picture and
  // the stars are taken from the item as passed.
  ZhuangBeiType values = progression::atItsLevel(item);
  if (Text* name = setText(find<Text>(tree, slots.name), nameAndLevel(values), 20)) {
    name->setTextColor(page_widgets::kYellow);
    name->setContentSize(Size(180, 20));
  }
  if (auto* icon = find<ImageView>(tree, slots.item)) icon->loadTexture(item.picture);
  const std::pair<role_page::Id, int> bonuses[] = {
      {slots.ap, values.ap}, {slots.hp, values.hp}, {slots.defend, values.defend}, {slots.magic, values.magic}};
  for (const auto& [label, value] : bonuses) {
    if (value >= 0) setText(find<Text>(tree, label), std::to_string(value), 32);
  }
  if (Text* star = setText(find<Text>(tree, slots.star), page_widgets::stars(item.star), 32)) {
    star->setTextColor(page_widgets::kYellow);
  }
}

}  // namespace

CRoleLayer* CRoleLayer::create() { return makeAutoreleased<CRoleLayer>(); }

bool CRoleLayer::init() {
  if (!Layer::init()) return false;
  bagPage = 0;
  UiPage loaded = loadUiPage(role_page::kFile, kRootName);
  if (!loaded) return false;
  Size win = Director::getInstance()->getWinSize();
  Widget* tree = loaded.tree;
  tree->addTouchEventListener([this](Widget* w, TouchEventType t) { OnTouchPlayerInfoPage(w, t); });

  ImageView* title = ImageView::create("herotile.png");
  title->setPosition(Vec2(win.width / 2, win.height / 2 + 280));
  loaded.root->addChild(title);

  // Both panels belong to the page's description, so they are hidden and made deaf to touches
  // until an item is chosen. Either may be absent.
  for (Widget* panel : {find<Widget>(tree, role_page::kBagPanel), find<Widget>(tree, role_page::kWornPanel)}) {
    if (!panel) continue;
    panel->setVisible(false);
    panel->setTouchEnabled(false);
  }
  if (auto* close = find<Widget>(tree, role_page::kClose)) {
    close->addTouchEventListener([this](Widget* w, TouchEventType t) { OnClosePlayerInfoPage(w, t); });
  }

  // From here on page() can find the tree by this tag; updateSlots and updateLabels below depend
  // on it.
  addChild(loaded.root, kPageZOrder, kPageTag);
  markPage(this, "CRoleLayer", [this] { removeFromParent(); });
  updateSlots();
  updateLabels();

  if (PageView* bag = bagView()) {
    // Each bag page is a separate copy of the same description. If one cannot be loaded, the bag
    // keeps the pages before it, and updateBag stops at the same place.
    for (int p = 0; p < kBagPages; ++p) {
      Widget* bagPageTree = UiLoader::load(bag_page::kFile);
      if (!bagPageTree) break;
      bagPageTree->setName("pageview_" + std::to_string(p));
      bag->addPage(bagPageTree);
    }
    bag->addEventListener([this](PageView* view) { OnPlayerInfoItemBagPageViewEvent(view); });
  }
  // Comes after the pages are in the bag, because it reaches the cells through getPage.
  updateBag();
  return true;
}

Widget* CRoleLayer::page() const { return findChild<Widget>(getChildByTag(kPageTag), kRootName); }

PageView* CRoleLayer::bagView() const { return find<PageView>(page(), role_page::kBag); }

Widget* CRoleLayer::bagPanel() const { return find<Widget>(page(), role_page::kBagPanel); }

Widget* CRoleLayer::wornPanel() const { return find<Widget>(page(), role_page::kWornPanel); }

void CRoleLayer::OnClosePlayerInfoPage(Widget*, TouchEventType) { removeFromParent(); }

void CRoleLayer::OnPlayerInfoItemBagPageViewEvent(PageView* view) {
  bagPage = view->getCurrentPageIndex();
  // Markers count from 1 and pages from 0, so page 0 lights marker 1. The loop ends at the first
  // marker the description lacks.
  for (int i = 1; i <= kBagPages; ++i) {
    auto* marker = find<ImageView>(page(), role_page::kBagMarker, i);
    if (!marker) break;
    marker->setVisible(i - 1 == bagPage);
  }
}

// The profile's level, currencies and the hero's totals.
void CRoleLayer::updateLabels() {
  HeroType hero = profile()->getHero();
  Widget* tree = page();
  const std::pair<role_page::Id, std::string> values[] = {
      {role_page::kLevel, "LV:" + std::to_string(profile()->getlevel())},
      {role_page::kCoin, std::to_string(profile()->getcoin())},
      {role_page::kMoney, std::to_string(profile()->getmoney())},
      {role_page::kHp, std::to_string(hero.hp)},
      {role_page::kAp, std::to_string(hero.ap)},
      {role_page::kDefend, std::to_string(hero.defend)},
      {role_page::kMagic, std::to_string(hero.magic)}};
  for (const auto& [id, text] : values) setText(find<Text>(tree, id), text);
}

// Each body slot shows its worn item, and only a slot with one answers a touch.
void CRoleLayer::updateSlots() {
  HeroType hero = profile()->getHero();
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    // The slot is asked for as kSlotTag plus its number, the same offset that OnEquClick takes off
    // the image's tag to get the slot back.
    auto* image = find<ImageView>(page(), role_page::kBodySlot, kSlotTag + slot);
    if (!image) continue;
    const ZhuangBeiType& item = hero.equip[slot];
    // A user above 0 marks the slot as holding an item; otherwise the slot shows the empty cell's
    // picture.
    bool worn = item.user > 0;
    std::string picture = worn ? item.picture : kEmptyCell;
    image->loadTexture(picture);
    image->setName(picture);
    image->setTouchEnabled(worn);
    // The empty handler replaces the one set while an item was worn here, so a vacated slot no
    // longer opens the panel.
    image->addTouchEventListener(worn ? Widget::TouchHandler([this](Widget* w, TouchEventType t) { OnEquClick(w, t); })
                                      : Widget::TouchHandler());
  }
}

// A null item empties the cell. The pointer is used only during the call and the handler does not
// capture it, so it may point into the caller's temporary list.
void CRoleLayer::fillCell(ImageView* cell, const ZhuangBeiType* item) {
  std::string picture = item ? item->picture : kEmptyCell;
  cell->loadTexture(picture);
  // This overwrites the name the description gave the cell, which is why updateBag tags the cell
  // before filling it.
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
      // The cell's place in the whole bag, from 0: the third cell of the second page is
      // kCellsPerPage + 2.
      int i = kCellsPerPage * p + c - 1;
      auto* cell = findChild<ImageView>(bagPageTree, kCellTag + i);
      if (!cell) cell = find<ImageView>(bagPageTree, bag_page::kCell, c);
      if (!cell) break;
      cell->setTag(kCellTag + i);
      // Cells past the end of the list are emptied, so when the bag gets shorter its last picture
      // does not linger.
      fillCell(cell, i < static_cast<int>(items.size()) ? &items[i] : nullptr);
    }
  }
}


void CRoleLayer::onClickBag(Widget* cell, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  Widget* panel = bagPanel();
  if (!panel) return;
  Size win = Director::getInstance()->getWinSize();
  panel->setAnchorPoint(Vec2(0.5f, 0.5f));
  panel->setPosition(Vec2(640, win.height / 2));
  if (auto* close = find<Widget>(page(), role_page::kBagClose)) {
    close->addTouchEventListener([this](Widget* w, TouchEventType t) { OnCloseBag(w, t); });
  }
  selectedCellTag = cell->getTag();
  std::vector<ZhuangBeiType> items = profile()->getBagZhuangs();
  // The tag holds the place in the bag: a cell tagged kCellTag + 7 stands for items[7]. The list
  // is read anew, so the bounds are checked before it is indexed.
  int i = selectedCellTag - kCellTag;
  if (i < 0 || i >= static_cast<int>(items.size())) return;
  selectedItem = items[i];
  if (selectedItem.type == kStarterKind) return;
  // The whole page is passed rather than the panel, since the ids are looked up from the page's
  // root.
  showItemValues(page(), kBagItemSlots, selectedItem);
  if (auto* wear = find<Widget>(page(), role_page::kBagWear)) {
    wear->setTouchEnabled(true);
    wear->addTouchEventListener([this](Widget* w, TouchEventType t) { OnClothUp(w, t); });
  }
  if (auto* sell = find<Widget>(page(), role_page::kBagSell)) {
    sell->setTouchEnabled(true);
    sell->addTouchEventListener([this](Widget* w, TouchEventType t) { OnClothSell(w, t); });
  }
  // Opened last, once the labels and buttons are ready. The callback gives the panel the same way
  // out as its close button.
  shown_panel::open(panel, "Panel_baginfo", [this] { closeBagPanel(); });
}

void CRoleLayer::closeBagPanel() { shown_panel::close(bagPanel()); }

void CRoleLayer::OnCloseBag(Widget*, TouchEventType type) {
  if (type == TouchEventType::Ended) closeBagPanel();
}

void CRoleLayer::OnClothUp(Widget*, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  int slot = slotOfKind(selectedItem.type);
  // A negative slot means that this kind has no place on the body. When wearing is refused too,
  // nothing is redrawn and the panel stays open.
  if (slot < 0 || !progression::wear(selectedItem)) return;
  // Wearing touches the bag, the body slots and the hero's totals, so all three are drawn again.
  updateBag();
  updateSlots();
  updateLabels();
  // If the other panel is showing this very slot, its item has just been replaced, and its values
  // and price must follow.
  if (shown_panel::isOpen(wornPanel()) && shownSlot == slot) showWornItem(slot);
  closeBagPanel();
}

void CRoleLayer::OnClothSell(Widget*, TouchEventType type) {
  // An item with a user of 1 or more is being worn and is not sold from here.
  if (type != TouchEventType::Ended || selectedItem.user >= 1) return;
  progression::Sale sale = progression::sell(selectedItem);
  if (sale == progression::Sale::BagFull) showFadingNotice(this, texts::tr(texts::kBagFull));
  // Only a completed sale redraws and closes the panel; after any other answer the item stays on
  // show. The body slots need no update, as worn items were turned away above.
  if (sale != progression::Sale::Sold) return;
  updateLabels();
  updateBag();
  closeBagPanel();
}

void CRoleLayer::OnEquClick(Widget* slotImage, TouchEventType type) {
  if (type != TouchEventType::Began) return;
  Widget* panel = wornPanel();
  // The parts the panel needs are checked before it is changed in any way, so an incomplete
  // description leaves it closed.
  if (!panel || !find<Widget>(page(), role_page::kWornBackdrop) || !find<Text>(page(), role_page::kWornName)) return;
  Size win = Director::getInstance()->getWinSize();
  // Undoes the setEnabled(false) of closeWornPanel; without it a panel opened a second time would
  // stay disabled.
  panel->setEnabled(true);
  panel->setAnchorPoint(Vec2(0.5f, 0.5f));
  panel->setPosition(Vec2(win.width / 2 - 160, win.height / 2));
  if (auto* close = find<Widget>(page(), role_page::kWornClose)) {
    close->addTouchEventListener([this](Widget* w, TouchEventType t) { OnCloseInfo(w, t); });
  }
  // The image's tag less kSlotTag is the slot: kSlotTag + 2 gives slot 2. The values are filled in
  // before the panel opens.
  showWornItem(slotImage->getTag() - kSlotTag);
  shown_panel::open(panel, "Panel_info", [this] { closeWornPanel(); });
}

// The worn item of the slot as it is now: its level, its values and the price of the next level.
void CRoleLayer::showWornItem(int slot) {
  Widget* panel = wornPanel();
  // The range check keeps the index into the hero's equipment within its kEquipSlots entries,
  // whatever tag the number came from.
  if (!panel || slot < 0 || slot >= kEquipSlots) return;
  shownSlot = slot;
  // Read from the profile on each call, so calling this again after a raise or a change of item is
  // enough to refresh the panel.
  ZhuangBeiType item = profile()->getHero().equip[slot];
  showItemValues(page(), kWornItemSlots, item);
  // An item that cannot be raised shows a text in place of the price, and raiseCost is not asked
  // about it.
  std::string cost = progression::isRaisable(item) ? std::to_string(progression::raiseCost(item)) : texts::tr(texts::kNotRaisable);
  if (Text* needed = setText(find<Text>(page(), role_page::kWornPrice), cost, 24)) {
    needed->setTextColor(page_widgets::kYellow);
  }
  if (auto* raise = find<Widget>(page(), role_page::kWornRaise)) {
    raise->setTouchEnabled(true);
    // The button carries the slot to onClothLevelUp, so a press raises the item that the panel is
    // showing.
    raise->setTag(slot);
    raise->addTouchEventListener([this](Widget* w, TouchEventType t) { onClothLevelUp(w, t); });
  }
}

void CRoleLayer::closeWornPanel() {
  if (Widget* panel = wornPanel()) panel->setEnabled(false);
  shown_panel::close(wornPanel());
  // -1 matches no body slot, so a later change of equipment does not take this panel's last slot
  // for the one on show.
  shownSlot = -1;
}

void CRoleLayer::OnCloseInfo(Widget*, TouchEventType type) {
  if (type == TouchEventType::Ended) closeWornPanel();
}

void CRoleLayer::onClothLevelUp(Widget* button, TouchEventType type) {
  if (type != TouchEventType::Began) return;
  int slot = button->getTag();
  // Each refusal leaves the panel as it is, with a notice giving the reason. NotRaisable stays
  // silent because the price label already says so.
  switch (progression::raiseWorn(slot)) {
    case progression::Raise::Done:
      // Shows the new level and the price of the one after it. The panel stays open, so the next
      // press can raise the item again.
      showWornItem(slot);
      updateLabels();
      break;
    case progression::Raise::AboveTwicePlayerLevel: showFadingNotice(this, texts::tr(texts::kAboveTwicePlayerLevel)); break;
    case progression::Raise::NotEnoughGold: showFadingNotice(this, texts::tr(texts::kNotEnoughGold)); break;
    case progression::Raise::BagFull: showFadingNotice(this, texts::tr(texts::kBagFull)); break;
    case progression::Raise::NotRaisable: break;
  }
}
