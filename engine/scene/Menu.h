#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {

class EventListenerTouchOneByOne;

// A button of a menu. Its callback receives the item itself as the sender.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;
  void setCallback(Callback callback) { callback_ = std::move(callback); }
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The item's box in its menu's coordinates.
  Rect rect() const { return getBoundingBox(); }
  // A round button takes touches only inside the circle (or ellipse) its box holds, so that
  // the corners of its box do not cover a neighbour.
  void setRoundHitArea(bool round) { round_ = round; }
  // Whether a point in the item's own coordinates presses it.
  bool hitsLocalPoint(Vec2 local) const;

 protected:
  MenuItem() { anchorPoint_ = Vec2(0.5f, 0.5f); }
  Callback callback_;
  bool selected_ = false, enabled_ = true, round_ = false;
};

// A button made of pictures: the normal one, the one shown while the finger holds it, and one
// for a disabled item (each may be absent but the normal one).
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  Sprite* getNormalImage() const { return normal_; }
  Sprite* getSelectedImage() const { return selected_image_; }

 protected:
  bool initWith(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);
  void showImages();

 private:
  Sprite* normal_ = nullptr;
  Sprite* selected_image_ = nullptr;
  Sprite* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Callback callback);
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               const std::string& disabledFile, Callback callback);
};

// Holds menu items and turns touches into their callbacks: the item under a new touch shows
// its pressed picture while held, and fires when the finger is lifted on it. Swallows the
// touches it claims. Positioned like a layer: items are placed around the menu's position.
class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* create(std::initializer_list<MenuItem*> items);
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  bool init() override;

  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
  void alignItemsHorizontallyWithPadding(float padding);
  void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
  void alignItemsVerticallyWithPadding(float padding);
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The shown, enabled item a touch at this world point would press; nullptr for none.
  MenuItem* itemAt(Vec2 worldPoint) const;
  EventListenerTouchOneByOne* touchListener() const { return touchListener_; }

 private:
  bool touchBegan(Touch* touch);
  void touchMoved(Touch* touch);
  void touchEnded(Touch* touch, bool cancelled);

  RefPtr<MenuItem> selectedItem_;  // held while the finger is down, even if it leaves the menu
  EventListenerTouchOneByOne* touchListener_ = nullptr;  // the dispatcher holds it
  bool enabled_ = true;
};

}  // namespace engine
