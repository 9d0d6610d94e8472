#pragma once
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

// A picture uploaded to the render device; one texel per design point. One made from a file is
// known by its size at once and gets its texels when they are first needed, or when the caches
// settle what was loaded in a step (TextureCache::settle), so its decoding runs beside the rest
// of a scene's building; a device that draws nothing never gets them.
class Texture2D : public Ref {
 public:
  static Texture2D* createWithImage(const Image& image, TextureUse use = TextureUse::Picture);
  // `file` names the picture in what is reported when its bytes turn out not to decode.
  static Texture2D* createFromFile(std::vector<uint8_t> bytes, int width, int height, TextureUse use,
                                   const std::string& file);
  // A checkered magenta square, drawn in place of a picture that could not be found.
  static Texture2D* createPlaceholder();
  ~Texture2D() override;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
  TextureHandle handle() const {
    if (pending_) upload();
    return handle_;
  }
  bool isPlaceholder() const { return placeholder_; }
  // Waits for the texels, if they are still being decoded, and hands them to the device.
  void upload() const;

 private:
  friend class Creation;
  struct Pending;
  Texture2D() = default;
  mutable std::unique_ptr<Pending> pending_;
  mutable TextureHandle handle_ = 0;
  int width_ = 0, height_ = 0;
  bool placeholder_ = false;
};

}  // namespace engine
