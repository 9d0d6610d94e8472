#pragma once
#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

// Pages side by side, one view wide each, that snap: a release settles on the nearest page,
// or on the next one in the direction of a quick flick. The page-turn handler hears every
// change of the current page, by touch, wheel or code.
class PageView : public ScrollView {
 public:
  using PageTurnHandler = std::function<void(PageView* sender)>;

  static PageView* create();
  PageView();

  void addPage(Widget* page);
  void removeAllPages();
  size_t getPageCount() const { return pages_.size(); }
  Widget* getPage(int index) const;
  int getCurrentPageIndex() const { return current_; }
  // Glides to the page; the index is held to the pages there are.
  void scrollToPage(int index);
  // Shows the page at once.
  void setCurrentPageIndex(int index);
  void addEventListener(PageTurnHandler handler) { pageTurnHandler_ = std::move(handler); }

  void setContentSize(const Size& size) override;

 protected:
  void onDragReleased(Vec2 velocity) override;
  void onWheel(Vec2 notches) override;

 private:
  void layOutPages();
  int heldIndex(int index) const;
  Vec2 pagePosition(int index) const { return Vec2(-index * getContentSize().width, 0); }
  void turnTo(int index);

  std::vector<RefPtr<Widget>> pages_;
  int current_ = 0;
  PageTurnHandler pageTurnHandler_;
};

}  // namespace engine::ui
