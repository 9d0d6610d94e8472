#pragma once
#include <string>
#include <vector>

#include "engine/resource/Caches.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

// Finding the pieces of a screen by what they show.

// True when `node` is a sprite showing the picture file or the sheet frame of that name.
inline bool shows(const engine::Node* node, const std::string& picture) {
  auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  if (!sprite || !sprite->getSpriteFrame()) return false;
  if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)) {
    return sprite->getSpriteFrame() == frame;
  }
  return sprite->getTexture() == engine::TextureCache::getInstance()->findImage(picture);
}

// The children of `parent` that show `picture`.
inline std::vector<engine::Node*> childrenShowing(const engine::Node* parent, const std::string& picture) {
  std::vector<engine::Node*> found;
  for (engine::Node* child : parent->getChildren()) {
    if (shows(child, picture)) found.push_back(child);
  }
  return found;
}

template <class T>
std::vector<T*> childrenOfKind(const engine::Node* parent) {
  std::vector<T*> found;
  for (engine::Node* child : parent->getChildren()) {
    if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
  }
  return found;
}

// The picture files of a menu's buttons, normal and pressed, in order.
inline std::vector<std::string> buttonPictures(const engine::Menu* menu, const std::vector<std::string>& candidates) {
  std::vector<std::string> names;
  for (auto* item : childrenOfKind<engine::MenuItemSprite>(menu)) {
    for (const std::string& name : candidates) {
      if (shows(item->getNormalImage(), name)) names.push_back(name);
      if (shows(item->getSelectedImage(), name)) names.push_back(name);
    }
  }
  return names;
}
