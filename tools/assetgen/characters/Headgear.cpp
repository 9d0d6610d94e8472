// The headgear that tells the kinds apart from afar, one painter each, and the table of how
// each is worn.
#include "tools/assetgen/characters/HeadPainter.h"
#include "tools/assetgen/characters/Shading.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

// A horsehair plume rising from `base` and streaming back.
void HeadPainter::plume(Vec2 base, double height, Rgb color) {
  double sway = flutter(0.08 * height);
  // Speed stretches the plume and flattens it. At flow 0 the tip lies 0.85 of the height back and
  // 0.5 up; at flow 1 it lies 1.15 back and only 0.15 up, before sway.
  Vec2 tip = base + Vec2{-height * (0.85 + 0.3 * flow), height * (0.5 - 0.35 * flow) + sway};
  Vec2 c1 = base + Vec2{height * 0.2, height * 0.75};
  // c2 and c3 are measured from the tip and c1 and c4 from the base, so the far end bends with the
  // sway while the root keeps its shape.
  Vec2 c2 = tip + Vec2{height * 0.35, height * (0.4 - 0.2 * flow)};
  Vec2 c3 = tip + Vec2{height * 0.25, -height * 0.05};
  Vec2 c4 = base + Vec2{-height * 0.2, height * 0.2};
  cairo_move_to(cr, base.x + 0.15 * r, base.y);
  cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
  cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, base.x - 0.15 * r, base.y);
  cairo_close_path(cr);
  paintShape(cr, color, base + Vec2{0, height}, base + Vec2{-height * 0.5, 0}, look.ink, 0.4);
  // Strands.
  for (int k = 0; k < 2; ++k) {
    Vec2 from = base + Vec2{0, height * 0.15};
    // Both handles of the strand sit on this one point, which pulls it into a single bend. The
    // second strand bends further along and lower, and both stop ahead of the tip.
    Vec2 mid = lerp(c1, c2, 0.5 + 0.2 * k) - Vec2{0, height * (0.12 + 0.08 * k)};
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, tip.x + height * 0.1 * (k + 1), tip.y + height * 0.02);
    setColor(cr, shade(color, 0.65), 0.7);
    cairo_set_line_width(cr, 0.07 * r);
    cairo_stroke(cr);
  }
  // Knob that holds the plume.
  cairo_arc(cr, base.x, base.y, 0.16 * r, 0, 2 * kPi);
  // Painted last: with a radius of 0.16r the knob just hides the plume's root, which is 0.3r wide.
  paintMetal(cr, look.trim, base + Vec2{0, 0.2 * r}, base - Vec2{0, 0.2 * r}, look.ink);
}

// Shared bowl for the metal helmets, painted back to front: neck guard, bowl, brow band, cheek
// flap. Callers put whatever should rise from behind the bowl before this call, and crests or
// knobs after it.
void HeadPainter::domeHelmet(bool neckGuard, bool cheekFlaps) {
  Rgb metal = look.gear;
  if (neckGuard) {
    cairo_move_to(cr, -0.55 * r, 0.3 * r);
    cairo_curve_to(cr, -1.15 * r, 0.1 * r, -1.25 * r, -0.5 * r, -1.1 * r, -0.75 * r);
    cairo_line_to(cr, -0.55 * r, -0.6 * r);
    cairo_close_path(cr);
    paintMetal(cr, shade(metal, 0.85), {-0.8 * r, 0.3 * r}, {-1.0 * r, -0.7 * r}, look.ink);
  }
  // The bowl tops out near 1.13r, and its rim slopes from 0.35r at the brow to 0.2r at the back.
  // Knobs, spikes and plume bases elsewhere are placed against that height.
  cairo_move_to(cr, 0.92 * r, 0.45 * r);
  cairo_curve_to(cr, 0.95 * r, 1.35 * r, -0.95 * r, 1.45 * r, -1.02 * r, 0.2 * r);
  cairo_line_to(cr, 0.92 * r, 0.35 * r);
  cairo_close_path(cr);
  paintMetal(cr, metal, {0.2 * r, 1.3 * r}, {-0.3 * r, 0.2 * r}, look.ink);
  // Brow band.
  cairo_move_to(cr, 0.97 * r, 0.5 * r);
  cairo_line_to(cr, -1.02 * r, 0.28 * r);
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 0.16 * r);
  cairo_stroke(cr);
  if (cheekFlaps) {
    // Flap over the ear, clear of the eye.
    cairo_move_to(cr, -0.48 * r, 0.32 * r);
    // The front edge of the flap stays within 0.04r, well behind the portrait eye, whose lid
    // begins at 0.36r, yet the flap covers the ear centred at -0.22r.
    cairo_line_to(cr, 0.0 * r, 0.36 * r);
    cairo_curve_to(cr, 0.04 * r, 0.0, 0.0, -0.3 * r, -0.12 * r, -0.5 * r);
    cairo_curve_to(cr, -0.32 * r, -0.46 * r, -0.45 * r, -0.3 * r, -0.48 * r, 0.32 * r);
    cairo_close_path(cr);
    paintMetal(cr, shade(metal, 0.95), {-0.24 * r, 0.35 * r}, {-0.24 * r, -0.5 * r}, look.ink);
    cairo_arc(cr, -0.24 * r, 0.05 * r, 0.06 * r, 0, 2 * kPi);
    setColor(cr, look.trim);
    cairo_fill(cr);
  }
}

