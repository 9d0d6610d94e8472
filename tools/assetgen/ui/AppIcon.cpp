// The desktop icon, 256 × 256: the hero's helmeted head on a lacquer-red seal with a gold rim.
// It lies in "desktop/" of the tree, outside the game's search folders: the install puts it
// in the icon theme, not beside the game's own pictures.
#include "tools/assetgen/characters/Bust.h"
#include "tools/assetgen/characters/Roster.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {

constexpr int kSide = 256;
constexpr double kMargin = 14, kCorner = 30, kRim = 9;

// Warm light rising behind the head, with the faint sunburst of the portraits.
void backdrop(cairo_t* cr, double cx, double cy, double radius) {
  fillGlow(cr, cx, cy, radius, palette::kGoldLight, 0.55);
  for (int k = 0; k < 16; ++k) {
    double a = k * kPi / 8;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, radius * 1.6, a, a + kPi / 18);
    cairo_close_path(cr);
  }
  setColor(cr, palette::kGoldLight, 0.10);
  cairo_fill(cr);
}

void paintIcon(const Context& context) {
  Canvas canvas(kSide, kSide);
  cairo_t* cr = canvas.cr();
  const double x = kMargin, y = kMargin, w = kSide - 2 * kMargin, h = kSide - 2 * kMargin;
  dropShadow(cr, x, y + 3, w, h, kCorner, kMargin * 0.7, 0.45);
  lacquerFace(cr, x, y, w, h, kCorner, palette::kLacquer);

  cairo_save(cr);
  roundedRect(cr, x + kRim, y + kRim, w - 2 * kRim, h - 2 * kRim, kCorner - kRim);
  cairo_clip(cr);
  backdrop(cr, kSide * 0.5, kSide * 0.44, kSide * 0.42);
  cairo_translate(cr, kSide * 0.53, kSide * 0.48);
  paintBust(cr, heroFighter(), 4.9, false);
  cairo_restore(cr);

  // An inner gold line and corner brackets, as on the seal of the title.
  roundedRect(cr, x + kRim + 6, y + kRim + 6, w - 2 * kRim - 12, h - 2 * kRim - 12, kCorner - kRim - 4);
  setColor(cr, palette::kGold, 0.75);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cornerBrackets(cr, x + kRim + 12, y + kRim + 12, w - 2 * kRim - 24, h - 2 * kRim - 24, 16);
  goldRim(cr, x, y, w, h, kCorner, kRim);
  addGrain(canvas, 0.04, 0x1c0a);
  canvas.savePng(context, "desktop/hero.png");
}

}  // namespace

REGISTER_GENERATOR("app-icon", paintIcon);

}  // namespace assetgen
