#pragma once
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

// Turns the scene graph's quads and polygons into batched device draws: consecutive pieces
// with the same texture go to the device in one call. Input is in design points (y up); the
// renderer stretches it over the whole output on both axes.
class Renderer {
 public:
  explicit Renderer(std::unique_ptr<RenderDevice> device);
  ~Renderer();

  RenderDevice* device() const { return device_.get(); }
  void setDesignSize(Size size) { designSize_ = size; }
  Size designSize() const { return designSize_; }
  // Output pixels per design point, vertically (labels render their text at this scale).
  float contentScale() const;

  void beginFrame();
  void endFrame();

  // A textured quad: `corners` in design points (bottom-left, bottom-right, top-left,
  // top-right) with texture coordinates uv (same order, 0..1, v down).
  void drawQuad(TextureHandle texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color);
  // A convex polygon as a fan around points[0].
  void drawFan(TextureHandle texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color4B color);

 private:
  Vertex toVertex(Vec2 point, Vec2 uv, Color4B color) const;
  void flush();
  bool offScreen(const Vec2* points, size_t count) const;

  std::unique_ptr<RenderDevice> device_;
  Size designSize_{960, 640};
  float scaleX_ = 1, scaleY_ = 1;
  TextureHandle batchTexture_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
