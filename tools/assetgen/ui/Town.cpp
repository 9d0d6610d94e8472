// The town hub: the street picture "mainscenebg.png" and its six page buttons, 100 × 100,
// which stand in a row in the bottom-right corner.
#include <cmath>

#include "game/rules/AssetFolders.h"
#include "game/rules/Screen.h"
#include "game/texts/PictureTexts.h"
#include "tools/assetgen/backgrounds/Layers.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

using namespace scenery;

// Paints the glow first, so the red body and gold caps sit on top of it. The caps overlap the
// body's ends: with r = 12 the body reaches 14.4 above and below the centre, and each cap covers
// 13.2 to 16.2.
void lantern(cairo_t* cr, double x, double y, double r) {
  fillGlow(cr, x, y, r * 3.2, {1.0, 0.62, 0.25}, 0.45);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, 1.2);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  // Restoring here undoes the stretch but keeps the path, since cairo does not save the path with
  // its state. The oval stays oval, while the gradient below is laid out in unstretched
  // coordinates.
  cairo_restore(cr);
  // The light spot is shifted up and to the left of the centre, so the lantern looks round rather
  // than flat.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 1, x, y, r * 1.2);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.75, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.08, 0.05);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, x - r * 0.5, y - r * 1.35, r, r * 0.25);
  cairo_rectangle(cr, x - r * 0.5, y + r * 1.1, r, r * 0.25);
  setColor(cr, palette::kGold);
  cairo_fill(cr);
}

