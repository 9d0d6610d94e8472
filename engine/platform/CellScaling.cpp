/*
 * Scales a grid of equal cells so that no cell's colours reach its neighbours. The texels and
 * weights behind a shown pixel are worked out once per axis for a single cell and reused for every
 * whole cell, the two weights being multiplied for each texel. Colours are summed by alpha and
 * divided by the summed alpha at the end, which gives straight alpha again.
 */
#include "engine/platform/CellScaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

struct Tap {
  int texel;  // within the cell
  float weight;
};

// For each shown pixel along one axis, the cell's texels it takes and their weights (summing to 1).
std::vector<std::vector<Tap>> taps(int cell, int shown) {
  std::vector<std::vector<Tap>> out(static_cast<size_t>(shown));
  const float step = static_cast<float>(cell) / static_cast<float>(shown);
  for (int o = 0; o < shown; ++o) {
    std::vector<Tap>& pixel = out[static_cast<size_t>(o)];
    if (shown < cell) {  // the texels it covers, each by the share it covers
      // A cell of 3 texels shown as 2 pixels has step 1.5: pixel 0 covers 0 to 1.5, so it takes
      // texel 0 at 1/1.5 and texel 1 at 0.5/1.5.
      float from = static_cast<float>(o) * step, to = from + step;
      for (int t = static_cast<int>(from); t < cell && static_cast<float>(t) < to; ++t) {
        float covered = std::min(to, static_cast<float>(t + 1)) - std::max(from, static_cast<float>(t));
        if (covered > 0) pixel.push_back({t, covered / step});
      }
    } else {  // the two nearest texels' centres, kept inside the cell
      // With 2 texels shown as 4, pixel 1 lies at 1.5 * 0.5 - 0.5 = 0.25: texel 0 weighs 0.75,
      // texel 1 0.25. At equal sizes the share is 0.
      float centre = std::clamp((static_cast<float>(o) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(cell - 1));
      int low = static_cast<int>(centre);
      int high = std::min(low + 1, cell - 1);
      float share = centre - static_cast<float>(low);
      pixel.push_back({low, 1 - share});
      if (high != low) pixel.push_back({high, share});
    }
  }
  return out;
}

uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

Image scaleCells(const Image& picture, int cellWidth, int cellHeight, int shownWidth, int shownHeight) {
  Image out;
  if (cellWidth <= 0 || cellHeight <= 0 || shownWidth <= 0 || shownHeight <= 0) return out;
  const int columns = picture.width / cellWidth, rows = picture.height / cellHeight;
  if (columns <= 0 || rows <= 0) return out;
  out.width = columns * shownWidth;
  out.height = rows * shownHeight;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
  const auto across = taps(cellWidth, shownWidth), down = taps(cellHeight, shownHeight);
  for (int y = 0; y < out.height; ++y) {
    // Dividing first drops the remainder: y 37 in cells shown 16 high and 32 texels tall starts at
    // row 64.
    const int cellTop = y / shownHeight * cellHeight;
    for (int x = 0; x < out.width; ++x) {
      const int cellLeft = x / shownWidth * cellWidth;
      float sum[4] = {0, 0, 0, 0};
      for (const Tap& v : down[static_cast<size_t>(y % shownHeight)]) {
        const uint8_t* row = &picture.pixels[static_cast<size_t>(cellTop + v.texel) * picture.width * 4];
        for (const Tap& u : across[static_cast<size_t>(x % shownWidth)]) {
          const uint8_t* texel = row + static_cast<size_t>(cellLeft + u.texel) * 4;
          float alpha = texel[3] * u.weight * v.weight;
          for (int c = 0; c < 3; ++c) sum[c] += texel[c] * alpha;
          sum[3] += alpha;
        }
      }
      uint8_t* pixel = &out.pixels[(static_cast<size_t>(y) * out.width + x) * 4];
      // A pixel without alpha would divide by zero, so it becomes clear black.
      for (int c = 0; c < 3; ++c) pixel[c] = sum[3] > 0 ? toByte(sum[c] / sum[3]) : 0;
      pixel[3] = toByte(sum[3]);
    }
  }
  return out;
}

}  // namespace engine
