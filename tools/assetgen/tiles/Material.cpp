#include "tools/assetgen/tiles/Material.h"

#include <cmath>

#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/tiles/Layout.h"
#include "tools/assetgen/tiles/Strokes.h"

namespace assetgen {

namespace {

constexpr int kTile = tile::kSize;
constexpr double kTwoPi = 6.283185307179586;

// Spreads noise, which clusters around 0.5, over the whole colour ramp.
double stretch(double v, double contrast) { return clamp01((v - 0.5) * contrast + 0.5); }

uint32_t variantSeed(uint32_t seed, int variant) { return seed + 101u * static_cast<uint32_t>(variant + 1); }

// The shared noise at the border, the variant's own noise inside.
template <typename Noise>
double varied(double x, double y, uint32_t seed, int variant, Noise noise) {
  double shared = noise(seed);
  if (variant < 0) return shared;
  return shared + (noise(variantSeed(seed, variant)) - shared) * edgeWindow(x, y, kTile, 18);
}

// A texture variant: the per-pixel ground, then its seamless strokes.
template <typename Base>
engine::Image texture(const GroundTheme& theme, StrokeGround ground, int variant, Base base) {
  Canvas canvas(kTile, kTile);
  {
    PixelPainter painter(canvas);
    for (int y = 0; y < kTile; ++y) {
      for (int x = 0; x < kTile; ++x) painter.blend(x, y, base(x + 0.5, y + 0.5), 1);
    }
  }
  paintSeamlessStrokes(canvas.cr(), theme, ground, variant);
  return canvas.toImage();
}

Rgb sample(const std::vector<engine::Image>& textures, double x, double y, int variant) {
  const engine::Image& image = textures[variant < 0 ? 0 : variant];
  int px = std::min(kTile - 1, std::max(0, static_cast<int>(x))),
      py = std::min(kTile - 1, std::max(0, static_cast<int>(y)));
  const uint8_t* p = image.at(px, py);
  return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
}

}  // namespace

GroundMaterial::GroundMaterial(const GroundTheme& theme)
    : theme_(theme), seed_(7919u * static_cast<uint32_t>(theme.index + 1)) {
  for (int v = 0; v < tile::kBodyVariants; ++v) {
    bodyTextures_.push_back(
        texture(theme, StrokeGround::Body, v, [&](double x, double y) { return baseBody(x, y, v); }));
  }
  for (int v = 0; v < tile::kRoadVariants; ++v) {
    roadTextures_.push_back(
        texture(theme, StrokeGround::Road, v, [&](double x, double y) { return baseRoad(x, y, v); }));
  }
}

Rgb GroundMaterial::body(double x, double y, int variant) const { return sample(bodyTextures_, x, y, variant); }

Rgb GroundMaterial::road(double x, double y, int variant) const { return sample(roadTextures_, x, y, variant); }

double GroundMaterial::bodyValue(double x, double y, int variant) const {
  return varied(x, y, seed_, variant, [&](uint32_t s) { return fractalNoise(x, y, s, kTile, 8); });
}

Rgb GroundMaterial::baseBody(double x, double y, int variant) const {
  const GroundTheme& t = theme_;
  double v = bodyValue(x, y, variant);
  auto fine = [&](int cx, int cy, uint32_t salt) {
    return varied(x, y, seed_ + salt, variant, [&](uint32_t s) { return periodicNoise(x, y, cx, cy, s, kTile); });
  };
  switch (t.family) {
    case GroundFamily::Grass:
      // Only a fine grain here: the blades carry the texture, and any broader shading
      // would repeat with the tile and show as stripes.
      return mix(t.bodyDark, t.bodyLight, 0.42 + 0.3 * (fine(2, 3, 3) - 0.5));
    case GroundFamily::Earth: {
      double grain = fine(2, 2, 5);
      Rgb c = mix(t.bodyDark, t.bodyLight, stretch(0.7 * v + 0.3 * grain, 1.8));
      return fine(3, 3, 7) > 0.8 ? shade(c, 1.12) : c;
    }
    case GroundFamily::Stone:
      return paving(x, y, variant);
    case GroundFamily::Snow: {
      double drift = 0.85 * v + 0.15 * fine(4, 4, 5);
      return mix(t.bodyDark, t.bodyLight, 0.35 + 0.65 * stretch(drift, 1.6));
    }
    case GroundFamily::Sand: {
      double base = fractalNoise(x, y, seed_, kTile, 16);
      double ripple =
          0.5 + 0.5 * std::sin(kTwoPi * (y / 16 + 0.35 * std::sin(kTwoPi * x / kTile + 0.7) + 0.5 * (base - 0.5)));
      return mix(t.bodyDark, t.bodyLight, stretch(0.85 * v + 0.15 * ripple, 1.6));
    }
    case GroundFamily::Bank: {
      Rgb c = mix(t.bodyDark, t.bodyLight, stretch(0.72 * v + 0.28 * fine(2, 2, 5), 1.7));
      double wet = smoothstep(0.58, 0.72, fine(16, 8, 11));
      return shade(c, 1 - 0.22 * wet);
    }
    case GroundFamily::Mud: {
      Rgb c = mix(t.bodyDark, t.bodyLight, stretch(0.7 * v + 0.3 * fine(2, 2, 5), 1.8));
      double moss = smoothstep(
          0.55, 0.68, varied(x, y, seed_ + 13, variant, [&](uint32_t s) { return fractalNoise(x, y, s, kTile, 8); }));
      c = mix(c, mix(t.patchDark, t.patchLight, fine(2, 3, 17)), 0.8 * moss);
      double gloss = smoothstep(0.82, 0.92, fine(4, 3, 15));
      return shade(c, 1 + 0.18 * gloss);
    }
  }
  return t.bodyDark;
}

// Square slabs laid on the diagonal, seen at the slant the battle looks at the ground from: a
// lattice of diamonds `width` across and half as high. Diagonal joints read as a floor; courses
// of upright joints, as a wall would have, do not. A diamond on the tile's border takes the
// shared tint so that it stays one slab across the border.
GroundMaterial::Slab GroundMaterial::diagonalSlab(double x, double y, int width, int variant, uint32_t salt) const {
  const double a = width / 2.0, b = width / 4.0;  // half the diamond across and up
  int row = static_cast<int>(std::floor(y / b));
  Slab best{-1, 0, 0};
  for (int j = row - 1; j <= row + 1; ++j) {
    double cx0 = (j % 2 != 0) ? a : 0;
    int i = static_cast<int>(std::floor((x - cx0) / width + 0.5));
    for (int k = i - 1; k <= i + 1; ++k) {
      double cx = cx0 + k * width, cy = j * b;
      double m = std::fabs(x - cx) / a + std::fabs(y - cy) / b;
      if (m > 1) continue;
      int columns = kTile / width, rows = kTile / static_cast<int>(b);
      int wi = ((k % columns) + columns) % columns, wj = ((j % rows) + rows) % rows;
      bool border = std::fmod(cx, kTile) == 0 || std::fmod(cy, kTile) == 0;
      uint32_t seed = (border || variant < 0) ? seed_ + salt : variantSeed(seed_ + salt, variant);
      // Distance to the nearest edge in pixels, and which way the slab is from its middle.
      best = {(1 - m) * a * b / std::hypot(a, b), hashUnit(wi, wj, 5, seed), (y - cy) / b};
    }
  }
  return best;
}

// The paving of a paved ground: light stone slabs, each edge lit on its far side and shaded
// on its near one as a slab's bevel catches the light.
Rgb GroundMaterial::paving(double x, double y, int variant) const {
  const GroundTheme& t = theme_;
  Slab slab = diagonalSlab(x, y, t.stoneWidth, variant, 0);
  if (slab.edge < 1.1) return shade(t.bodyDark, 0.74);
  double surface = varied(x, y, seed_ + 21, variant, [&](uint32_t s) { return fractalNoise(x, y, s, kTile); });
  Rgb c = mix(t.bodyDark, t.bodyLight, clamp01(0.35 + 0.3 * slab.tint + 0.45 * (surface - 0.5) * 1.6));
  if (slab.edge < 3) c = shade(c, slab.side < 0 ? 1.07 : 0.9);
  return c;
}

Rgb GroundMaterial::baseRoad(double x, double y, int variant) const {
  switch (theme_.road) {
    case RoadPattern::Dirt:
      return dirt(x, y, variant);
    case RoadPattern::Slush: {
      // Trampled snow, greyer than the drifts, with streaks of slush along the way.
      double v = varied(x, y, seed_ + 41, variant, [&](uint32_t s) { return fractalNoise(x, y, s, kTile, 8); });
      Rgb c = mix(theme_.roadDark, theme_.roadLight, stretch(v, 0.5));
      double slush = smoothstep(0.62, 0.8, periodicNoise(x, y, 8, 4, seed_ + 43, kTile));
      return mix(c, {0.58, 0.55, 0.52}, 0.15 * slush);
    }
    case RoadPattern::Cobbles:
      return cobbles(x, y, variant);
    case RoadPattern::Bricks:
      return bricks(x, y, variant);
    case RoadPattern::Planks:
      return planks(x, y, variant);
  }
  return theme_.roadDark;
}

Rgb GroundMaterial::dirt(double x, double y, int variant) const {
  double v = varied(x, y, seed_ + 31, variant, [&](uint32_t s) { return fractalNoise(x, y, s, kTile, 8); });
  double grain = periodicNoise(x, y, 2, 2, seed_ + 33, kTile);
  Rgb c = mix(theme_.roadDark, theme_.roadLight, stretch(0.7 * v + 0.3 * grain, 1.7));
  double speck = periodicNoise(x, y, 3, 3, seed_ + 35, kTile);
  if (speck > 0.82) return shade(c, 1.15);
  if (speck < 0.14) return shade(c, 0.85);
  return c;
}

// Rounded cobbles, seen at a slant: cells around points jittered on a grid of 4 across and 8
// up, twice as wide as they are high, so that the road reads as lying flat. The outer ring of
// points is shared by every variant, so the stones along the border carry on into the next tile.
Rgb GroundMaterial::cobbles(double x, double y, int variant) const {
  constexpr int kAcross = 4, kUp = 8;
  constexpr double kWide = kTile / kAcross, kHigh = kTile / kUp;
  double best = 1e9, second = 1e9, tint = 0;
  int cx = static_cast<int>(x / kWide), cy = static_cast<int>(y / kHigh);
  for (int j = cy - 2; j <= cy + 2; ++j) {
    for (int i = cx - 2; i <= cx + 2; ++i) {
      int wi = ((i % kAcross) + kAcross) % kAcross, wj = ((j % kUp) + kUp) % kUp;
      bool ring = wi == 0 || wj == 0 || wi == kAcross - 1 || wj == kUp - 1;
      uint32_t seed = (ring || variant < 0) ? seed_ + 51 : variantSeed(seed_ + 51, variant);
      double px = kWide * (i + 0.2 + 0.6 * hashUnit(wi, wj, 1, seed));
      double py = kHigh * (j + 0.2 + 0.6 * hashUnit(wi, wj, 2, seed));
      double d = std::hypot(x - px, (y - py) * 2);
      if (d < best) {
        second = best;
        best = d;
        tint = hashUnit(wi, wj, 3, seed);
      } else if (d < second) {
        second = d;
      }
    }
  }
  double gap = second - best;
  if (gap < 1.8) return mix(shade(theme_.bodyDark, 0.7), theme_.roadDark, 0.4);
  double grain = periodicNoise(x, y, 2, 2, seed_ + 53, kTile);
  double dome = smoothstep(1.8, 8, gap);
  return mix(theme_.roadDark, theme_.roadLight, clamp01(0.1 + 0.45 * tint + 0.4 * dome + 0.2 * (grain - 0.5)));
}

// Bricks laid on the diagonal, 32 across, with pale mortar: a brick-paved way, not a wall.
Rgb GroundMaterial::bricks(double x, double y, int variant) const {
  Slab brick = diagonalSlab(x, y, 32, variant, 9);
  if (brick.edge < 1.2) return mix(theme_.bodyDark, theme_.bodyLight, 0.3);
  double grain = periodicNoise(x, y, 2, 2, seed_ + 37, kTile);
  Rgb c = mix(theme_.roadDark, theme_.roadLight, clamp01(0.2 + 0.55 * brick.tint + 0.3 * (grain - 0.5)));
  if (brick.edge < 2.5) c = shade(c, brick.side < 0 ? 1.08 : 0.88);
  return c;
}

// Long boards 16 pixels wide running along the road. A board's tint drifts slowly along it
// (repeating with the tile); some variants butt two boards together in a row, nailed down.
Rgb GroundMaterial::planks(double x, double y, int variant) const {
  int board = static_cast<int>(y) / 16;
  double ly = y - board * 16;
  if (ly < 1.2) return shade(theme_.roadDark, 0.45);
  double tint = hashUnit(board, 0, 11, seed_) + 0.3 * (periodicNoise(x, board, 32, 1, seed_ + 47, kTile) - 0.5);
  if (variant >= 0) {
    uint32_t seed = variantSeed(seed_, variant);
    double joint = 8 + 48 * hashUnit(board, 1, 13, seed);
    if (hashUnit(board, 2, 13, seed) < 0.35) {
      if (std::fabs(x - joint) < 0.8) return shade(theme_.roadDark, 0.55);
      for (double side : {-3.0, 3.0}) {
        if (std::hypot(x - joint - side, ly - 8) < 0.9) return shade(theme_.roadDark, 0.7);
      }
    }
  }
  double grain =
      0.6 * periodicNoise(x, y, 16, 2, seed_ + 43, kTile) + 0.4 * periodicNoise(x, y, 4, 1, seed_ + 45, kTile);
  Rgb c = mix(theme_.roadDark, theme_.roadLight, clamp01(0.25 + 0.5 * tint + 0.5 * (grain - 0.5)));
  if (ly > 14) c = shade(c, 0.82);
  if (ly < 3) c = shade(c, 1.06);
  return c;
}

Rgb GroundMaterial::water(double x, double y) const {
  double streak = periodicNoise(x, y, 32, 3, seed_ + 300, kTile);
  double glint = periodicNoise(x, y, 16, 2, seed_ + 302, kTile);
  Rgb c = mix(shade(theme_.water, 0.8), shade(theme_.water, 1.15), smoothstep(0.35, 0.8, streak));
  return glint > 0.8 ? mix(c, {1, 1, 1}, 0.35 * smoothstep(0.8, 0.9, glint)) : c;
}

Rgb GroundMaterial::patch(double x, double y, bool light) const {
  double v = fractalNoise(x, y, seed_ + (light ? 404 : 400), 2 * kTile);
  double grain = periodicNoise(x, y, 2, 2, seed_ + 402, 2 * kTile);
  double t = stretch(0.65 * v + 0.35 * grain, 1.8);
  if (!light) return mix(theme_.patchDark, theme_.patchLight, t);
  Rgb sunlit = mix(shade(theme_.bodyLight, 1.06), theme_.plantLight, 0.35);
  return mix(theme_.bodyLight, sunlit, t);
}

double GroundMaterial::wave(double x, int variant, double amplitude, uint32_t salt, int cell) const {
  double p1 = kTwoPi * hashUnit(1, 0, static_cast<int>(salt), seed_);
  double p2 = kTwoPi * hashUnit(2, 0, static_cast<int>(salt), seed_);
  double shared =
      0.4 * amplitude * (0.6 * std::sin(kTwoPi * x / kTile + p1) + 0.4 * std::sin(2 * kTwoPi * x / kTile + p2));
  if (variant < 0) return shared;
  double window = smoothstep(0, 14, std::min(x, kTile - x));
  double own = periodicNoise(x, 0, cell, cell, variantSeed(seed_ + salt, variant), kTile) - 0.5;
  return shared + 2.4 * amplitude * window * own;
}

double GroundMaterial::fringeEdge(double x, int variant) const {
  if (theme_.fringe == FringeStyle::Kerb) return 24;
  bool snow = theme_.fringe == FringeStyle::SnowLip;
  return 28 + wave(x, variant, snow ? 4 : 3.5, 1, snow ? 16 : 8);
}

double GroundMaterial::roadEdge(tile::RoadRow row, double x, int variant) const {
  bool top = row == tile::kRoadTopRow;
  switch (theme_.road) {
    case RoadPattern::Planks:
      return top ? 16 : 48;
    case RoadPattern::Bricks:
      return top ? 20 : 44;
    default:
      return (top ? 24 : 40) + wave(x, variant, 4, top ? 2 : 3, 16);
  }
}

double GroundMaterial::shoreEdge(double x, int variant) const { return 22 + wave(x, variant, 3, 4, 32); }

double GroundMaterial::capEdge(double y) const {
  if (straightRoad()) return 20;
  return 26 + 3 * std::sin(kTwoPi * y / kTile + kTwoPi * hashUnit(3, 0, 5, seed_));
}

bool GroundMaterial::straightRoad() const {
  return theme_.road == RoadPattern::Planks || theme_.road == RoadPattern::Bricks;
}

double GroundMaterial::roadSoftness() const { return straightRoad() ? 0.7 : 3; }

}  // namespace assetgen