// Two tails that hang at rest and stream out with speed. Callers paint them before the band or
// wrap, which then hides the knot where they start.
void HeadPainter::ribbonTails(Vec2 from, Rgb color, double len) {
  for (int k = 0; k < 2; ++k) {
    // Lift reduces the drop. At flow 0 the first tail ends 0.9 of `len` below its root and half of
    // `len` behind; at flow 1 it ends 0.3 below and a full `len` behind. The second tail flies
    // 0.25 higher.
    double lift = flow * 0.6 + k * 0.25;
    Vec2 end = from + Vec2{-len * (0.5 + 0.5 * flow), -len * (0.9 - lift) + flutter(0.2 * len, k * 0.3)};
    // The middle flutters at a different phase from the end, so the ribbon ripples instead of
    // swinging like a stiff rod.
    Vec2 mid = lerp(from, end, 0.5) + Vec2{flutter(0.15 * len, 0.2 + k * 0.4), flutter(0.1 * len)};
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, mid.x, mid.y + 0.1 * r, mid.x, mid.y, end.x, end.y);
    // The return edge is offset to give the ribbon width: the end is cut at a slant and the root
    // is 0.25r deep.
    cairo_line_to(cr, end.x + 0.12 * r, end.y - 0.1 * r);
    cairo_curve_to(cr, mid.x + 0.15 * r, mid.y - 0.18 * r, mid.x, mid.y - 0.1 * r, from.x, from.y - 0.25 * r);
    cairo_close_path(cr);
    paintShape(cr, shade(color, 1 - 0.15 * k), from, end, Ink{look.ink.width * 0.7});
  }
}

// Leaves the crown open, so its style row keeps both hair and topknot showing; the band is stroked
// over the hairline.
void HeadPainter::headband() {
  const Rgb& g = look.gear;
  ribbonTails({-0.85 * r, 0.4 * r}, g, 1.3 * r);
  cairo_move_to(cr, 0.9 * r, 0.58 * r);
  cairo_curve_to(cr, 0.3 * r, 0.72 * r, -0.5 * r, 0.65 * r, -0.98 * r, 0.35 * r);
  setColor(cr, g);
  cairo_set_line_width(cr, 0.28 * r);
  cairo_stroke(cr);
}

void HeadPainter::turban() {
  const Rgb& g = look.gear;
  ribbonTails({-0.9 * r, 0.3 * r}, g, 1.0 * r);
  // The hair is not painted under a turban, so the wrap itself has to cover the crown: it rises to
  // about 1.21r, above the skull's top at r.
  cairo_move_to(cr, 0.95 * r, 0.42 * r);
  cairo_curve_to(cr, 1.05 * r, 1.4 * r, -0.9 * r, 1.6 * r, -1.08 * r, 0.25 * r);
  cairo_curve_to(cr, -0.4 * r, 0.45 * r, 0.4 * r, 0.3 * r, 0.95 * r, 0.42 * r);
  cairo_close_path(cr);
  paintShape(cr, g, {0.2 * r, 1.4 * r}, {-0.5 * r, 0.3 * r}, look.ink, 0.35);
  for (int k = 0; k < 3; ++k) {
    // Folds sit at 0.6r, 0.85r and 1.1r. Their ends draw in as they climb, from 0.85r to 0.65r in
    // front, to follow the narrowing wrap.
    double y = (0.6 + 0.25 * k) * r;
    cairo_move_to(cr, (0.85 - 0.1 * k) * r, y);
    cairo_curve_to(cr, 0.2 * r, y + 0.25 * r, -0.5 * r, y + 0.15 * r, (-0.95 + 0.15 * k) * r, y - 0.2 * r);
    setColor(cr, shade(g, 0.65), 0.8);
    cairo_set_line_width(cr, 0.07 * r);
    cairo_stroke(cr);
  }
}

