// Heads seen in three-quarter profile, facing +x: face, hair, beard, and the headgear that
// tells the kinds apart from afar.
#include <algorithm>

#include "tools/assetgen/characters/Figure.h"
#include "tools/assetgen/characters/HeadPainter.h"
#include "tools/assetgen/characters/Shading.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

// Traces one closed outline in units of r: from the crown down the back of the skull, round the
// chin at about -0.92r, then up the front to the brow. The nose tip at 0.98r is its most forward
// point, and headgear that hides the face has to reach past it. The ear goes on last because the
// filled skin would cover it.
void HeadPainter::face() {
  cairo_move_to(cr, 0.1 * r, r);
  cairo_curve_to(cr, -0.6 * r, r * 1.02, -1.0 * r, 0.5 * r, -0.92 * r, -0.15 * r);
  cairo_curve_to(cr, -0.85 * r, -0.55 * r, -0.55 * r, -0.85 * r, -0.1 * r, -0.98 * r);
  cairo_curve_to(cr, 0.2 * r, -1.08 * r, 0.5 * r, -1.05 * r, 0.62 * r, -0.92 * r);  // chin
  cairo_curve_to(cr, 0.72 * r, -0.8 * r, 0.78 * r, -0.62 * r, 0.8 * r, -0.5 * r);   // mouth
  cairo_line_to(cr, 0.98 * r, -0.2 * r);                                              // nose tip
  cairo_line_to(cr, 0.84 * r, 0.12 * r);                                              // bridge
  cairo_curve_to(cr, 0.92 * r, 0.3 * r, 0.9 * r, 0.6 * r, 0.75 * r, 0.78 * r);        // brow
  cairo_curve_to(cr, 0.6 * r, 0.95 * r, 0.35 * r, r, 0.1 * r, r);
  cairo_close_path(cr);
  paintShape(cr, look.skin, {0.5 * r, r}, {-0.8 * r, -r}, look.ink, 0.15);
  // Ear.
  cairo_save(cr);
  cairo_translate(cr, -0.22 * r, -0.1 * r);
  // Squashes a unit circle into an ear 0.14r by 0.22r. Cairo keeps path points once they are
  // added, so restoring the matrix before painting leaves the ellipse intact and gives the stroke
  // below an even width.
  cairo_scale(cr, 0.14 * r, 0.22 * r);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  setColor(cr, shade(look.skin, 0.9));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, -0.22 * r, -0.1 * r);
  cairo_scale(cr, 0.14 * r, 0.22 * r);
  // Runs from -72 to 108 degrees, so only the front half of the ear's rim is inked.
  cairo_arc(cr, 0, 0, 1, -kPi * 0.4, kPi * 0.6);
  cairo_restore(cr);
  setColor(cr, inkOf(look.skin), 0.6);
  cairo_set_line_width(cr, look.ink.width * 0.6);
  cairo_stroke(cr);
}

