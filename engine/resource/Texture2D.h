#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

// A picture uploaded to the render device; one texel per design point.
class Texture2D : public Ref {
 public:
  static Texture2D* createWithImage(const Image& image, TextureUse use = TextureUse::Picture);
  // A checkered magenta square, drawn in place of a picture that could not be found.
  static Texture2D* createPlaceholder();
  ~Texture2D() override;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
  TextureHandle handle() const { return handle_; }
  bool isPlaceholder() const { return placeholder_; }

 private:
  friend class Creation;
  Texture2D() = default;
  TextureHandle handle_ = 0;
  int width_ = 0, height_ = 0;
  bool placeholder_ = false;
};

}  // namespace engine