void HeadPainter::ironCap() {
  domeHelmet(true, false);
  // The knob's lower edge at 1.05r sinks below the top of the bowl, so no gap shows between them.
  cairo_arc(cr, -0.05 * r, 1.2 * r, 0.15 * r, 0, 2 * kPi);
  paintMetal(cr, look.trim, {0, 1.35 * r}, {0, 1.05 * r}, look.ink);
}

void HeadPainter::plumedHelmet() {
  domeHelmet(true, true);
  // Crest ridge and the plume on its spike.
  cairo_move_to(cr, 0.75 * r, 0.75 * r);
  cairo_curve_to(cr, 0.5 * r, 1.3 * r, -0.4 * r, 1.35 * r, -0.8 * r, 0.8 * r);
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 0.12 * r);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.05 * r, 1.15 * r);
  cairo_line_to(cr, 0.02 * r, 1.75 * r);
  setColor(cr, shade(look.trim, 0.8));
  cairo_set_line_width(cr, 0.14 * r);
  cairo_stroke(cr);
  // The base lies just under the spike's end at 1.75r, so the plume's knob covers the joint. This
  // has to follow the spike's stroke.
  plume({0.02 * r, 1.7 * r}, 1.8 * r, look.plume);
}

void HeadPainter::wingedHelmet() {
  for (int k = 0; k < 2; ++k) {
    // The second wing is narrowed to 0.8 in x and darkened, and overlaps the first; both share the
    // front root at 0.2r.
    double sx = k == 0 ? 1 : 0.8;
    Rgb c = k == 0 ? look.trim : shade(look.trim, 0.7);
    cairo_move_to(cr, -0.3 * r * sx, 0.7 * r);
    cairo_curve_to(cr, -0.8 * r * sx, 1.2 * r, -1.1 * r * sx, 1.9 * r, -0.7 * r * sx, 2.3 * r);
    cairo_curve_to(cr, -0.65 * r * sx, 1.8 * r, -0.3 * r * sx, 1.4 * r, 0.2 * r, 1.0 * r);
    cairo_close_path(cr);
    paintMetal(cr, c, {-0.5 * r, 2 * r}, {0, 0.8 * r}, look.ink);
  }
  // Comes after the wings so that the bowl covers their roots, and before the plume so that the
  // plume stands in front.
  domeHelmet(true, true);
  plume({0.1 * r, 1.25 * r}, 1.1 * r, look.plume);
}

void HeadPainter::bambooHat() {
  const Rgb& g = look.gear;
  // The brim runs from -1.75r to 1.85r, far wider than the head, and its underside stays above the
  // eyes. Hair still shows below it at the back.
  cairo_move_to(cr, -1.75 * r, 0.25 * r);
  cairo_curve_to(cr, -1.2 * r, 0.55 * r, -0.3 * r, 1.45 * r, 0.05 * r, 1.5 * r);
  cairo_curve_to(cr, 0.4 * r, 1.45 * r, 1.3 * r, 0.6 * r, 1.85 * r, 0.3 * r);
  cairo_curve_to(cr, 1.0 * r, 0.5 * r, -0.9 * r, 0.45 * r, -1.75 * r, 0.25 * r);
  cairo_close_path(cr);
  paintShape(cr, g, {0, 1.5 * r}, {0, 0.3 * r}, look.ink, 0.3);
  for (int k = -3; k <= 3; ++k) {
    cairo_move_to(cr, 0.05 * r, 1.45 * r);
    // Seven ribs fan out from the peak, ending between -1.45r and 1.55r, inside both ends of the
    // brim.
    cairo_line_to(cr, (0.05 + 0.5 * k) * r, 0.42 * r);
    setColor(cr, shade(g, 0.7), 0.7);
    cairo_set_line_width(cr, 0.05 * r);
    cairo_stroke(cr);
  }
  // Chin cord.
  cairo_move_to(cr, -0.2 * r, 0.4 * r);
  cairo_curve_to(cr, -0.1 * r, -0.5 * r, 0.2 * r, -0.9 * r, 0.45 * r, -0.95 * r);
  setColor(cr, shade(g, 0.5), 0.8);
  cairo_set_line_width(cr, 0.06 * r);
  cairo_stroke(cr);
}

