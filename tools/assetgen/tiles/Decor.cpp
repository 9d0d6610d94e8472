/*
 * Paints small ground decorations onto a tile with Cairo. drawDecor looks up the kind for a slot
 * in the theme and sends it either to drawPatchShape, for flat patches, or to drawSingle, which
 * picks the drawing routine. Shapes are layered from back to front, usually beginning with
 * groundShadow, so the order of calls decides what covers what. Dice supplies the variation, and
 * its draws are consumed in sequence, so an added draw alters the shapes after it. Colour, line
 * width and cap stay set in the Cairo context between calls, so each routine sets what it needs
 * before painting.
 */
#include "tools/assetgen/tiles/Decor.h"

#include <cmath>

#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {
constexpr Rgb kWood{0.45, 0.30, 0.17};
constexpr Rgb kIron{0.55, 0.57, 0.60};
constexpr Rgb kLacquer{0.66, 0.14, 0.10};
constexpr Rgb kBone{0.90, 0.87, 0.78};

// Only the path is built under the scaled matrix; restoring before the caller strokes keeps the
// line width even all round. Starting a new sub path prevents a line from the current point to the
// ellipse, so several ellipses can share one fill. Both radii must be non-zero, or the matrix
// cannot be inverted.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A soft contact shadow that seats an object on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // The gradient is a unit circle in scaled space, so it fades to nothing exactly at the ellipse's
  // edge whatever the radii.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.04, 0.03, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.04, 0.03, 0);
  cairo_set_source(cr, p);
  // No new sub path is begun here, so call this with an empty path; a leftover point would be
  // joined to the shadow.
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so the one made here has to be released or
  // it would leak.
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Round caps add half the width beyond each end. The colour, width and cap remain set afterwards,
// replacing whatever the caller had chosen.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour, double alpha = 1) {
  setColor(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// Snow and sand use fixed stone colours, stone ground darkens its own body colour, and any other
// family blends its body colour with a grey so that rocks still suit the ground.
Rgb stoneColour(const GroundTheme& theme) {
  switch (theme.family) {
    case GroundFamily::Snow:
      return {0.40, 0.40, 0.44};
    case GroundFamily::Sand:
      return {0.70, 0.53, 0.35};
    case GroundFamily::Stone:
      return shade(theme.bodyDark, 0.95);
    default:
      return mix(theme.bodyDark, {0.52, 0.50, 0.47}, 0.65);
  }
}

// Dry grass starts from the theme's own plant colours and blends in straw tones, so it still
// differs between themes.
Rgb dryDark(const GroundTheme& t) { return mix(t.plantDark, {0.50, 0.40, 0.22}, 0.55); }
Rgb dryLight(const GroundTheme& t) { return mix(t.plantLight, {0.88, 0.78, 0.50}, 0.55); }

// Draws an uneven upper outline closed by a smooth curve underneath. A capShare of 0 leaves out
// the cap, and the cap colour is then not used.
void drawRock(cairo_t* cr, const GroundTheme& theme, Dice& dice, Rgb cap, double capShare) {
  double cx = dice.range(28, 36), cy = 42, rx = dice.range(15, 19), ry = dice.range(11, 14);
  groundShadow(cr, cx + 3, cy + ry * 0.55, rx * 1.25, ry * 0.5, 0.45);
  Rgb stone = stoneColour(theme);
  // The path must be empty here, because the first cairo_line_to below then acts as a move and
  // starts the outline.
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    double a = kPi * (1 + i / 7.0);  // the upper half, left to right
    double k = dice.range(0.85, 1.08);
    // Y grows downward, so the negative sine between pi and 2 pi puts these points above the base.
    // The factor k moves each point in or out to roughen the edge.
    cairo_line_to(cr, cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * 1.6 * k + ry * 0.5);
  }
  cairo_curve_to(cr, cx + rx, cy + ry * 0.8, cx - rx, cy + ry * 0.9, cx - rx, cy + ry * 0.5);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - rx, cy - ry, cx + rx * 0.6, cy + ry);
  Rgb light = shade(stone, 1.25), dark = shade(stone, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  // The fill keeps the path so that the same outline can be stroked in a darker shade.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColor(cr, shade(stone, 0.45), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  line(cr, cx - rx * 0.1, cy - ry * 0.6, cx + rx * 0.25, cy + ry * 0.2, 1, shade(stone, 0.5), 0.7);
  if (capShare > 0) {
    setColor(cr, cap, 0.95);
    // A larger share brings the cap's edge further down the rock: 0.35 puts its ends 0.55 ry above
    // cy, 0.2 puts them 0.7 ry above. The top bulges past the stone so no rock shows over it.
    cairo_move_to(cr, cx - rx * 0.95, cy - ry * (0.9 - capShare));
    cairo_curve_to(cr, cx - rx * 0.6, cy - ry * 1.35, cx + rx * 0.6, cy - ry * 1.35, cx + rx * 0.95,
                   cy - ry * (0.9 - capShare));
    cairo_curve_to(cr, cx + rx * 0.4, cy - ry * (0.6 - capShare), cx - rx * 0.3, cy - ry * (0.7 - capShare),
                   cx - rx * 0.95, cy - ry * (0.9 - capShare));
    cairo_fill(cr);
  }
}

