#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A string in a named font, size and colour. With a text area the text wraps at the area's
// width and is cut at its height (a 40 × 180 area gives one column of Chinese characters);
// alignment places the lines inside the area. With a widest width, a text that would be wider is
// drawn smaller to fit (Label::setMaxWidth). The content size follows the text (or the area)
// until a size is set by hand. Anchor at the centre.
class Text : public Widget {
 public:
  static Text* create(const std::string& text = "", const std::string& font = "", float fontSize = 24);
  Text();

  void setString(const std::string& text);
  const std::string& getString() const { return label_->getString(); }
  void setFontName(const std::string& font);
  const std::string& getFontName() const { return label_->getFontName(); }
  void setFontSize(float size);
  float getFontSize() const { return label_->getFontSize(); }
  // 0, the default, lets the text be as wide as it is.
  void setMaxWidth(float width);
  float getMaxWidth() const { return label_->getMaxWidth(); }
  void setTextColor(const Color3B& color) { label_->setColor(color); }
  const Color3B& getTextColor() const { return label_->getColor(); }
  void setTextAreaSize(const Size& area);
  const Size& getTextAreaSize() const { return label_->getDimensions(); }
  void setTextHorizontalAlignment(TextHAlignment alignment);
  void setTextVerticalAlignment(TextVAlignment alignment);

  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  void fitToText() { adaptContentSize(label_->getContentSize()); }
  RefPtr<Label> label_;
};

}  // namespace engine::ui
