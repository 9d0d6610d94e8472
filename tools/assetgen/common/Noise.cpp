/*
 * Produces repeatable pseudo-random values from coordinates and a seed, and builds tiling noise,
 * colour blends and per-pixel painting on them. A value depends on nothing but its inputs, so
 * drawing order does not matter to the noise. The painter borrows the canvas's surface: the canvas
 * must outlive it, and cairo should not draw there until the painter is destroyed.
 */
#include "tools/assetgen/common/Noise.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Unsigned arithmetic makes overflow and negative coordinates well defined. A different multiplier
// per input keeps swapped coordinates from cancelling out.
uint32_t tileHash(int x, int y, int z, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du ^
               static_cast<uint32_t>(z) * 0x27D4EB2Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

double hashUnit(int x, int y, int z, uint32_t seed) { return tileHash(x, y, z, seed) / 4294967296.0; }

double smoothstep(double edge0, double edge1, double x) {
  double t = clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

double clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Above 1 the excess is the share of white: 0.2 at factor 1.18 becomes 0.2 + 0.8 * 0.18 = 0.344.
// From 2 upward the result is white.
Rgb shade(Rgb c, double factor) {
  if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor};
  double t = std::min(1.0, factor - 1);
  return mix(c, {1, 1, 1}, t);
}

double periodicNoise(double x, double y, int cellX, int cellY, uint32_t seed, int period) {
  // The wrap falls exactly on `period` when the cell size divides it: 128 / 32 gives 4 cells, and
  // corner 4 becomes corner 0.
  int cellsX = std::max(1, period / cellX), cellsY = std::max(1, period / cellY);
  double fx = x / cellX, fy = y / cellY;
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  double tx = fx - ix, ty = fy - iy;
  auto corner = [&](int cx, int cy) {
    // The second modulo handles negative corners: with 4 cells, -1 becomes 3.
    int wx = ((cx % cellsX) + cellsX) % cellsX, wy = ((cy % cellsY) + cellsY) % cellsY;
    return hashUnit(wx, wy, cellX * 131 + cellY, seed);
  };
  double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  double top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * sx;
  double bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * sx;
  return top + (bottom - top) * sy;
}

// Dividing by the summed weights keeps the range. `coarsest` must be at least 4, or no octave
// contributes to that sum.
double fractalNoise(double x, double y, uint32_t seed, int period, int coarsest) {
  double sum = 0, weight = 0, amplitude = 1;
  for (int cell = coarsest; cell >= 4; cell /= 2) {
    sum += amplitude * periodicNoise(x, y, cell, cell, seed + cell, period);
    weight += amplitude;
    amplitude *= 0.55;
  }
  return sum / weight;
}

double edgeWindow(double x, double y, double size, double margin) {
  double d = std::min(std::min(x, size - x), std::min(y, size - y));
  return smoothstep(0, margin, d);
}

PixelPainter::PixelPainter(const Canvas& canvas) : surface_(cairo_get_target(canvas.cr())) {
  cairo_surface_flush(surface_);
  data_ = cairo_image_surface_get_data(surface_);
  stride_ = cairo_image_surface_get_stride(surface_);
  width_ = cairo_image_surface_get_width(surface_);
  height_ = cairo_image_surface_get_height(surface_);
}

PixelPainter::~PixelPainter() { cairo_surface_mark_dirty(surface_); }

void PixelPainter::blend(int x, int y, Rgb c, double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  alpha = std::min(1.0, alpha);
  uint32_t* pixel = reinterpret_cast<uint32_t*>(data_ + y * stride_) + x;
  auto channel = [&](int shift, double value) {
    // The old value is already premultiplied, so it is scaled by 1 - alpha alone. White at 0.5
    // over an empty pixel gives 128 in all four channels.
    double old = ((*pixel >> shift) & 0xff) / 255.0;
    return static_cast<uint32_t>(std::lround((clamp01(value) * alpha + old * (1 - alpha)) * 255));
  };
  uint32_t a = channel(24, 1.0), r = channel(16, c.r), g = channel(8, c.g), b = channel(0, c.b);
  *pixel = a << 24 | r << 16 | g << 8 | b;
}

}  // namespace assetgen