// A two-storey shop house seen from the street, its front at x … x + w.
void shopHouse(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, const std::string& sign) {
  // The whole house is measured up from baseY, the ground line, as shares of h. Later parts cover
  // earlier ones, so the order of the steps matters: wall, frame, windows, roofs, sign, then the
  // openings at street level.
  cairo_rectangle(cr, x, baseY - h, w, h);
  setVertical(cr, baseY - h, shade(wall, 1.1), baseY, shade(wall, 0.7));
  cairo_fill(cr);
  // Timber frame and lattice windows.
  for (int i = 0; i <= 4; ++i) {
    // Five posts, each centred on a quarter of the width. They only join the path here; the fill
    // after the cross rail paints posts and rail together as one shape.
    cairo_rectangle(cr, x + i * w / 4 - 3, baseY - h, 6, h);
  }
  cairo_rectangle(cr, x, baseY - h * 0.52, w, 7);
  setColor(cr, {0.36, 0.12, 0.08});
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Each window is its bay less 10 on either side, which keeps it off the posts. A house 180
    // wide has bays of 45 and windows of 25.
    double wx = x + i * w / 4 + 10, ww = w / 4 - 20;
    cairo_rectangle(cr, wx, baseY - h * 0.9, ww, h * 0.3);
    setColor(cr, {1.0, 0.82, 0.52}, 0.85);
    cairo_fill(cr);
    // Bars stand 8 apart, starting 6 in from the window's edge, so wider windows get more of them:
    // three in a window 25 wide, five in one 42.5 wide. They run from 0.9 h to 0.6 h, the window's
    // exact height.
    for (double lx = wx + 6; lx < wx + ww; lx += 8) {
      cairo_move_to(cr, lx, baseY - h * 0.9);
      cairo_line_to(cr, lx, baseY - h * 0.6);
    }
    setColor(cr, {0.36, 0.14, 0.08});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  roof(cr, x + w / 2, baseY - h + 6, w * 1.08, h * 0.32, {0.22, 0.22, 0.26}, {0.60, 0.50, 0.40});
  roof(cr, x + w / 2, baseY - h * 0.48, w * 1.12, h * 0.2, {0.24, 0.24, 0.28}, {0.60, 0.50, 0.40});
  // Shop sign: a vertical board with the trade written on it.
  double sx = x + w * 0.5;
  roundedRect(cr, sx - 16, baseY - h * 0.44, 32, h * 0.36, 4);
  setColor(cr, palette::kLacquerDeep);
  // Fill and keep the path, so that the gold line follows the same outline.
  cairo_fill_preserve(cr);
  setColor(cr, palette::kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  TextStyle style;
  style.size = 20;
  style.bold = true;
  style.color = palette::kGoldLight;
  if (isLatinText(sign)) {
    // A word in Latin letters runs down the board turned a quarter, as on a book's spine.
    double boardH = h * 0.36;
    cairo_save(cr);
    // Move to the middle of the board before turning, so the word turns about the board's own
    // centre. The quarter turn is clockwise, which makes it read from top to bottom.
    cairo_translate(cr, sx, baseY - h * 0.44 + boardH / 2);
    cairo_rotate(cr, kPi / 2);
    // Once turned, the word's length runs along the board's height, so the height less a margin of
    // 10 is the limit: 69.2 for a house 220 high, 44 for one 150 high.
    style.size = fittedSize(cr, sign, style, boardH - 10);
    drawText(cr, sign, 0, 0, style);
    cairo_restore(cr);
  } else {
    // Takes the sign three bytes at a time, which relies on every character being three bytes long
    // in UTF-8, as common Chinese characters are. They are set 24 apart from 18 below the board's
    // top; on the 54-high board of a 150-high house that gives 18 and 42, room for two.
    for (size_t i = 0; i < sign.size() / 3; ++i) {
      drawText(cr, sign.substr(i * 3, 3), sx, baseY - h * 0.44 + 18 + i * 24, style);
    }
  }
  // Open shop front.
  cairo_rectangle(cr, x + 8, baseY - h * 0.44, w * 0.5 - 30, h * 0.44);
  // The two openings stop 22 short of the middle on either side. The sign reaches only 16 from it,
  // so a strip of wall 6 wide stays visible beside the board.
  cairo_rectangle(cr, x + w * 0.5 + 22, baseY - h * 0.44, w * 0.5 - 30, h * 0.44);
  setVertical(cr, baseY - h * 0.44, {0.28, 0.14, 0.08}, baseY, {0.55, 0.32, 0.16});
  cairo_fill(cr);
}

// A stone lion on its plinth guarding the gate, facing the street; `mirrored` for the right one.
void stoneLion(cairo_t* cr, double x, double baseY, bool mirrored) {
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  // Mirror after moving to x, so the lion flips about its own centre line. Done the other way
  // round, its place in the street would be mirrored too.
  if (mirrored) cairo_scale(cr, -1, 1);
  const Rgb stone{0.70, 0.68, 0.64}, dark{0.42, 0.40, 0.38};
  cairo_rectangle(cr, -20, -14, 40, 14);
  setVertical(cr, -14, stone, 0, dark);
  cairo_fill(cr);
  // Haunches, chest and the curled mane, seated.
  cairo_move_to(cr, -16, -14);
  cairo_curve_to(cr, -18, -34, -8, -40, 0, -38);
  cairo_curve_to(cr, 8, -52, 20, -50, 20, -38);
  cairo_curve_to(cr, 22, -28, 14, -20, 14, -14);
  cairo_close_path(cr);
  setVertical(cr, -52, shade(stone, 1.1), -14, dark);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Four curls in a two by two block: i % 2 picks the column at x 6 or 14, i / 2 the row at y
    // -46 or -39.
    cairo_arc(cr, 6 + (i % 2) * 8, -46 + (i / 2) * 7, 3.5, 0, 2 * kPi);
    setColor(cr, dark, 0.7);
    cairo_fill(cr);
  }
  cairo_arc(cr, 16, -40, 2, 0, 2 * kPi);
  setColor(cr, {0.15, 0.12, 0.10});
  cairo_fill(cr);
  cairo_restore(cr);
}

