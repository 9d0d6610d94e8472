#pragma once
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A panel that holds other widgets, with an optional background colour and picture (both
// stretched over the panel) and optional clipping of its children to its rectangle. Without
// a size of its own it takes the background picture's. Anchor at the bottom-left.
class Layout : public Widget {
 public:
  static Layout* create();
  Layout();

  void setBackgroundImage(const std::string& file);
  const std::string& getBackgroundImageFile() const { return background_.file(); }
  // Drawn under the picture; an opacity of 0 (the default) draws no colour.
  void setBackgroundColor(const Color3B& color) { backgroundColor_ = color; }
  void setBackgroundColorOpacity(uint8_t opacity) { backgroundOpacity_ = opacity; }
  const Color3B& getBackgroundColor() const { return backgroundColor_; }
  uint8_t getBackgroundColorOpacity() const { return backgroundOpacity_; }

  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  Picture background_;
  Color3B backgroundColor_;
  uint8_t backgroundOpacity_ = 0;
};

}  // namespace engine::ui
