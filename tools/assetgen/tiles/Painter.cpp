/*
 * Paints a theme's tileset in two passes on one canvas: textures pixel by pixel, then cairo
 * strokes on top. The texture functions measure a signed distance from an edge supplied by
 * GroundMaterial and turn it into a soft blend. The stroke pass reads the same fringe and road
 * edges for the same variant, so plants stand where the texture ends. Each stroke tile gets its
 * own Dice, seeded from the theme and the tile.
 */
#include "tools/assetgen/tiles/Painter.h"

#include <cmath>

#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/tiles/Decor.h"
#include "tools/assetgen/tiles/Material.h"

namespace assetgen {

namespace {

using namespace tile;

// Road, shore and body texels are opaque; fringe and patch texels fade out through alpha.
struct Texel {
  Rgb colour;
  double alpha;
};

// The side on which a road or shore strip closes; None lets it run on through both borders.
enum class End { None, Left, Right };

struct Origin {
  int x, y;
};
// Tiles are numbered row by row, so index kColumns is the first tile of the second row, at (0,
// kSize).
Origin originOf(int index) { return {(index % kColumns) * kSize, (index / kColumns) * kSize}; }

// Samples at pixel centres, from 0.5 to kSize - 0.5. The callback sees tile coordinates; the
// tile's origin is added only when writing.
template <typename TexelOf>
void paintPixels(PixelPainter& painter, int index, TexelOf texelOf) {
  Origin o = originOf(index);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Texel t = texelOf(x + 0.5, y + 0.5);
      painter.blend(o.x + x, o.y + y, t.colour, t.alpha);
    }
  }
}

// Signed distance inside the intersection of two regions (a > 0 and b > 0), with the
// corner between them rounded to `radius`.
double roundedIntersection(double a, double b, double radius) {
  // Near the corner the distance is taken from an arc centred at (radius, radius). With radius 14
  // and a = b = 4, hypot(10, 10) is 14.14, so the result is -0.14: just outside, where the plain
  // minimum would say 4.
  if (a < radius && b < radius) return radius - std::hypot(radius - a, radius - b);
  return std::min(a, b);
}

// How far past the end of a segment a point lies, measured into the segment.
double pastEnd(const GroundMaterial& m, End end, double x, double y) {
  if (end == End::Left) return x - m.capEdge(y);
  if (end == End::Right) return (kSize - x) - m.capEdge(y);
  // Without an end, every point counts as far inside.
  return 1e9;
}

// y grows downward, so the road lies below its edge in the top row and above it in the bottom row.
// The middle row has no edge: its huge distance gives full cover and skips the edge dressing.
double roadDistance(const GroundMaterial& m, RoadRow row, double x, double y, int variant) {
  if (row == kRoadTopRow) return y - m.roadEdge(row, x, variant);
  if (row == kRoadBottomRow) return m.roadEdge(row, x, variant) - y;
  return 1e9;
}

// Shadow or kerb where the ground meets the road, on the ground's side (d < 0) and the
// road's side (d > 0).
Rgb dressRoadEdge(const GroundMaterial& m, Rgb ground, Rgb road, double d, double x, double cover) {
  const GroundTheme& t = m.theme();
  switch (t.road) {
    case RoadPattern::Planks:
      if (d < 0 && d > -3.5) ground = shade(ground, 0.62);
      if (d >= 0 && d < 4) road = d < 1.2 ? shade(t.roadLight, 1.1) : shade(t.roadDark, 0.72);
      break;
    case RoadPattern::Bricks:
      if (d < 0 && d > -2.5) ground = shade(ground, 0.75);
      if (d >= 0 && d < 5.5) {
        road = mix(t.bodyLight, t.bodyDark, 0.25);
        if (d < 1.4) road = shade(road, 1.1);
        // Joints come every 16 pixels, which divides the 64-pixel tile, so the rhythm carries on
        // in the next tile. This test runs last so that joints also cut through the light line.
        if (d > 4.2 || std::fmod(x, 16) < 1.2) road = shade(t.bodyDark, 0.7);
      }
      break;
    default:
      // Darkest at the edge and back to factor 1 at 5 pixels, so the shadow ends without a step; d
      // = -1 gives 0.84.
      if (d < 0 && d > -5) ground = shade(ground, 0.8 + 0.2 * (-d / 5));
  }
  return mix(ground, road, cover);
}