// A market stall: a table of wares under a striped awning on two poles.
void stall(cairo_t* cr, double x, double baseY, double w, Rgb awning, uint32_t seed) {
  // Every height is a share of w, so a wider stall is also taller. The poles end at 0.75 w, just
  // above the awning's lower edge at 0.72 w, and the awning is painted last to hide their tops.
  const Rgb wood{0.45, 0.28, 0.14};
  for (double px : {x + 6, x + w - 6}) {
    cairo_rectangle(cr, px - 2.5, baseY - w * 0.75, 5, w * 0.75);
    setColor(cr, shade(wood, 0.8));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x, baseY - w * 0.32, w, w * 0.08);
  setColor(cr, wood);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 4, baseY - w * 0.24, w - 8, w * 0.24);
  setVertical(cr, baseY - w * 0.24, shade(wood, 0.9), baseY, shade(wood, 0.55));
  cairo_fill(cr);
  // Wares on the table: round baskets of fruit and bolts of cloth.
  Dice dice(seed);
  const Rgb wares[] = {{0.90, 0.50, 0.12}, {0.80, 0.16, 0.12}, {0.30, 0.52, 0.70}, {0.95, 0.82, 0.40}};
  // One ware every 16, keeping clear of the table's ends: six on a stall 110 wide, eight on one
  // 150 wide. Each is the upper half of a circle, resting its flat side on the table.
  for (double wx = x + 12; wx < x + w - 10; wx += 16) {
    cairo_arc(cr, wx, baseY - w * 0.33, 6.5, kPi, 2 * kPi);
    // The number passed to the dice must match the count of colours in the array above.
    setColor(cr, wares[dice.below(4)]);
    cairo_fill(cr);
  }
  // Awning: stripes, a scalloped edge.
  double top = baseY - w * 0.92, bottom = baseY - w * 0.72;
  for (int i = 0; i < 6; ++i) {
    // Six equal stripes over the stall's width plus 8 at each end. A width of 110 gives 126 / 6 =
    // 21 a stripe. The top edge is shifted 6 to the right, which makes the cloth lean.
    double x0 = x - 8 + i * (w + 16) / 6, x1 = x0 + (w + 16) / 6;
    cairo_move_to(cr, x0 + 6, top);
    cairo_line_to(cr, x1 + 6, top);
    cairo_line_to(cr, x1, bottom);
    cairo_line_to(cr, x0, bottom);
    cairo_close_path(cr);
    setColor(cr, i % 2 ? palette::kParchment : awning);
    cairo_fill(cr);
  }
  for (int i = 0; i < 6; ++i) {
    double cx = x - 8 + (i + 0.5) * (w + 16) / 6;
    // The radius is half a stripe, 10.5 for a stripe of 21, so the scallops meet edge to edge.
    // Using the same odd and even test as the stripes makes each scallop continue the colour above
    // it.
    cairo_arc(cr, cx, bottom, (w + 16) / 12, 0, kPi);
    setColor(cr, i % 2 ? palette::kParchment : awning);
    cairo_fill(cr);
  }
}

// Here x is the middle of the barrel, not its left edge as with the stalls. The shading runs only
// from left to right, so the sides look curved, and the hoops cross at a fifth and four fifths of
// the height.
void barrel(cairo_t* cr, double x, double baseY, double h) {
  double w = h * 0.72;
  roundedRect(cr, x - w / 2, baseY - h, w, h, w * 0.3);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
  addStops(p, {0.62, 0.40, 0.20}, {0.50, 0.30, 0.14}, {0.26, 0.14, 0.06}, 0.35);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (double f : {0.2, 0.8}) {
    cairo_rectangle(cr, x - w / 2, baseY - h * f - 2, w, 4);
    setColor(cr, {0.28, 0.26, 0.26});
    cairo_fill(cr);
  }
}

