/*
 * Turns touches into button callbacks. init() registers one listener, whose handlers ask itemAt()
 * for the item under the finger and keep it in selectedItem_ until the touch ends; lifting the
 * finger on it leads to activate(). Picture items answer a change of state by setting a flag first
 * and then choosing which child picture is visible. The align methods place the current children
 * once, so a later change of items or sizes needs another call.
 */
#include "engine/scene/Menu.h"

#include "engine/core/EventDispatcher.h"
#include "engine/core/Services.h"

namespace engine {

void MenuItem::activate() {
  // touchEnded() does not look at the item's enabled flag, so an item disabled while held is
  // stopped here.
  if (!enabled_ || !callback_) return;
  RefPtr<MenuItem> self(this);  // the callback may remove the item
  // The copy keeps the running function and its captures alive if the callback calls setCallback()
  // on this item.
  Callback callback = callback_;
  callback(this);
}

MenuItemSprite* MenuItemSprite::create(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
  return makeAutoreleased<MenuItemSprite>(&MenuItemSprite::initWith, normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::initWith(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
  if (!normal) return false;
  normal_ = normal;
  selected_image_ = selected;
  disabled_ = disabled;
  for (Sprite* image : {normal_, selected_image_, disabled_}) {
    if (!image) continue;
    image->setAnchorPoint(Vec2(0, 0));
    image->setPosition(0, 0);
    addChild(image);
  }
  setContentSize(normal->getContentSize());
  setCascadeOpacityEnabled(true);
  callback_ = std::move(callback);
  showImages();
  return true;
}

// Disabled wins over pressed: a held item that gets disabled has both pressed and greyed true, so
// just the disabled picture shows. Without a disabled picture greyed stays false and the pressed
// one remains.
void MenuItemSprite::showImages() {
  bool pressed = selected_ && selected_image_;
  bool greyed = !enabled_ && disabled_;
  normal_->setVisible(!pressed && !greyed);
  if (selected_image_) selected_image_->setVisible(pressed && !greyed);
  if (disabled_) disabled_->setVisible(greyed);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  showImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  showImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showImages();
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Callback callback) {
  return create(normalFile, selectedFile, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
  Sprite* normal = Sprite::create(normalFile);
  Sprite* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
  Sprite* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
  return makeAutoreleased<MenuItemImage>(&MenuItemImage::initWith, normal, selected, disabled, std::move(callback));
}

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  Menu* menu = makeAutoreleased<Menu>();
  for (MenuItem* item : items) {
    if (item) menu->addChild(item);
  }
  return menu;
}

bool Menu::init() {
  Layer::init();
  Size win = Services::getInstance()->designSize();
  setPosition(win.width / 2, win.height / 2);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // A new touch ends the one that holds an item first, so a held item does not stop it.
  listener->claims = [this](Vec2 point) { return enabled_ && itemAt(point); };
  listener->onTouchBegan = [this](Touch* touch) { return touchBegan(touch); };
  listener->onTouchMoved = [this](Touch* touch) { touchMoved(touch); };
  listener->onTouchEnded = [this](Touch* touch) { touchEnded(touch, false); };
  listener->onTouchCancelled = [this](Touch* touch) { touchEnded(touch, true); };
  // The menu is the listener's target, so the Node destructor removes the listener and the
  // captured `this` does not outlive the menu.
  Services::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  touchListener_ = listener;
  return true;
}

bool MenuItem::hitsLocalPoint(Vec2 local) const {
  Rect box(0, 0, contentSize_.width, contentSize_.height);
  // In a round 100 by 100 button, (5, 5) lies in the box but about 64 from the centre, beyond the
  // radius of 50, so it misses.
  return round_ ? box.ellipseContainsPoint(local) : box.containsPoint(local);
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
  // The item drawn last is on top.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    // A hidden or disabled item does not block: the search goes on to the item beneath it.
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    if (item->hitsLocalPoint(item->convertToNodeSpace(worldPoint))) return item;
  }
  return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
  if (!enabled_ || selectedItem_) return false;
  selectedItem_ = itemAt(touch->getLocation());
  if (!selectedItem_) return false;
  selectedItem_->selected();
  return true;
}

void Menu::touchMoved(Touch* touch) {
  MenuItem* current = itemAt(touch->getLocation());
  if (current == selectedItem_) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = current;
  if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch* touch, bool cancelled) {
  // The menu lets go of the item before its callback runs, so the callback finds no held item; the
  // local reference keeps the item alive if a handler removes it.
  RefPtr<MenuItem> item = std::move(selectedItem_);
  selectedItem_ = nullptr;
  if (!item) return;
  item->unselected();
  if (!cancelled && item->getParent() == this) item->activate();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  // Each child adds one padding, so starting at minus one leaves gaps only between items. Two
  // items 100 wide with padding 20 give 220: x starts at -110 and the centres land at -60 and 60.
  float width = -padding;
  for (Node* child : children_) width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2;
  for (Node* child : children_) {
    float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  float height = -padding;
  for (Node* child : children_) height += child->getContentSize().height * child->getScaleY() + padding;
  // y points up, so the first child goes on top: two items 40 high with padding 10 give 90, and
  // centres at 25 and -25.
  float y = height / 2;
  for (Node* child : children_) {
    float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(0, y - h / 2);
    y -= h + padding;
  }
}

}  // namespace engine
