/*
 * Stacks widgets in a scroll view and keeps them in order in items_, beside the inner container
 * that parents them. Adding or removing an item, or changing the margin, gravity, size or
 * direction, runs layOutItems, which measures all rows, sizes the inner container and then places
 * each row in it.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Rows are measured with their scale, so one scaled to 0.5 takes half its content size.
Size boxOf(const Node* node) {
  const Size& size = node->getContentSize();
  return Size(size.width * node->getScaleX(), size.height * node->getScaleY());
}

// Where a row of `size` starts across a list of `room`.
float across(float room, float size, ListView::Gravity gravity) {
  switch (gravity) {
    case ListView::Gravity::Start: return 0;
    // A row wider than the list gets a negative start and overhangs both sides evenly: 120 in 100
    // starts at -10.
    case ListView::Gravity::Centre: return (room - size) / 2;
    case ListView::Gravity::End: return room - size;
  }
  return 0;
}

}  // namespace

ListView* ListView::create() { return makeAutoreleased<ListView>(); }

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<int>(items_.size())); }

void ListView::insertCustomItem(Widget* item, int index) {
  // A widget that already has a parent is refused, which also keeps one from entering the list
  // twice.
  if (!item || item->getParent()) return;
  index = std::max(0, std::min(index, static_cast<int>(items_.size())));
  items_.insert(items_.begin() + index, item);
  addChild(item);
  layOutItems();
}

void ListView::removeItem(int index) {
  Widget* item = getItem(index);
  if (!item) return;
  // items_ still holds its reference here, so the item outlives its removal from the container.
  removeChild(item);
  items_.erase(items_.begin() + index);
  layOutItems();
}

void ListView::removeAllItems() {
  items_.clear();
  removeAllChildren();
  layOutItems();
}

Widget* ListView::getItem(int index) const {
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index].get() : nullptr;
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  layOutItems();
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  layOutItems();
}

void ListView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  layOutItems();
}

void ListView::setDirection(ScrollDirection direction) {
  ScrollView::setDirection(direction);
  layOutItems();
}

void ListView::layOutItems() {
  const Size& view = getContentSize();
  bool vertical = getDirection() != ScrollDirection::Horizontal;
  float length = 0;
  for (const RefPtr<Widget>& item : items_) length += vertical ? boxOf(item.get()).height : boxOf(item.get()).width;
  // The empty case is split off because size() - 1 is unsigned and would wrap to a huge count.
  length += items_.empty() ? 0 : margin_ * (items_.size() - 1);
  Size inner = vertical ? Size(view.width, std::max(view.height, length))
                        : Size(std::max(view.width, length), view.height);
  setInnerContainerSize(inner);
  // Rows go down from the top, or right from the left.
  float along = vertical ? inner.height : 0;
  for (const RefPtr<Widget>& item : items_) {
    Size box = boxOf(item.get());
    if (vertical) {
      along -= box.height;
      placeBottomLeft(item.get(), Vec2(across(inner.width, box.width, gravity_), along));
      along -= margin_;
    } else {
      placeBottomLeft(item.get(), Vec2(along, across(inner.height, box.height, gravity_)));
      along += box.width + margin_;
    }
  }
}

}  // namespace engine::ui