void HeadPainter::features() {
  Rgb ink = inkOf(look.skin);
  // Measures how long one user unit is in device pixels, whatever the rotation, so the choice of
  // eye follows the size on the canvas and not r itself. With r = 10, a scale of 2 gives 20 and
  // the portrait eye; a scale of 1.5 gives 15 and the plain one.
  double ux = 1, uy = 0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  if (r * std::hypot(ux, uy) > 18) {
    // Large enough for a portrait: white of the eye, iris, glint and lid.
    cairo_move_to(cr, 0.38 * r, 0.12 * r);
    cairo_curve_to(cr, 0.48 * r, 0.24 * r, 0.66 * r, 0.22 * r, 0.74 * r, 0.12 * r);
    cairo_curve_to(cr, 0.66 * r, 0.04 * r, 0.5 * r, 0.02 * r, 0.38 * r, 0.12 * r);
    cairo_close_path(cr);
    setColor(cr, {0.97, 0.95, 0.9});
    cairo_fill(cr);
    cairo_arc(cr, 0.6 * r, 0.13 * r, 0.075 * r, 0, 2 * kPi);
    setColor(cr, {0.22, 0.12, 0.06});
    cairo_fill(cr);
    cairo_arc(cr, 0.62 * r, 0.16 * r, 0.025 * r, 0, 2 * kPi);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    // The lid overhangs the white by 0.02r at both ends and follows its upper edge, so it must be
    // stroked after the iris.
    cairo_move_to(cr, 0.36 * r, 0.13 * r);
    cairo_curve_to(cr, 0.48 * r, 0.26 * r, 0.66 * r, 0.25 * r, 0.76 * r, 0.12 * r);
    setColor(cr, {0.12, 0.07, 0.05});
    cairo_set_line_width(cr, 0.045 * r);
    cairo_stroke(cr);
    // Shadow under the nose.
    cairo_move_to(cr, 0.8 * r, -0.28 * r);
    cairo_curve_to(cr, 0.85 * r, -0.3 * r, 0.92 * r, -0.26 * r, 0.96 * r, -0.22 * r);
    setColor(cr, ink, 0.5);
    cairo_set_line_width(cr, 0.04 * r);
    cairo_stroke(cr);
  } else {
    // Eye: a dark almond with a glint.
    cairo_save(cr);
    cairo_translate(cr, 0.56 * r, 0.12 * r);
    cairo_scale(cr, 0.17 * r, 0.075 * r);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setColor(cr, {0.12, 0.07, 0.05});
    cairo_fill(cr);
    cairo_arc(cr, 0.6 * r, 0.14 * r, 0.035 * r, 0, 2 * kPi);
    setColor(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
  }
  // Brow.
  bool white = look.beard == Beard::White;
  Rgb brow = white ? Rgb{0.92, 0.92, 0.9} : look.hair;
  // A fierce brow drops from 0.4r at the back to 0.2r near the nose and is thicker; otherwise it
  // lies level at 0.3r.
  cairo_move_to(cr, 0.3 * r, look.fierce ? 0.4 * r : 0.3 * r);
  cairo_line_to(cr, 0.86 * r, look.fierce ? 0.2 * r : 0.3 * r);
  setColor(cr, brow);
  cairo_set_line_width(cr, (look.fierce ? 0.17 : 0.1) * r);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Mouth.
  cairo_move_to(cr, 0.6 * r, -0.62 * r);
  // The back corner stays at -0.62r, so -0.66r turns the mouth down and -0.58r turns it up.
  cairo_line_to(cr, 0.78 * r, look.fierce ? -0.66 * r : -0.58 * r);
  setColor(cr, ink, 0.8);
  cairo_set_line_width(cr, 0.06 * r);
  cairo_stroke(cr);
  // Cheek: warm blush, or war paint stripes.
  if (look.warPaint) {
    for (int k = 0; k < 2; ++k) {
      cairo_move_to(cr, 0.2 * r, (-0.2 - 0.2 * k) * r);
      cairo_line_to(cr, 0.6 * r, (-0.12 - 0.2 * k) * r);
      setColor(cr, look.trim, 0.9);
      cairo_set_line_width(cr, 0.1 * r);
      cairo_stroke(cr);
    }
  } else {
    cairo_arc(cr, 0.45 * r, -0.3 * r, 0.18 * r, 0, 2 * kPi);
    setColor(cr, {0.9, 0.35, 0.3}, 0.18);
    cairo_fill(cr);
  }
  // The round cap set for the brow also serves the mouth and the war paint. It is put back here
  // because the hair and headgear painted next in the same frame stroke with flat ends.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Runs after features(), so a beard overlaps the mouth. A style without a case here would paint
// nothing.
void HeadPainter::beard() {
  Rgb color = look.beard == Beard::White ? Rgb{0.9, 0.9, 0.88} : look.hair;
  switch (look.beard) {
    case Beard::None: return;
    case Beard::Stubble: {
      cairo_move_to(cr, -0.3 * r, -0.6 * r);
      cairo_curve_to(cr, -0.1 * r, -1.0 * r, 0.4 * r, -1.1 * r, 0.7 * r, -0.75 * r);
      cairo_line_to(cr, 0.6 * r, -0.5 * r);
      cairo_curve_to(cr, 0.3 * r, -0.75 * r, 0, -0.6 * r, -0.3 * r, -0.6 * r);
      setColor(cr, color, 0.35);
      cairo_fill(cr);
      return;
    }
    case Beard::Goatee: {
      cairo_move_to(cr, 0.35 * r, -0.85 * r);
      cairo_curve_to(cr, 0.4 * r, -1.3 * r, 0.5 * r, -1.45 * r, 0.55 * r, -1.5 * r);
      cairo_curve_to(cr, 0.7 * r, -1.2 * r, 0.75 * r, -1.0 * r, 0.66 * r, -0.85 * r);
      cairo_close_path(cr);
      paintShape(cr, color, {0.5 * r, -0.8 * r}, {0.5 * r, -1.5 * r}, Ink{look.ink.width * 0.7});
      // Moustache.
      cairo_move_to(cr, 0.82 * r, -0.45 * r);
      cairo_curve_to(cr, 0.6 * r, -0.5 * r, 0.45 * r, -0.6 * r, 0.35 * r, -0.8 * r);
      setColor(cr, color);
      cairo_set_line_width(cr, 0.1 * r);
      cairo_stroke(cr);
      return;
    }
    case Beard::Long:
    case Beard::White: {
      // A long beard flowing to the chest, swaying with the motion.
      double sway = flutter(0.12 * r) - flow * 0.3 * r;
      cairo_move_to(cr, -0.45 * r, -0.5 * r);
      cairo_curve_to(cr, -0.3 * r, -1.3 * r, -0.1 * r + sway, -1.9 * r, 0.15 * r + sway, -2.5 * r);
      cairo_curve_to(cr, 0.4 * r + sway, -1.9 * r, 0.8 * r, -1.2 * r, 0.84 * r, -0.5 * r);
      cairo_curve_to(cr, 0.6 * r, -0.7 * r, 0.2 * r, -0.6 * r, -0.45 * r, -0.5 * r);
      cairo_close_path(cr);
      paintShape(cr, color, {0.6 * r, -0.5 * r}, {-0.3 * r, -2 * r}, Ink{look.ink.width * 0.8}, 0.3);
      // Strands start 0.2r apart and meet at -2.3r, just short of the beard's tip at -2.5r, with
      // the same sway so they stay inside it.
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, (0.1 + 0.2 * k) * r, -0.8 * r);
        cairo_curve_to(cr, (0.1 + 0.15 * k) * r + sway, -1.5 * r, (0.1 + 0.1 * k) * r + sway, -1.9 * r,
                       0.15 * r + sway, -2.3 * r);
        setColor(cr, shade(color, 0.7), 0.7);
        cairo_set_line_width(cr, 0.05 * r);
        cairo_stroke(cr);
      }
      cairo_move_to(cr, 0.9 * r, -0.42 * r);
      cairo_curve_to(cr, 0.6 * r, -0.45 * r, 0.3 * r, -0.65 * r, 0.1 * r, -0.9 * r);
      setColor(cr, color);
      cairo_set_line_width(cr, 0.12 * r);
      cairo_stroke(cr);
      return;
    }
    case Beard::Bristle: {
      // A fierce bristling beard round the jaw, spiking out.
      cairo_move_to(cr, -0.5 * r, -0.1 * r);
      // Points run from the back of the jaw to the front, tips alternating with notches: (-0.05,
      // -1.55) juts out, (0.25, -1.15) cuts back in. Reordering them would make the outline cross
      // itself.
      const double spikes[][2] = {{-0.75, -0.7}, {-0.45, -0.75}, {-0.5, -1.25}, {-0.15, -1.0}, {-0.05, -1.55},
                                  {0.25, -1.15}, {0.4, -1.6},   {0.55, -1.1}, {0.85, -1.35}, {0.8, -0.85},
                                  {1.05, -0.75}, {0.82, -0.48}};
      for (const auto& p : spikes) cairo_line_to(cr, p[0] * r, p[1] * r);
      cairo_curve_to(cr, 0.6 * r, -0.6 * r, 0.2 * r, -0.5 * r, -0.1 * r, -0.2 * r);
      cairo_close_path(cr);
      paintShape(cr, color, {0.3 * r, -0.3 * r}, {0.3 * r, -1.5 * r}, Ink{look.ink.width * 0.8}, 0.35);
      return;
    }
  }
}

