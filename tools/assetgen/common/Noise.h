#pragma once
#include <cairo.h>

#include <cstdint>

#include "tools/assetgen/common/Canvas.h"

namespace assetgen {

uint32_t tileHash(int x, int y, int z, uint32_t seed);
double hashUnit(int x, int y, int z, uint32_t seed);  // [0, 1)

// A reproducible stream of numbers for placing strokes.
class Dice {
 public:
  explicit Dice(uint32_t seed) : seed_(seed) {}
  double unit() { return hashUnit(static_cast<int>(count_++), 0, 0, seed_); }
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  int below(int n) { return static_cast<int>(unit() * n); }

 private:
  uint32_t seed_;
  uint32_t count_ = 0;
};

// Value noise in [0, 1] with cells of cellX × cellY pixels that repeats every `period`
// pixels on both axes, so a tile painted with it meets itself and every other tile painted
// with the same seed without a seam.
double periodicNoise(double x, double y, int cellX, int cellY, uint32_t seed, int period);
// Octaves of periodic noise from cells of `coarsest` pixels down to 4, in [0, 1].
double fractalNoise(double x, double y, uint32_t seed, int period, int coarsest = 32);

double smoothstep(double edge0, double edge1, double x);
double clamp01(double v);
Rgb mix(Rgb a, Rgb b, double t);
Rgb shade(Rgb c, double factor);  // factor > 1 lightens, < 1 darkens

// 1 inside a tile, fading to 0 over `margin` pixels at its border: lets one tile differ from
// its siblings inside while all of them share the same edges.
double edgeWindow(double x, double y, double size, double margin);

// Direct pixel access to a canvas, for the textures that are computed per pixel.
class PixelPainter {
 public:
  explicit PixelPainter(const Canvas& canvas);
  ~PixelPainter();  // hands the pixels back to cairo
  PixelPainter(const PixelPainter&) = delete;
  PixelPainter& operator=(const PixelPainter&) = delete;

  // Composites colour `c` with coverage `alpha` over the pixel (x, y).
  void blend(int x, int y, Rgb c, double alpha);

 private:
  cairo_surface_t* surface_;
  unsigned char* data_;
  int stride_, width_, height_;
};

}  // namespace assetgen