// The end is cut before the grain is added, so sides and caps crumble alike. The final d drives
// both cover and edge dressing, which keeps them aligned.
Texel roadTexel(const GroundMaterial& m, RoadRow row, int variant, End end, double x, double y) {
  double d = roadDistance(m, row, x, y, variant);
  if (end != End::None) d = roundedIntersection(d, pastEnd(m, end, x, y), m.straightRoad() ? 3 : 14);
  // Earth roads crumble at the edge; the grain is shared, so neighbouring tiles agree.
  if (!m.straightRoad()) d += 3 * (periodicNoise(x, y, 3, 3, m.seed() + 60, kSize) - 0.5);
  double s = m.roadSoftness();
  // Cover is 0 at -s, one half on the edge and 1 at s.
  double cover = smoothstep(-s, s, d);
  return {dressRoadEdge(m, m.body(x, y, variant), m.road(x, y, variant), d, x, cover), 1};
}

Texel shoreTexel(const GroundMaterial& m, int variant, End end, double x, double y) {
  double d = y - m.shoreEdge(x, variant);
  if (end != End::None) d = roundedIntersection(d, pastEnd(m, end, x, y), 16);
  Rgb ground = m.body(x, y, variant);
  if (d < 0 && d > -6) ground = shade(ground, 0.7 + 0.3 * (-d / 6));
  // Water darkens away from the shore, from factor 1 at the edge to 0.72 at 36 pixels; halfway, at
  // 18, it is 0.86.
  Rgb water = shade(m.water(x, y), 1 - 0.28 * smoothstep(0, 36, d));
  // A pale line of foam, 2.5 pixels wide.
  if (d > 0 && d < 2.5) water = mix(water, {0.95, 0.96, 0.95}, 0.6);
  return {mix(ground, water, smoothstep(-1, 1, d)), 1};
}

// A course of dressed blocks along the foot of a wall: a joint at the tile's border and one
// inside it where the variant says, so blocks are 64 pixels long at most.
Rgb kerbStone(const GroundMaterial& m, int variant, double x, double depth) {
  const GroundTheme& t = m.theme();
  // A hash of 0.5 puts the inner joint at x = 32.
  double joint = 18 + 28 * hashUnit(variant, 0, 21, m.seed());
  bool second = x >= joint;
  // Each block has its own tint. Neighbouring tiles need not agree on it, because a joint always
  // separates them at the border.
  double tint = hashUnit(variant, second ? 2 : 1, 23, m.seed());
  if (x < 1.5 || x > kSize - 1.5 || std::fabs(x - joint) < 1.2) return shade(t.bodyDark, 0.6);
  // Dressed like the paving where the ground is paved, like the road's stones elsewhere.
  bool paved = t.family == GroundFamily::Stone;
  Rgb stone = paved ? mix(t.bodyLight, {0.95, 0.93, 0.88}, 0.3 * tint)
                    : mix(shade(t.roadDark, 1.1), t.roadLight, 0.35 + 0.45 * tint);
  double grain = periodicNoise(x, depth, 2, 2, m.seed() + 25, kSize);
  stone = shade(stone, 0.92 + 0.16 * grain);
  // A lit top edge and a dark foot give the blocks thickness; the caller ends the course at depth
  // 16.
  if (depth < 3) return shade(stone, 1.12);
  if (depth > 12) return shade(stone, 0.72);
  return stone;
}

