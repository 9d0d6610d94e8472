#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"

namespace engine::ui {

// Draws a label centred in a box of a widget's space, zoomed about the box's centre.
void drawCentred(Label* label, Renderer* renderer, const AffineTransform& transform, uint8_t opacity, const Size& box,
                 float zoom = 1);

// The title text of a button or a tab header: one line in a named font, size and colour,
// drawn centred on the widget. A title too wide for its widget is drawn smaller to fit, clear of
// its edges (Label::setMaxWidth), so that a longer word never runs over them.
class Titled {
 public:
  static constexpr float kTitleInset = 6;  // kept clear at each side of a title that is fitted

  // What a fitted title keeps clear at each side (kTitleInset unless set): more on a plate whose
  // ends carry ornaments.
  void setTitleInset(float inset) { titleInset_ = inset; }

  void setTitleText(const std::string& text) { title_->setString(text); }
  const std::string& getTitleText() const { return title_->getString(); }
  void setTitleFontName(const std::string& font) { title_->setFontName(font); }
  const std::string& getTitleFontName() const { return title_->getFontName(); }
  void setTitleFontSize(float size) { title_->setFontSize(size); }
  float getTitleFontSize() const { return title_->getFontSize(); }
  void setTitleColor(const Color3B& color) { title_->setColor(color); }
  const Color3B& getTitleColor() const { return title_->getColor(); }

 protected:
  Titled() : title_(Label::createWithSystemFont("", "", 24)) {}
  void drawTitle(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, const Size& box,
                 float zoom = 1) const;

 private:
  RefPtr<Label> title_;
  float titleInset_ = kTitleInset;
};

}  // namespace engine::ui
