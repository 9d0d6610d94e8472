#pragma once
#include "engine/scene/Sprite.h"

namespace engine {

// Shows part of a sprite by a percentage: a bar that grows from a midpoint along the axes
// given by the change rate, or a radial sector that sweeps clockwise from twelve o'clock
// (counter-clockwise when reversed).
class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  static ProgressTimer* create(Sprite* sprite);

  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Held within 0 to 100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  void setMidpoint(const Vec2& midpoint) { midpoint_ = midpoint; }
  const Vec2& getMidpoint() const { return midpoint_; }
  void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }
  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }

  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  friend class Creation;
  ProgressTimer() { anchorPoint_ = Vec2(0.5f, 0.5f); }
  void drawBar(Renderer* renderer, const AffineTransform& transform, Color4B color);
  void drawRadial(Renderer* renderer, const AffineTransform& transform, Color4B color);

  RefPtr<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace engine
