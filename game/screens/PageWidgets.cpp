#include "screens/PageWidgets.h"

#include <algorithm>
#include <cmath>

#include "texts/Texts.h"

namespace page_widgets {

namespace {
// A label is as wide as its ink, while wrapping measures a word by its advances: a little wider.
constexpr float kBearings = 4;

// The widest run of Latin letters (split at spaces) the label draws at its size: what a line of
// a wrapped text must hold whole, while Chinese breaks between any two characters.
float widestWord(engine::ui::Text* label) {
  const std::string text = label->getString();
  float widest = 0;
  std::string word;
  auto measure = [&] {
    if (word.empty()) return;
    label->setString(word);
    widest = std::max(widest, label->getContentSize().width);
    word.clear();
  };
  for (unsigned char c : text) {
    if (c == ' ' || c >= 0x80) {
      measure();
    } else {
      word += static_cast<char>(c);
    }
  }
  measure();
  label->setString(text);
  return widest;
}
}  // namespace

engine::ui::Text* setText(engine::ui::Text* label, const std::string& text, float fontSize) {
  if (!label) return nullptr;
  label->setString(text);
  if (fontSize > 0) label->setFontSize(fontSize);
  return label;
}

engine::ui::Text* wrapWhenWider(engine::ui::Text* label, float width) {
  if (!label || label->getContentSize().width <= width) return label;
  // A word wider than a line would be cut in two: the text is drawn smaller until it fits whole.
  float widest = widestWord(label);
  while (widest + kBearings > width && label->getFontSize() > 8) {
    float size = label->getFontSize();
    label->setFontSize(std::floor(std::min(size - 1, size * (width - kBearings) / widest)));
    widest = widestWord(label);
  }
  label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
  label->setTextAreaSize(engine::Size(width, 0));
  return label;
}

std::string stars(int count) {
  std::string text;
  if (count < 0 || count > 5) return text;
  for (int i = 0; i < count; ++i) text += texts::kStar;
  return text;
}

}  // namespace page_widgets
