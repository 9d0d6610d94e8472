#pragma once
#include <cairo.h>

#include <string>

#include "engine/platform/Image.h"
#include "tools/assetgen/Context.h"

namespace assetgen {

struct Rgb {
  double r, g, b;
};

// A cairo drawing surface of a fixed size. Cairo's y axis points down; (0, 0) is top-left.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Straight-alpha RGBA copy of the pixels.
  engine::Image toImage() const;
  // Writes a PNG into the tree (deterministic bytes for the same drawing).
  bool savePng(const Context& context, const std::string& relativePath) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void setColor(cairo_t* cr, Rgb color, double alpha = 1.0);
// PNG bytes of a straight-alpha image.
std::vector<uint8_t> encodePng(const engine::Image& image);

}  // namespace assetgen
