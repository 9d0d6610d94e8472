// Weapons in their own frame: the near hand's grip at the origin, the head along +x.
#include <algorithm>

#include "tools/assetgen/characters/Figure.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {

// Draws one weapon for the length of a paintWeapon call, borrowing its references. Methods work in
// the weapon's frame, where +y is mostly the lit side, so the highlight turns with the weapon.
// Later parts cover earlier ones, and the order of calls is what hides the joints.
struct WeaponPainter {
  cairo_t* cr;
  const Weapon& w;
  const Ink& ink;

  void shaft(double from, double to, double radius) {
    roundedRect(cr, from, -radius, to - from, radius * 2, radius);
    paintShape(cr, w.shaft, {0, radius}, {0, -radius}, ink, 0.35);
  }
  // Stands out from the shaft by 0.35 of the radius given: with radius 2.0 it reaches 2.7 to each
  // side. Its gold is fixed and does not follow the weapon's colours.
  void band(double x, double radius) {
    roundedRect(cr, x - 1.6, -radius * 1.35, 3.2, radius * 2.7, 0.8);
    paintMetal(cr, {0.90, 0.70, 0.28}, {x, radius}, {x, -radius}, ink);
  }
  void tassel(double x, double size) {
    // Horsehair tuft trailing from the collar toward the butt.
    for (int k = 0; k < 3; ++k) {
      // The locks fan out to -0.35, 0 and 0.35 of the size. For size 10 their ends lie at y = -9,
      // -2 and 5, the shift of -2 making the tuft droop to one side.
      double spread = (k - 1) * size * 0.35;
      cairo_move_to(cr, x, 1.5);
      cairo_curve_to(cr, x - size * 0.4, spread + 3, x - size * 0.8, spread * 1.6, x - size, spread * 2 - 2);
      cairo_curve_to(cr, x - size * 0.7, spread * 1.2 - 2, x - size * 0.3, spread - 2, x, -1.5);
      cairo_close_path(cr);
      paintShape(cr, shade(w.accent, 1 - 0.12 * k), {x, 3}, {x - size, -3}, Ink{ink.width * 0.7}, 0.4);
    }
  }
  // One edge runs out to the tip and the other comes back as its mirror image. The centre ridge is
  // stroked last and stops 15% short of the tip.
  void leafBlade(double from, double to, double halfWidth) {
    double len = to - from;
    cairo_move_to(cr, from, -halfWidth * 0.45);
    cairo_curve_to(cr, from + len * 0.3, -halfWidth * 1.1, from + len * 0.6, -halfWidth * 0.8, to, 0);
    cairo_curve_to(cr, from + len * 0.6, halfWidth * 0.8, from + len * 0.3, halfWidth * 1.1, from, halfWidth * 0.45);
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {from + len * 0.4, halfWidth}, {from + len * 0.4, -halfWidth}, ink);
    cairo_move_to(cr, from + 2, 0);
    cairo_line_to(cr, to - len * 0.15, 0);
    setColor(cr, shade(w.metal, 0.6), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }

