// Loot and currency pictures: ingots, silver, coins and the growing ingot piles of the store.
#include <cmath>

#include "game/rules/BattlePictures.h"
#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

// One gold ingot centred on (cx, cy), `w` wide: a boat-shaped body with raised ends and a
// dome in the middle.
void ingot(cairo_t* cr, double cx, double cy, double w, Rgb light, Rgb mid, Rgb dark) {
  // Height follows from the width, so callers size an ingot with `w` alone. At w = 50, h is 31:
  // the body reaches from 5.6 above the centre to 13 below it, and the dome rises to about 11
  // above.
  double h = w * 0.62;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Body.
  cairo_move_to(cr, -w * 0.5, -h * 0.18);
  cairo_curve_to(cr, -w * 0.40, -h * 0.02, -w * 0.30, h * 0.10, -w * 0.22, h * 0.42);
  cairo_line_to(cr, w * 0.22, h * 0.42);
  cairo_curve_to(cr, w * 0.30, h * 0.10, w * 0.40, -h * 0.02, w * 0.5, -h * 0.18);
  // The top edge returns with its control points lower than the tips, so it sags to -0.06h in the
  // middle while both ends stay up at -0.18h.
  cairo_curve_to(cr, w * 0.30, -h * 0.02, -w * 0.30, -h * 0.02, -w * 0.5, -h * 0.18);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -h * 0.2, 0, h * 0.45);
  addStops(p, light, mid, dark, 0.45);
  cairo_set_source(cr, p);
  // Filling with preserve keeps the outline for the stroke below; that stroke then clears the
  // path, so the dome starts a fresh one.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColor(cr, shade(dark, 0.6));
  // The floor keeps small ingots outlined: w = 50 gives 1.5, while anything under about 33 gets 1.
  // These are user units, so a pile's scale shrinks them further.
  cairo_set_line_width(cr, std::max(1.0, w * 0.03));
  cairo_stroke(cr);
  // Dome.
  cairo_save(cr);
  // The squash applies only while the arc is built. Restoring before the stroke keeps the path but
  // gives its outline an even thickness.
  cairo_scale(cr, 1, 0.8);
  cairo_arc(cr, 0, -h * 0.12, w * 0.2, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  cairo_pattern_t* d = cairo_pattern_create_radial(-w * 0.06, -h * 0.3, w * 0.02, 0, -h * 0.1, w * 0.22);
  cairo_pattern_add_color_stop_rgb(d, 0, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgb(d, 0.5, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(d, 1, mid.r, mid.g, mid.b);
  cairo_set_source(cr, d);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(d);
  setColor(cr, shade(dark, 0.7));
  cairo_set_line_width(cr, std::max(0.8, w * 0.02));
  cairo_stroke(cr);
  // Glint on the left end.
  cairo_move_to(cr, -w * 0.40, -h * 0.10);
  cairo_line_to(cr, -w * 0.26, h * 0.02);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, std::max(1.0, w * 0.04));
  // The round cap is undone by the final restore, so it does not leak into whatever the caller
  // strokes next.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Coins use these golds too, so a change here recolours both ingots and coins.
constexpr Rgb kGoldHi{1.0, 0.93, 0.55}, kGoldMid{0.96, 0.70, 0.16}, kGoldLow{0.60, 0.34, 0.04};
constexpr Rgb kSilverHi{1.0, 1.0, 1.0}, kSilverMid{0.76, 0.79, 0.84}, kSilverLow{0.42, 0.45, 0.52};

void goldIngot(cairo_t* cr, double cx, double cy, double w) { ingot(cr, cx, cy, w, kGoldHi, kGoldMid, kGoldLow); }

void sparkle(cairo_t* cr, double x, double y, double r) {
  starPath(cr, x, y, r, r * 0.22, 4);
  cairo_set_source_rgba(cr, 1, 1, 0.92, 0.95);
  cairo_fill(cr);
}

// A bronze-gold coin with a square hole.
void coin(cairo_t* cr, double cx, double cy, double r) {
  // A dark disc set 8% of the radius lower shows as a crescent under the face, giving the coin its
  // thickness. The coin therefore reaches 1.08r below its centre.
  cairo_arc(cr, cx, cy + r * 0.08, r, 0, 2 * kPi);
  setColor(cr, kGoldLow);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.7, kGoldMid.r, kGoldMid.g, kGoldMid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kGoldLow.r, kGoldLow.g, kGoldLow.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * kPi);
  setColor(cr, kGoldLow, 0.8);
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  cairo_stroke(cr);
  double hole = r * 0.28;
  cairo_rectangle(cr, cx - hole, cy - hole, 2 * hole, 2 * hole);
  setColor(cr, {0.35, 0.18, 0.02});
  cairo_fill(cr);
  // The bright frame sits 0.1r outside the hole, far enough that its stroke does not cover the
  // hole's edge.
  cairo_rectangle(cr, cx - hole - r * 0.1, cy - hole - r * 0.1, 2 * hole + r * 0.2, 2 * hole + r * 0.2);
  setColor(cr, kGoldHi, 0.7);
  cairo_set_line_width(cr, std::max(1.0, r * 0.07));
  cairo_stroke(cr);
}

void goldIngotPicture(const Context& context) {
  paintPicture(context, rules::kIngotPickup, 56, 44, [](Canvas& c) {
    cairo_t* cr = c.cr();
    fillGlow(c.cr(), 28, 24, 26, {1, 0.85, 0.4}, 0.35);
    goldIngot(cr, 28, 24, 50);
    sparkle(cr, 40, 10, 5);
  }, 0);
}

void silverPicture(const Context& context) {
  paintPicture(context, rules::kSilverPickup, 56, 44, [](Canvas& c) {
    cairo_t* cr = c.cr();
    ingot(cr, 19, 28, 30, kSilverHi, kSilverMid, kSilverLow);
    ingot(cr, 38, 30, 30, kSilverHi, kSilverMid, kSilverLow);
    // Drawn last so that it rests on the two ingots below.
    ingot(cr, 28, 17, 28, kSilverHi, kSilverMid, kSilverLow);
    sparkle(c.cr(), 44, 12, 4);
  }, 0);
}

void coinPictures(const Context& context) {
  paintPicture(context, "ui_coin.png", 40, 40, [](Canvas& c) { coin(c.cr(), 20, 19, 18); }, 0);
  // Small enough to stand between a pack's amount and its price in the coin store.
  paintPicture(context, "icon_coin.png", 30, 26, [](Canvas& c) {
    goldIngot(c.cr(), 15, 14, 27);
    sparkle(c.cr(), 23, 6, 3);
  }, 0);
}

// Centre and width in units of the 110 × 90 plan, before scaling.
struct Placed {
  double x, y, w;
};

// Ingot piles of the store packs, drawn on a 110 × 90 plan and bigger with each pack. The
// store's left column (packs 1 to 3) leaves a picture 76 points beside the amount, the right
// column (4 to 6) 96.
void pilePicture(const Context& context, int pack) {
  int w = pack <= 3 ? 76 : 96, h = pack <= 3 ? 62 : 78;
  paintPicture(context, "yuanbao" + std::to_string(pack) + ".png", w, h, [pack, w, h](Canvas& c) {
    cairo_t* cr = c.cr();
    // From here on, coordinates are plan units. Both picture sizes nearly keep the plan's
    // proportions (76/110 = 0.691, 62/90 = 0.689), so the coins stay round.
    cairo_scale(cr, w / 110.0, h / 90.0);
    fillGlow(cr, 55, 52, 30 + pack * 6, {1, 0.8, 0.35}, 0.15 + pack * 0.05);
    if (pack >= 5) {
      // A lacquer chest holds the larger piles.
      roundedRect(cr, 14, 52, 82, 34, 5);
      setVertical(cr, 52, palette::kLacquer, 86, palette::kLacquerDeep);
      cairo_fill(cr);
      cairo_rectangle(cr, 14, 52, 82, 6);
      setColor(cr, palette::kGold);
      cairo_fill(cr);
      roundedRect(cr, 48, 62, 14, 12, 2);
      setColor(cr, palette::kGold);
      cairo_fill(cr);
    }
    // The row is pack - 2, and unused places are zero-filled. Later ingots cover earlier ones, so
    // those on top must follow the ones they rest on.
    static const Placed kPiles[5][9] = {
        {{36, 62, 40}, {72, 64, 40}, {55, 46, 40}},
        {{28, 68, 36}, {56, 70, 36}, {84, 68, 36}, {42, 52, 36}, {70, 52, 36}},
        {{24, 70, 32}, {50, 72, 32}, {76, 72, 32}, {94, 66, 26}, {36, 56, 32}, {62, 56, 32}, {49, 42, 32},
         {82, 50, 28}},
        {{30, 52, 30}, {55, 54, 30}, {80, 52, 30}, {42, 40, 30}, {68, 40, 30}, {55, 28, 30}},
        {{22, 54, 28}, {44, 56, 30}, {66, 56, 30}, {88, 54, 28}, {33, 42, 30}, {55, 42, 30}, {77, 42, 30},
         {44, 28, 30}, {66, 28, 30}},
    };
    // Each count must match the ingots written in its row: too high would draw zero-width ones at
    // the origin, too low would drop some.
    static const int kCounts[5] = {3, 5, 8, 6, 9};
    // `pack` must be 2 to 6, or the index leaves both tables.
    for (int i = 0; i < kCounts[pack - 2]; ++i) {
      const Placed& p = kPiles[pack - 2][i];
      goldIngot(cr, p.x, p.y, p.w);
    }
    // The extras add up: pack 2 has no coin, pack 3 the left one, packs 4 to 6 both. Drawn after
    // the pile, they lie in front of it.
    if (pack >= 4) coin(cr, 96, 80, 9);
    if (pack >= 3) coin(cr, 12, 80, 8);
    sparkle(cr, 80, 20, 6);
    if (pack >= 4) sparkle(cr, 26, 26, 5);
    if (pack == 6) sparkle(cr, 96, 36, 5);
  }, 0);
}

void drawTreasure(const Context& context) {
  goldIngotPicture(context);
  silverPicture(context);
  coinPictures(context);
  for (int pack = 2; pack <= 6; ++pack) pilePicture(context, pack);
}

REGISTER_GENERATOR("ui-treasure", drawTreasure);

}  // namespace
}  // namespace assetgen