void HeadPainter::brimmedHelmet() {
  const Rgb& g = look.gear;
  domeHelmet(false, false);
  cairo_save(cr);
  cairo_translate(cr, 0, 0.4 * r);
  // A unit circle becomes a flat brim 1.45r by 0.2r. The matrix is restored before painting so the
  // outline is not squashed along with it.
  cairo_scale(cr, 1.45 * r, 0.2 * r);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  paintMetal(cr, shade(g, 0.9), {0, 0.6 * r}, {0, 0.2 * r}, look.ink);
  // Red horsehair tassel spilling from the top.
  cairo_move_to(cr, -0.1 * r, 1.2 * r);
  // Only this handle flutters, so the tassel's ends stay in place while its back edge swells, by
  // 0.04r at rest and 0.14r at flow 1.
  cairo_curve_to(cr, -0.6 * r, 1.5 * r, -1.0 * r + flutter(0.1 * r), 1.1 * r, -1.1 * r, 0.6 * r);
  cairo_curve_to(cr, -0.7 * r, 0.9 * r, -0.3 * r, 1.0 * r, 0.2 * r, 1.15 * r);
  cairo_close_path(cr);
  paintShape(cr, look.plume, {0, 1.4 * r}, {-1 * r, 0.6 * r}, look.ink, 0.4);
}

void HeadPainter::featherCrown() {
  const Rgb& g = look.gear;
  // A fan of long feathers, red and white with dark tips, rising from a beaded band.
  const Rgb feathers[] = {look.plume, {0.96, 0.93, 0.86}, look.plume, {0.96, 0.93, 0.86}, look.plume,
                          {0.96, 0.93, 0.86}};
  for (int k = 0; k < 6; ++k) {
    // Feathers are 0.3 radians apart, and full flow tilts the whole fan back by another 0.3. Each
    // flutters a fifth of a cycle after its neighbour, which sends a ripple across the fan.
    double a = kPi / 2 + 0.75 - k * 0.3 + flutter(0.05, k * 0.2) + flow * 0.3;
    Vec2 base{(0.45 - 0.25 * k) * r, 0.8 * r};
    // The middle feathers are the longest: k = 2 and 3 give 2.175r, k = 0 and 5 give 1.675r.
    double len = (2.3 - 0.25 * std::fabs(k - 2.5)) * r;
    Vec2 tip = base + polar(a, len);
    // A sideways offset square to the feather. Adding it on the way up and subtracting it on the
    // way down keeps the shape symmetrical at any angle.
    Vec2 n = polar(a + kPi / 2, 0.26 * r);
    Vec2 mid = lerp(base, tip, 0.55);
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, mid.x + n.x, mid.y + n.y, tip.x + n.x * 0.6, tip.y + n.y * 0.6, tip.x, tip.y);
    cairo_curve_to(cr, tip.x - n.x * 0.6, tip.y - n.y * 0.6, mid.x - n.x, mid.y - n.y, base.x, base.y);
    cairo_close_path(cr);
    paintShape(cr, feathers[k], tip, base, Ink{look.ink.width * 0.7}, 0.3);
    // Dark tip and the quill.
    Vec2 tipBase = lerp(base, tip, 0.78);
    cairo_move_to(cr, tipBase.x + n.x * 0.7, tipBase.y + n.y * 0.7);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_line_to(cr, tipBase.x - n.x * 0.7, tipBase.y - n.y * 0.7);
    cairo_close_path(cr);
    setColor(cr, {0.12, 0.08, 0.07});
    cairo_fill(cr);
    cairo_move_to(cr, base.x, base.y);
    cairo_line_to(cr, tipBase.x, tipBase.y);
    setColor(cr, shade(feathers[k], 0.6), 0.8);
    cairo_set_line_width(cr, 0.05 * r);
    cairo_stroke(cr);
  }
  // The band follows the feathers so that they seem to rise from behind it, and the beads go on
  // top.
  cairo_move_to(cr, 0.92 * r, 0.6 * r);
  cairo_curve_to(cr, 0.3 * r, 0.85 * r, -0.5 * r, 0.8 * r, -1.0 * r, 0.4 * r);
  setColor(cr, g);
  cairo_set_line_width(cr, 0.3 * r);
  cairo_stroke(cr);
  for (int k = 0; k < 4; ++k) {
    // Beads step 0.45r back and 0.07r down each time, keeping to the slope of the band.
    cairo_arc(cr, (0.6 - 0.45 * k) * r, (0.72 - 0.07 * k) * r, 0.08 * r, 0, 2 * kPi);
    setColor(cr, look.trim);
    cairo_fill(cr);
  }
}

