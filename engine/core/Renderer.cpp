/*
 * Turns quads and polygons given in design coordinates, with y upwards, into device pixels with y
 * downwards, and gathers them into one batch of triangles. The batch goes to the device when the
 * texture or the device clip changes, when it grows large, before a direct copy and at the end of
 * the frame, which keeps the drawing order. beginFrame() must come first, since it sets the scales
 * that every conversion uses. Clips nest on a stack, and each piece is tested against the
 * innermost before it is batched.
 */
#include "engine/core/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Areas that don't meet give a zero size, not a negative one: x spans 0 to 10 and 20 to 30 give a
// width of max(0, 10 - 20) = 0, and prepare() then draws nothing.
Rect intersection(const Rect& a, const Rect& b) {
  float minX = std::max(a.getMinX(), b.getMinX()), maxX = std::min(a.getMaxX(), b.getMaxX());
  float minY = std::max(a.getMinY(), b.getMinY()), maxY = std::min(a.getMaxY(), b.getMaxY());
  return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

}  // namespace

Renderer::Renderer(std::unique_ptr<RenderDevice> device) : device_(std::move(device)) {}

Renderer::~Renderer() = default;

float Renderer::contentScale() const { return device_->outputHeight() / designSize_.height; }

void Renderer::beginFrame() {
  // Read anew each frame, so a changed output or design size takes effect here. Width and height
  // scale separately.
  scaleX_ = device_->outputWidth() / designSize_.width;
  scaleY_ = device_->outputHeight() / designSize_.height;
  vertices_.clear();
  indices_.clear();
  // Clips left pushed in the last frame don't carry over into this one.
  clips_.clear();
  deviceClipped_ = false;
  device_->setClipRect(nullptr);
  device_->beginFrame();
}

void Renderer::endFrame() {
  // The last batch must go out now, as the next beginFrame() would discard it.
  flush();
  device_->endFrame();
}

Vertex Renderer::toVertex(Vec2 point, Vec2 uv, Color4B color) const {
  // With a design height of 640 and a scale of 2, y = 600 lands at pixel row (640 - 600) * 2 = 80.
  return Vertex{point.x * scaleX_, (designSize_.height - point.y) * scaleY_, color.r, color.g, color.b, color.a,
                uv.x, uv.y};
}

void Renderer::fillRect(const AffineTransform& transform, const Size& size, Color4B color) {
  // Bottom-left, bottom-right, top-left, top-right: the order drawQuad() relies on.
  Vec2 corners[4] = {transform.apply({0, 0}), transform.apply({size.width, 0}), transform.apply({0, size.height}),
                     transform.apply({size.width, size.height})};
  Vec2 uvs[4];
  drawQuad(0, corners, uvs, color);
}

void Renderer::fillRect(const AffineTransform& transform, const Rect& area, Color4B color) {
  if (area.size.width <= 0 || area.size.height <= 0) return;
  fillRect(transform.concat(AffineTransform{1, 0, 0, 1, area.origin.x, area.origin.y}), area.size, color);
}

void Renderer::strokeRect(const AffineTransform& transform, const Rect& area, float width, Color4B color) {
  float x = area.getMinX(), y = area.getMinY(), w = area.size.width, h = area.size.height;
  // Keeps opposite strips from overlapping: a 10 by 4 area with width 3 gets min(3, 5, 2) = 2. The
  // side strips then have height 0 and fillRect() skips them.
  width = std::min({width, w * 0.5f, h * 0.5f});
  fillRect(transform, Rect(x, y, w, width), color);
  fillRect(transform, Rect(x, y + h - width, w, width), color);
  // The sides run only between the bottom and top strips, so a translucent colour isn't blended
  // twice at the corners.
  fillRect(transform, Rect(x, y + width, width, h - 2 * width), color);
  fillRect(transform, Rect(x + w - width, y + width, width, h - 2 * width), color);
}

Rect Renderer::visibleArea() const {
  return clips_.empty() ? Rect(0, 0, designSize_.width, designSize_.height) : clips_.back();
}