void drawFlowers(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  drawBlades(cr, 32, 48, 10, 10, theme.plantDark, theme.plantLight, dice);
  int count = 4 + dice.below(3);
  for (int i = 0; i < count; ++i) {
    double x = dice.range(14, 50), y = dice.range(28, 46), r = dice.range(1.8, 2.8);
    Rgb petal = theme.accents[dice.below(3)];
    // The stem goes down before the petals, which then hide its upper end.
    line(cr, x, y, x + dice.range(-1, 1), y + 7, 0.9, theme.plantDark);
    for (int k = 0; k < 5; ++k) {
      // Five petals 72 degrees apart; their vertical offset is reduced to 0.8 so the flower looks
      // slightly tilted.
      double a = 2 * kPi * k / 5;
      setColor(cr, petal);
      ellipsePath(cr, x + std::cos(a) * r, y + std::sin(a) * r * 0.8, r * 0.8, r * 0.7);
      cairo_fill(cr);
    }
    setColor(cr, {0.95, 0.75, 0.20});
    ellipsePath(cr, x, y, r * 0.5, r * 0.5);
    cairo_fill(cr);
  }
}

void drawMushrooms(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  int count = 2 + dice.below(2);
  for (int i = 0; i < count; ++i) {
    // Stems stand 12 units apart with up to 3 of jitter either way, so neighbouring centres stay
    // at least 6 apart.
    double x = 20 + i * 12 + dice.range(-3, 3), y = 48 - dice.range(0, 8), h = dice.range(6, 10), r = dice.range(4, 7);
    groundShadow(cr, x + 1, y, r * 1.1, 2.5, 0.35);
    setColor(cr, {0.92, 0.88, 0.78});
    cairo_rectangle(cr, x - 1.5, y - h, 3, h);
    cairo_fill(cr);
    Rgb cap = i % 2 ? theme.accents[0] : theme.accents[2];
    setColor(cr, cap);
    // The cap starts one unit below the top of the stem, so no gap shows between them.
    cairo_move_to(cr, x - r, y - h + 1);
    cairo_curve_to(cr, x - r, y - h - r * 1.2, x + r, y - h - r * 1.2, x + r, y - h + 1);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, {0.97, 0.95, 0.9}, 0.9);
    // Both spots go into one path and are filled together, which works because ellipsePath starts
    // a new sub path each time.
    ellipsePath(cr, x - r * 0.3, y - h - r * 0.45, 1, 0.8);
    ellipsePath(cr, x + r * 0.4, y - h - r * 0.3, 0.9, 0.7);
    cairo_fill(cr);
  }
}