  // The head takes the last fifth of the reach. With reach 78 the blade length is 15.6, the collar
  // sits at 62.4 and the leaf starts at 63.4, while the shaft runs on to 64.4 beneath it so no gap
  // shows. The collar follows the tassel to cover its root.
  void spear() {
    double blade = w.reach * 0.2;
    shaft(-w.butt, w.reach - blade + 2, 2.0);
    band(-w.butt + 3, 2.0);
    tassel(w.reach - blade - 1, blade * 0.7);
    band(w.reach - blade, 2.2);
    leafBlade(w.reach - blade + 1, w.reach, 4.2);
  }
  void serpentSpear() {
    double blade = w.reach * 0.3;
    shaft(-w.butt, w.reach - blade + 2, 2.1);
    tassel(w.reach - blade - 1, blade * 0.45);
    band(w.reach - blade, 2.4);
    double x0 = w.reach - blade + 2;
    cairo_move_to(cr, x0, -3.2);
    // Both edges follow the same sine, 3.2 to either side of it at the root and narrowing to
    // nothing at k = 8, where they meet in the tip. The way back therefore starts at 7. Changing
    // the wave in one loop only would make the blade's width uneven.
    for (int k = 1; k <= 8; ++k) {
      double x = x0 + blade * k / 8.0;
      double y = std::sin(k * 1.4) * 3.5 - 3.2 * (1 - k / 8.0);
      cairo_line_to(cr, x, y);
    }
    for (int k = 7; k >= 0; --k) {
      double x = x0 + blade * k / 8.0;
      double y = std::sin(k * 1.4) * 3.5 + 3.2 * (1 - k / 8.0);
      cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {x0, 4}, {x0, -4}, ink);
  }
  // The head takes 0.3 of the reach: with reach 104 it is 31.2 long and starts at 72.8. Its
  // lengths along the shaft mostly scale with the reach, but its heights are fixed, so a longer
  // weapon gets a slimmer blade.
  void glaive() {
    double blade = w.reach * 0.3;
    shaft(-w.butt, w.reach - blade + 4, 2.3);
    band(-w.butt + 3, 2.3);
    double x0 = w.reach - blade;
    // The crescent blade: straight back along the shaft line, curved edge below, hooked tip.
    cairo_move_to(cr, x0, 2.5);
    cairo_line_to(cr, x0 + blade * 0.75, 3.0);
    cairo_curve_to(cr, x0 + blade * 0.95, 3.5, x0 + blade * 1.05, 6, x0 + blade * 0.95, 9.5);
    cairo_curve_to(cr, x0 + blade * 0.95, 2, x0 + blade * 0.7, -9, x0 + blade * 0.25, -10);
    cairo_curve_to(cr, x0 + blade * 0.1, -9, x0 + 2, -5, x0, -3);
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {x0 + blade * 0.5, 4}, {x0 + blade * 0.5, -10}, ink);
    // Back spike and dragon-mouth collar.
    cairo_move_to(cr, x0 + blade * 0.3, 2.8);
    cairo_line_to(cr, x0 + blade * 0.42, 7.5);
    cairo_line_to(cr, x0 + blade * 0.5, 2.8);
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {x0, 7}, {x0, 3}, ink);
    // Drawn after the blade to cover the place where shaft and blade meet.
    roundedRect(cr, x0 - 5, -4.5, 8, 9, 2.5);
    paintMetal(cr, {0.90, 0.70, 0.28}, {x0, 4.5}, {x0, -4.5}, ink);
    cairo_move_to(cr, x0 + blade * 0.15, -2);
    cairo_curve_to(cr, x0 + blade * 0.4, -6, x0 + blade * 0.6, -5, x0 + blade * 0.85, 0);
    setColor(cr, w.accent, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    tassel(x0 - 5, blade * 0.45);
  }
  void halberd() {
    double blade = w.reach * 0.18;
    shaft(-w.butt, w.reach - blade + 2, 2.1);
    band(w.reach - blade - 2, 2.3);
    leafBlade(w.reach - blade, w.reach, 3.8);
    // Crescent side blade.
    double x = w.reach - blade * 1.1;
    // The side blade has a fixed size and only its place follows the reach. With reach 100 the
    // point starts at 82 and x is 80.2, just behind it.
    cairo_move_to(cr, x - 4, 2);
    cairo_curve_to(cr, x - 10, 8, x - 6, 16, x + 4, 18);
    cairo_curve_to(cr, x, 13, x - 1, 8, x + 5, 2);
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {x, 18}, {x, 2}, ink);
    cairo_move_to(cr, x - 2, -2);
    cairo_curve_to(cr, x - 4, -6, x - 1, -9, x + 3, -9);
    cairo_line_to(cr, x + 2, -2);
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {x, -2}, {x, -9}, ink);
    tassel(x - 5, blade * 0.5);
  }
  // A dao (`curved`: spine on +y, the edge bellying on -y toward the tip) or a straight jian.
  void sabre(bool curved) {
    // The hand at the origin lies on the grip, which runs from the butt to this distance ahead.
    double guard = 3;
    // Tassel on the pommel ring, then the wrapped grip.
    cairo_move_to(cr, -w.butt - 3, 0);
    cairo_curve_to(cr, -w.butt - 8, -2, -w.butt - 11, -6, -w.butt - 13, -11);
    cairo_line_to(cr, -w.butt - 9, -10);
    cairo_curve_to(cr, -w.butt - 8, -6, -w.butt - 5, -3, -w.butt - 2, -1);
    cairo_close_path(cr);
    paintShape(cr, w.accent, {-w.butt, 0}, {-w.butt - 12, -10}, Ink{ink.width * 0.7}, 0.4);
    roundedRect(cr, -w.butt, -2, w.butt + guard, 4, 1.5);
    paintShape(cr, w.shaft, {0, 2}, {0, -2}, ink);
    cairo_arc(cr, -w.butt - 2, 0, 2.4, 0, 2 * kPi);
    setColor(cr, {0.88, 0.70, 0.30});
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    roundedRect(cr, guard - 1, -5.5, 3.2, 11, 1.2);
    paintMetal(cr, {0.90, 0.72, 0.30}, {guard, 5}, {guard, -5}, ink);
    // Chosen so that x0 + len is exactly the reach: with reach 50 the blade starts at 5 and is 45
    // long.
    double len = w.reach - guard - 2;
    double x0 = guard + 2;
    if (curved) {
      cairo_move_to(cr, x0, 2.6);
      cairo_curve_to(cr, x0 + len * 0.5, 2.8, x0 + len * 0.85, 3.6, x0 + len, 6.0);
      cairo_curve_to(cr, x0 + len * 0.97, 1.0, x0 + len * 0.9, -4.5, x0 + len * 0.72, -5.2);
      cairo_curve_to(cr, x0 + len * 0.45, -4.8, x0 + len * 0.2, -3.2, x0, -2.6);
    } else {
      cairo_move_to(cr, x0, -2.4);
      cairo_line_to(cr, x0 + len * 0.92, -2);
      cairo_line_to(cr, x0 + len, 0);
      cairo_line_to(cr, x0 + len * 0.92, 2);
      cairo_line_to(cr, x0, 2.4);
    }
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {x0, 5}, {x0, -5}, ink);
    // Blood groove along the spine and a bright edge.
    cairo_move_to(cr, x0 + 2, curved ? 1.2 : 0);
    cairo_line_to(cr, x0 + len * 0.8, curved ? 2.2 : 0);
    setColor(cr, shade(w.metal, 0.55), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Only the curved blade has a single cutting edge, on -y, so only it gets the bright line
    // there.
    if (curved) {
      cairo_move_to(cr, x0 + len * 0.15, -2.6);
      cairo_curve_to(cr, x0 + len * 0.45, -4.3, x0 + len * 0.72, -4.7, x0 + len * 0.9, -3.5);
      setColor(cr, {1, 1, 1}, 0.7);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
  }
  void greatSword() {
    shaft(-w.butt, 6, 2.3);
    band(-w.butt + 2, 2.3);
    roundedRect(cr, 5, -7, 4, 14, 1.5);
    paintMetal(cr, {0.88, 0.70, 0.30}, {7, 7}, {7, -7}, ink);
    double x0 = 9, len = w.reach - x0;
    // The blade starts where the guard ends, at 9, and is widest on +y near the tip, which gives
    // it a chopping shape. The shaft ends at 6, hidden under the guard.
    cairo_move_to(cr, x0, -5);
    cairo_line_to(cr, x0 + len * 0.8, -6);
    cairo_curve_to(cr, x0 + len * 0.95, -6, x0 + len, -3, x0 + len, 2);
    cairo_line_to(cr, x0 + len * 0.88, 9);
    cairo_line_to(cr, x0, 6);
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {x0, 9}, {x0, -6}, ink);
    cairo_move_to(cr, x0 + 3, -2.5);
    cairo_line_to(cr, x0 + len * 0.85, -3.2);
    setColor(cr, shade(w.metal, 0.55), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
      cairo_arc(cr, x0 + 8 + k * 7, 3.5, 1.4, 0, 2 * kPi);
      setColor(cr, {0.9, 0.7, 0.3});
      cairo_fill(cr);
    }
  }
  void axe() {
    shaft(-w.butt, w.reach, 2.2);
    band(-w.butt + 3, 2.2);
    // The head is placed from this point by fixed offsets, so it keeps its size at any reach. With
    // reach 62, x is 50 and the edge extends to 66, past the shaft's end at 62.
    double x = w.reach - 12;
    cairo_move_to(cr, x - 5, 2);
    cairo_curve_to(cr, x - 14, 10, x - 12, 22, x - 6, 26);
    cairo_curve_to(cr, x + 4, 24, x + 14, 20, x + 16, 12);
    cairo_curve_to(cr, x + 10, 10, x + 7, 6, x + 6, 2);
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {x, 26}, {x, 2}, ink);
    cairo_move_to(cr, x - 9, 17);
    cairo_curve_to(cr, x - 5, 21, x + 5, 21, x + 12, 14);
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Rear spike.
    cairo_move_to(cr, x - 2, -2);
    cairo_line_to(cr, x + 1, -11);
    cairo_line_to(cr, x + 4, -2);
    cairo_close_path(cr);
    paintMetal(cr, w.metal, {x, -2}, {x, -11}, ink);
    // The socket comes last to cover the roots of the blade and the rear spike.
    roundedRect(cr, x - 6, -3.5, 14, 7, 2);
    paintMetal(cr, {0.88, 0.70, 0.30}, {x, 3.5}, {x, -3.5}, ink);
  }
  void club() {
    cairo_move_to(cr, -w.butt, -2.2);
    cairo_line_to(cr, w.reach * 0.95, -6.5);
    cairo_curve_to(cr, w.reach * 1.02, -6.5, w.reach * 1.02, 6.5, w.reach * 0.95, 6.5);
    cairo_line_to(cr, -w.butt, 2.2);
    cairo_close_path(cr);
    paintShape(cr, w.shaft, {0, 6}, {0, -6}, ink, 0.35);
    // Nine spikes run from 0.45 to 0.93 of the reach, on -y for even k and +y for odd. The radius
    // r grows with the club, from 4.3 to about 6.2, and each spike's base is set at 0.8 of it, so
    // that it overlaps the wood.
    for (int k = 0; k < 9; ++k) {
      double x = w.reach * (0.45 + 0.06 * k);
      double r = 2.5 + 4.0 * (x / w.reach);
      double sideSign = k % 2 ? 1 : -1;
      cairo_move_to(cr, x - 1.8, sideSign * r * 0.8);
      cairo_line_to(cr, x, sideSign * (r + 4));
      cairo_line_to(cr, x + 1.8, sideSign * r * 0.8);
      cairo_close_path(cr);
      paintMetal(cr, w.metal, {x, 4}, {x, -4}, Ink{ink.width * 0.7});
    }
    band(-w.butt + 4, 2.4);
  }
  void hammer() {
    shaft(-w.butt, w.reach - 10, 2.2);
    band(-w.butt + 2, 2.2);
    // The head never gets smaller than radius 9. With reach 40 it is 12 and the centre lies at
    // 30.4, so the shaft's end at 30 is hidden inside.
    double r = std::max(9.0, w.reach * 0.3), cx = w.reach - r * 0.8;
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, 1.1, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    // The path keeps its stretched shape after the restore, while the outline is stroked unscaled
    // and so has an even width.
    cairo_restore(cr);
    paintMetal(cr, w.metal, {cx, r}, {cx, -r}, ink);
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, cx + k * r * 0.45, -r * 0.95);
      cairo_curve_to(cr, cx + k * r * 0.7, -r * 0.3, cx + k * r * 0.7, r * 0.3, cx + k * r * 0.45, r * 0.95);
      setColor(cr, shade(w.metal, 0.5), 0.7);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
    }
    cairo_arc(cr, cx + r * 1.1, 0, 2.2, 0, 2 * kPi);
    paintMetal(cr, {0.88, 0.70, 0.30}, {cx, 2}, {cx, -2}, ink);
  }
  // The bow's riser is `farGrip` ahead of the string hand; `draw` pulls the string back.
  void bow(double draw) {
    double riser = w.farGrip, half = w.reach * 0.5, bend = 9;
    Vec2 top{riser - 4, half}, bottom{riser - 4, -half};
    // The nock slides from the string's rest to the hand at the origin. With farGrip 26 it is at
    // 22 for a draw of 0, 11 for 0.5 and 0 for 1. The reach serves as the bow's full height, half
    // to each side.
    double nock = riser - 4 - (riser - 4) * draw;
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, nock, 0);
    cairo_line_to(cr, bottom.x, bottom.y);
    setColor(cr, {0.92, 0.90, 0.82});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // An arrow is shown only past half draw; its shaft starts at the nock and so moves back with
    // the string.
    if (draw > 0.5) {
      cairo_move_to(cr, nock, 0);
      cairo_line_to(cr, riser + 12, 0);
      setColor(cr, {0.55, 0.38, 0.2});
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      cairo_move_to(cr, riser + 16, 0);
      cairo_line_to(cr, riser + 10, 2.2);
      cairo_line_to(cr, riser + 10, -2.2);
      cairo_close_path(cr);
      paintMetal(cr, w.metal, {riser, 2}, {riser, -2}, ink);
    }
    // Recurved limbs.
    cairo_move_to(cr, top.x - 2, top.y + 2);
    cairo_curve_to(cr, riser + bend, half * 0.75, riser + bend * 0.6, half * 0.2, riser, 0);
    cairo_curve_to(cr, riser + bend * 0.6, -half * 0.2, riser + bend, -half * 0.75, bottom.x - 2, bottom.y - 2);
    // Round caps finish the limb tips. The cap is context state, so it is set back for the strokes
    // that follow.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    inkedLine(cr, w.shaft, 2.4, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    roundedRect(cr, riser - 1.5, -4, 4, 8, 1.5);
    paintFlat(cr, w.accent, ink);
  }
  void crossbow() {
    // Stock from behind the trigger hand to the prod, trigger lever below, magazine on top.
    roundedRect(cr, -w.butt, -4, w.butt + w.reach, 8, 2.5);
    paintShape(cr, w.shaft, {0, 4}, {0, -4}, ink, 0.35);
    cairo_move_to(cr, 2, -4);
    cairo_line_to(cr, -3, -12);
    setColor(cr, inkOf(w.metal));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, w.reach * 0.2, 4, w.reach * 0.5, 11, 2);
    paintShape(cr, shade(w.shaft, 1.25), {0, 15}, {0, 4}, ink, 0.3);
    for (int k = 0; k < 4; ++k) {
      double x = w.reach * (0.26 + 0.11 * k);
      cairo_move_to(cr, x, 15);
      cairo_line_to(cr, x + 3, 19);
      cairo_line_to(cr, x + 6, 15);
      setColor(cr, w.accent);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
    double px = w.reach - 3;
    cairo_move_to(cr, px - 10, 24);
    cairo_curve_to(cr, px + 4, 14, px + 4, -14, px - 10, -24);
    inkedLine(cr, w.metal, 3.2, 1.15);
    // The string always runs from the prod's tips back to 0.15 of the reach, so the crossbow looks
    // cocked in every frame and ignores the draw.
    cairo_move_to(cr, px - 10, 24);
    cairo_line_to(cr, w.reach * 0.15, 0);
    cairo_line_to(cr, px - 10, -24);
    setColor(cr, {0.92, 0.90, 0.82});
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    band(-w.butt + 3, 4);
    band(px - 2, 4);
  }
};

}  // namespace