void HeadPainter::pheasantCrown() {
  // Two long pheasant tails sweeping up and back, then the gold crown.
  for (int k = 1; k >= 0; --k) {
    Vec2 base{(0.3 - 0.4 * k) * r, 1.1 * r};
    double sway = flutter(0.3 * r, k * 0.25);
    Vec2 c1 = base + Vec2{0.6 * r, 2.2 * r};
    // At flow 0 the near tail ends 2.4r behind its base and 3.3r above; flow 1 moves that to 3.4r
    // and 2.3r. The handles do not move, so the bend gathers towards the tip.
    Vec2 tip = base + Vec2{(-2.4 - 0.4 * k) * r - flow * r + sway, (3.3 - 0.3 * k) * r - flow * r};
    Vec2 c2 = base + Vec2{-1.0 * r, 3.7 * r};
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
    Rgb c = k == 0 ? Rgb{0.80, 0.55, 0.20} : Rgb{0.62, 0.40, 0.16};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    inkedLine(cr, c, 0.24 * r, 0.06 * r);
    // Bars along the feather.
    for (int j = 1; j < 8; ++j) {
      double t = j / 8.0;
      double u = 1 - t;
      // Evaluates the same cubic Bézier as the stroke above, so the bars land on the feather; at t
      // = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8. A change to the curve's points must reach
      // both places.
      Vec2 q = base * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + tip * (t * t * t);
      cairo_arc(cr, q.x, q.y, 0.08 * r, 0, 2 * kPi);
      setColor(cr, {0.25, 0.12, 0.05});
      cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  // Painted over the tails to hide where they are rooted. The crown plate then goes over the front
  // of the bowl.
  domeHelmet(false, false);
  cairo_move_to(cr, 0.9 * r, 0.5 * r);
  cairo_line_to(cr, 1.05 * r, 1.25 * r);
  cairo_line_to(cr, 0.55 * r, 0.95 * r);
  cairo_line_to(cr, 0.25 * r, 1.45 * r);
  cairo_line_to(cr, -0.05 * r, 1.0 * r);
  cairo_close_path(cr);
  paintMetal(cr, look.trim, {0.5 * r, 1.4 * r}, {0.5 * r, 0.5 * r}, look.ink);
  cairo_arc(cr, 0.55 * r, 0.8 * r, 0.13 * r, 0, 2 * kPi);
  paintFlat(cr, look.plume, look.ink);
}

void HeadPainter::taoistCrown() {
  const Rgb& g = look.gear;
  // A tall box standing on the crown of the head from 0.95r up, too narrow to hide the hair, which
  // is why its style row lets the hair show.
  cairo_move_to(cr, -0.45 * r, 0.95 * r);
  cairo_line_to(cr, -0.55 * r, 1.9 * r);
  cairo_line_to(cr, 0.45 * r, 1.95 * r);
  cairo_line_to(cr, 0.4 * r, 0.95 * r);
  cairo_close_path(cr);
  paintShape(cr, g, {0.3 * r, 1.9 * r}, {-0.5 * r, 1 * r}, look.ink, 0.35);
  // The pin reaches 0.9r to either side, well beyond the box, and the round boss is painted after
  // it to cover its middle.
  cairo_move_to(cr, -0.9 * r, 1.45 * r);
  cairo_line_to(cr, 0.9 * r, 1.5 * r);
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 0.12 * r);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 1.45 * r, 0.16 * r, 0, 2 * kPi);
  paintMetal(cr, look.trim, {0, 1.6 * r}, {0, 1.3 * r}, look.ink);
}

