#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/resource/Texture2D.h"

namespace engine {

// A piece of a texture shown as one picture. `rect` is in texture pixels (origin top-left);
// a rotated frame lies in the texture turned 90° clockwise, with `rect` holding its unrotated
// size. The picture is `originalSize` large; the stored part sits `offset` from its centre
// (x right, y up), the transparent border having been trimmed away.
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(Texture2D* texture, const Rect& rect);
  static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                             const Size& originalSize);

  Texture2D* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }

 private:
  friend class Creation;
  SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
      : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {}
  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
