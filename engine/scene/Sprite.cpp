/*
 * Shows a picture as one textured quad. Whether a sprite starts from a file, a texture, a
 * rectangle or a frame name, the result is a SpriteFrame stored by setSpriteFrame, which also
 * resets the content size. Drawing turns that frame into corners and texture coordinates in the
 * sprite's own space, then applies the node's transform to the corners. A sprite without a frame
 * is allowed and draws nothing.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Renderer.h"
#include "engine/resource/Caches.h"

namespace engine {

Sprite::Sprite() { anchorPoint_ = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() = default;

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) { return makeAutoreleased<Sprite>(&Sprite::initWithFile, file); }

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return makeAutoreleased<Sprite>(&Sprite::initWithTexture, texture);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  return makeAutoreleased<Sprite>(&Sprite::initWithTextureRect, texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return makeAutoreleased<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  return makeAutoreleased<Sprite>(&Sprite::initWithSpriteFrameName, frameName);
}

bool Sprite::init() { return true; }

bool Sprite::initWithFile(const std::string& file) { return initWithTexture(TextureCache::getInstance()->addImage(file)); }

bool Sprite::initWithTexture(Texture2D* texture) {
  if (!texture) return false;
  setTexture(texture);
  return true;
}

bool Sprite::initWithTextureRect(Texture2D* texture, const Rect& rect) {
  if (!initWithTexture(texture)) return false;
  setTextureRect(rect);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
  // An unknown name still gives a usable sprite, because this setter falls back to a frame of the
  // placeholder texture.
  setSpriteFrame(frameName);
  return frame_ != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // Null keeps the old frame. Setting the frame already shown changes nothing, so a size given
  // through setContentSize survives it.
  if (!frame || frame == frame_) return;
  frame_ = frame;
  setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    reportMissingAsset(frameName);
    Texture2D* placeholder = TextureCache::getInstance()->placeholder();
    frame = SpriteFrame::create(placeholder, Rect(0, 0, 64, 64));
  }
  setSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
  if (!texture || (frame_ && frame_->getTexture() == texture)) return;
  Size size = texture->getContentSize();
  setSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, size.width, size.height)));
}

void Sprite::setTextureRect(const Rect& rect) {
  // The rectangle is cut from the current texture, so a texture or frame has to be set before this
  // has an effect.
  if (!frame_) return;
  setSpriteFrame(SpriteFrame::create(frame_->getTexture(), rect));
}

void Sprite::quadInNodeSpace(Vec2 corners[4], Vec2 uvs[4]) const {
  // Needs a frame: callers check for one first, as draw does.
  const Rect& rect = frame_->getRect();
  const Size& original = frame_->getOriginalSize();
  const Vec2& offset = frame_->getOffset();
  float w = rect.size.width, h = rect.size.height;
  // The offset moves the trimmed picture's centre away from the centre of the untrimmed box. With
  // an original of 100 x 80, a rect of 60 x 40 and an offset of (5, -10), x0 is 50 + 5 - 30 = 25
  // and y0 is 40 - 10 - 20 = 10.
  float x0 = original.width / 2 + offset.x - w / 2;
  float y0 = original.height / 2 + offset.y - h / 2;
  // A frame shown at a size other than its original (setContentSize) is stretched to fit.
  float sx = original.width > 0 ? contentSize_.width / original.width : 1;
  float sy = original.height > 0 ? contentSize_.height / original.height : 1;
  float left = x0 * sx, right = (x0 + w) * sx, bottom = y0 * sy, top = (y0 + h) * sy;
  // Mirroring moves the corners and leaves the texture coordinates alone. In a box 200 wide, left
  // 50 and right 170 become 150 and 30, so the picture also changes sides when it was trimmed
  // unevenly.
  if (flippedX_) {
    left = contentSize_.width - left;
    right = contentSize_.width - right;
  }
  if (flippedY_) {
    bottom = contentSize_.height - bottom;
    top = contentSize_.height - top;
  }
  corners[0] = Vec2(left, bottom);
  corners[1] = Vec2(right, bottom);
  corners[2] = Vec2(left, top);
  corners[3] = Vec2(right, top);

  Size texture = frame_->getTexture()->getContentSize();
  float tw = texture.width > 0 ? texture.width : 1, th = texture.height > 0 ? texture.height : 1;
  float rx = rect.origin.x, ry = rect.origin.y;
  // The rect keeps the upright size, so a turned frame covers h by w in the texture. With w 60 and
  // h 40 at (10, 20) the region spans x 10 to 50 and y 20 to 80, and the top-left corner samples
  // (50, 20).
  if (frame_->isRotated()) {
    // Stored turned 90 degrees clockwise: the picture's top-left is the region's top-right.
    uvs[2] = Vec2((rx + h) / tw, ry / th);        // top-left
    uvs[3] = Vec2((rx + h) / tw, (ry + w) / th);  // top-right
    uvs[0] = Vec2(rx / tw, ry / th);              // bottom-left
    uvs[1] = Vec2(rx / tw, (ry + w) / th);        // bottom-right
  } else {
    // Texture rows count downwards while node space counts upwards, so the bottom corners take the
    // larger v.
    uvs[0] = Vec2(rx / tw, (ry + h) / th);
    uvs[1] = Vec2((rx + w) / tw, (ry + h) / th);
    uvs[2] = Vec2(rx / tw, ry / th);
    uvs[3] = Vec2((rx + w) / tw, ry / th);
  }
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  if (!frame_) return;
  Vec2 corners[4], uvs[4];
  quadInNodeSpace(corners, uvs);
  for (Vec2& corner : corners) corner = transform.apply(corner);
  renderer->drawQuad(frame_->getTexture()->handle(), corners, uvs, Color4B(color_.r, color_.g, color_.b, opacity));
}

}  // namespace engine
