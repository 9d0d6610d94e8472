#include "screens/PageWidgets.h"

#include "engine/ui/Widget.h"

namespace page_widgets {

engine::ui::Text* setText(engine::Node* parent, const std::string& name, const std::string& text, float fontSize) {
  auto* label = engine::ui::findChild<engine::ui::Text>(parent, name);
  if (!label) return nullptr;
  label->setString(text);
  if (fontSize > 0) label->setFontSize(fontSize);
  return label;
}

std::string stars(int count) {
  std::string text;
  if (count < 0 || count > 5) return text;
  for (int i = 0; i < count; ++i) text += "★";
  return text;
}

}  // namespace page_widgets
