#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/resource/SpriteFrame.h"
#include "engine/resource/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture: a whole texture, a part of one, or a frame of a sprite sheet. Its content size is
// the frame's original (untrimmed) size and its anchor is the centre. Mirroring flips the
// picture inside that box, not the children.
class Sprite : public Node {
 public:
  static Sprite* create();
  static Sprite* create(const std::string& file);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  Sprite();
  ~Sprite() override;

  bool init() override;
  bool initWithFile(const std::string& file);
  bool initWithTexture(Texture2D* texture);
  bool initWithTextureRect(Texture2D* texture, const Rect& rect);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithSpriteFrameName(const std::string& frameName);

  void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& frameName);
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_ == frame; }
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
  void setTextureRect(const Rect& rect);

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

  // Corners (bottom-left, bottom-right, top-left, top-right) of the drawn picture in the
  // sprite's own space, and their texture coordinates; used by the progress displays too.
  void quadInNodeSpace(Vec2 corners[4], Vec2 uvs[4]) const;

 private:
  RefPtr<SpriteFrame> frame_;
  bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine
