#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Text.h"

// Small steps the pages repeat on the widgets of their description files.
namespace page_widgets {

const engine::Color3B kYellow(255, 255, 0);

// The parchment behind the rewards, the shop, the coin store and the world map, decoded ahead
// with the pages' description files when the town is entered.
inline constexpr char kPageBackground[] = "shopbg.png";

// Sets the text of a text widget; with a font size above 0 also its size. Returns the widget, or
// nullptr (nothing done) when there is none.
engine::ui::Text* setText(engine::ui::Text* label, const std::string& text, float fontSize = 0);
// A text wider than `width` (a longer translation) wraps at its spaces onto lines of that width,
// centred, and is drawn smaller when one word alone is wider; one that fits stays as it is.
// Returns the widget (nullptr does nothing).
engine::ui::Text* wrapWhenWider(engine::ui::Text* label, float width);
// "★" `count` times for a grade of 0 to 5 stars, otherwise nothing.
std::string stars(int count);

}  // namespace page_widgets
