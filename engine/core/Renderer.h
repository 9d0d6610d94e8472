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
  // Whether the frame being drawn is stretched: design points are not whole output pixels.
  bool scalesOutput() const { return scaleX_ != 1 || scaleY_ != 1; }

  void beginFrame();
  void endFrame();

  // A textured quad: `corners` in design points (bottom-left, bottom-right, top-left,
  // top-right) with texture coordinates uv (same order, 0..1, v down). An upright one, mirrored
  // or not, goes to the device as a copy where the device copies faster than it rasterises.
  void drawQuad(TextureHandle texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color);
  // A convex polygon as a fan around points[0].
  void drawFan(TextureHandle texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color4B color);

  // The rectangle (0, 0, size) of a node's space, filled with one colour.
  void fillRect(const AffineTransform& transform, const Size& size, Color4B color);
  // The rectangle `area` of a node's space filled, or only its outline, `width` wide, inside it.
  void fillRect(const AffineTransform& transform, const Rect& area, Color4B color);
  void strokeRect(const AffineTransform& transform, const Rect& area, float width, Color4B color);

  // Restricts drawing to `area` (design points) within the current clip until the matching
  // popClip; what falls wholly outside is skipped before it reaches the device, and the device
  // clips only what crosses the edge.
  void pushClip(const Rect& area);
  void popClip();

 private:
  // Edges parallel to the axes, on screen and in the texture: no rotation, no skew.
  static bool isUpright(const Vec2 corners[4], const Vec2 uvs[4]);
  Vertex toVertex(Vec2 point, Vec2 uv, Color4B color) const;
  void flush();
  bool prepare(const Vec2* points, size_t count);
  Rect visibleArea() const;
  void useDeviceClip(const Rect* area);

  std::unique_ptr<RenderDevice> device_;
  Size designSize_{960, 640};
  float scaleX_ = 1, scaleY_ = 1;
  TextureHandle batchTexture_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Rect> clips_;  // innermost last, each already within the one before
  bool deviceClipped_ = false;
  Rect deviceClip_;
};

}  // namespace engine
