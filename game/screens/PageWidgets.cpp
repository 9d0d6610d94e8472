#include "screens/PageWidgets.h"

#include "texts/Texts.h"

namespace page_widgets {

engine::ui::Text* setText(engine::ui::Text* label, const std::string& text, float fontSize) {
  if (!label) return nullptr;
  label->setString(text);
  if (fontSize > 0) label->setFontSize(fontSize);
  return label;
}

engine::ui::Text* wrapWhenWider(engine::ui::Text* label, float width) {
  if (!label || label->getContentSize().width <= width) return label;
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
