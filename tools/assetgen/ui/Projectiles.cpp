// Projectiles. The game turns each one by its bearing minus 90 degrees, so every picture
// points to the right with its trail on the left.
#include <cmath>

#include "game/rules/BattlePictures.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {
namespace {

// Paints five projectile pictures, each in a paintPicture call whose callback draws in that
// picture's own pixels. The helpers for head, feathers and shaft all work about a horizontal
// centre line `cy`, so one arrow is put together by passing them the same `cy`. Both plain arrows
// and the hero's arrow use all three helpers, the fire bolt only the head, and the stone none.
// Paint order matters throughout, because later fills cover earlier ones: trails and glows come
// first, heads last. drawProjectiles runs all five under the name "ui-shots".
void arrowHead(cairo_t* cr, double tipX, double cy, double length, double halfWidth, Rgb light, Rgb dark) {
  cairo_move_to(cr, tipX, cy);
  cairo_line_to(cr, tipX - length, cy - halfWidth);
  // The back is notched at three quarters of the length. For the bolt, tip 43 and length 12 put
  // the barbs at x 31 and the notch at 34, just where its shaft ends.
  cairo_line_to(cr, tipX - length * 0.75, cy);
  cairo_line_to(cr, tipX - length, cy + halfWidth);
  cairo_close_path(cr);
  setVertical(cr, cy - halfWidth, light, cy + halfWidth, dark);
  cairo_fill(cr);
}

void fletching(cairo_t* cr, double tailX, double cy, double length, double height, Rgb color) {
  // Cairo's y grows downward, so side -1 is the upper vane in full colour and side 1 the lower one
  // in a 0.75 shade.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, tailX + length, cy);
    cairo_line_to(cr, tailX + length * 0.3, cy + side * height);
    cairo_line_to(cr, tailX, cy + side * height);
    cairo_line_to(cr, tailX + length * 0.2, cy);
    cairo_close_path(cr);
    setColor(cr, side < 0 ? color : shade(color, 0.75));
    cairo_fill(cr);
  }
}

// Takes the two ends rather than a width. The gradient runs across the thickness, which makes the
// flat bar look round.
void shaft(cairo_t* cr, double x0, double x1, double cy, double thickness, Rgb color) {
  cairo_rectangle(cr, x0, cy - thickness / 2, x1 - x0, thickness);
  setVertical(cr, cy - thickness / 2, shade(color, 1.3), cy + thickness / 2, shade(color, 0.7));
  cairo_fill(cr);
}

void arrow(const Context& context) {
  paintPicture(context, rules::kArcherArrow, 64, 12, [](Canvas& c) {
    cairo_t* cr = c.cr();
    shaft(cr, 6, 52, 6, 2.4, {0.62, 0.44, 0.24});
    fletching(cr, 1, 6, 14, 5, {0.92, 0.90, 0.84});
    arrowHead(cr, 63, 6, 14, 5, {0.92, 0.94, 1.0}, {0.42, 0.45, 0.52});
  }, 0);
}

void crossbowBolt(const Context& context) {
  paintPicture(context, rules::kCrossbowBolt, 44, 12, [](Canvas& c) {
    cairo_t* cr = c.cr();
    shaft(cr, 4, 34, 6, 3.6, {0.40, 0.28, 0.18});
    fletching(cr, 1, 6, 10, 5, {0.70, 0.14, 0.10});
    arrowHead(cr, 43, 6, 12, 5.5, {0.80, 0.82, 0.86}, {0.25, 0.26, 0.30});
  }, 0);
}