// A hand cart with two big wheels, loaded with sacks.
void cart(cairo_t* cr, double x, double baseY) {
  const Rgb wood{0.50, 0.32, 0.16};
  cairo_move_to(cr, x + 60, baseY - 40);
  cairo_line_to(cr, x + 150, baseY - 64);
  setColor(cr, shade(wood, 0.8));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // The middle sack sits 6 higher than its neighbours. The outer two reach down 12 from their
    // centres, to baseY - 44, exactly the top of the cart's bed.
    cairo_translate(cr, x + 12 + i * 20, baseY - 56 - (i % 2) * 6);
    cairo_scale(cr, 1, 0.75);
    cairo_arc(cr, 0, 0, 16, 0, 2 * kPi);
    cairo_restore(cr);
    setVertical(cr, baseY - 80, {0.90, 0.82, 0.62}, baseY - 40, {0.66, 0.56, 0.40});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x - 10, baseY - 44, 84, 12);
  setColor(cr, wood);
  cairo_fill(cr);
  cairo_arc(cr, x + 30, baseY - 22, 22, 0, 2 * kPi);
  setColor(cr, shade(wood, 0.7));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Four full diameters, 45 degrees apart, make eight spokes. They end 20 from the hub, just under
  // the inner edge of the rim, whose stroke covers 19.5 to 24.5.
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 4;
    cairo_move_to(cr, x + 30 - 20 * std::cos(a), baseY - 22 - 20 * std::sin(a));
    cairo_line_to(cr, x + 30 + 20 * std::cos(a), baseY - 22 + 20 * std::sin(a));
  }
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The street between the houses: their shadows, the gate's lions, stalls and goods.
void streetLife(cairo_t* cr) {
  // Shadows the houses cast into the street, from a sun high on the left.
  cairo_move_to(cr, 230, 400);
  cairo_line_to(cr, 330, 430);
  cairo_line_to(cr, 160, 470);
  cairo_line_to(cr, 0, 440);
  cairo_line_to(cr, 0, 400);
  cairo_close_path(cr);
  // Both shadows join one path and are filled once. They begin at y = 400, the ground line of the
  // nearer houses, so this paint, laid on after the houses, does not darken those fronts.
  cairo_move_to(cr, 730, 400);
  cairo_line_to(cr, 960, 400);
  cairo_line_to(cr, 960, 450);
  cairo_line_to(cr, 700, 430);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.15, 0.10, 0.08, 0.22);
  cairo_fill(cr);
  // The plinths are 40 wide, so they cover 400 to 440 and 520 to 560 and stand flush with the two
  // sides of the gate opening.
  stoneLion(cr, 420, 330, false);
  stoneLion(cr, 540, 330, true);
  // Each stall has its own seed, so the mix of wares is drawn separately for each.
  stall(cr, 40, 520, 150, palette::kLacquer, 231);
  stall(cr, 250, 455, 110, palette::kAzure, 233);
  stall(cr, 640, 450, 110, palette::kJade, 235);
  barrel(cr, 215, 425, 34);
  barrel(cr, 240, 430, 30);
  barrel(cr, 745, 420, 32);
  cart(cr, 120, 620);
}

