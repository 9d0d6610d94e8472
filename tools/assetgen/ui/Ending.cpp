// The closing picture "endingbg.png": the hero on a hill at dusk, his sword raised over a
// realm at peace, a walled city and its villages along a river that runs to the setting sun.
// The upper right is dark sky left free for the closing lines, the foot a dark meadow for the
// hero's level, the cities held and the continue button.
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/rules/AssetFolders.h"
#include "game/rules/Screen.h"
#include "tools/assetgen/backgrounds/Layers.h"
#include "tools/assetgen/characters/Roster.h"

namespace assetgen {
namespace {

using namespace scenery;

constexpr double kW = rules::kDesignWidth, kH = rules::kDesignHeight;
constexpr double kHorizon = 372;
constexpr double kSunX = 735;

void duskSky(cairo_t* cr) {
  sky(cr, {{0, {0.07, 0.07, 0.20}}, {0.20, {0.18, 0.11, 0.29}}, {0.36, {0.44, 0.18, 0.32}},
           {0.48, {0.86, 0.40, 0.30}}, {0.56, {1.0, 0.70, 0.40}}, {0.585, {1.0, 0.86, 0.56}}, {1, {0.30, 0.16, 0.14}}});
  stars(cr, 401, 70, 190);
  sunDisc(cr, kSunX, kHorizon - 6, 30, {1.0, 0.93, 0.70}, {1.0, 0.52, 0.24}, 420);
  // Long thin clouds lit from below by the sun that has just gone.
  for (int i = 0; i < 7; ++i) {
    double y = 236 + i * 17, x = 380 + std::fmod(i * 173.0, 520), w = 260 + (i % 3) * 90;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.07);
    setGlow(cr, 0, 0, w / 2, i < 3 ? Rgb{0.70, 0.30, 0.42} : Rgb{1.0, 0.62, 0.42}, 0.55);
    cairo_arc(cr, 0, 0, w / 2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Geese flying home in a loose wedge.
void geese(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 9; ++i) {
    int rank = (i + 1) / 2;
    double x = 430 - rank * 16 + (i % 3) * 2, y = 292 + (i % 2 ? -1 : 1) * rank * 8 + rank * 3;
    double span = 6 - rank * 0.3;
    cairo_move_to(cr, x - span, y - span * 0.5);
    cairo_curve_to(cr, x - span * 0.4, y - span * 0.6, x - 1, y - 1, x, y);
    cairo_curve_to(cr, x + 1, y - 1, x + span * 0.4, y - span * 0.6, x + span, y - span * 0.5);
  }
  setColor(cr, {0.14, 0.07, 0.12}, 0.85);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void farMountains(cairo_t* cr) {
  softLayer(cr, 6, 1, [](cairo_t* l) {
    Ridge far(403, 338, 46, 0.5, 1.4);
    fillRidge(l, far, {0.42, 0.24, 0.38}, {0.78, 0.44, 0.38}, 290, kHorizon + 10);
    Ridge nearer(405, 356, 22, 0.3);
    fillRidge(l, nearer, {0.36, 0.20, 0.30}, {0.62, 0.34, 0.30}, 330, kHorizon + 10);
    mistBand(l, kHorizon - 8, 36, {1.0, 0.72, 0.46}, 0.8);
  });
}

// The plain below the horizon: fields in the last light, a river bright with the sunset.
void plain(cairo_t* cr) {
  cairo_rectangle(cr, 0, kHorizon, kW, kH - kHorizon);
  setVertical(cr, kHorizon, {0.62, 0.36, 0.26}, kH, {0.16, 0.10, 0.09});
  cairo_fill(cr);
  // Fields in rows that widen toward the viewer: gold stubble and green paddies.
  Dice dice(407);
  for (int row = 0; row < 9; ++row) {
    double t0 = row / 9.0, t1 = (row + 1) / 9.0;
    double y0 = kHorizon + 4 + 190 * t0 * t0, y1 = kHorizon + 4 + 190 * t1 * t1;
    double width = 40 + 150 * t0;
    for (double x = -dice.range(0, width); x < kW; x += width * dice.range(0.8, 1.3)) {
      double w = width * dice.range(0.7, 1.0);
      Rgb field = dice.unit() < 0.5 ? Rgb{0.80, 0.56, 0.26} : Rgb{0.44, 0.48, 0.24};
      cairo_move_to(cr, x, y0);
      cairo_line_to(cr, x + w, y0);
      cairo_line_to(cr, x + w * 1.06, y1 - 2);
      cairo_line_to(cr, x - w * 0.04, y1 - 2);
      cairo_close_path(cr);
      setColor(cr, shade(field, 0.55 + 0.35 * (1 - t0)), 0.55);
      cairo_fill(cr);
    }
  }
  // The river: from the foot of the sun, winding out to the lower left, the sky's gold on it.
  auto bank = [](double t, double side) {
    double y = kHorizon + 2 + t * t * 250;
    double x = kSunX - 150 * t + 70 * std::sin(t * 4.2) * t + side * (2 + 48 * t * t);
    return std::pair<double, double>(x, y);
  };
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    auto [x, y] = bank(i / 40.0, -1);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  for (int i = 40; i >= 0; --i) {
    auto [x, y] = bank(i / 40.0, 1);
    cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_path_t* river = cairo_copy_path(cr);
  cairo_pattern_t* water = cairo_pattern_create_linear(0, kHorizon, 0, kHorizon + 250);
  addStops(water, {1.0, 0.80, 0.50}, {0.62, 0.36, 0.44}, {0.12, 0.12, 0.26}, 0.25);
  cairo_set_source(cr, water);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  cairo_append_path(cr, river);
  setColor(cr, {0.14, 0.08, 0.10}, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_path_destroy(river);
  for (int i = 0; i < 40; ++i) {
    double t = dice.unit();
    auto [x, y] = bank(t, dice.range(-0.5, 0.5));
    double w = 2 + 18 * t * t;
    cairo_rectangle(cr, x - w / 2, y, w, 1 + t);
    cairo_set_source_rgba(cr, 1, 0.86, 0.60, 0.65 - 0.45 * t);
    cairo_fill(cr);
  }
  mistBand(cr, kHorizon + 14, 30, {1.0, 0.74, 0.50}, 0.45);
  // The last of the sun, low over the plain.
  cairo_save(cr);
  cairo_translate(cr, kSunX, kHorizon);
  cairo_scale(cr, 2.2, 1);
  fillGlow(cr, 0, 0, 90, {1.0, 0.80, 0.50}, 0.45);
  cairo_restore(cr);
}

// A village of a few roofs with the smoke of supper fires going straight up: no wind, no war.
void village(cairo_t* cr, double x, double baseY, double scale, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < 4; ++i) {
    double hx = x + i * 22 * scale + dice.range(-4, 4), w = 18 * scale, h = 9 * scale;
    cairo_rectangle(cr, hx - w / 2, baseY - h, w, h);
    setColor(cr, {0.42, 0.26, 0.20});
    cairo_fill(cr);
    cairo_rectangle(cr, hx - w * 0.15, baseY - h * 0.7, w * 0.3, h * 0.35);
    setColor(cr, {1.0, 0.78, 0.42}, 0.9);
    cairo_fill(cr);
    roof(cr, hx, baseY - h + 1, w * 1.3, h * 0.8, {0.24, 0.16, 0.18}, {0.60, 0.40, 0.30});
    if (i % 2 == 0) smoke(cr, seed * 7 + i, hx + w * 0.3, baseY - h * 1.6, 60 * scale, {0.86, 0.70, 0.66}, 0.22);
  }
}

// The walled city in the middle distance, its gates open and its lamps lit, banners on the wall.
void city(cairo_t* cr) {
  const double left = 455, right = 645, top = 368, foot = 388;
  pagoda(cr, 520, top - 14, 34, 5, {0.30, 0.14, 0.16}, {0.22, 0.12, 0.16});
  hall(cr, 590, top - 10, 96, 40, {0.40, 0.16, 0.14}, {0.28, 0.10, 0.10}, {0.22, 0.12, 0.16}, {0.85, 0.58, 0.30});
  cairo_rectangle(cr, left, top, right - left, foot - top);
  setVertical(cr, top, {0.52, 0.36, 0.32}, foot, {0.30, 0.20, 0.20});
  cairo_fill(cr);
  for (double x = left; x < right - 4; x += 9) cairo_rectangle(cr, x, top - 4, 5, 4);
  setColor(cr, {0.50, 0.34, 0.30});
  cairo_fill(cr);
  gateTower(cr, 550, top, 46, {0.46, 0.18, 0.14}, {0.30, 0.10, 0.08}, {0.22, 0.12, 0.16});
  cairo_rectangle(cr, 543, top + 6, 14, foot - top - 6);
  setColor(cr, {1.0, 0.80, 0.46}, 0.85);
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    double x = left + 14 + i * 22;
    fillGlow(cr, x, top + 9, 5, {1.0, 0.70, 0.30}, 0.8);
  }
  for (int i = 0; i < 5; ++i) {
    banner(cr, left + 8 + i * 45, top - 2, 26, i % 2 ? Rgb{0.86, 0.62, 0.18} : Rgb{0.76, 0.12, 0.08}, true);
  }
}

// The hill the hero stands on, rising from the left edge, with the meadow along the foot.
Ridge heroHill() { return Ridge(409, 520, 16, 0.25); }

constexpr double kHeroX = 232;

// The crest is under the hero; it falls gently to the left edge and steeply to the plain.
double hillTop(double x) {
  double d = x - kHeroX;
  double fall = d < 0 ? 40 * (d / kHeroX) * (d / kHeroX) : 170 * (d / 330) * (d / 330);
  return 442 + fall + 4 * std::sin(x / 23);
}

void hillAndMeadow(cairo_t* cr) {
  cairo_move_to(cr, 0, kH);
  cairo_line_to(cr, 0, hillTop(0));
  for (double x = 0; x <= 600; x += 4) cairo_line_to(cr, x, std::min(hillTop(x), 600.0));
  cairo_line_to(cr, 600, kH);
  cairo_close_path(cr);
  setVertical(cr, 440, {0.22, 0.12, 0.12}, kH, {0.06, 0.03, 0.04});
  cairo_fill(cr);
  // The sun catching the crest.
  cairo_move_to(cr, 0, hillTop(0));
  for (double x = 0; x <= 560; x += 4) cairo_line_to(cr, x, hillTop(x));
  setColor(cr, {1.0, 0.66, 0.36}, 0.6);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Ridge meadow = heroHill();
  fillRidge(cr, meadow, {0.12, 0.07, 0.08}, {0.04, 0.02, 0.03}, 500, kH);
  // Grass blades along the crest and the meadow, dark against the light.
  Dice dice(411);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 420; ++i) {
    double x = dice.unit() * kW;
    double y = x < 560 ? std::min(hillTop(x), meadow.at(x)) : meadow.at(x);
    double h = dice.range(5, 16);
    cairo_move_to(cr, x, y + 2);
    cairo_line_to(cr, x + dice.range(-4, 4), y - h);
  }
  setColor(cr, {0.08, 0.04, 0.05});
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // A pine on the crest behind the hero, and the banners of his army planted along it.
  tree(cr, Tree::Pine, 70, hillTop(70) + 4, 150, {0.10, 0.08, 0.10}, 413);
  const Rgb red{0.78, 0.10, 0.07}, gold{0.90, 0.64, 0.16};
  banner(cr, 120, hillTop(120) + 4, 190, red, true);
  banner(cr, 360, hillTop(360) + 4, 150, gold, true);
  banner(cr, 440, hillTop(440) + 4, 118, red, true);
}

// Raised sword, free fist on the hip, feet planted on the crest, cape streaming.
Pose victory() {
  Pose p = heroStance();
  p.hip = {0, 70};
  p.lean = -0.04;
  p.headTilt = -0.22;
  p.footNear = {17, 4};
  p.footFar = {-15, 4};
  p.weaponAt = {14, 150};
  p.weaponAngle = 1.38;
  p.farOnWeapon = 0;
  p.handFar = {-14, 74};
  p.capeFlow = 0.8;
  p.phase = 0.3;
  return p;
}

// The hero, painted alone, then glazed with the dusk: warm light from the sun on the right,
// the side away from it in shadow.
void hero(cairo_t* cr) {
  constexpr double x = kHeroX, scale = 1.8;
  double ground = hillTop(x) + 6;
  Canvas figure(static_cast<int>(kW), static_cast<int>(kH));
  cairo_t* f = figure.cr();
  cairo_save(f);
  cairo_translate(f, x, ground);
  cairo_scale(f, scale, -scale);
  paintFigure(f, heroFighter().build, heroFighter().look, victory());
  cairo_restore(f);
  cairo_set_operator(f, CAIRO_OPERATOR_ATOP);
  cairo_pattern_t* light = cairo_pattern_create_linear(x - 90, 0, x + 110, 0);
  cairo_pattern_add_color_stop_rgba(light, 0, 0.16, 0.06, 0.16, 0.55);
  cairo_pattern_add_color_stop_rgba(light, 0.55, 0.40, 0.16, 0.18, 0.25);
  cairo_pattern_add_color_stop_rgba(light, 1, 1.0, 0.62, 0.32, 0.35);
  cairo_set_source(f, light);
  cairo_paint(f);
  cairo_pattern_destroy(light);
  // A glint on the raised blade.
  cairo_set_operator(f, CAIRO_OPERATOR_OVER);
  fillGlow(f, x + 27, ground - 272, 18, {1.0, 0.96, 0.80}, 0.9);
  // His shadow on the crest, long to the left.
  cairo_save(cr);
  cairo_translate(cr, x - 40, ground - 2);
  cairo_scale(cr, 1, 0.12);
  setGlow(cr, 0, 0, 110, {0.02, 0.01, 0.02}, 0.6);
  cairo_arc(cr, 0, 0, 110, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_set_source_surface(cr, cairo_get_target(f), 0, 0);
  cairo_paint(cr);
}

void endingPicture(const Context& context) {
  Canvas canvas(static_cast<int>(kW), static_cast<int>(kH));
  cairo_t* cr = canvas.cr();
  duskSky(cr);
  geese(cr);
  farMountains(cr);
  plain(cr);
  village(cr, 300, kHorizon + 22, 0.8, 415);
  village(cr, 800, kHorizon + 34, 0.9, 417);
  village(cr, 360, kHorizon + 70, 1.2, 419);
  city(cr);
  hillAndMeadow(cr);
  hero(cr);
  // The closing lines' sky: a little darker still, behind where they come up.
  fillGlow(cr, 650, 120, 330, {0.04, 0.03, 0.10}, 0.45);
  addGrain(canvas, 0.02, 421);
  context.writeFile(rules::assetPath(rules::kBackgroundFolder, "endingbg.png"), encodePngQuickly(canvas.toImage()));
}

REGISTER_GENERATOR("ui-ending", endingPicture);

}  // namespace
}  // namespace assetgen