// The hero's flying skill shot: a golden arrow that leaves a trail of cloud.
void skillArrow(const Context& context) {
  paintPicture(context, rules::kHeroArrow, 120, 40, [](Canvas& c) {
    cairo_t* cr = c.cr();
    // Cloud trail: puffs shrinking and fading toward the tail.
    for (int i = 0; i < 9; ++i) {
      // Dividing by 8.0 keeps the fraction: t runs from 0 at the tail to 1 at the ninth puff, so x
      // goes from 14 to 84 and opacity from 0.25 to 0.65.
      double t = i / 8.0;
      double x = 14 + t * 70, r = 5 + t * 9;
      fillGlow(cr, x, 20 + std::sin(i * 1.7) * 3, r * 1.6, {1.0, 0.95, 0.75}, 0.25 + 0.4 * t);
    }
    // The gradient spans the whole 120 pixels but the wedge stops at x 96, so its opacity peaks
    // near 0.72, not 0.9.
    cairo_pattern_t* streak = cairo_pattern_create_linear(0, 0, 120, 0);
    cairo_pattern_add_color_stop_rgba(streak, 0, 1, 0.9, 0.5, 0);
    cairo_pattern_add_color_stop_rgba(streak, 1, 1, 0.95, 0.7, 0.9);
    cairo_move_to(cr, 0, 20);
    cairo_line_to(cr, 96, 14);
    cairo_line_to(cr, 96, 26);
    cairo_close_path(cr);
    cairo_set_source(cr, streak);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this gives up only the one from
    // creation.
    cairo_pattern_destroy(streak);
    fillGlow(cr, 104, 20, 18, {1.0, 0.85, 0.35}, 0.9);
    shaft(cr, 50, 104, 20, 3, palette::kGold);
    fletching(cr, 44, 20, 16, 7, {1.0, 0.86, 0.40});
    arrowHead(cr, 119, 20, 18, 7, {1, 1, 0.9}, {0.95, 0.65, 0.15});
  }, 0);
}

// A siege stone: a rough boulder with motion streaks behind it.
void siegeStone(const Context& context) {
  paintPicture(context, rules::kThrownStone, 48, 40, [](Canvas& c) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 4; ++i) {
      double y = 9 + i * 7.5;
      // Starts alternate between x 2 and 6 so the streaks look uneven. Their right ends at 22 are
      // hidden by the boulder painted afterwards.
      cairo_move_to(cr, 2 + (i % 2) * 4, y);
      cairo_line_to(cr, 22, y);
      cairo_set_source_rgba(cr, 0.85, 0.80, 0.70, 0.45);
      cairo_set_line_width(cr, 2);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    const double pts[][2] = {{30, 3}, {40, 6}, {46, 16}, {45, 28}, {37, 37}, {24, 37}, {16, 29}, {15, 15}, {21, 6}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    // The small inner circle sits up and left of the large one, which puts the highlight there.
    cairo_pattern_t* p = cairo_pattern_create_radial(26, 12, 2, 30, 20, 20);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.78, 0.74, 0.66);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.30, 0.27, 0.24);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, {0.15, 0.13, 0.11});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 16);
    cairo_line_to(cr, 31, 22);
    cairo_line_to(cr, 38, 19);
    cairo_move_to(cr, 27, 30);
    cairo_line_to(cr, 33, 27);
    cairo_set_source_rgba(cr, 0.12, 0.10, 0.08, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }, 0);
}

// A fire bolt: a burning arrowhead dragging flames.
void fireBolt(const Context& context) {
  paintPicture(context, rules::kFireBlast, 84, 32, [](Canvas& c) {
    cairo_t* cr = c.cr();
    const Rgb flames[] = {{0.85, 0.15, 0.02}, {1.0, 0.50, 0.05}, {1.0, 0.85, 0.30}, {1.0, 1.0, 0.85}};
    for (int layer = 0; layer < 4; ++layer) {
      // Scale falls 1, 0.78, 0.56, 0.34, so the tail tip moves from x 2 to about 18, 34 and 50.
      // Larger, redder layers must come first or they would hide the paler core.
      double scale = 1 - layer * 0.22;
      cairo_move_to(cr, 74, 16 - 10 * scale);
      cairo_curve_to(cr, 50, 16 - 14 * scale, 30, 16 - 6 * scale, 74 - 72 * scale, 16 - 2 * scale);
      cairo_curve_to(cr, 40 + layer * 6, 16, 40 + layer * 6, 16, 74 - 70 * scale, 16 + 4 * scale);
      cairo_curve_to(cr, 30, 16 + 8 * scale, 50, 16 + 14 * scale, 74, 16 + 10 * scale);
      cairo_close_path(cr);
      setColor(cr, flames[layer], 0.85);
      cairo_fill(cr);
    }
    fillGlow(cr, 70, 16, 14, {1, 0.9, 0.5}, 0.8);
    // Barbs at x 69 and the notch at 72.5 let the head cover the middle of the flames' flat front
    // edge at x 74.
    arrowHead(cr, 83, 16, 14, 6, {1, 0.95, 0.8}, {0.7, 0.25, 0.05});
  }, 0);
}

void drawProjectiles(const Context& context) {
  arrow(context);
  crossbowBolt(context);
  skillArrow(context);
  siegeStone(context);
  fireBolt(context);
}

REGISTER_GENERATOR("ui-shots", drawProjectiles);

}  // namespace
}  // namespace assetgen