void drawBambooShoots(cairo_t* cr, Dice& dice) {
  for (int i = 0; i < 2; ++i) {
    double x = 22 + i * 18 + dice.range(-3, 3), y = 50, h = dice.range(16, 24), w = dice.range(5, 7);
    groundShadow(cr, x + 2, y, w * 1.4, 2.5, 0.4);
    // Four sheaths are stacked from the ground up in alternating colours. Each reaches 2 units
    // into the next on its left side, and the later one paints over it. A base half-width of 6
    // narrows to 4.7, 3.3 and 2.
    for (int s = 0; s < 4; ++s) {
      double y0 = y - h * s / 4.0, y1 = y - h * (s + 1) / 4.0 - 2;
      double w0 = w * (1 - s / 4.5), w1 = w * (1 - (s + 1) / 4.5);
      Rgb c = s % 2 ? Rgb{0.58, 0.52, 0.26} : Rgb{0.44, 0.46, 0.20};
      setColor(cr, c);
      cairo_move_to(cr, x - w0, y0);
      cairo_line_to(cr, x - w1 * 0.3, y1);
      cairo_line_to(cr, x + w1, y1 + 2);
      cairo_line_to(cr, x + w0, y0);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
}

void drawShrub(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  double cx = 32, cy = 40;
  groundShadow(cr, cx + 2, cy + 8, 18, 4, 0.4);
  // On sand the shrub is bare twigs fanned upward from one point, and the function returns before
  // any foliage is painted.
  if (theme.family == GroundFamily::Sand) {
    for (int i = 0; i < 9; ++i) {
      double a = kPi * dice.range(1.05, 1.95);
      double len = dice.range(10, 18);
      line(cr, cx, cy + 8, cx + std::cos(a) * len, cy + 8 + std::sin(a) * len, 1.1, dryDark(theme));
    }
    return;
  }
  for (int i = 0; i < 9; ++i) {
    double x = cx + dice.range(-13, 13), y = cy + dice.range(-5, 6), r = dice.range(5, 8);
    setColor(cr, mix(theme.plantDark, theme.plantLight, dice.range(0, 0.7)));
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
  }
  // Snow goes on after the leaves so that it lies on top, in four overlapping ellipses 7 units
  // apart.
  if (theme.family == GroundFamily::Snow) {
    setColor(cr, theme.bodyLight);
    for (int i = 0; i < 4; ++i) {
      ellipsePath(cr, cx - 10 + i * 7, cy - 6 + dice.range(-1, 2), 6, 3);
      cairo_fill(cr);
    }
  }
}

void drawFlames(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  double cx = 32, cy = 46;
  groundShadow(cr, cx, cy, 14, 3.5, 0.6);
  fillGlow(cr, cx, cy - 8, 22, {1.0, 0.55, 0.15}, 0.45);
  for (int i = 0; i < 3; ++i) {
    // The middle flame is scaled by 1.2 and the outer ones by 0.85, giving about 14 to 26 units
    // against 10 to 19, so the fire peaks in the centre.
    double x = cx + (i - 1) * 6 + dice.range(-2, 2), h = dice.range(12, 22) * (i == 1 ? 1.2 : 0.85),
           w = dice.range(3.5, 5);
    // Each flame has its own gradient because the stops follow its height; the last is fully
    // transparent, which lets the tip melt into the background.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, cy, x, cy - h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.95, 0.35, 0.08, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1.0, 0.68, 0.2, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.92, 0.55, 0.0);
    cairo_set_source(cr, p);
    cairo_move_to(cr, x - w, cy);
    cairo_curve_to(cr, x - w, cy - h * 0.5, x + dice.range(-3, 3), cy - h * 0.7, x + dice.range(-2, 2), cy - h);
    // This curve starts from the current point, the randomly placed tip, so the two sides meet
    // there without the tip being stored.
    cairo_curve_to(cr, x + w * 0.5, cy - h * 0.6, x + w, cy - h * 0.4, x + w, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // The charred stick is painted last to cover the flat bases of the flames.
  line(cr, cx - 10, cy, cx + 9, cy - 2, 2.5, shade(theme.patchDark, 0.8));
}

void drawPebbles(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  int count = 4 + dice.below(4);
  Rgb stone = stoneColour(theme);
  for (int i = 0; i < count; ++i) {
    drawPebble(cr, dice.range(12, 52), dice.range(24, 52), dice.range(2, 4.5), dice.range(1.5, 3),
               shade(stone, dice.range(0.8, 1.2)));
  }
}

// A flat patch (water, ice, scorched or cracked ground), spread over `width`.
void drawPatchShape(cairo_t* cr, const GroundTheme& theme, Decor kind, double cx, double width, Dice& dice) {
  // Widths over 64 belong to the patch that spans two tiles, so it is made a little deeper to keep
  // its proportions.
  double cy = 38, rx = width / 2, ry = width > 64 ? 13 : 10;
  switch (kind) {
    case Decor::Puddle: {
      // A rain pool with a ragged outline: a muddy rim, dark water, a pale band where it
      // mirrors the sky, a few ripples.
      double p1 = dice.range(0, 2 * kPi), p2 = dice.range(0, 2 * kPi);
      // Whole-number waves round the ellipse make the edge ragged yet closed, as step 48 lands on
      // step 0 again. The factor k stays between 0.69 and 1.31. Both calls use the same p1 and p2,
      // so the rim follows the shape of the water.
      auto pool = [&](double grow) {
        cairo_new_path(cr);
        for (int i = 0; i <= 48; ++i) {
          double a = 2 * kPi * i / 48;
          double k = 1 + 0.16 * std::sin(2 * a + p1) + 0.1 * std::sin(3 * a + p2) + 0.05 * std::sin(5 * a + p1);
          cairo_line_to(cr, cx + std::cos(a) * (rx * k + grow), cy + std::sin(a) * (ry * k + grow * 0.6));
        }
        cairo_close_path(cr);
      };
      setColor(cr, shade(theme.bodyDark, 0.5), 0.45);
      // The rim is the same outline grown by 3.5 units across and 2.1 down, painted first so that
      // only its border shows round the water.
      pool(3.5);
      cairo_fill(cr);
      // Both ends share the same x, so the colour changes only with height, and the pale band sits
      // just below the middle.
      cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
      Rgb deep = shade(theme.water, 0.55), sky = shade(theme.water, 1.15);
      cairo_pattern_add_color_stop_rgb(p, 0, deep.r, deep.g, deep.b);
      cairo_pattern_add_color_stop_rgb(p, 0.55, sky.r, sky.g, sky.b);
      cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
      cairo_set_source(cr, p);
      pool(0);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      for (int i = 0; i < 3; ++i) {
        double y = cy + dice.range(-ry * 0.4, ry * 0.4), w = rx * dice.range(0.15, 0.35),
               x = cx + dice.range(-rx * 0.4, rx * 0.4);
        line(cr, x - w, y, x + w, y, 0.8, {1, 1, 1}, 0.35);
      }
      break;
    }
    case Decor::Ice: {
      setColor(cr, {0.78, 0.88, 0.96}, 0.9);
      ellipsePath(cr, cx, cy, rx, ry);
      cairo_fill(cr);
      setColor(cr, {1, 1, 1}, 0.7);
      ellipsePath(cr, cx - rx * 0.25, cy - ry * 0.3, rx * 0.4, 1.4);
      cairo_fill(cr);
      for (int i = 0; i < 3; ++i) {
        double x = cx + dice.range(-rx * 0.6, rx * 0.6);
        line(cr, x, cy - ry * 0.5, x + dice.range(-6, 6), cy + ry * 0.5, 0.7, {0.55, 0.68, 0.8}, 0.8);
      }
      break;
    }
    case Decor::Scorch: {
      for (int i = 0; i < 7; ++i) {
        double x = cx + dice.range(-rx * 0.7, rx * 0.7), y = cy + dice.range(-ry * 0.3, ry * 0.3);
        // Moving to the blob's centre before scaling flattens the round glow in place. The save
        // and restore keep the 0.4 factor from piling up over the seven blobs.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.4);
        fillGlow(cr, 0, 0, rx * dice.range(0.45, 0.7), {0.04, 0.03, 0.03}, 0.55);
        cairo_restore(cr);
      }
      // The embers are drawn outside the flattened space, so they stay round, and after the soot,
      // so they glow on top of it.
      for (int i = 0; i < 5; ++i) {
        fillGlow(cr, cx + dice.range(-rx * 0.6, rx * 0.6), cy + dice.range(-ry * 0.4, ry * 0.4), 2.5, {1, 0.5, 0.1},
                 0.8);
      }
      break;
    }
    // Any kind other than the three above ends up here when it is assigned to a puddle slot.
    default: {  // cracked dry clay
      setColor(cr, shade(theme.bodyDark, 0.85), 0.45);
      ellipsePath(cr, cx, cy, rx, ry);
      cairo_fill(cr);
      double x = cx - rx * 0.8;
      // Each step moves right by 5 to 9 units, so the loop must end; the last crack may run one
      // step past the limit. Every step pairs a roughly level crack with an upright one at nx,
      // which ties neighbouring pieces together.
      while (x < cx + rx * 0.8) {
        double nx = x + dice.range(5, 9);
        double y0 = cy + dice.range(-ry * 0.5, ry * 0.5);
        line(cr, x, y0, nx, cy + dice.range(-ry * 0.5, ry * 0.5), 0.9, shade(theme.bodyDark, 0.5), 0.8);
        line(cr, nx, cy - ry * 0.6, nx + dice.range(-2, 2), cy + ry * 0.6, 0.8, shade(theme.bodyDark, 0.5), 0.7);
        x = nx;
      }
    }
  }
}

void drawArrows(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  int count = 2 + dice.below(2);
  for (int i = 0; i < count; ++i) {
    double x = 16 + i * 14 + dice.range(-3, 3), y = 46 + dice.range(-5, 3);
    // An angle of 1.5 pi points straight up, and the jitter leans the shaft by up to about 40
    // degrees. (x, y) is where it enters the ground and (tx, ty) is the feathered end.
    double a = kPi * (1.5 + dice.range(-0.22, 0.22)), len = dice.range(20, 28);
    double tx = x + std::cos(a) * len, ty = y + std::sin(a) * len;
    groundShadow(cr, x + 1, y, 4, 1.5, 0.5);
    line(cr, x + 1, y, x + 12, y - 2, 1.2, {0, 0, 0}, 0.15);
    line(cr, x, y, tx, ty, 1.4, kWood);
    Rgb feather = i % 2 ? theme.accents[1] : Rgb{0.92, 0.90, 0.84};
    // A unit vector at right angles to the shaft. Multiplied by side, -1 and then 1, it mirrors
    // the same vane onto both sides.
    double px = -std::sin(a), py = std::cos(a);
    for (int side = -1; side <= 1; side += 2) {
      setColor(cr, feather);
      cairo_move_to(cr, tx, ty);
      cairo_line_to(cr, tx + px * side * 3 - std::cos(a) * 2, ty + py * side * 3 - std::sin(a) * 2);
      cairo_line_to(cr, tx + px * side * 3 - std::cos(a) * 7, ty + py * side * 3 - std::sin(a) * 7);
      cairo_line_to(cr, tx - std::cos(a) * 6, ty - std::sin(a) * 6);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
}

void drawSpear(cairo_t* cr, Dice& dice) {
  double x0 = 6, y0 = dice.range(44, 50), x1 = 54, y1 = dice.range(32, 38);
  line(cr, x0 + 2, y0 + 3, x1 + 2, y1 + 3, 3, {0, 0, 0}, 0.25);
  line(cr, x0, y0, x1, y1, 2.2, kWood);
  // The x distance is fixed at 48, so len cannot be zero and the divisions below are sound.
  double dx = (x1 - x0), dy = (y1 - y0), len = std::hypot(dx, dy);
  double ux = dx / len, uy = dy / len;
  setColor(cr, kIron);
  // The point lies 9 units beyond the shaft's end along its direction, and the base corners sit
  // 2.6 units to either side, at right angles to it.
  cairo_move_to(cr, x1 + ux * 9, y1 + uy * 9);
  cairo_line_to(cr, x1 - uy * 2.6, y1 + ux * 2.6);
  cairo_line_to(cr, x1 + uy * 2.6, y1 - ux * 2.6);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, kLacquer);
  // The red knot is painted after the head to cover the joint with the shaft, and the short line
  // below hangs from it as a tassel.
  cairo_arc(cr, x1 - ux * 3, y1 - uy * 3, 2.6, 0, 2 * kPi);
  cairo_fill(cr);
  line(cr, x1 - ux * 3, y1 - uy * 3, x1 - ux * 8, y1 - uy * 3 + 5, 1.6, kLacquer);
}

void drawShield(cairo_t* cr, Dice& dice) {
  double cx = dice.range(28, 36), cy = 42;
  groundShadow(cr, cx + 2, cy + 3, 18, 6, 0.45);
  setColor(cr, kLacquer);
  ellipsePath(cr, cx, cy, 15, 8);
  cairo_fill(cr);
  setColor(cr, kWood);
  // Smaller and raised by half a unit, the wooden face leaves a red rim 1 unit deep at the top and
  // 2 at the bottom, which gives the shield some thickness.
  ellipsePath(cr, cx, cy - 0.5, 12.5, 6.5);
  cairo_fill(cr);
  setColor(cr, shade(kWood, 0.7));
  for (int i = -2; i <= 2; ++i) line(cr, cx + i * 5, cy - 5.5, cx + i * 5, cy + 5, 0.7, shade(kWood, 0.7), 0.8);
  setColor(cr, kIron);
  ellipsePath(cr, cx, cy - 0.5, 4, 2.4);
  cairo_fill(cr);
  setColor(cr, {1, 1, 1}, 0.5);
  ellipsePath(cr, cx - 1.2, cy - 1.4, 1.6, 0.8);
  cairo_fill(cr);
}

void drawHelmet(cairo_t* cr, Dice& dice) {
  double cx = dice.range(26, 38), cy = 44;
  groundShadow(cr, cx + 2, cy, 13, 3.5, 0.5);
  // The gradient runs from upper left to lower right, light to dark, so the dome looks lit from
  // the upper left.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - 10, cy - 14, cx + 8, cy);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.78, 0.80, 0.82);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.34, 0.36, 0.40);
  cairo_set_source(cr, p);
  cairo_move_to(cr, cx - 10, cy);
  cairo_curve_to(cr, cx - 10, cy - 15, cx + 10, cy - 15, cx + 10, cy);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The brim comes after the dome and hides its flat lower edge.
  line(cr, cx - 12, cy, cx + 12, cy, 2.2, {0.3, 0.3, 0.33});
  setColor(cr, kLacquer);
  cairo_move_to(cr, cx, cy - 11);
  // The plume is drawn as two curves, out along its upper edge and back along the lower one to
  // near its root.
  cairo_curve_to(cr, cx + 4, cy - 20, cx + 12, cy - 18, cx + 15, cy - 12);
  cairo_curve_to(cr, cx + 9, cy - 14, cx + 5, cy - 12, cx + 1, cy - 9);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The two ends must differ, because the knob offset divides by the distance between them.
void drawBone(cairo_t* cr, double x0, double y0, double x1, double y1) {
  line(cr, x0 + 1, y0 + 2, x1 + 1, y1 + 2, 3.5, {0, 0, 0}, 0.2);
  line(cr, x0, y0, x1, y1, 2.6, kBone);
  for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
    setColor(cr, kBone);
    double dx = (x1 - x0), dy = (y1 - y0), len = std::hypot(dx, dy);
    // An offset of 1.8 units at right angles to the shaft places two knobs of radius 2.2 side by
    // side at each end; they overlap into one lobed shape.
    double px = -dy / len * 1.8, py = dx / len * 1.8;
    cairo_arc(cr, x + px, y + py, 2.2, 0, 2 * kPi);
    cairo_arc(cr, x - px, y - py, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void drawRope(cairo_t* cr, Dice& dice) {
  double cx = dice.range(28, 36), cy = 42;
  groundShadow(cr, cx + 2, cy + 2, 17, 6, 0.45);
  // Coils go from the outermost, with radii 15.8 by 7.5, to the innermost, 6.2 by 3. Each is
  // stroked twice, dark at 3.4 and light at 2.2, which leaves a dark edge 0.6 wide on both sides.
  for (int i = 4; i >= 1; --i) {
    setColor(cr, {0.42, 0.32, 0.18});
    cairo_set_line_width(cr, 3.4);
    ellipsePath(cr, cx, cy - i * 0.6, 3 + i * 3.2, 1.5 + i * 1.5);
    cairo_stroke(cr);
    setColor(cr, {0.76, 0.64, 0.42});
    cairo_set_line_width(cr, 2.2);
    // The ellipse has to be built again because the first cairo_stroke cleared the path.
    ellipsePath(cr, cx, cy - i * 0.6, 3 + i * 3.2, 1.5 + i * 1.5);
    cairo_stroke(cr);
  }
  // The loose end starts just inside the right edge of the outer coil, so it appears to come out
  // of it.
  line(cr, cx + 15, cy, cx + 26, cy + 5, 2.2, {0.76, 0.64, 0.42});
}

void drawLeaves(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  int count = 8 + dice.below(6);
  for (int i = 0; i < count; ++i) {
    double x = dice.range(8, 56), y = dice.range(14, 54), a = dice.range(0, kPi), len = dice.range(3, 5.5);
    Rgb c = theme.accents[dice.below(3)];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Rotating before scaling makes the squash follow the leaf's own axis. Half a turn of random
    // angle covers every direction, since an ellipse looks the same after 180 degrees.
    cairo_rotate(cr, a);
    cairo_scale(cr, 1, 0.45);
    setColor(cr, shade(c, dice.range(0.8, 1.1)), 0.95);
    cairo_arc(cr, 0, 0, len, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void drawEmbers(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  setColor(cr, {0.35, 0.33, 0.32}, 0.35);
  ellipsePath(cr, 32, 40, 18, 6);
  cairo_fill(cr);
  int count = 6 + dice.below(5);
  for (int i = 0; i < count; ++i) {
    double x = dice.range(14, 50), y = dice.range(34, 46);
    // Each ember is a wide soft glow with a small strong one at the same point, so the core looks
    // hotter than its halo.
    fillGlow(cr, x, y, dice.range(2.5, 4.5), theme.accents[0], 0.8);
    fillGlow(cr, x, y, 1.2, theme.accents[1], 1.0);
  }
}

void drawCracks(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  Rgb c = shade(theme.bodyDark, 0.55);
  double x = dice.range(12, 20), y = dice.range(30, 44);
  for (int i = 0; i < 5; ++i) {
    double nx = x + dice.range(6, 10), ny = y + dice.range(-4, 4);
    line(cr, x, y, nx, ny, 1.1, c, 0.8);
    // About half of the joints send out a thinner branch, which always runs downward.
    if (dice.unit() < 0.5) line(cr, nx, ny, nx + dice.range(-3, 3), ny + dice.range(4, 7), 0.8, c, 0.7);
    // The end of this piece becomes the start of the next, so the main crack is unbroken from left
    // to right.
    x = nx;
    y = ny;
  }
}

void drawFootprints(cairo_t* cr, const GroundTheme& theme, Dice& dice) {
  bool snow = theme.family == GroundFamily::Snow;
  Rgb c = snow ? Rgb{0.48, 0.56, 0.70} : shade(theme.roadDark, 0.6);
  double y = dice.range(28, 40);
  for (int i = 0; i < 4; ++i) {
    // Prints advance 13 units at a time and every second one is set 6 lower, which separates left
    // from right feet.
    double x = 10 + i * 13 + dice.range(-1, 1), oy = (i % 2) ? 6 : 0;
    setColor(cr, c, snow ? 0.45 : 0.3);
    ellipsePath(cr, x, y + oy, 3.6, 1.8);
    cairo_fill(cr);
    ellipsePath(cr, x + 4.5, y + oy, 1.6, 1.4);
    cairo_fill(cr);
  }
}

void drawStraw(cairo_t* cr, Dice& dice) {
  int count = 14 + dice.below(6);
  for (int i = 0; i < count; ++i) {
    double x = dice.range(10, 54), y = dice.range(24, 52), a = dice.range(0, kPi), len = dice.range(4, 8);
    // The vertical part is cut to 0.4 so the stalks seem to lie on the ground and not stand up.
    line(cr, x, y, x + std::cos(a) * len, y + std::sin(a) * len * 0.4, 0.9, {0.80, 0.70, 0.40}, 0.9);
  }
}

// There is no default case, so a kind without an entry draws nothing. Cracks here become a
// branching line, while the same kind in a puddle slot gets the clay patch of drawPatchShape.
void drawSingle(cairo_t* cr, const GroundTheme& theme, Decor kind, Dice& dice) {
  switch (kind) {
    case Decor::Tuft:
      groundShadow(cr, 32, 47, 14, 3, 0.3);
      drawBlades(cr, dice.range(22, 28), 48, dice.range(14, 18), 8, theme.plantDark, theme.plantLight, dice);
      drawBlades(cr, dice.range(36, 42), 46, dice.range(10, 15), 6, theme.plantDark, theme.plantLight, dice);
      break;
    case Decor::DryTuft:
      groundShadow(cr, 32, 47, 14, 3, 0.3);
      drawBlades(cr, 30, 48, dice.range(16, 22), 10, dryDark(theme), dryLight(theme), dice);
      break;
    case Decor::Twigs:
      drawTwigs(cr, 32, 46, 22, {0.30, 0.23, 0.18}, dice);
      break;
    case Decor::Reeds:
      drawReeds(cr, 32, 52, 34, theme.plantDark, theme.plantLight, dice);
      break;
    case Decor::Fern:
      drawFern(cr, 32, 50, 24, theme.plantDark, theme.plantLight, dice);
      break;
    case Decor::Flowers:
      drawFlowers(cr, theme, dice);
      break;
    case Decor::Mushrooms:
      drawMushrooms(cr, theme, dice);
      break;
    case Decor::BambooShoots:
      drawBambooShoots(cr, dice);
      break;
    case Decor::Shrub:
      drawShrub(cr, theme, dice);
      break;
    case Decor::Flames:
      drawFlames(cr, theme, dice);
      break;
    case Decor::Pebbles:
      drawPebbles(cr, theme, dice);
      break;
    case Decor::Rock:
      // The empty colour is never used, since a share of 0 skips the cap.
      drawRock(cr, theme, dice, {}, 0);
      break;
    case Decor::SnowRock:
      drawRock(cr, theme, dice, theme.bodyLight, 0.35);
      break;
    case Decor::MossRock:
      drawRock(cr, theme, dice, mix(theme.plantDark, theme.plantLight, 0.4), 0.2);
      break;
    case Decor::Puddle:
    case Decor::Ice:
    case Decor::Scorch:
      // In an ordinary slot these patches are 28 to 40 wide, smaller than the 44 to 54 of the
      // puddle slot.
      drawPatchShape(cr, theme, kind, 32, dice.range(28, 40), dice);
      break;
    case Decor::Cracks:
      drawCracks(cr, theme, dice);
      break;
    case Decor::Arrows:
      drawArrows(cr, theme, dice);
      break;
    case Decor::Spear:
      drawSpear(cr, dice);
      break;
    case Decor::Shield:
      drawShield(cr, dice);
      break;
    case Decor::Helmet:
      drawHelmet(cr, dice);
      break;
    case Decor::Bones:
      // Both bones have fixed positions and draw nothing from the dice, so they look the same
      // every time.
      drawBone(cr, 16, 46, 36, 38);
      drawBone(cr, 30, 48, 50, 46);
      break;
    case Decor::Rope:
      drawRope(cr, dice);
      break;
    case Decor::Leaves:
      drawLeaves(cr, theme, dice);
      break;
    case Decor::Embers:
      drawEmbers(cr, theme, dice);
      break;
    case Decor::Footprints:
      drawFootprints(cr, theme, dice);
      break;
    case Decor::Straw:
      drawStraw(cr, dice);
      break;
  }
}

}  // namespace

void drawBlades(cairo_t* cr, double x, double y, double height, int count, Rgb dark, Rgb light, Dice& dice) {
  for (int i = 0; i < count; ++i) {
    // Spreads the blades from 0 to 1 across the tuft; a single blade takes the middle, which
    // avoids dividing by zero.
    double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.5;
    // The outermost blades lean by 0.7 to either side before jitter, so the tuft opens like a fan.
    // The roots are placed independently, within 5 units of x.
    double bx = x + dice.range(-5, 5), lean = (t - 0.5) * 1.4 + dice.range(-0.25, 0.25);
    double h = height * dice.range(0.55, 1.0), w = dice.range(0.9, 1.6);
    double tx = bx + lean * h * 0.6, ty = y - h;
    // Every third blade draws its blend weight from the lower range and the rest from the upper
    // one, so a tuft has both tones.
    setColor(cr, mix(dark, light, (i % 3 == 0) ? dice.range(0, 0.4) : dice.range(0.4, 1)));
    cairo_move_to(cr, bx - w, y);
    // One curve climbs the left side to the tip and the next comes down the right side, leaving a
    // blade 2w wide at the root.
    cairo_curve_to(cr, bx - w * 0.5, y - h * 0.5, tx - lean * 2, ty + h * 0.25, tx, ty);
    cairo_curve_to(cr, tx - lean * 1, ty + h * 0.3, bx + w * 0.5, y - h * 0.45, bx + w, y);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void drawFern(cairo_t* cr, double x, double y, double size, Rgb dark, Rgb light, Dice& dice) {
  int fronds = 4 + dice.below(2);
  for (int f = 0; f < fronds; ++f) {
    // Angles run from 1.12 pi to 1.88 pi, an even fan above the root. The fronds start at 4, which
    // keeps the divisor above zero.
    double a = kPi * (1.12 + 0.76 * f / (fronds - 1) + dice.range(-0.05, 0.05));
    double len = size * dice.range(0.75, 1.0);
    // Adding a quarter of the length lowers the tip, so the frond arches over.
    double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len * 0.8 + len * 0.25;
    double mx = x + std::cos(a) * len * 0.5, my = y + std::sin(a) * len * 0.75 - 2;
    Rgb c = mix(dark, light, dice.range(0.2, 0.9));
    setColor(cr, c);
    cairo_set_line_width(cr, 1.1);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, mx, my, mx, my, ex, ey);
    cairo_stroke(cr);
    for (int k = 1; k <= 6; ++k) {
      double t = k / 7.0, u = 1 - t;
      // Leaflet centres come from a quadratic curve with the stem's ends and control point. Their
      // radius shrinks from about 3.1 near the root to 1.4 near the tip.
      double px = u * u * x + 2 * u * t * mx + t * t * ex, py = u * u * y + 2 * u * t * my + t * t * ey;
      double r = 3.4 * (1 - t * 0.7);
      ellipsePath(cr, px, py - r * 0.4, r, r * 0.45);
      cairo_fill(cr);
    }
  }
}

void drawReeds(cairo_t* cr, double x, double y, double height, Rgb dark, Rgb light, Dice& dice) {
  int stems = 5 + dice.below(3);
  for (int i = 0; i < stems; ++i) {
    double bx = x + dice.range(-9, 9), h = height * dice.range(0.6, 1.0), lean = dice.range(-6, 6);
    Rgb c = mix(dark, light, dice.range(0.1, 0.9));
    setColor(cr, c);
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, bx, y);
    // The first control point is straight above the root, so a reed rises upright and bends only
    // towards the top.
    cairo_curve_to(cr, bx, y - h * 0.5, bx + lean * 0.6, y - h * 0.8, bx + lean, y - h);
    cairo_stroke(cr);
    // The first stem and every third after it carry a brown seed head, placed just below the tip
    // and shifted by most of the lean.
    if (i % 3 == 0) {
      setColor(cr, {0.42, 0.28, 0.16});
      ellipsePath(cr, bx + lean * 0.85, y - h * 0.86, 1.8, 4);
      cairo_fill(cr);
    }
  }
}

void drawTwigs(cairo_t* cr, double x, double y, double size, Rgb colour, Dice& dice) {
  setColor(cr, {1, 1, 1}, 0.9);
  // A pale mound at the foot is painted first, so the twigs seem to stick out of it.
  ellipsePath(cr, x, y, size * 0.45, 3);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    double bx = x + dice.range(-7, 7), a = kPi * (1.5 + dice.range(-0.3, 0.3)), len = size * dice.range(0.6, 1.0);
    double tx = bx + std::cos(a) * len, ty = y + std::sin(a) * len;
    line(cr, bx, y, tx, ty, 1.4, colour);
    // The side twig leaves the main one 55 % of the way up. It goes left or right at random but
    // always rises, however the main twig leans.
    double mx = bx + (tx - bx) * 0.55, my = y + (ty - y) * 0.55;
    double side = dice.unit() < 0.5 ? -1 : 1;
    line(cr, mx, my, mx + side * len * 0.35, my - len * 0.25, 1.0, colour);
  }
}

void drawPebble(cairo_t* cr, double x, double y, double rx, double ry, Rgb colour) {
  groundShadow(cr, x + 0.8, y + ry * 0.7, rx * 1.3, ry * 0.6, 0.4);
  // The bright centre of the gradient is shifted up and to the left, so the pebble is lit from
  // there. The outer radius of 1.2 rx keeps the darkest shade beyond the edge on the side nearest
  // the light's opposite.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - rx * 0.4, y - ry * 0.5, 0, x, y, rx * 1.2);
  Rgb light = shade(colour, 1.25), dark = shade(colour, 0.65);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  ellipsePath(cr, x, y, rx, ry);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void drawDecor(cairo_t* cr, const GroundTheme& theme, tile::DecorSlot slot, Dice& dice) {
  Decor kind = theme.decor[slot];
  // The caller's dice are not used for the wide slots. Their numbers depend on the theme index
  // alone, so the two halves match only if the theme gives both slots the same kind.
  if (slot == tile::kPuddleWideLeft || slot == tile::kPuddleWideRight) {
    // Both halves draw the same shape centred on their shared edge, from the same numbers.
    Dice shared(tileHash(theme.index, 0, 77, 5));
    // The left tile centres the shape on its right edge and the right tile on x = 0, so each shows
    // one half of the 96-unit patch, 48 units before the outline's waves.
    drawPatchShape(cr, theme, kind, slot == tile::kPuddleWideLeft ? tile::kSize : 0, 96, shared);
  } else if (slot == tile::kPuddle) {
    drawPatchShape(cr, theme, kind, 32, dice.range(44, 54), dice);
  } else {
    drawSingle(cr, theme, kind, dice);
  }
}

}  // namespace assetgen