// Paints from the far distance to the foreground on one canvas, each step covering what lies
// behind it, then writes the picture. Positions are plain numbers for a picture 960 wide and 640
// high, so a new design size would mean reworking them here and in streetLife.
void townScene(const Context& context) {
  Canvas canvas(rules::kDesignWidth, rules::kDesignHeight);
  cairo_t* cr = canvas.cr();
  sky(cr, {{0, {0.40, 0.58, 0.82}}, {0.3, {0.78, 0.84, 0.90}}, {0.5, {0.96, 0.90, 0.78}}, {1, {0.80, 0.70, 0.56}}});
  clouds(cr, 221, 3, 40, 120, 1.4, {1, 1, 1}, 0.6);
  softLayer(cr, 6, 1, [](cairo_t* l) {
    // Draw on the layer's own context l here, not on cr.
    Ridge far(223, 200, 60, 0.5, 1.3);
    fillRidge(l, far, {0.56, 0.64, 0.76}, {0.80, 0.82, 0.84}, 130, 300);
  });
  // The city wall and gate tower at the end of the street.
  cairo_rectangle(cr, 0, 250, 960, 70);
  setVertical(cr, 250, {0.62, 0.58, 0.52}, 320, {0.44, 0.40, 0.36});
  cairo_fill(cr);
  // Battlements 13 wide with gaps of 11. They reach 2 below the wall's top edge and share its
  // colour there, so no seam shows.
  for (int x = 0; x < 960; x += 24) cairo_rectangle(cr, x, 240, 13, 12);
  setColor(cr, {0.62, 0.58, 0.52});
  cairo_fill(cr);
  gateTower(cr, 480, 246, 260, {0.62, 0.18, 0.12}, {0.42, 0.10, 0.08}, {0.24, 0.24, 0.28});
  // The dark gateway: up the left side, over a half circle of radius 40 and down the right side,
  // with the fill closing the bottom. It must follow the tower, or the tower would cover it.
  cairo_move_to(cr, 440, 320);
  cairo_line_to(cr, 440, 282);
  cairo_arc(cr, 480, 282, 40, kPi, 2 * kPi);
  cairo_line_to(cr, 520, 320);
  setColor(cr, {0.20, 0.12, 0.10});
  cairo_fill(cr);
  // Street paved in stone, with its lines running toward the gate.
  cairo_rectangle(cr, 0, 320, 960, 320);
  setVertical(cr, 320, {0.66, 0.60, 0.52}, 640, {0.48, 0.42, 0.36});
  cairo_fill(cr);
  for (int i = -12; i <= 12; ++i) {
    // Spacing grows from 14 at the gate to 110 at the bottom edge. Extended upward, the lines all
    // meet at about (480, 273), inside the gateway, so that is the street's vanishing point.
    // Change either spacing and the point moves.
    cairo_move_to(cr, 480 + i * 14, 320);
    cairo_line_to(cr, 480 + i * 110, 640);
  }
  // Each cross line lies 9 percent further down than the last, so gaps widen toward the viewer:
  // 330, 359.7, 392.1 and so on, eight lines before 640.
  for (double y = 330; y < 640; y *= 1.09) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 960, y);
  }
  // All paving lines go into a single stroke, so the half-transparent colour does not double up
  // where they cross.
  setColor(cr, {0.34, 0.30, 0.26}, 0.35);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Shop houses on both sides.
  shopHouse(cr, -20, 400, 250, 220, {0.70, 0.22, 0.14}, context.text(texts::kPicTavern));
  // The houses come in two sizes for depth: the outer pair stands lower at 400 and is 220 high,
  // this inner pair stands at 350 and is 150 high. The outer ones run 20 past the picture's edges.
  // Signs come from the translated texts, so shopHouse must cope with either script.
  shopHouse(cr, 170, 350, 180, 150, {0.66, 0.30, 0.18}, context.text(texts::kPicArmoury));
  shopHouse(cr, 610, 350, 180, 150, {0.66, 0.30, 0.18}, context.text(texts::kPicApothecary));
  shopHouse(cr, 730, 400, 250, 220, {0.70, 0.22, 0.14}, context.text(texts::kPicInn));
  // A string of lanterns across the street.
  cairo_move_to(cr, 0, 150);
  cairo_curve_to(cr, 300, 230, 660, 230, 960, 150);
  setColor(cr, {0.25, 0.15, 0.10});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 1; i < 10; ++i) {
    double t = i / 10.0, x = 960 * t;
    // Follows the rope's own curve: control points 80 below the ends give a drop of 240 t (1 - t),
    // written here as 4 * 60, so the middle hangs 60 lower. The extra 14 puts the lantern's centre
    // below the rope, its cap just touching it. Change the curve and this line together.
    double y = 150 + 4 * 60 * t * (1 - t) + 14;
    lantern(cr, x, y, 12);
  }
  banner(cr, 300, 330, 120, palette::kLacquer, false);
  banner(cr, 660, 330, 120, palette::kLacquer, true);
  streetLife(cr);
  // Grain goes over the finished scene, so it has to come after the last drawing step and before
  // encoding.
  addGrain(canvas, 0.025, 225);
  context.writeFile(rules::assetPath(rules::kBackgroundFolder, "mainscenebg.png"), encodePngQuickly(canvas.toImage()));
}

// --- page buttons -------------------------------------------------------------------------

void helmetEmblem(cairo_t* cr) {
  // The dome's half circle ends at x = 22, and the two lines widen it to 24 at the brim. Its top
  // is at 4 - 22 = -18, where the plume and the shading also start.
  cairo_arc(cr, 0, 4, 22, kPi, 2 * kPi);
  cairo_line_to(cr, 24, 10);
  cairo_line_to(cr, -24, 10);
  cairo_close_path(cr);
  setVertical(cr, -18, {0.95, 0.95, 1.0}, 10, {0.50, 0.54, 0.62});
  cairo_fill(cr);
  cairo_rectangle(cr, -26, 8, 52, 7);
  setColor(cr, palette::kGold);
  cairo_fill(cr);
  cairo_move_to(cr, 0, -18);
  cairo_curve_to(cr, -4, -30, 6, -34, 10, -28);
  setColor(cr, {0.85, 0.10, 0.08});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Painted after the plume, so the gold ridge covers its root.
  cairo_rectangle(cr, -2, -18, 4, 26);
  setColor(cr, palette::kGold);
  cairo_fill(cr);
}

