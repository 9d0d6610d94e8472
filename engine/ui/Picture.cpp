/*
 * Keeps one sprite for the current file name and fits it afresh to the widget's box at every draw.
 */
#include "engine/ui/Picture.h"

#include "engine/scene/Sprite.h"

namespace engine::ui {

void Picture::load(const std::string& file) {
  // The same name is tried again only if it has no sprite yet.
  if (file == file_ && (sprite_ || file.empty())) return;
  sprite_ = file.empty() ? nullptr : Sprite::create(file);
  file_ = file;
}

Size Picture::size() const {
  if (!sprite_) return Size();
  // Taken from the frame because draw overwrites the sprite's content size with the box.
  return sprite_->getSpriteFrame()->getOriginalSize();
}

void Picture::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, const Size& box,
                   Color3B tint, float zoom) const {
  if (!sprite_) return;
  sprite_->setContentSize(box);
  sprite_->setPosition(box.width / 2, box.height / 2);
  sprite_->setScale(zoom);
  sprite_->setColor(tint);
  sprite_->visit(renderer, transform, opacity);
}

}  // namespace engine::ui