// The draw matters to the bow alone and is clamped, so the string cannot pass the hand or its
// rest. Every case breaks rather than returns, because the restore at the end must match
// enterFrame's save.
void paintWeapon(cairo_t* cr, const Look& look, Vec2 at, double angle, double draw) {
  WeaponPainter p{cr, look.weapon, look.ink};
  enterFrame(cr, at, angle);
  switch (look.weapon.kind) {
    case WeaponKind::None: break;
    case WeaponKind::Spear: p.spear(); break;
    case WeaponKind::SerpentSpear: p.serpentSpear(); break;
    case WeaponKind::Glaive: p.glaive(); break;
    case WeaponKind::Halberd: p.halberd(); break;
    case WeaponKind::Sabre: p.sabre(true); break;
    case WeaponKind::Sword: p.sabre(false); break;
    case WeaponKind::GreatSword: p.greatSword(); break;
    case WeaponKind::Axe: p.axe(); break;
    case WeaponKind::Club: p.club(); break;
    case WeaponKind::Hammer: p.hammer(); break;
    case WeaponKind::Bow: p.bow(std::clamp(draw, 0.0, 1.0)); break;
    case WeaponKind::Crossbow: p.crossbow(); break;
  }
  cairo_restore(cr);
}

void paintSwingTrail(cairo_t* cr, const Weapon& weapon, Vec2 at, double fromAngle, double angle, double strength) {
  double outer = weapon.reach * 1.04, inner = weapon.reach * 0.5;
  // The plain signed difference, not wrapped to the shorter way round, so both angles must be on
  // the same continuous turn. Below 0.05 radians there is no trail.
  double sweep = angle - fromAngle;
  if (std::fabs(sweep) < 0.05) return;
  // Slices grow brighter toward the blade's present place.
  const int slices = 6;
  for (int k = 0; k < slices; ++k) {
    double a0 = fromAngle + sweep * k / slices, a1 = fromAngle + sweep * (k + 1) / slices;
    // At strength 1 the opacity climbs from about 0.09 in the oldest slice to 0.55 in the newest.
    double alpha = strength * 0.55 * (k + 1) / slices;
    cairo_new_path(cr);
    // cairo_arc adds full turns when the end angle is below the start, so a backward swing needs
    // the negative arc or each slice would wrap nearly all the way round.
    if (sweep > 0) {
      cairo_arc(cr, at.x, at.y, outer, a0, a1);
      // The inner radius moves inward slice by slice, tapering the tail. With reach 100 it goes
      // from 66.2 in the first slice to 52.7 in the last, against an outer radius of 104.
      cairo_arc_negative(cr, at.x, at.y, inner + (outer - inner) * 0.3 * (1 - double(k) / slices), a1, a0);
    } else {
      cairo_arc_negative(cr, at.x, at.y, outer, a0, a1);
      cairo_arc(cr, at.x, at.y, inner + (outer - inner) * 0.3 * (1 - double(k) / slices), a1, a0);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.92, 0.96, 1.0, alpha);
    cairo_fill(cr);
  }
  // A bright edge along the tip's path.
  cairo_new_path(cr);
  if (sweep > 0) cairo_arc(cr, at.x, at.y, outer, fromAngle + sweep * 0.3, angle);
  else cairo_arc_negative(cr, at.x, at.y, outer, fromAngle + sweep * 0.3, angle);
  cairo_set_source_rgba(cr, 1, 1, 1, strength * 0.8);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void paintShield(cairo_t* cr, const Look& look, Vec2 at) {
  Vec2 c = at + Vec2{3, 0};
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  // Halving x turns the circle into an ellipse 10.5 by 21 in half-size, a round shield seen at an
  // angle. The scale is undone before painting to keep the outline even.
  cairo_scale(cr, 0.5, 1);
  cairo_arc(cr, 0, 0, 21, 0, 2 * kPi);
  cairo_restore(cr);
  paintShape(cr, look.shieldColor, c + Vec2{-6, 18}, c + Vec2{6, -18}, look.ink, 0.3);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, 0.5, 1);
  cairo_arc(cr, 0, 0, 18.5, 0, 2 * kPi);
  cairo_restore(cr);
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // A black-and-gold sun wheel and the boss.
  for (int k = 0; k < 8; ++k) {
    // Eight spokes 45 degrees apart, with 6.5 across and 14 up to keep the shield's
    // foreshortening. They gather in one path and are stroked once, so the translucent colour does
    // not build up where they cross.
    double a = k * kPi / 4;
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, c.x + std::cos(a) * 6.5, c.y + std::sin(a) * 14);
  }
  setColor(cr, shade(look.shieldColor, 0.4), 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, c.x + 1, c.y);
  cairo_scale(cr, 0.55, 1);
  cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
  cairo_restore(cr);
  paintMetal(cr, look.trim, c + Vec2{0, 5}, c - Vec2{0, 5}, look.ink);
}

}  // namespace assetgen
