#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Renderer.h"

namespace engine {

namespace {

// The visible share [low, high] of one axis: the full axis when the rate is 0, the given
// fraction around the midpoint when it is 1, pushed back inside 0..1.
void visibleSpan(float midpoint, float rate, float fraction, float& low, float& high) {
  float length = (1 - rate) + rate * fraction;
  low = midpoint - length / 2;
  high = midpoint + length / 2;
  if (low < 0) {
    high -= low;
    low = 0;
  }
  if (high > 1) {
    low -= high - 1;
    high = 1;
  }
  low = std::max(0.0f, low);
}

// The span's ends moved to the nearest edges of the `texels` an axis has, so that the bar is
// copied a whole texel at a time rather than drawn as triangles; a bar that shows at all keeps
// one texel at least.
void onWholeTexels(float texels, float& low, float& high) {
  const int count = static_cast<int>(std::lround(texels));
  if (count <= 0) return;
  int first = static_cast<int>(std::lround(low * static_cast<float>(count)));
  int last = static_cast<int>(std::lround(high * static_cast<float>(count)));
  if (last <= first) {
    last = std::min(first + 1, count);
    first = last - 1;
  }
  low = static_cast<float>(first) / static_cast<float>(count);
  high = static_cast<float>(last) / static_cast<float>(count);
}

Vec2 lerp(Vec2 a, Vec2 b, float t) { return Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t); }

// A point of the unit square (0..1 on both axes, y up) mapped onto the sprite's quad.
struct QuadMap {
  Vec2 corners[4], uvs[4];
  Vec2 position(Vec2 p) const { return lerp(lerp(corners[0], corners[1], p.x), lerp(corners[2], corners[3], p.x), p.y); }
  Vec2 uv(Vec2 p) const { return lerp(lerp(uvs[0], uvs[1], p.x), lerp(uvs[2], uvs[3], p.x), p.y); }
};

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  ProgressTimer* timer = makeAutoreleased<ProgressTimer>();
  timer->setSprite(sprite);
  return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::min(100.0f, std::max(0.0f, percentage)); }

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  if (!sprite_ || !sprite_->getSpriteFrame() || percentage_ <= 0) return;
  const Color3B& tint = sprite_->getColor();
  Color4B color(tint.r, tint.g, tint.b, static_cast<uint8_t>(opacity * sprite_->getOpacity() / 255));
  if (type_ == Type::Bar) {
    drawBar(renderer, transform, color);
  } else {
    drawRadial(renderer, transform, color);
  }
}

void ProgressTimer::drawBar(Renderer* renderer, const AffineTransform& transform, Color4B color) {
  QuadMap map;
  sprite_->quadInNodeSpace(map.corners, map.uvs);
  float fraction = percentage_ / 100;
  float x0, x1, y0, y1;
  visibleSpan(midpoint_.x, barChangeRate_.x, fraction, x0, x1);
  visibleSpan(midpoint_.y, barChangeRate_.y, fraction, y0, y1);
  const Size& texels = sprite_->getSpriteFrame()->getRect().size;
  onWholeTexels(texels.width, x0, x1);
  onWholeTexels(texels.height, y0, y1);
  Vec2 square[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
  Vec2 corners[4], uvs[4];
  for (int i = 0; i < 4; ++i) {
    corners[i] = transform.apply(map.position(square[i]));
    uvs[i] = map.uv(square[i]);
  }
  renderer->drawQuad(sprite_->getTexture()->handle(), corners, uvs, color);
}

void ProgressTimer::drawRadial(Renderer* renderer, const AffineTransform& transform, Color4B color) {
  QuadMap map;
  sprite_->quadInNodeSpace(map.corners, map.uvs);
  // Walk the square's border from twelve o'clock through the swept angle, as a fan around the
  // midpoint. Angles run clockwise from straight up.
  float sweep = percentage_ / 100 * 2 * 3.14159265f;
  float direction = reverse_ ? -1.0f : 1.0f;
  Vec2 centre = midpoint_;
  auto borderPoint = [&](float angle) {
    float dx = std::sin(angle) * direction, dy = std::cos(angle);
    // Distance from the centre to the square's edge along (dx, dy).
    float tx = dx > 0 ? (1 - centre.x) / dx : dx < 0 ? -centre.x / dx : 1e9f;
    float ty = dy > 0 ? (1 - centre.y) / dy : dy < 0 ? -centre.y / dy : 1e9f;
    float t = std::min(tx, ty);
    return Vec2(centre.x + dx * t, centre.y + dy * t);
  };
  // The border is straight between corners, so the start, the corners inside the sweep and the
  // end are all the points the fan needs.
  std::vector<float> angles = {0, sweep};
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    float angle = std::atan2((corner.x - centre.x) * direction, corner.y - centre.y);
    if (angle < 0) angle += 2 * 3.14159265f;
    if (angle > 0 && angle < sweep) angles.push_back(angle);
  }
  std::sort(angles.begin(), angles.end());
  std::vector<Vec2> square = {centre};
  for (float angle : angles) square.push_back(borderPoint(angle));
  std::vector<Vec2> points, uvs;
  for (const Vec2& p : square) {
    points.push_back(transform.apply(map.position(p)));
    uvs.push_back(map.uv(p));
  }
  renderer->drawFan(sprite_->getTexture()->handle(), points, uvs, color);
}

}  // namespace engine
