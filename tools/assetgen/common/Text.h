#pragma once
#include <cairo.h>

#include <string>

#include "tools/assetgen/common/Canvas.h"

namespace assetgen {

enum class Align { Left, Center, Right };

struct TextStyle {
  std::string family = "WenQuanYi Micro Hei";
  double size = 24;  // pixels
  Rgb color{1, 1, 1};
  bool bold = false;
  Align align = Align::Center;
  double outline = 0;  // stroke width of a dark outline, 0 for none
  Rgb outlineColor{0.1, 0.05, 0.02};
};

// Draws UTF-8 text (Chinese included) with its box centred vertically on y and aligned on x.
// Safe to call from several generator threads at once.
void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);
// Width and height of the text's ink box in pixels.
void measureText(cairo_t* cr, const std::string& text, const TextStyle& style, double& width, double& height);

}  // namespace assetgen
