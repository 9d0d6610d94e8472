/*
 * Makes sprite frames over a texture; the short form describes an unrotated, untrimmed piece, and
 * a null texture gives a null frame.
 */
#include "engine/resource/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
  return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
  if (!texture) return nullptr;
  return makeAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

}  // namespace engine