Texel fringeTexel(const GroundMaterial& m, int variant, double x, double y) {
  const GroundTheme& t = m.theme();
  double d = y - m.fringeEdge(x, variant);
  // The remainder brings any fringe variant into the range of body variants.
  Rgb c = m.body(x, y, variant % kBodyVariants);
  switch (t.fringe) {
    case FringeStyle::SnowLip:
      if (d < 2.5) {
        c = shade(t.bodyLight, 1.04);
      } else if (d < 11) {
        // Fades from 0.32 at d = 3 to nothing at 11; d = 7 gives 0.16.
        c = mix(c, t.patchDark, 0.32 * (1 - (d - 3) / 8));  // the lip's blue shadow
      }
      break;
    case FringeStyle::Kerb:
      if (d >= 0 && d < 16) {
        c = kerbStone(m, variant, x, d);
      } else if (d >= 16 && d < 20) {
        c = shade(c, 0.7 + 0.3 * (d - 16) / 4);  // the kerb's shadow
      }
      break;
    default:
      if (d < 4) c = shade(c, 0.86);
  }
  // Transparent above the fringe edge, opaque below it.
  return {c, smoothstep(-1.2, 1.2, d)};
}

// A soft blob of the patch ground over 2 × 2 tiles; `quarter` picks the tile.
Texel patchTexel(const GroundMaterial& m, bool light, int quarter, double x, double y) {
  // Quarter 3 is shifted by one tile both ways. All four quarters sample one shared plan, so the
  // blob joins up around its centre at (kSize, kSize).
  double px = x + kSize * (quarter % 2), py = y + kSize * (quarter / 2);
  double radius = 50 + 30 * (fractalNoise(px, py, m.seed() + (light ? 412 : 410), 2 * kSize, 32) - 0.5);
  // Stretching y by 1.4 flattens the blob: a radius of 50 reaches 50 pixels sideways but about 36
  // up and down.
  double r = std::hypot(px - kSize, (py - kSize) * 1.4) / radius;
  return {m.patch(px, py, light), (light ? 0.55 : 0.7) * (1 - smoothstep(0.35, 1.0, r))};
}

void paintTextures(const GroundMaterial& m, const Canvas& canvas) {
  PixelPainter painter(canvas);
  for (int v = 0; v < kFringeVariants; ++v) {
    paintPixels(painter, kFringe + v, [&](double x, double y) { return fringeTexel(m, v, x, y); });
  }
  for (int v = 0; v < kBodyVariants; ++v) {
    paintPixels(painter, kBody + v, [&](double x, double y) { return Texel{m.body(x, y, v), 1}; });
  }
  for (int row = kRoadTopRow; row <= kRoadBottomRow; ++row) {
    RoadRow r = static_cast<RoadRow>(row);
    for (int v = 0; v < kRoadVariants; ++v) {
      paintPixels(painter, roadTile(r, v), [&](double x, double y) { return roadTexel(m, r, v, End::None, x, y); });
    }
    // Caps pass variant -1 on to the material's edges and textures, so those must accept it.
    // Adding the row requires the caps of successive rows to be numbered consecutively.
    paintPixels(painter, kRoadCapLeft + row, [&](double x, double y) { return roadTexel(m, r, -1, End::Left, x, y); });
    paintPixels(painter, kRoadCapRight + row,
                [&](double x, double y) { return roadTexel(m, r, -1, End::Right, x, y); });
  }
  for (int v = 0; v < kShoreVariants; ++v) {
    paintPixels(painter, kShore + v, [&](double x, double y) { return shoreTexel(m, v, End::None, x, y); });
  }
  paintPixels(painter, kShoreLeft, [&](double x, double y) { return shoreTexel(m, -1, End::Left, x, y); });
  paintPixels(painter, kShoreRight, [&](double x, double y) { return shoreTexel(m, -1, End::Right, x, y); });
  for (int q = 0; q < 4; ++q) {
    paintPixels(painter, kPatchDark + q, [&](double x, double y) { return patchTexel(m, false, q, x, y); });
    paintPixels(painter, kPatchLight + q, [&](double x, double y) { return patchTexel(m, true, q, x, y); });
  }
}