// Culls a piece wholly outside the visible area. Only a piece that crosses the area's edge is
// drawn with the device clipping: clipping costs the software renderer dearly.
bool Renderer::prepare(const Vec2* points, size_t count) {
  Rect area = visibleArea();
  if (area.size.width <= 0 || area.size.height <= 0) return false;
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (size_t i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  // Tests the bounding box, so a rotated piece near a corner may pass without being visible; that
  // costs time but draws nothing wrong.
  if (maxX < area.getMinX() || maxY < area.getMinY() || minX > area.getMaxX() || minY > area.getMaxY()) return false;
  bool inside = minX >= area.getMinX() && maxX <= area.getMaxX() && minY >= area.getMinY() && maxY <= area.getMaxY();
  useDeviceClip(clips_.empty() || inside ? nullptr : &area);
  return true;
}

// Intersecting with the current area means an inner clip can never show more than the outer one.
void Renderer::pushClip(const Rect& area) { clips_.push_back(intersection(visibleArea(), area)); }

void Renderer::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Renderer::useDeviceClip(const Rect* area) {
  if (!area && !deviceClipped_) return;
  if (area && deviceClipped_ && *area == deviceClip_) return;
  // Pieces already batched were prepared for the old clip, so they are drawn before it changes.
  // The early returns above spare this flush when nothing changes.
  flush();
  deviceClipped_ = area != nullptr;
  if (!area) {
    device_->setClipRect(nullptr);
    return;
  }
  deviceClip_ = *area;
  // Whole pixels that cover the area, in the device's top-left origin.
  int left = static_cast<int>(std::floor(area->getMinX() * scaleX_));
  // Rounded outwards: with scale 1.5, x from 10.5 to 20.5 is 15.75 to 30.75, so pixels 15 to 31.
  int right = static_cast<int>(std::ceil(area->getMaxX() * scaleX_));
  int top = static_cast<int>(std::floor((designSize_.height - area->getMaxY()) * scaleY_));
  int bottom = static_cast<int>(std::ceil((designSize_.height - area->getMinY()) * scaleY_));
  PixelRect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  device_->setClipRect(&clip);
}

// Compares exactly, so even a slight rotation fails, as does a quarter turn. Mirrored quads pass,
// because only the alignment of the edges is checked and not which side they are on.
bool Renderer::isUpright(const Vec2 corners[4], const Vec2 uvs[4]) {
  bool square = corners[0].y == corners[1].y && corners[2].y == corners[3].y && corners[0].x == corners[2].x &&
                corners[1].x == corners[3].x;
  bool regionSquare = uvs[0].y == uvs[1].y && uvs[2].y == uvs[3].y && uvs[0].x == uvs[2].x && uvs[1].x == uvs[3].x;
  return square && regionSquare;
}

void Renderer::drawQuad(TextureHandle texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color) {
  // prepare() may flush, so it has to run before this quad's vertices and base index are worked
  // out.
  if (color.a == 0 || !prepare(corners, 4)) return;
  if (isUpright(corners, uvs)) {
    // Top-left and bottom-right corners of the picture, wherever mirroring has put them.
    Vertex topLeft = toVertex(corners[2], uvs[2], color), bottomRight = toVertex(corners[1], uvs[1], color);
    UprightQuad quad{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, uvs[2].x, uvs[2].y, uvs[1].x, uvs[1].y, color};
    if (device_->copiesUpright(texture, quad)) {
      flush();  // what came before is drawn first
      device_->drawUpright(texture, quad);
      return;
    }
  }
  // Flush before batchTexture_ changes, since flush() draws the waiting triangles with it.
  if (texture != batchTexture_ || vertices_.size() > 60000) flush();
  batchTexture_ = texture;
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back(toVertex(corners[i], uvs[i], color));
  // Two triangles sharing the diagonal between corners 1 and 2; with base 8 the indices are 8, 9,
  // 10, 10, 9, 11.
  const int order[6] = {0, 1, 2, 2, 1, 3};
  for (int i : order) indices_.push_back(base + i);
}

void Renderer::drawFan(TextureHandle texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                       Color4B color) {
  // `uvs` needs an entry for each point, as both are read with the same index.
  if (points.size() < 3 || color.a == 0 || !prepare(points.data(), points.size())) return;
  if (texture != batchTexture_ || vertices_.size() > 60000) flush();
  batchTexture_ = texture;
  int base = static_cast<int>(vertices_.size());
  for (size_t i = 0; i < points.size(); ++i) vertices_.push_back(toVertex(points[i], uvs[i], color));
  // Each triangle starts at the first point, so five points give (0,1,2), (0,2,3), (0,3,4). The
  // outline should be convex, or the triangles may spill outside it.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void Renderer::flush() {
  if (!indices_.empty()) {
    device_->drawTriangles(batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
