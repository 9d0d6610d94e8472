#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Title.h"

namespace engine::ui {

// The header of one tab: a background picture, a mark picture shown while its tab is
// selected, and a title, all stretched or centred over the header's size.
class TabHeader : public Widget, public Titled {
 public:
  static TabHeader* create(const std::string& title, const std::string& backgroundFile,
                           const std::string& selectedMarkFile);
  TabHeader();

  void loadBackground(const std::string& file) { background_.load(file); }
  void loadSelectedMark(const std::string& file) { mark_.load(file); }
  const std::string& getBackgroundFile() const { return background_.file(); }
  const std::string& getSelectedMarkFile() const { return mark_.file(); }
  bool isSelected() const { return selected_; }

  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  friend class TabControl;
  Picture background_, mark_;
  bool selected_ = false;
};

// Tabs, each a header and a page: the headers stand in a row along one edge (docked), the
// selected tab's page shows in the rest of the control and its header is zoomed a little. A
// tap on a header selects its tab; so does setSelectTab. Anchor at the centre.
class TabControl : public Widget {
 public:
  enum class Dock { Top, Bottom, Left, Right };
  using TabChangedHandler = std::function<void(int index)>;

  static TabControl* create();
  TabControl();
  ~TabControl() override;

  // The first tab inserted is selected.
  void insertTab(int index, TabHeader* header, Layout* page);
  void removeTab(int index);
  size_t getTabCount() const { return tabs_.size(); }
  TabHeader* getTabHeader(int index) const;
  Layout* getTabContainer(int index) const;
  void setSelectTab(int index);
  // -1 while there are no tabs.
  int getSelectedTabIndex() const { return selected_; }
  // Hears every change of the selected tab, by touch or by code.
  void setTabChangedEventListener(TabChangedHandler handler) { tabChanged_ = std::move(handler); }

  void setHeaderWidth(float width);
  void setHeaderHeight(float height);
  // The selected header is drawn at 1 + zoom of its size.
  void setHeaderSelectedZoom(float zoom);
  void setHeaderDockPlace(Dock dock);
  // Where the pages show, in the control's space.
  Rect pageArea() const;

  void setContentSize(const Size& size) override;

 private:
  struct Tab {
    RefPtr<TabHeader> header;
    RefPtr<Layout> page;
  };
  int indexOf(const TabHeader* header) const;
  Vec2 headerCorner(int index) const;
  void layOut();
  void announceSelection();

  std::vector<Tab> tabs_;
  int selected_ = -1;
  float headerWidth_ = 160, headerHeight_ = 58, selectedZoom_ = 0.1f;
  Dock dock_ = Dock::Top;
  TabChangedHandler tabChanged_;
};

}  // namespace engine::ui
