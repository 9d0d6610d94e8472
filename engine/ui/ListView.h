#pragma once
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

// Rows of custom widgets, one under the other from the top (or side by side from the left
// when horizontal), with a margin between them; it scrolls when they do not fit.
class ListView : public ScrollView {
 public:
  enum class Gravity { Start, Centre, End };  // across the rows: left, centre, right

  static ListView* create();
  ListView() = default;

  void pushBackCustomItem(Widget* item);
  void insertCustomItem(Widget* item, int index);
  void removeItem(int index);
  void removeAllItems();
  size_t getItemCount() const { return items_.size(); }
  Widget* getItem(int index) const;
  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  void setGravity(Gravity gravity);

  void setContentSize(const Size& size) override;
  void setDirection(ScrollDirection direction) override;

 private:
  void layOutItems();

  std::vector<RefPtr<Widget>> items_;
  float margin_ = 0;
  Gravity gravity_ = Gravity::Centre;
};

}  // namespace engine::ui
