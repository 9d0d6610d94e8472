/*
 * Draws a string as a row of equal cells cut from a character map texture. Creation fixes the cell
 * size and picks the original map or a rescaled copy; setString only stores the text and resizes
 * the node, and draw works out each character's cell anew and issues one quad for it.
 */
#include "engine/scene/LabelAtlas.h"

#include <cmath>

#include "engine/core/Renderer.h"
#include "engine/resource/Caches.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar, float cellScale) {
  // Written as a negation so that a NaN scale is refused too.
  if (itemWidth <= 0 || itemHeight <= 0 || !(cellScale > 0)) return nullptr;
  LabelAtlas* label = makeAutoreleased<LabelAtlas>(charMapFile, itemWidth, itemHeight, startChar, cellScale);
  // A small scale can round a cell to nothing, as 10 * 0.04 does, and draw divides by these sizes.
  if (label->itemWidth_ <= 0 || label->itemHeight_ <= 0) return nullptr;
  label->setString(text);
  return label;
}

LabelAtlas::LabelAtlas(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar, float cellScale)
    : itemWidth_(static_cast<int>(std::lround(static_cast<float>(itemWidth) * cellScale))),
      itemHeight_(static_cast<int>(std::lround(static_cast<float>(itemHeight) * cellScale))),
      startChar_(startChar) {
  TextureCache* cache = TextureCache::getInstance();
  // Compares the rounded sizes, not the scale: 16 at 1.02 rounds back to 16, so the original map
  // serves. Both sides must match, or the copy is used.
  texture_ = itemWidth_ == itemWidth && itemHeight_ == itemHeight
                 ? cache->addImage(charMapFile, TextureUse::Glyphs)
                 : cache->addScaledCharacterMap(charMapFile, itemWidth, itemHeight, itemWidth_, itemHeight_);
}

void LabelAtlas::setString(const std::string& text) {
  text_ = text;
  // One cell per byte, so a character of several UTF-8 bytes takes as many cells of width.
  setContentSize(Size(static_cast<float>(itemWidth_ * text.size()), static_cast<float>(itemHeight_)));
}

void LabelAtlas::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  float tw = static_cast<float>(texture_->getPixelsWide()), th = static_cast<float>(texture_->getPixelsHigh());
  int columns = texture_->getPixelsWide() / itemWidth_;
  int rows = texture_->getPixelsHigh() / itemHeight_;
  if (columns <= 0 || rows <= 0) return;
  Color4B color(color_.r, color_.g, color_.b, opacity);
  for (size_t i = 0; i < text_.size(); ++i) {
    // The cast keeps bytes above 127 from turning negative where char is signed. With startChar_
    // 48, '7' (55) is cell 7; in a map of 4 columns that is column 3, row 1.
    int cell = static_cast<unsigned char>(text_[i]) - startChar_;
    // A character outside the map is skipped but still leaves a gap, as x follows the index in the
    // text.
    if (cell < 0 || cell >= columns * rows) continue;
    float u = static_cast<float>(cell % columns * itemWidth_), v = static_cast<float>(cell / columns * itemHeight_);
    float x = static_cast<float>(i * itemWidth_), w = static_cast<float>(itemWidth_), h = static_cast<float>(itemHeight_);
    Vec2 corners[4] = {transform.apply({x, 0}), transform.apply({x + w, 0}), transform.apply({x, h}),
                       transform.apply({x + w, h})};
    // v grows downwards in the map, so the quad's bottom corners take the cell's lower edge, v +
    // h.
    Vec2 uvs[4] = {{u / tw, (v + h) / th}, {(u + w) / tw, (v + h) / th}, {u / tw, v / th}, {(u + w) / tw, v / th}};
    renderer->drawQuad(texture_->handle(), corners, uvs, color);
  }
}

}  // namespace engine