// Plants standing along the top edge, so the ground ends in a ragged line, not a ruler.
void dressFringe(cairo_t* cr, const GroundMaterial& m, int variant, Dice& dice) {
  const GroundTheme& t = m.theme();
  switch (t.fringe) {
    case FringeStyle::SnowLip:
      if (variant % 2) drawTwigs(cr, dice.range(16, 48), m.fringeEdge(32, variant) + 5, 16, {0.30, 0.23, 0.18}, dice);
      return;
    case FringeStyle::Kerb:
      if (variant % 2) {
        // Rooted 18 pixels below the edge, just under the 16-pixel course of kerb stones.
        drawBlades(cr, dice.range(10, 54), m.fringeEdge(32, variant) + 18, 8, 5, t.plantDark, t.plantLight, dice);
      }
      return;
    default:
      break;
  }
  // Stops before 58 to keep roots off the right border. Roots sit 5 pixels below the edge, where
  // the ground is already opaque.
  for (double x = 6 + dice.range(0, 4); x < 58; x += dice.range(6, 10)) {
    double base = m.fringeEdge(x, variant) + 5;
    drawBlades(cr, x, base, dice.range(8, 18), 4 + dice.below(4), t.plantDark, t.plantLight, dice);
  }
  if (t.fringe == FringeStyle::Ferns) {
    double x = dice.range(18, 46);
    drawFern(cr, x, m.fringeEdge(x, variant) + 8, 18, t.plantDark, t.plantLight, dice);
  } else if (t.fringe == FringeStyle::Reeds && variant % 2 == 0) {
    double x = dice.range(18, 46);
    drawReeds(cr, x, m.fringeEdge(x, variant) + 8, 30, t.plantDark, t.plantLight, dice);
  }
}

// Tufts lining an earth road's edges, leaning over it.
void dressRoadSides(cairo_t* cr, const GroundMaterial& m, RoadRow row, int variant, Dice& dice) {
  const GroundTheme& t = m.theme();
  bool grassy = t.family == GroundFamily::Grass || t.family == GroundFamily::Mud || t.family == GroundFamily::Bank;
  // Tufts need a ragged road edge and ground that grows them; the middle row has no edge at all.
  if (m.straightRoad() || row == kRoadMidRow || !grassy) return;
  for (double x = 5 + dice.range(0, 6); x < 59; x += dice.range(5, 11)) {
    // Both offsets point down: 2 pixels into the road at the top edge, 4 pixels into the ground at
    // the bottom edge.
    double root = m.roadEdge(row, x, variant) + (row == kRoadTopRow ? 2 : 4);
    drawBlades(cr, x, root, dice.range(4, 8), 3 + dice.below(3), t.bodyDark, t.bodyLight, dice);
  }
}

// The clip keeps leaning plants out of the neighbouring tiles; the restore undoes both clip and
// shift.
template <typename Draw>
void inTile(cairo_t* cr, int index, Draw draw) {
  Origin o = originOf(index);
  cairo_save(cr);
  cairo_translate(cr, o.x, o.y);
  cairo_rectangle(cr, 0, 0, kSize, kSize);
  cairo_clip(cr);
  draw();
  cairo_restore(cr);
}

void paintStrokes(const GroundMaterial& m, cairo_t* cr) {
  const GroundTheme& t = m.theme();
  for (int v = 0; v < kFringeVariants; ++v) {
    // Fresh dice for each tile, so a change to one tile's strokes leaves the others as they were.
    Dice dice(tileHash(t.index, kFringe + v, 1, 3));
    inTile(cr, kFringe + v, [&] { dressFringe(cr, m, v, dice); });
  }
  for (RoadRow row : {kRoadTopRow, kRoadBottomRow}) {
    for (int v = 0; v < kRoadVariants; ++v) {
      Dice dice(tileHash(t.index, row, v, 4));
      inTile(cr, roadTile(row, v), [&] { dressRoadSides(cr, m, row, v, dice); });
    }
  }
  for (int slot = 0; slot < kDecorSlots; ++slot) {
    Dice dice(tileHash(t.index, slot, 5, 3));
    inTile(cr, decorTile(static_cast<DecorSlot>(slot)), [&] { drawDecor(cr, t, static_cast<DecorSlot>(slot), dice); });
  }
}

}  // namespace

// Textures must come first, or they would be blended over the plants.
void paintTileset(const GroundTheme& theme, Canvas& canvas) {
  GroundMaterial material(theme);
  paintTextures(material, canvas);
  paintStrokes(material, canvas.cr());
}

}  // namespace assetgen
