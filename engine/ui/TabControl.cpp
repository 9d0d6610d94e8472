/*
 * Keeps a list of header and page pairs plus one selected index, and derives everything on screen
 * from them. Inserting or removing a tab, selecting one, or changing the size, header measures,
 * zoom or dock edge alters that state and then runs layOut, which sets sizes, positions, zoom and
 * page visibility afresh. A tap on a header is turned into an index and goes through the same
 * selection call that code uses. The changed handler is called after the layout, so it sees the
 * new selection in place.
 */
#include "engine/ui/TabControl.h"

#include <algorithm>

namespace engine::ui {

namespace {
constexpr int kPageZ = 0;
constexpr int kHeaderZ = 1;  // a zoomed header may overlap the page
}  // namespace

TabHeader* TabHeader::create(const std::string& title, const std::string& backgroundFile,
                             const std::string& selectedMarkFile) {
  TabHeader* header = makeAutoreleased<TabHeader>();
  header->setTitleText(title);
  header->loadBackground(backgroundFile);
  header->loadSelectedMark(selectedMarkFile);
  return header;
}

TabHeader::TabHeader() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setTouchEnabled(true);
}

void TabHeader::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  const Size& box = getContentSize();
  // Painted back to front: the mark covers the background, and the title stays on top of both.
  background_.draw(renderer, transform, opacity, box);
  if (selected_) mark_.draw(renderer, transform, opacity, box);
  drawTitle(renderer, transform, opacity, box);
}

TabControl* TabControl::create() { return makeAutoreleased<TabControl>(); }

TabControl::TabControl() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

// A header kept alive elsewhere must not call back into a control that is gone.
TabControl::~TabControl() {
  for (Tab& tab : tabs_) tab.header->addTouchEventListener(nullptr);
}

void TabControl::insertTab(int index, TabHeader* header, Layout* page) {
  // Refused before anything changes. Since an inserted header has a parent, the same header or
  // page cannot be put in twice.
  if (!header || !page || header->getParent() || page->getParent()) return;
  index = std::max(0, std::min(index, static_cast<int>(tabs_.size())));
  tabs_.insert(tabs_.begin() + index, Tab{header, page});
  addChild(page, kPageZ);
  addChild(header, kHeaderZ);
  header->addTouchEventListener([this](Widget* sender, TouchEventType type) {
    // The index is looked up at tap time, not captured, because later inserts and removals shift
    // it. A header that is not found gives -1, which setSelectTab ignores.
    if (type == TouchEventType::Ended) setSelectTab(indexOf(static_cast<TabHeader*>(sender)));
  });
  // Keeps the same tab selected when one goes in at or before it: with tab 1 selected, inserting
  // at 0 makes it tab 2. The first insert finds -1 and ends at 0.
  if (selected_ >= index) ++selected_;
  if (selected_ < 0) selected_ = 0;
  layOut();
}

void TabControl::removeTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
  // This copy holds references to the header and page, so both outlive the erase and can still be
  // detached below.
  Tab tab = tabs_[index];
  tabs_.erase(tabs_.begin() + index);
  tab.header->addTouchEventListener(nullptr);
  removeChild(tab.header.get());
  removeChild(tab.page.get());
  int before = selected_;
  // With three tabs and tab 2 selected, removing 0 or 2 gives 1. Removing a selected tab 1 keeps
  // 1, which is now the following tab. Removing the sole tab gives -1.
  if (selected_ > index || selected_ >= static_cast<int>(tabs_.size())) --selected_;
  layOut();
  // The page can change while the index does not, so removing the selected tab counts too. Nothing
  // is announced once no tabs are left.
  bool shownChanged = index == before || selected_ != before;
  if (shownChanged && selected_ >= 0) announceSelection();
}

TabHeader* TabControl::getTabHeader(int index) const {
  return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[index].header.get() : nullptr;
}

Layout* TabControl::getTabContainer(int index) const {
  return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[index].page.get() : nullptr;
}

int TabControl::indexOf(const TabHeader* header) const {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i].header.get() == header) return static_cast<int>(i);
  }
  return -1;
}

void TabControl::setSelectTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size()) || index == selected_) return;
  selected_ = index;
  layOut();
  announceSelection();
}

void TabControl::announceSelection() { callHandler(this, tabChanged_, selected_); }

void TabControl::setHeaderWidth(float width) {
  headerWidth_ = width;
  layOut();
}

void TabControl::setHeaderHeight(float height) {
  headerHeight_ = height;
  layOut();
}

void TabControl::setHeaderSelectedZoom(float zoom) {
  selectedZoom_ = zoom;
  layOut();
}

void TabControl::setHeaderDockPlace(Dock dock) {
  dock_ = dock;
  layOut();
}

void TabControl::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  layOut();
}

Rect TabControl::pageArea() const {
  const Size& size = getContentSize();
  switch (dock_) {
    case Dock::Top: return Rect(0, 0, size.width, size.height - headerHeight_);
    case Dock::Bottom: return Rect(0, headerHeight_, size.width, size.height - headerHeight_);
    case Dock::Left: return Rect(headerWidth_, 0, size.width - headerWidth_, size.height);
    case Dock::Right: return Rect(0, 0, size.width - headerWidth_, size.height);
  }
  return Rect();
}

// Headers run left to right along the top or bottom, top to bottom along a side.
Vec2 TabControl::headerCorner(int index) const {
  const Size& size = getContentSize();
  switch (dock_) {
    case Dock::Top: return Vec2(index * headerWidth_, size.height - headerHeight_);
    case Dock::Bottom: return Vec2(index * headerWidth_, 0);
    // The y axis points up, so rows count down from the top edge: at height 600 and header height
    // 58, the corners are at 542, then 484.
    case Dock::Left: return Vec2(0, size.height - (index + 1) * headerHeight_);
    case Dock::Right: return Vec2(size.width - headerWidth_, size.height - (index + 1) * headerHeight_);
  }
  return Vec2();
}

void TabControl::layOut() {
  Rect area = pageArea();
  for (size_t i = 0; i < tabs_.size(); ++i) {
    bool selected = static_cast<int>(i) == selected_;
    TabHeader* header = tabs_[i].header.get();
    header->selected_ = selected;
    header->setContentSize(Size(headerWidth_, headerHeight_));
    header->setScale(selected ? 1 + selectedZoom_ : 1);
    // Headers are anchored at their centre, hence the half size added to the corner. Zoom then
    // grows a header evenly without moving its neighbours.
    header->setPosition(headerCorner(static_cast<int>(i)) + Vec2(headerWidth_ / 2, headerHeight_ / 2));
    tabs_[i].page->setVisible(selected);
    placeBottomLeft(tabs_[i].page.get(), area.origin);
  }
}

}  // namespace engine::ui