void HeadPainter::maskHelm() {
  const Rgb& g = look.gear;
  // Horns, the closed helmet, then the demon mask over the face.
  for (int k = 0; k < 2; ++k) {
    // The second horn starts 0.5r further back and gets a darker trim, which sets the pair apart.
    double sx = k ? 0.8 : 1;
    cairo_move_to(cr, (0.1 - 0.5 * k) * r, 0.9 * r);
    cairo_curve_to(cr, (0.6 - 0.5 * k) * r * sx, 1.6 * r, (0.2 - 0.5 * k) * r, 2.2 * r, (-0.6 - 0.4 * k) * r,
                   2.4 * r);
    cairo_curve_to(cr, (-0.1 - 0.4 * k) * r, 1.9 * r, (-0.2 - 0.5 * k) * r, 1.4 * r, (-0.4 - 0.5 * k) * r,
                   1.0 * r);
    cairo_close_path(cr);
    paintShape(cr, k ? shade(look.trim, 0.7) : look.trim, {0, 2 * r}, {0, r}, look.ink, 0.5);
  }
  // The helmet hides the roots of the horns, and the mask must come after it to lie over the brow
  // band.
  domeHelmet(true, false);
  cairo_move_to(cr, 0.2 * r, 0.5 * r);
  cairo_line_to(cr, 1.02 * r, 0.45 * r);
  // Juts out to 1.05r to cover the nose tip at 0.98r. Eyes, mouth and beard were skipped for this
  // headgear, so the slit and fangs below stand in for them.
  cairo_line_to(cr, 1.05 * r, -0.3 * r);
  cairo_line_to(cr, 0.8 * r, -0.95 * r);
  cairo_line_to(cr, 0.15 * r, -0.85 * r);
  cairo_close_path(cr);
  paintMetal(cr, shade(g, 1.1), {0.8 * r, 0.5 * r}, {0.3 * r, -0.9 * r}, look.ink);
  // Glowing eye slit and fangs.
  cairo_move_to(cr, 0.45 * r, 0.2 * r);
  cairo_line_to(cr, 0.95 * r, 0.1 * r);
  setColor(cr, {1.0, 0.35, 0.1});
  cairo_set_line_width(cr, 0.12 * r);
  cairo_stroke(cr);
  for (int k = 0; k < 2; ++k) {
    double x = (0.55 + 0.25 * k) * r;
    cairo_move_to(cr, x, -0.55 * r);
    cairo_line_to(cr, x + 0.08 * r, -0.85 * r);
    cairo_line_to(cr, x + 0.16 * r, -0.55 * r);
    cairo_close_path(cr);
    setColor(cr, {0.95, 0.92, 0.85});
    cairo_fill(cr);
  }
}

void HeadPainter::leatherCap() {
  const Rgb& g = look.gear;
  cairo_move_to(cr, 0.9 * r, 0.45 * r);
  cairo_curve_to(cr, 0.9 * r, 1.3 * r, -0.9 * r, 1.4 * r, -1.0 * r, 0.2 * r);
  // The same outline continues from the bowl into a lobe that drops to -0.55r over the nape and
  // most of the ear, so cap and lobe share one shading with no seam.
  cairo_line_to(cr, -0.7 * r, -0.55 * r);
  cairo_line_to(cr, -0.25 * r, -0.4 * r);
  cairo_line_to(cr, -0.1 * r, 0.35 * r);
  cairo_close_path(cr);
  paintShape(cr, g, {0.2 * r, 1.3 * r}, {-0.5 * r, -0.3 * r}, look.ink, 0.3);
  cairo_move_to(cr, 0.92 * r, 0.5 * r);
  cairo_line_to(cr, -0.95 * r, 0.3 * r);
  setColor(cr, shade(g, 0.7));
  cairo_set_line_width(cr, 0.14 * r);
  cairo_stroke(cr);
}