void scrollEmblem(cairo_t* cr) {
  roundedRect(cr, -20, -22, 40, 44, 3);
  setVertical(cr, -22, palette::kParchment, 22, palette::kParchmentDark);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    // The rods lie over the paper's top and bottom edges and stick out 4 on either side.
    roundedRect(cr, -24, side * 24 - 4, 48, 8, 4);
    setColor(cr, {0.45, 0.22, 0.10});
    cairo_fill(cr);
  }
  // A flame of inner power.
  cairo_move_to(cr, 0, 14);
  // The larger flame comes first; the smaller yellow one is then laid inside it as the core.
  cairo_curve_to(cr, -12, 8, -8, -4, 0, -16);
  cairo_curve_to(cr, 2, -6, 12, 0, 0, 14);
  setColor(cr, {0.90, 0.30, 0.08});
  cairo_fill(cr);
  cairo_move_to(cr, 0, 12);
  cairo_curve_to(cr, -5, 6, -3, 0, 0, -6);
  cairo_curve_to(cr, 2, 0, 6, 4, 0, 12);
  setColor(cr, {1.0, 0.85, 0.30});
  cairo_fill(cr);
}

void flagEmblem(cairo_t* cr) {
  cairo_rectangle(cr, -18, -28, 4, 56);
  setColor(cr, {0.40, 0.22, 0.10});
  cairo_fill(cr);
  cairo_move_to(cr, -14, -26);
  cairo_curve_to(cr, 0, -30, 10, -20, 24, -24);
  cairo_line_to(cr, 20, -6);
  cairo_curve_to(cr, 8, -2, 0, -12, -14, -6);
  cairo_close_path(cr);
  setColor(cr, palette::kLacquer);
  cairo_fill_preserve(cr);
  setColor(cr, palette::kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Three stars of stage ratings under the flag.
  for (int i = 0; i < 3; ++i) {
    starPath(cr, -10 + i * 14, 14, 7, 3, 5);
    setColor(cr, {1.0, 0.86, 0.20});
    cairo_fill(cr);
  }
}

void giftEmblem(cairo_t* cr) {
  roundedRect(cr, -22, -8, 44, 30, 3);
  setVertical(cr, -8, {0.90, 0.20, 0.14}, 22, {0.50, 0.06, 0.04});
  cairo_fill(cr);
  // The lid is 3 wider than the box on each side and overlaps it by 2, so no gap shows. The ribbon
  // follows, as it crosses both.
  roundedRect(cr, -25, -16, 50, 10, 2);
  setColor(cr, {0.95, 0.26, 0.18});
  cairo_fill(cr);
  cairo_rectangle(cr, -4, -16, 8, 38);
  setColor(cr, palette::kGold);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 0, -16);
    // Multiplying x by side mirrors one loop into the other half of the bow.
    cairo_curve_to(cr, side * 6, -30, side * 20, -28, side * 12, -16);
    cairo_close_path(cr);
    setColor(cr, palette::kGold);
    cairo_fill(cr);
  }
}

void ingotEmblem(cairo_t* cr) {
  cairo_move_to(cr, -28, -4);
  cairo_curve_to(cr, -20, 4, -16, 10, -12, 18);
  cairo_line_to(cr, 12, 18);
  cairo_curve_to(cr, 16, 10, 20, 4, 28, -4);
  cairo_curve_to(cr, 14, 4, -14, 4, -28, -4);
  setVertical(cr, -6, {1.0, 0.92, 0.5}, 18, {0.70, 0.42, 0.06});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.85);
  cairo_arc(cr, 0, 0, 12, kPi, 2 * kPi);
  cairo_restore(cr);
  setColor(cr, {1.0, 0.85, 0.35});
  cairo_fill(cr);
  starPath(cr, 18, -16, 7, 1.6, 4);
  setColor(cr, {1, 1, 0.9});
  cairo_fill(cr);
}

