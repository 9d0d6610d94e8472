#pragma once
#include "data/Records.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "screens/UiFiles.h"

namespace engine::ui {
class ImageView;
class PageView;
class Text;
}  // namespace engine::ui

// The role and equipment page: the hero's level, ingots, gold and four totals, the six body
// slots, and the bag on three swipeable pages of 25 cells. A bag item opens a panel to put it
// on or sell it, a worn item one to raise it with gold. Everything it shows is read from the
// profile again after each change made on it.
class CRoleLayer : public engine::Layer {
 public:
  static constexpr int kSlotTag = ui_files::role_page::kBodySlotTag;  // body slot k has tag kSlotTag + k
  static constexpr int kCellTag = 1001;  // bag item i shows in the cell of tag 1001 + i
  static constexpr int kBagPages = ui_files::role_page::kBagPages;
  static constexpr int kCellsPerPage = ui_files::bag_page::kCells;

  static CRoleLayer* create();
  bool init() override;

  int getBagPage() const { return bagPage; }

 private:
  using TouchEventType = engine::ui::TouchEventType;
  using Widget = engine::ui::Widget;

  void OnTouchPlayerInfoPage(Widget*, TouchEventType) {}
  void OnClosePlayerInfoPage(Widget*, TouchEventType);
  void OnPlayerInfoItemBagPageViewEvent(engine::ui::PageView* view);
  void onClickBag(Widget* cell, TouchEventType type);
  void OnCloseBag(Widget*, TouchEventType type);
  void OnClothUp(Widget*, TouchEventType type);
  void OnClothSell(Widget*, TouchEventType type);
  void OnEquClick(Widget* slotImage, TouchEventType type);
  void OnCloseInfo(Widget*, TouchEventType type);
  void onClothLevelUp(Widget* button, TouchEventType type);

  // The parts that follow the profile.
  void updateBag();
  void fillCell(engine::ui::ImageView* cell, const ZhuangBeiType* item);
  void updateSlots();
  void updateLabels();
  void showWornItem(int slot);

  Widget* page() const;
  engine::ui::PageView* bagView() const;
  Widget* bagPanel() const;
  Widget* wornPanel() const;
  void closeBagPanel();
  void closeWornPanel();

  int selectedCellTag = -1;
  ZhuangBeiType selectedItem;
  int bagPage = 0;
  int shownSlot = -1;  // the slot the worn item panel shows
};
