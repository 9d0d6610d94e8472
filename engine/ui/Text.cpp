/*
 * Forwards a string and its style to a private label, which measures and draws them. The setters
 * that can change the measured size end in fitToText, so the widget's content size keeps up with
 * the label.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Title.h"

namespace engine::ui {

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
  Text* widget = makeAutoreleased<Text>();
  widget->setFontName(font);
  widget->setFontSize(fontSize);
  widget->setString(text);
  return widget;
}

Text::Text() : label_(Label::createWithSystemFont("", "", 24)) { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void Text::setString(const std::string& text) {
  label_->setString(text);
  fitToText();
}

void Text::setFontName(const std::string& font) {
  label_->setFontName(font);
  fitToText();
}

void Text::setFontSize(float size) {
  label_->setFontSize(size);
  fitToText();
}

void Text::setMaxWidth(float width) {
  label_->setMaxWidth(width);
  fitToText();
}

void Text::setTextAreaSize(const Size& area) {
  label_->setDimensions(area);
  fitToText();
}

// Alignment only moves the lines inside the area, so no refit follows.
void Text::setTextHorizontalAlignment(TextHAlignment alignment) { label_->setHorizontalAlignment(alignment); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) { label_->setVerticalAlignment(alignment); }

// Centred in the widget's content size, not the label's own.
void Text::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  drawCentred(label_.get(), renderer, transform, opacity, getContentSize());
}

}  // namespace engine::ui
