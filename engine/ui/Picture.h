#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {

// A picture file that a widget draws as part of itself (a background, a button face). It is
// not a child, so look-ups and the children's drawing order never see it. A missing file is
// reported once and shows the placeholder; an empty name means no picture.
class Picture {
 public:
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  void load(const std::string& file);
  const std::string& file() const { return file_; }
  bool empty() const { return !sprite_; }
  // The picture's own size; (0, 0) without one.
  Size size() const;
  // Stretched over `box` (the widget's content rectangle), tinted, and zoomed about its centre.
  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, const Size& box,
            Color3B tint = Color3B::white(), float zoom = 1) const;

 private:
  RefPtr<Sprite> sprite_;
  std::string file_;
};

}  // namespace engine::ui
