#pragma once
#include <cairo.h>

#include <string>

#include "tools/assetgen/common/Canvas.h"

namespace assetgen {

constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";
// The face a translation's pictures draw their texts in: the game's own Latin face, which it
// ships (game/rules/Fonts.h), with the default family behind it for what it lacks.
constexpr const char* kTranslationFamily = "DejaVu Sans, WenQuanYi Micro Hei";

enum class Align { Left, Center, Right };

struct TextStyle {
  std::string family = kDefaultFamily;
  double size = 24;  // pixels
  Rgb color{1, 1, 1};
  bool bold = false;
  Align align = Align::Center;
  double outline = 0;  // stroke width of a dark outline, 0 for none
  Rgb outlineColor{0.1, 0.05, 0.02};
};

// While one lives, the texts its thread draws in the default family are drawn in the
// translation's family instead: a translated generator paints its captions in Latin letters.
class TranslationFamily {
 public:
  TranslationFamily();
  ~TranslationFamily();
  TranslationFamily(const TranslationFamily&) = delete;
  TranslationFamily& operator=(const TranslationFamily&) = delete;
};

// Draws UTF-8 text (Chinese included) with its box centred vertically on y and aligned on x.
// Safe to call from several generator threads at once.
void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);
// Width and height of the text's ink box in pixels.
void measureText(cairo_t* cr, const std::string& text, const TextStyle& style, double& width, double& height);
// Whether the text is written in Latin letters (it holds one), which read along a line, not down
// a column of characters.
bool isLatinText(const std::string& text);
// The size at most `style.size` at which the text is no wider than `maxWidth` (and, when one is
// given, no higher than `maxHeight`): the style's own size whenever the text fits at it.
double fittedSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth, double maxHeight = 0);

}  // namespace assetgen