// Two swords crossed over a rolled map of the realm: the campaign for its cities.
void campaignEmblem(cairo_t* cr) {
  roundedRect(cr, -22, -8, 44, 26, 3);
  setVertical(cr, -8, palette::kParchment, 18, palette::kParchmentDark);
  cairo_fill(cr);
  cairo_move_to(cr, -14, 10);
  cairo_curve_to(cr, -6, 0, 4, 14, 14, 2);
  setColor(cr, {0.30, 0.50, 0.62});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int side = -1; side <= 1; side += 2) {
    roundedRect(cr, side * 22 - 4, -10, 8, 30, 4);
    setColor(cr, {0.45, 0.22, 0.10});
    cairo_fill(cr);
  }
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    // Both swords turn about the origin, where they cross, by 0.7 radians or about 40 degrees each
    // way. The save and restore must stay inside the loop: otherwise the second turn would cancel
    // the first and leave that sword upright.
    cairo_rotate(cr, side * 0.7);
    cairo_move_to(cr, -3, 14);
    cairo_line_to(cr, -3, -24);
    cairo_line_to(cr, 0, -30);
    cairo_line_to(cr, 3, -24);
    cairo_line_to(cr, 3, 14);
    cairo_close_path(cr);
    setVertical(cr, -30, {0.98, 0.98, 1.0}, 14, {0.56, 0.60, 0.68});
    cairo_fill_preserve(cr);
    setColor(cr, palette::kInk, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, -8, 14, 16, 4);
    cairo_rectangle(cr, -2.5, 18, 5, 10);
    setColor(cr, palette::kGold);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// One button of the page row. The caption is a key into the translated texts, not the words shown.
// An emblem draws around the origin and must fill or stroke each path it starts, because a
// leftover path would survive the caller's restore. The struct owns none of what it points to.
struct PageButton {
  const char* file;
  const char* caption;
  void (*emblem)(cairo_t*);
};

// Each entry carries its own file name, so the order here only sets the order of painting.
const PageButton kPageButtons[] = {
    {"b1.png", texts::kPicHero, helmetEmblem},       {"b2.png", texts::kPicSkills, scrollEmblem},
    {"b3.png", texts::kPicStages, flagEmblem},       {"b6.png", texts::kPicRewards, giftEmblem},
    {"b4.png", texts::kPicShop, ingotEmblem},        {"b5.png", texts::kPicCampaign, campaignEmblem},
};

void pageButton(const Context& context, const PageButton& button) {
  std::string caption = context.text(button.caption);
  // The painter captures the caption and the button by reference, so both must outlive its run.
  paintPicture(context, button.file, 100, 100, [&](Canvas& c) {
    cairo_t* cr = c.cr();
    dropShadow(cr, 5, 6, 90, 90, 16, 3, 0.5);
    lacquerFace(cr, 5, 4, 90, 90, 16, palette::kLacquer);
    goldRim(cr, 5, 4, 90, 90, 16, 3.5);
    cairo_arc(cr, 50, 38, 30, 0, 2 * kPi);
    setColor(cr, palette::kLacquerDeep, 0.5);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 50, 38);
    // Emblems are drawn a little larger than they appear. A sword tip 30 from the origin lands 27
    // from the middle of the dark disc, inside its radius of 30.
    cairo_scale(cr, 0.9, 0.9);
    button.emblem(cr);
    cairo_restore(cr);
    goldCaption(cr, caption, 50, 78, 21, 86);
  });
}

// The street and the buttons share nothing but the context, and each picture is painted on its own
// canvas. Both belong to the one generator registered below, so they are made together.
void drawTown(const Context& context) {
  townScene(context);
  for (const PageButton& b : kPageButtons) pageButton(context, b);
}

REGISTER_TRANSLATED_GENERATOR("ui-town", drawTown);

}  // namespace
}  // namespace assetgen
