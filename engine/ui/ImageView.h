#pragma once
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// One picture from a file. Its content size follows the picture until a size is set by hand;
// then the picture is stretched over it. Anchor at the centre.
class ImageView : public Widget {
 public:
  static ImageView* create(const std::string& file = "");
  ImageView();

  void loadTexture(const std::string& file);
  const std::string& getTextureFile() const { return picture_.file(); }

  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  Picture picture_;
};

}  // namespace engine::ui
