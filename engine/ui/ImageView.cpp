/*
 * Draws one picture stretched over the widget's content box. Drawing reads the current size each
 * time, so a resize needs no reload.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create(const std::string& file) {
  ImageView* view = makeAutoreleased<ImageView>();
  view->loadTexture(file);
  return view;
}

ImageView::ImageView() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void ImageView::loadTexture(const std::string& file) {
  picture_.load(file);
  // Without a picture the content size stays as it was.
  if (!picture_.empty()) adaptContentSize(picture_.size());
}

void ImageView::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  picture_.draw(renderer, transform, opacity, getContentSize(), getColor());
}

}  // namespace engine::ui
