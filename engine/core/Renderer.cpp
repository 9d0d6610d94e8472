#include "engine/core/Renderer.h"

#include <algorithm>

namespace engine {

Renderer::Renderer(std::unique_ptr<RenderDevice> device) : device_(std::move(device)) {}

Renderer::~Renderer() = default;

float Renderer::contentScale() const { return device_->outputHeight() / designSize_.height; }

void Renderer::beginFrame() {
  scaleX_ = device_->outputWidth() / designSize_.width;
  scaleY_ = device_->outputHeight() / designSize_.height;
  vertices_.clear();
  indices_.clear();
  device_->beginFrame();
}

void Renderer::endFrame() {
  flush();
  device_->endFrame();
}

Vertex Renderer::toVertex(Vec2 point, Vec2 uv, Color4B color) const {
  return Vertex{point.x * scaleX_, (designSize_.height - point.y) * scaleY_, color.r, color.g, color.b, color.a,
                uv.x, uv.y};
}

bool Renderer::offScreen(const Vec2* points, size_t count) const {
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (size_t i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  return maxX < 0 || maxY < 0 || minX > designSize_.width || minY > designSize_.height;
}

void Renderer::drawQuad(TextureHandle texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color) {
  if (color.a == 0 || offScreen(corners, 4)) return;
  if (texture != batchTexture_ || vertices_.size() > 60000) flush();
  batchTexture_ = texture;
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back(toVertex(corners[i], uvs[i], color));
  const int order[6] = {0, 1, 2, 2, 1, 3};
  for (int i : order) indices_.push_back(base + i);
}

void Renderer::drawFan(TextureHandle texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                       Color4B color) {
  if (points.size() < 3 || color.a == 0 || offScreen(points.data(), points.size())) return;
  if (texture != batchTexture_ || vertices_.size() > 60000) flush();
  batchTexture_ = texture;
  int base = static_cast<int>(vertices_.size());
  for (size_t i = 0; i < points.size(); ++i) vertices_.push_back(toVertex(points[i], uvs[i], color));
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
