/*
 * Lays pages out in a row inside a scroll view and keeps the container resting on one of them.
 * Releases and wheel notches choose a page and go through scrollToPage, which starts the glide;
 * turnTo then records the index and tells the handler.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
constexpr float kFlickSpeed = 300;  // points a second
}

PageView* PageView::create() { return makeAutoreleased<PageView>(); }

PageView::PageView() {
  setDirection(ScrollDirection::Horizontal);
  setInertiaEnabled(false);
}

void PageView::addPage(Widget* page) {
  if (!page || page->getParent()) return;
  pages_.push_back(page);
  addChild(page);
  layOutPages();
}

void PageView::removeAllPages() {
  pages_.clear();
  removeAllChildren();
  current_ = 0;
  layOutPages();
}

Widget* PageView::getPage(int index) const {
  return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index].get() : nullptr;
}

void PageView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  layOutPages();
}

void PageView::layOutPages() {
  const Size& view = getContentSize();
  for (size_t i = 0; i < pages_.size(); ++i) placeBottomLeft(pages_[i].get(), Vec2(i * view.width, 0));
  setInnerContainerSize(Size(pages_.size() * view.width, view.height));
  // The container must have its new width first, as jumpTo clamps to it. Page 2 stays in view when
  // the width goes from 300 to 400, moving from -600 to -800.
  jumpTo(pagePosition(current_));
}

int PageView::heldIndex(int index) const {
  // With no pages the upper bound is -1 and the outer max gives 0.
  return std::max(0, std::min(index, static_cast<int>(pages_.size()) - 1));
}

void PageView::scrollToPage(int index) {
  index = heldIndex(index);
  scrollTo(pagePosition(index));
  // The handler runs last, so a page change it makes itself is not overwritten by this one.
  turnTo(index);
}

void PageView::setCurrentPageIndex(int index) {
  index = heldIndex(index);
  jumpTo(pagePosition(index));
  turnTo(index);
}

void PageView::turnTo(int index) {
  if (index == current_) return;
  current_ = index;
  callHandler(this, pageTurnHandler_, this);
}

void PageView::onDragReleased(Vec2 velocity) {
  float width = getContentSize().width;
  if (pages_.empty() || width <= 0) return;
  // At x = -390 and a width of 300 the offset is 1.3: a slow release settles on page 1, a quick
  // flick left on page 2.
  float offset = -getInnerContainerPosition().x / width;  // in pages
  int target = static_cast<int>(std::lround(offset));
  if (velocity.x < -kFlickSpeed) target = static_cast<int>(std::ceil(offset));
  else if (velocity.x > kFlickSpeed) target = static_cast<int>(std::floor(offset));
  scrollToPage(target);
}

void PageView::onWheel(Vec2 notches) {
  float towardsNext = notches.x - notches.y;
  // current_ changes as soon as a glide starts, so quick notches add up.
  if (towardsNext > 0) scrollToPage(current_ + 1);
  else if (towardsNext < 0) scrollToPage(current_ - 1);
}

}  // namespace engine::ui
