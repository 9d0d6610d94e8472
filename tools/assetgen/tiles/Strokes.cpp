/*
 * Turns a theme and a kind of ground into recipes, and each recipe into randomly placed cairo
 * strokes. Two dice run side by side: one seeded alike for all variants, whose strokes count only
 * if they cross the border, and one seeded per variant, whose strokes count only if they do not.
 * Borders therefore match while the insides differ. Adding a recipe or another roll shifts the
 * random values of everything after it.
 */
#include "tools/assetgen/tiles/Strokes.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/common/Noise.h"

namespace assetgen {

namespace {

constexpr double kTile = tile::kSize;
constexpr double kPi = 3.141592653589793;

enum class Mark { Blade, Fleck, Pebble, Dab, Ripple, Leaf };

// `count` strokes of one mark, sized and coloured within the given ranges.
struct Recipe {
  Mark mark;
  // Number of rolls on each of the two dice, not of strokes drawn, since the border test drops
  // some.
  int count;
  double minSize, maxSize;
  Rgb from, to;
  double alpha;
};

struct Stroke {
  Mark mark;
  // `turn` runs from -1 to 1 and is read by mark: a blade's lean, a ripple's tilt, a leaf's
  // rotation in half turns.
  double x, y, size, turn;
  Rgb colour;
  double alpha;
  // Must cover all that drawStroke paints, or a mark would be cut at the border. The smallest
  // pebble, 1.2, has a shadow ending 0.6 + 1.32 = 1.92 to the right, exactly its reach.
  double reach() const { return mark == Mark::Pebble ? size * 1.6 : size + 1; }
};

// Braces evaluate their items from left to right, so the rolls come in a fixed order; a call with
// parentheses would not promise that.
Stroke makeStroke(const Recipe& r, Dice& dice) {
  Stroke s{r.mark,
           dice.range(0, kTile),
           dice.range(0, kTile),
           dice.range(r.minSize, r.maxSize),
           dice.range(-1, 1),
           mix(r.from, r.to, dice.unit()),
           r.alpha};
  return s;
}

// Recipes are painted in list order, so a later one lies over an earlier one: soft dabs mostly
// come first, crisp marks after them.
std::vector<Recipe> recipesFor(const GroundTheme& t, StrokeGround ground) {
  Rgb stone = mix(t.bodyDark, {0.55, 0.53, 0.50}, 0.6);
  if (ground == StrokeGround::Road) {
    // Brick and plank roads get no strokes.
    if (t.road == RoadPattern::Bricks || t.road == RoadPattern::Planks) return {};
    std::vector<Recipe> road = {
        {Mark::Dab, 10, 4, 8, shade(t.roadDark, 0.9), t.roadLight, 0.18},
        {Mark::Fleck, t.road == RoadPattern::Slush ? 15 : 60, 0.5, 1.3, shade(t.roadDark, 0.8), shade(t.roadLight, 1.1),
         0.8},
        {Mark::Pebble, 6, 1.2, 2.4, shade(t.roadLight, 0.8), shade(t.roadLight, 1.05), 1},
    };
    if (t.road == RoadPattern::Slush) road.push_back({Mark::Dab, 8, 3, 7, t.bodyDark, t.bodyLight, 0.3});
    return road;
  }
  switch (t.family) {
    case GroundFamily::Grass:
      return {{Mark::Blade, 300, 4, 9, t.bodyDark, t.bodyLight, 1},
              {Mark::Blade, 40, 4, 8, t.bodyLight, t.plantLight, 1}};
    case GroundFamily::Earth:
      return {{Mark::Dab, 12, 4, 8, t.bodyDark, t.bodyLight, 0.22},
              {Mark::Fleck, 70, 0.5, 1.3, shade(t.bodyDark, 0.8), t.bodyLight, 0.8},
              {Mark::Pebble, 8, 1.4, 2.8, shade(stone, 0.85), shade(stone, 1.15), 1},
              {Mark::Blade, 10, 3, 6, t.plantDark, t.plantLight, 1}};
    case GroundFamily::Snow:
      return {{Mark::Dab, 30, 4, 9, t.bodyDark, t.bodyLight, 0.3},
              {Mark::Fleck, 20, 0.5, 0.9, {1, 1, 1}, {1, 1, 1}, 1}};
    case GroundFamily::Sand:
      return {{Mark::Ripple, 36, 6, 12, shade(t.bodyDark, 0.9), shade(t.bodyLight, 1.05), 0.35},
              {Mark::Fleck, 40, 0.5, 1.0, shade(t.bodyDark, 0.8), shade(t.bodyLight, 1.1), 0.8},
              {Mark::Pebble, 3, 1.2, 2.2, shade(t.bodyDark, 0.8), t.bodyDark, 1}};
    case GroundFamily::Bank:
      return {{Mark::Dab, 8, 3, 7, shade(t.bodyDark, 0.8), t.bodyDark, 0.18},
              {Mark::Fleck, 60, 0.5, 1.2, shade(t.bodyDark, 0.8), shade(t.bodyLight, 1.1), 0.85},
              {Mark::Pebble, 8, 1.3, 2.6, shade(stone, 0.85), shade(stone, 1.2), 1},
              {Mark::Blade, 8, 3, 6, t.plantDark, t.plantLight, 1}};
    case GroundFamily::Mud:
      return {{Mark::Dab, 24, 2, 5, t.patchDark, t.patchLight, 0.55},
              {Mark::Fleck, 24, 0.5, 1.0, t.bodyLight, shade(t.bodyLight, 1.2), 0.6},
              {Mark::Leaf, 8, 2, 4, t.plantDark, t.plantLight, 1}};
    case GroundFamily::Stone:
      return {{Mark::Dab, 8, 6, 11, shade(t.bodyDark, 0.85), t.bodyLight, 0.14},
              {Mark::Fleck, 25, 0.5, 1.2, shade(t.bodyDark, 0.8), shade(t.bodyLight, 1.08), 0.5},
              {Mark::Dab, 4, 2, 4, t.plantDark, t.plantLight, 0.3}};
  }
  return {};
}

// Takes the position apart from the stroke, because drawWrapped passes shifted copies.
void drawStroke(cairo_t* cr, const Stroke& s, double x, double y) {
  setColor(cr, s.colour, s.alpha);
  switch (s.mark) {
    case Mark::Blade: {
      // Size 9 with turn 1 puts the tip 4.05 pixels aside and 9 up, on a base 1.6 wide.
      double tipX = x + s.turn * s.size * 0.45, tipY = y - s.size, w = 0.55 + 0.25 * s.size / 9;
      cairo_move_to(cr, x - w, y);
      cairo_curve_to(cr, x - w * 0.4, y - s.size * 0.5, tipX, tipY + s.size * 0.3, tipX, tipY);
      cairo_curve_to(cr, tipX, tipY + s.size * 0.35, x + w * 0.4, y - s.size * 0.45, x + w, y);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    }
    case Mark::Fleck:
      cairo_arc(cr, x, y, s.size, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    case Mark::Pebble: {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 1, 0.65);
      // Shadow, stone and highlight set their own colours, replacing the one set above.
      setColor(cr, {0, 0, 0}, 0.3);
      cairo_arc(cr, 0.6, 1.2, s.size * 1.1, 0, 2 * kPi);
      cairo_fill(cr);
      setColor(cr, s.colour);
      cairo_arc(cr, 0, 0, s.size, 0, 2 * kPi);
      cairo_fill(cr);
      setColor(cr, shade(s.colour, 1.3), 0.8);
      cairo_arc(cr, -s.size * 0.3, -s.size * 0.35, s.size * 0.45, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case Mark::Dab:
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 1, 0.6);
      cairo_arc(cr, 0, 0, s.size, 0, 2 * kPi);
      // cairo stores path points already transformed, so the ellipse stays flat when the fill
      // follows the restore.
      cairo_restore(cr);
      cairo_fill(cr);
      break;
    case Mark::Ripple:
      cairo_set_line_width(cr, 1.1);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // The ends tilt opposite ways: turn 1 lowers the left end by 1.5 and raises the right one as
      // much.
      cairo_move_to(cr, x - s.size, y + s.turn * 1.5);
      cairo_curve_to(cr, x - s.size * 0.3, y - 2.2, x + s.size * 0.3, y - 2.2, x + s.size, y - s.turn * 1.5);
      cairo_stroke(cr);
      break;
    case Mark::Leaf:
      cairo_save(cr);
      cairo_translate(cr, x, y);
      // Rotating before scaling flattens the leaf along its own axis, whatever its direction.
      cairo_rotate(cr, s.turn * kPi);
      cairo_scale(cr, 1, 0.4);
      cairo_arc(cr, 0, 0, s.size, 0, 2 * kPi);
      cairo_restore(cr);
      cairo_fill(cr);
      break;
  }
}

// A blade of size 9 at x = 60 reaches to 70, past 64, and so counts as crossing.
bool crossesBorder(const Stroke& s) {
  double r = s.reach();
  return s.x - r < 0 || s.x + r > kTile || s.y - r < 0 || s.y + r > kTile;
}

// Draws those of nine shifted copies that touch the tile. A stroke at x = 62 with reach 5 appears
// at 62 and again at -2, so its cut part returns on the left; near a corner there can be four
// copies.
void drawWrapped(cairo_t* cr, const Stroke& s) {
  for (double dx : {-kTile, 0.0, kTile}) {
    for (double dy : {-kTile, 0.0, kTile}) {
      double x = s.x + dx, y = s.y + dy, r = s.reach();
      if (x + r > 0 && x - r < kTile && y + r > 0 && y - r < kTile) drawStroke(cr, s, x, y);
    }
  }
}

}  // namespace

void paintSeamlessStrokes(cairo_t* cr, const GroundTheme& theme, StrokeGround ground, int variant) {
  uint32_t base = tileHash(theme.index, ground == StrokeGround::Body ? 1 : 2, 0, 91);
  // The + 1 keeps variant 0 off the shared seed.
  Dice shared(base), own(base + 1000u * static_cast<uint32_t>(variant + 1));
  for (const Recipe& recipe : recipesFor(theme, ground)) {
    // Fine marks (blades, flecks, ripples) carry on across the border; marks one would
    // recognise (pebbles, dabs, leaves) stay inside, or the shared ones would repeat in every
    // tile and draw a lattice over the ground.
    bool fine = recipe.mark == Mark::Blade || recipe.mark == Mark::Fleck || recipe.mark == Mark::Ripple;
    for (int i = 0; i < recipe.count; ++i) {
      // Rolled for coarse marks too, though never drawn for them. No roll here depends on the
      // variant, so every variant gets the same border strokes.
      Stroke border = makeStroke(recipe, shared);
      if (fine && crossesBorder(border)) drawWrapped(cr, border);
      Stroke inner = makeStroke(recipe, own);
      if (!crossesBorder(inner)) drawStroke(cr, inner, inner.x, inner.y);
    }
  }
}

}  // namespace assetgen