void HeadPainter::hair(bool topknot) {
  cairo_move_to(cr, 0.8 * r, 0.62 * r);
  // The outer edge passes over the crown to the nape, and the later curves return along the
  // hairline, leaving the face and ear free.
  cairo_curve_to(cr, 0.6 * r, 1.15 * r, -0.5 * r, 1.2 * r, -0.9 * r, 0.5 * r);
  cairo_curve_to(cr, -1.05 * r, 0.1 * r, -0.95 * r, -0.3 * r, -0.7 * r, -0.55 * r);
  cairo_curve_to(cr, -0.55 * r, -0.2 * r, -0.45 * r, 0.1 * r, -0.35 * r, 0.3 * r);
  cairo_curve_to(cr, 0, 0.55 * r, 0.4 * r, 0.6 * r, 0.8 * r, 0.62 * r);
  cairo_close_path(cr);
  paintShape(cr, look.hair, {0.2 * r, 1.1 * r}, {-0.8 * r, -0.2 * r}, look.ink, 0.45);
  if (topknot) {
    cairo_arc(cr, -0.25 * r, 1.12 * r, 0.32 * r, 0, 2 * kPi);
    paintShape(cr, look.hair, {-0.25 * r, 1.4 * r}, {-0.25 * r, 0.8 * r}, look.ink, 0.45);
    // The pin sticks out 0.13r on either side of the knot, which spans -0.57r to 0.07r.
    cairo_move_to(cr, -0.7 * r, 1.25 * r);
    cairo_line_to(cr, 0.2 * r, 1.0 * r);
    setColor(cr, look.trim);
    cairo_set_line_width(cr, 0.1 * r);
    cairo_stroke(cr);
  }
}

// Paints from the skin outward, each layer over the one before, so headgear can cover the hairline
// and the roots of the hair. The style row decides which layers are wanted; the painter only
// borrows `look` for the length of this call.
void paintHead(cairo_t* cr, const Look& look, Vec2 centre, double angle, double r, double flow, double phase) {
  HeadPainter h{cr, look, r, flow, phase};
  const HeadgearStyle& gear = headgearStyle(look.headgear);
  enterFrame(cr, centre, angle);
  h.face();
  if (!gear.coversFace) {
    h.features();
    h.beard();
  }
  if (gear.showsHair) h.hair(gear.topknot);
  // The bare head has no painter, so the member pointer must be tested before the call.
  if (gear.paint) (h.*gear.paint)();
  cairo_restore(cr);
}

}  // namespace assetgen