void HeadPainter::kingCrown() {
  // A fan of plumes behind a gold diadem.
  for (int k = 0; k < 7; ++k) {
    // Plumes spread evenly about the upright, from 0.9 radians behind it to 0.9 in front. They
    // flutter but have no flow term, so the fan does not sweep back with speed.
    double a = kPi / 2 + 0.9 - k * 0.3 + flutter(0.03, k * 0.15);
    Vec2 base{-0.1 * r, 1.0 * r};
    // Neighbouring tips are about 0.63r apart at this length, which leaves room for the discs of
    // radius 0.2r.
    Vec2 tip = base + polar(a, 2.1 * r);
    cairo_move_to(cr, base.x, base.y);
    cairo_line_to(cr, tip.x, tip.y);
    setColor(cr, k % 2 ? look.plume : shade(look.plume, 0.7));
    cairo_set_line_width(cr, 0.3 * r);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, tip.x, tip.y, 0.2 * r, 0, 2 * kPi);
    setColor(cr, {0.15, 0.45, 0.55});
    // Keeps the circle as the current path, so the stroke below can rim the same disc without
    // tracing it again.
    cairo_fill_preserve(cr);
    setColor(cr, look.trim);
    cairo_set_line_width(cr, 0.06 * r);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  // The diadem covers the single point at (-0.1r, 1.0r) from which the plumes spring, so it has to
  // follow them.
  cairo_move_to(cr, 0.95 * r, 0.45 * r);
  cairo_line_to(cr, 1.0 * r, 1.0 * r);
  cairo_line_to(cr, 0.5 * r, 0.85 * r);
  cairo_line_to(cr, 0.1 * r, 1.3 * r);
  cairo_line_to(cr, -0.35 * r, 0.9 * r);
  cairo_line_to(cr, -0.95 * r, 0.95 * r);
  cairo_line_to(cr, -1.0 * r, 0.3 * r);
  cairo_close_path(cr);
  paintMetal(cr, look.trim, {0, 1.2 * r}, {0, 0.3 * r}, look.ink);
  cairo_arc(cr, 0.4 * r, 0.7 * r, 0.14 * r, 0, 2 * kPi);
  paintFlat(cr, {0.2, 0.6, 0.5}, look.ink);
  // Large gold earring.
  cairo_arc(cr, -0.2 * r, -0.5 * r, 0.2 * r, 0, 2 * kPi);
  // The ring's top at -0.3r meets the foot of the ear, which face() ends at -0.32r.
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 0.09 * r);
  cairo_stroke(cr);
}

namespace {

// headgear, the hair shows, with the topknot, it hides the face, painter.
const HeadgearStyle kStyles[] = {
    {Headgear::Bare, true, true, false, nullptr},
    {Headgear::Headband, true, true, false, &HeadPainter::headband},
    {Headgear::Turban, false, false, false, &HeadPainter::turban},
    {Headgear::IronCap, false, false, false, &HeadPainter::ironCap},
    {Headgear::PlumedHelmet, false, false, false, &HeadPainter::plumedHelmet},
    {Headgear::WingedHelmet, false, false, false, &HeadPainter::wingedHelmet},
    {Headgear::BambooHat, true, false, false, &HeadPainter::bambooHat},
    {Headgear::BrimmedHelmet, false, false, false, &HeadPainter::brimmedHelmet},
    {Headgear::FeatherCrown, true, false, false, &HeadPainter::featherCrown},
    {Headgear::PheasantCrown, false, false, false, &HeadPainter::pheasantCrown},
    {Headgear::TaoistCrown, true, false, false, &HeadPainter::taoistCrown},
    {Headgear::MaskHelm, false, false, true, &HeadPainter::maskHelm},
    {Headgear::LeatherCap, false, false, false, &HeadPainter::leatherCap},
    {Headgear::KingCrown, true, false, false, &HeadPainter::kingCrown},
};

}  // namespace

// Rows are matched by their key and the first match wins, so their order is free except for the
// first, which must stay the bare head as it doubles as the fallback. The table has static
// storage, so callers may keep the reference.
const HeadgearStyle& headgearStyle(Headgear headgear) {
  for (const HeadgearStyle& style : kStyles) {
    if (style.headgear == headgear) return style;
  }
  return kStyles[0];  // a headgear without a row is left off: the bare head
}

}  // namespace assetgen
