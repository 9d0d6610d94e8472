/*
 * Paints a horse or an elephant in side view with cairo and supplies the poses that move it. A
 * gait takes a resting pose, shifts its hooves and body for one phase of the stride and returns
 * the result; the painters then turn that pose and a look into shapes. Body parts are given in
 * coordinates local to the trunk, y upward and the head toward positive x, and onBody carries them
 * into the figure. Later shapes cover earlier ones, so the order of painting is the depth order.
 * Nothing is kept between calls: the same pose and look give the same picture.
 */
#include "tools/assetgen/characters/Mounts.h"

#include <algorithm>
#include <vector>

#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {

// Factor handed to shade for the legs on the far side, which keeps crossing legs apart to the eye.
constexpr double kFarShade = 0.7;

Vec2 rotate(Vec2 v, double a) { return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)}; }
// Pitch turns the point about p.body before the shift, so a positive pitch lifts the forequarters
// and lowers the hindquarters. Anything fastened to the trunk has to go through here, or it slides
// off when the beast rocks.
Vec2 onBody(const BeastPose& p, Vec2 local) { return p.body + rotate(local, p.pitch); }

// Sways between -amount and +amount once per unit of phase, so phase 0 and phase 1 match and a
// looped animation has no jump. The offset makes parts lag one another: with offset 0.25, phase 0
// already gives the full amount.
double flutter(const BeastPose& p, double amount, double offset = 0) {
  return std::sin((p.phase + offset) * 2 * kPi) * amount;
}

// A leg of two segments and a hoof, outlined as one silhouette.
struct LegShape {
  // The end is the fetlock on a horse, above the sole, because the hoof is drawn below it. Each
  // radius belongs to the point of the same rank, which lets both segments taper and meet at equal
  // width in the joint.
  Vec2 root, joint, end;
  double r0, r1, r2;
};

// The hoof colour serves the horse only, since the elephant branch returns before the hoof is
// drawn. For an elephant, hoofSize merely scales the toenails; the foot itself is the round end of
// the lower segment.
void paintLeg(cairo_t* cr, const LegShape& leg, Rgb coat, Rgb hoof, double hoofSize, const Ink& ink,
              bool elephant) {
  // Both segments outlined first, then filled, so the joint shows no seam.
  const Vec2 points[3] = {leg.root, leg.joint, leg.end};
  const double radii[3] = {leg.r0, leg.r1, leg.r2};
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < 2; ++k) {
      capsulePath(cr, points[k], radii[k], points[k + 1], radii[k + 1]);
      if (pass == 0) {
        // The path is built again in the second pass because this pass used it for the outline.
        // Outlining and filling one segment at a time would leave the second outline drawn across
        // the first fill.
        strokeSilhouette(cr, coat, ink);
        continue;
      }
      Vec2 lit, shadow;
      litEdges(points[k], points[k + 1], radii[k], lit, shadow);
      fillShaded(cr, coat, lit, shadow);
    }
  }
  if (elephant) {
    // A round foot with three toenails.
    Vec2 f = leg.end;
    for (int k = 0; k < 3; ++k) {
      // With y upward, the angles from pi to 2 pi give the lower half of the circle, and the fill
      // closes it along its flat top. A hoofSize of 19.2 puts the nails 8.64 apart, each with a
      // radius of about 3.5.
      cairo_arc(cr, f.x - hoofSize * 0.45 + k * hoofSize * 0.45, f.y - leg.r2 * 0.7, hoofSize * 0.18, kPi, 2 * kPi);
      setColor(cr, {0.92, 0.88, 0.80});
      cairo_fill(cr);
    }
    return;
  }
  // Pastern and hoof below the fetlock.
  Vec2 f = leg.end;
  // The hoof hangs from the fetlock, its sole 1.05 times hoofSize below it. At size 7 that is
  // 7.35, just over the 7 by which legFor raises its target, so the sole meets the pose's hoof
  // point to within 0.35.
  cairo_move_to(cr, f.x - hoofSize * 0.5, f.y - hoofSize * 0.2);
  cairo_line_to(cr, f.x + hoofSize * 0.3, f.y);
  cairo_line_to(cr, f.x + hoofSize * 0.85, f.y - hoofSize * 1.05);
  cairo_line_to(cr, f.x - hoofSize * 0.45, f.y - hoofSize * 1.05);
  cairo_close_path(cr);
  paintShape(cr, hoof, f, f - Vec2{0, hoofSize}, ink, 0.3);
}

// Solves a leg backwards from the ground: the root rides on the body, the pose fixes the hoof, and
// reach finds the joint between them. The frontLeg flag goes to reach along with the two segment
// lengths.
LegShape legFor(const BeastPose& p, Vec2 rootLocal, int hoof, double upper, double lower, bool frontLeg,
                double thickness, double hoofHeight) {
  LegShape leg;
  leg.root = onBody(p, rootLocal);
  Vec2 target = p.hoof[hoof] + Vec2{0, hoofHeight};
  // The argument leg.end is filled in by reach, and the painter draws to that point rather than to
  // target.
  leg.joint = reach(leg.root, target, upper, lower, frontLeg, leg.end);
  leg.r0 = thickness;
  leg.r1 = thickness * 0.62;
  leg.r2 = thickness * 0.5;
  return leg;
}

// ----- horse -----

constexpr double kHorseHoof = 7;

// The far legs are rooted 4 units behind the near ones, so they still show when both hooves are
// level. The lower radii from legFor are then replaced: a front leg of thickness 8.5 would get
// 5.27 and 4.25, but is drawn with 3.9 and 3.0.
LegShape horseLeg(const BeastPose& p, int hoof) {
  bool front = hoof == kFrontNear || hoof == kFrontFar;
  bool farLeg = hoof == kFrontFar || hoof == kHindFar;
  Vec2 root = front ? Vec2{farLeg ? 22.0 : 26.0, -10} : Vec2{farLeg ? -34.0 : -30.0, -6};
  LegShape leg = legFor(p, root, hoof, front ? 32 : 36, front ? 30 : 31, front, front ? 8.5 : 10.5, kHorseHoof);
  leg.r1 = 3.9;
  leg.r2 = 3.0;
  return leg;
}

void horseLegs(cairo_t* cr, const HorseLook& look, const BeastPose& p, bool farSide) {
  Rgb coat = farSide ? shade(look.coat, kFarShade) : look.coat;
  Rgb hoof = farSide ? shade(look.mane, kFarShade) : look.mane;
  // Both arms are spelled out as vectors because a conditional expression cannot choose between
  // bare brace lists. The hind leg comes first, so the front leg lies on top where the two cross.
  for (int h : farSide ? std::vector<int>{kHindFar, kFrontFar} : std::vector<int>{kHindNear, kFrontNear}) {
    paintLeg(cr, horseLeg(p, h), coat, hoof, kHorseHoof, look.ink, false);
  }
}

// The neck angle is relative to the trunk, so pitch is added to make the neck tilt with it. The
// head, throat and mane all start from this point; changing the length of 38 moves them together.
Vec2 horsePoll(const BeastPose& p) { return onBody(p, {34, 12}) + polar(p.neck + p.pitch, 38); }

}  // namespace

// These three points follow the body's position and pitch. The saddle point lies 4 units above the
// base line of the painted saddle, midway along it.
Vec2 horseSaddle(const BeastPose& p) { return onBody(p, {-4, 24}); }
Vec2 horseStirrup(const BeastPose& p) { return onBody(p, {4, -14}); }
Vec2 horseChest(const BeastPose& p) { return onBody(p, {40, 0}); }

// A separate call from paintHorseBody, so the caller sets the order of the two. The leg roots lie
// inside the barrel's outline, and painting the body afterwards hides them.
void paintHorseLegs(cairo_t* cr, const HorseLook& look, const BeastPose& p) {
  horseLegs(cr, look, p, true);
  horseLegs(cr, look, p, false);
}

void paintHorseBody(cairo_t* cr, const HorseLook& look, const BeastPose& p) {
  const Ink& ink = look.ink;
  // Tail, behind the body.
  {
    Vec2 root = onBody(p, {-44, 10});
    // At tail 0 it hangs about 26 degrees behind vertical. At 0.7, the value gallop sets, the
    // angle is about -3.35 radians, which streams backward and slightly up; at 1 it rises at some
    // 45 degrees.
    double a = -kPi / 2 - 0.45 - p.tail * 1.9 + flutter(p, 0.12);
    Vec2 tip = root + polar(a, 46);
    Vec2 mid = root + polar(a + 0.5, 24) + Vec2{flutter(p, 3, 0.3), 0};
    cairo_move_to(cr, root.x, root.y + 4);
    cairo_curve_to(cr, mid.x - 6, mid.y + 6, tip.x - 4, tip.y + 6, tip.x, tip.y);
    cairo_curve_to(cr, tip.x + 6, tip.y + 2, mid.x + 6, mid.y - 2, root.x + 3, root.y - 4);
    cairo_close_path(cr);
    paintShape(cr, look.mane, root, tip, ink, 0.35);
  }
  // Neck.
  Vec2 poll = horsePoll(p);
  Vec2 neckTop = onBody(p, {24, 16}), neckFront = onBody(p, {42, 0});
  // Hangs the head 2.05 radians, about 117 degrees, clockwise from the neck. With neck 0.9 and no
  // pitch it points at -1.15, steeply down and forward; a positive head value lifts the muzzle.
  double headDir = p.neck + p.pitch - 2.05 + p.head;
  Vec2 throat = poll + polar(headDir, 12) + polar(headDir - kPi / 2, 2);
  cairo_move_to(cr, neckTop.x, neckTop.y);
  cairo_curve_to(cr, lerp(neckTop, poll, 0.5).x - 4, lerp(neckTop, poll, 0.5).y + 4, poll.x - 6, poll.y, poll.x, poll.y);
  cairo_line_to(cr, throat.x, throat.y);
  cairo_curve_to(cr, lerp(throat, neckFront, 0.5).x + 6, lerp(throat, neckFront, 0.5).y, neckFront.x + 4,
                 neckFront.y + 6, neckFront.x, neckFront.y);
  cairo_close_path(cr);
  paintShape(cr, look.coat, poll, neckFront, ink);
  // Barrel.
  auto body = [&](Vec2 v) { return onBody(p, v); };
  // The outline runs up the chest, back along the spine, down the rump and forward under the
  // belly. The dip at (0, 16) between withers and croup takes the saddle. The curve offsets below
  // are added in figure axes, not turned by pitch, so the outline stays smooth only for small
  // tilts such as the 0.05 radians of gallop.
  Vec2 pts[] = {body({36, -12}), body({44, 6}),  body({22, 20}), body({0, 16}),    body({-30, 20}),
                body({-46, 8}),  body({-46, -8}), body({-34, -17}), body({0, -21}), body({28, -16})};
  cairo_move_to(cr, pts[0].x, pts[0].y);
  cairo_curve_to(cr, pts[1].x + 2, pts[1].y - 10, pts[1].x, pts[1].y, pts[1].x, pts[1].y);
  cairo_curve_to(cr, pts[1].x - 4, pts[1].y + 10, pts[2].x + 8, pts[2].y, pts[2].x, pts[2].y);
  cairo_curve_to(cr, pts[2].x - 8, pts[2].y, pts[3].x + 8, pts[3].y, pts[3].x, pts[3].y);
  cairo_curve_to(cr, pts[3].x - 10, pts[3].y, pts[4].x + 8, pts[4].y + 2, pts[4].x, pts[4].y);
  cairo_curve_to(cr, pts[4].x - 10, pts[4].y - 1, pts[5].x, pts[5].y + 8, pts[5].x, pts[5].y);
  cairo_curve_to(cr, pts[5].x, pts[5].y - 8, pts[6].x + 1, pts[6].y + 4, pts[6].x, pts[6].y);
  cairo_curve_to(cr, pts[6].x, pts[6].y - 6, pts[7].x - 4, pts[7].y, pts[7].x, pts[7].y);
  cairo_curve_to(cr, pts[7].x + 10, pts[7].y - 4, pts[8].x - 10, pts[8].y, pts[8].x, pts[8].y);
  cairo_curve_to(cr, pts[8].x + 12, pts[8].y, pts[9].x - 6, pts[9].y - 2, pts[9].x, pts[9].y);
  cairo_close_path(cr);
  paintShape(cr, look.coat, body({0, 22}), body({0, -22}), ink, 0.3);
  // Muscle lines at the shoulder and the thigh.
  for (Vec2 a : {Vec2{24, 8}, Vec2{-28, 12}}) {
    Vec2 from = body(a), to = body(a + Vec2{a.x > 0 ? 6.0 : -8.0, -22});
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, from.x + 5, lerp(from, to, 0.5).y, to.x + 2, to.y + 6, to.x, to.y);
    setColor(cr, shade(look.coat, 0.6), 0.6);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  // Head.
  enterFrame(cr, poll, headDir);
  cairo_move_to(cr, -5, 6);
  cairo_curve_to(cr, 7, 10.5, 22, 9, 32, 6);
  cairo_curve_to(cr, 38, 4.5, 38, -6, 32, -7);
  cairo_curve_to(cr, 22, -7, 8, -11, -4, -9);
  cairo_close_path(cr);
  paintShape(cr, look.coat, {10, 9}, {10, -9}, ink, 0.3);
  // Jaw and cheek.
  cairo_move_to(cr, 4, -9);
  cairo_curve_to(cr, 10, -4, 14, -4, 18, -8);
  setColor(cr, shade(look.coat, 0.6), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, 7, 3, 2.1, 0, 2 * kPi);
  setColor(cr, {0.08, 0.05, 0.04});
  cairo_fill(cr);
  cairo_arc(cr, 7.6, 3.6, 0.7, 0, 2 * kPi);
  setColor(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
  cairo_arc(cr, 32, -1, 1.5, 0, 2 * kPi);
  setColor(cr, shade(look.coat, 0.4));
  cairo_fill(cr);
  // Ear.
  cairo_move_to(cr, -3, 5);
  cairo_line_to(cr, -6, 13);
  cairo_line_to(cr, 1, 7);
  cairo_close_path(cr);
  paintShape(cr, look.coat, {-4, 12}, {0, 5}, ink);
  // Bridle.
  cairo_move_to(cr, 2, 7);
  cairo_line_to(cr, 4, -7);
  cairo_move_to(cr, 4, 0);
  cairo_line_to(cr, 27, -3);
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Mane: one flowing mass along the crest of the neck, its locks tossed back.
  {
    Vec2 along = neckTop - poll;
    // The locks blow backward and a little up, and rise further with the tail, so both answer to
    // the same speed. The direction ignores pitch.
    Vec2 back = polar(kPi * 0.92 - p.tail * 0.25, 1);
    const int locks = 6;
    cairo_move_to(cr, poll.x + 2, poll.y + 1);
    for (int k = 0; k < locks; ++k) {
      double t0 = double(k) / locks, t1 = double(k + 1) / locks;
      Vec2 a = poll + along * t0, b = poll + along * t1;
      // The uneven lengths come from k alone, so a lock keeps its length from frame to frame and
      // only its tip flutters. Lock 0 is 11 long, lock 1 about 14.3 and lock 3 about 9.2.
      double len = 11 + 3 * std::sin(k * 1.7) + 2 * t0;
      Vec2 tip = lerp(a, b, 0.7) + back * len + Vec2{flutter(p, 2, k * 0.15), flutter(p, 1.5, 0.3 + k * 0.1)};
      cairo_curve_to(cr, a.x + back.x * len * 0.4, a.y + 5, tip.x + 3, tip.y + 3, tip.x, tip.y);
      cairo_curve_to(cr, tip.x + 4, tip.y - 1, b.x + back.x * 3, b.y + 2, b.x, b.y);
    }
    cairo_line_to(cr, neckTop.x - 2, neckTop.y - 4);
    Vec2 under = lerp(poll, neckTop, 0.5) + polar(angleOf(along) - kPi / 2, 4);
    cairo_curve_to(cr, under.x, under.y, under.x, under.y, poll.x + 2, poll.y - 3);
    cairo_close_path(cr);
    paintShape(cr, look.mane, poll + Vec2{0, 6}, neckTop + back * 12, ink, 0.4);
    // Forelock.
    Vec2 fl = poll + Vec2{2, 1};
    cairo_move_to(cr, fl.x, fl.y);
    cairo_curve_to(cr, fl.x + 6, fl.y + 2, fl.x + 10, fl.y - 2, fl.x + 12 + flutter(p, 1), fl.y - 6);
    setColor(cr, look.mane);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
  }
  // Breast collar with a red tassel.
  Vec2 c0 = body({44, 4}), c1 = body({30, -6});
  cairo_move_to(cr, c0.x, c0.y);
  cairo_line_to(cr, c1.x, c1.y);
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  Vec2 knot = lerp(c0, c1, 0.4);
  cairo_move_to(cr, knot.x - 2, knot.y);
  cairo_curve_to(cr, knot.x - 3, knot.y - 6, knot.x + flutter(p, 1.5), knot.y - 9, knot.x + flutter(p, 2), knot.y - 12);
  cairo_line_to(cr, knot.x + 3 + flutter(p, 2), knot.y - 11);
  cairo_curve_to(cr, knot.x + 3, knot.y - 6, knot.x + 2, knot.y - 2, knot.x + 2, knot.y);
  cairo_close_path(cr);
  paintShape(cr, look.cloth, knot, knot - Vec2{0, 10}, Ink{ink.width * 0.7}, 0.4);
  // A horse without a saddle still gets its bridle and breast collar. What follows is the cloth,
  // emblem, saddle and stirrup strap.
  if (!look.saddle) return;
  // Saddle cloth hanging down the flank, then the saddle.
  Vec2 q[] = {body({-20, 18}), body({12, 18}), body({14, -6}), body({-22, -6})};
  cairo_move_to(cr, q[0].x, q[0].y);
  cairo_line_to(cr, q[1].x, q[1].y);
  cairo_curve_to(cr, q[1].x + 3, lerp(q[1], q[2], 0.5).y, q[2].x + 2, q[2].y + 4, q[2].x, q[2].y);
  cairo_curve_to(cr, lerp(q[2], q[3], 0.5).x, q[2].y - 3, lerp(q[2], q[3], 0.5).x, q[3].y - 3, q[3].x, q[3].y);
  cairo_close_path(cr);
  paintShape(cr, look.cloth, body({0, 18}), body({0, -6}), ink, 0.3);
  cairo_move_to(cr, q[2].x, q[2].y + 2);
  cairo_curve_to(cr, lerp(q[2], q[3], 0.5).x, q[2].y - 1, lerp(q[2], q[3], 0.5).x, q[3].y - 1, q[3].x, q[3].y + 2);
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Vec2 emblem = body({-4, 6});
  cairo_arc(cr, emblem.x, emblem.y, 4, 0, 2 * kPi);
  paintMetal(cr, look.trim, emblem + Vec2{0, 4}, emblem - Vec2{0, 4}, ink);
  Vec2 s0 = body({-16, 20}), s1 = body({8, 20});
  cairo_move_to(cr, s0.x - 3, s0.y + 6);
  cairo_curve_to(cr, s0.x, s0.y - 2, s1.x, s1.y - 2, s1.x + 3, s1.y + 7);
  cairo_line_to(cr, s1.x, s1.y + 1);
  cairo_line_to(cr, s0.x, s0.y + 1);
  cairo_close_path(cr);
  paintShape(cr, shade(look.mane, 1.6), lerp(s0, s1, 0.5) + Vec2{0, 6}, lerp(s0, s1, 0.5), ink, 0.4);
  // Stirrup strap.
  Vec2 st = horseStirrup(p);
  cairo_move_to(cr, st.x - 2, body({0, 18}).y);
  cairo_line_to(cr, st.x, st.y);
  setColor(cr, shade(look.mane, 1.3));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// ----- elephant -----

namespace {

constexpr double kElephantFoot = 12;

// Same scheme as the horse, but the lower radii of 12 and 12.5 replace the tapering ones, 9.3 and
// 7.5 for a thickness of 15, and give a column that widens slightly at the foot.
LegShape elephantLeg(const BeastPose& p, int hoof) {
  bool front = hoof == kFrontNear || hoof == kFrontFar;
  bool farLeg = hoof == kFrontFar || hoof == kHindFar;
  Vec2 root = front ? Vec2{farLeg ? 30.0 : 36.0, -14} : Vec2{farLeg ? -46.0 : -40.0, -10};
  LegShape leg = legFor(p, root, hoof, 40, 36, front, 15, 2);
  leg.r1 = 12;
  leg.r2 = 12.5;
  return leg;
}

void elephantLegs(cairo_t* cr, const ElephantLook& look, const BeastPose& p, bool farSide) {
  Rgb hide = farSide ? shade(look.hide, kFarShade) : look.hide;
  for (int h : farSide ? std::vector<int>{kHindFar, kFrontFar} : std::vector<int>{kHindNear, kFrontNear}) {
    paintLeg(cr, elephantLeg(p, h), hide, hide, kElephantFoot * 1.6, look.ink, true);
  }
}

}  // namespace

Vec2 elephantSeat(const BeastPose& p) { return onBody(p, {2, 54}); }

// Paints the whole animal in one call, legs first so that the belly covers their roots. The trunk
// comes before the head, which hides its thick upper end, and the ear comes last to lie over the
// cheek and the cloth.
void paintElephant(cairo_t* cr, const ElephantLook& look, const BeastPose& p) {
  elephantLegs(cr, look, p, true);
  elephantLegs(cr, look, p, false);
  const Ink& ink = look.ink;
  auto body = [&](Vec2 v) { return onBody(p, v); };
  // Tail.
  {
    Vec2 root = body({-60, 16});
    Vec2 tip = root + polar(-kPi / 2 - 0.3 + flutter(p, 0.15), 34);
    cairo_move_to(cr, root.x, root.y);
    cairo_curve_to(cr, root.x - 6, root.y - 10, tip.x - 3, tip.y + 12, tip.x, tip.y);
    inkedLine(cr, look.hide, 2.4, 0.9);
    cairo_arc(cr, tip.x, tip.y, 3, 0, 2 * kPi);
    setColor(cr, {0.15, 0.12, 0.1});
    cairo_fill(cr);
  }
  // Body: a high rounded back, heavy belly.
  Vec2 pts[] = {body({60, 18}), body({30, 48}), body({-20, 46}), body({-58, 22}),
                body({-60, -14}), body({-30, -32}), body({20, -34}), body({56, -16})};
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (int k = 0; k < 8; ++k) {
    Vec2 a = pts[k], b = pts[(k + 1) % 8];
    Vec2 mid = lerp(a, b, 0.5);
    Vec2 out = mid - p.body;
    double len = length(out);
    // Pushes the middle of each side 6 units away from the body's centre. As both control points
    // sit there, the curve bows out by three quarters of that, 4.5. The first side has its middle
    // at (45, 33) and its control at about (49.8, 36.5). The lower bound of 1 prevents a division
    // by zero.
    Vec2 bulge = mid + out * (6 / std::max(1.0, len));
    cairo_curve_to(cr, bulge.x, bulge.y, bulge.x, bulge.y, b.x, b.y);
  }
  cairo_close_path(cr);
  paintShape(cr, look.hide, body({0, 48}), body({0, -34}), ink, 0.25);
  // Wrinkles.
  for (Vec2 a : {Vec2{-44, -4}, Vec2{-40, 8}, Vec2{30, -20}, Vec2{40, -8}}) {
    Vec2 from = body(a), to = body(a + Vec2{8, -6});
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, from.x + 4, from.y + 2, to.x - 2, to.y + 2, to.x, to.y);
    setColor(cr, shade(look.hide, 0.65), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Caparison over the back: red cloth, gold border and fringe.
  Vec2 c[] = {body({-40, 40}), body({34, 42}), body({36, -8}), body({-38, -4})};
  cairo_move_to(cr, c[0].x, c[0].y);
  cairo_curve_to(cr, body({-10, 54}).x, body({-10, 54}).y, body({10, 54}).x, body({10, 54}).y, c[1].x, c[1].y);
  cairo_line_to(cr, c[2].x, c[2].y);
  cairo_curve_to(cr, body({10, -14}).x, body({10, -14}).y, body({-14, -12}).x, body({-14, -12}).y, c[3].x, c[3].y);
  cairo_close_path(cr);
  paintShape(cr, look.cloth, body({0, 50}), body({0, -10}), ink, 0.3);
  cairo_move_to(cr, c[2].x, c[2].y + 3);
  cairo_curve_to(cr, body({10, -11}).x, body({10, -11}).y, body({-14, -9}).x, body({-14, -9}).y, c[3].x, c[3].y + 3);
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int k = 0; k <= 8; ++k) {
    // The sine drops the strands along the sagging hem. Unpitched, the middle strand, k = 4,
    // starts at -6 - 5 = -11, close to the hem's lowest stretch at about -11.25; the end strands
    // drop by only 2.
    Vec2 at = lerp(c[3], c[2], k / 8.0) + Vec2{0, -2 - 3 * std::sin(kPi * k / 8.0)};
    cairo_move_to(cr, at.x, at.y);
    cairo_line_to(cr, at.x + flutter(p, 1, k * 0.1), at.y - 6);
    setColor(cr, look.trim);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  // A gold roundel with a jade centre.
  Vec2 emblem = body({-2, 18});
  cairo_arc(cr, emblem.x, emblem.y, 8, 0, 2 * kPi);
  paintMetal(cr, look.trim, emblem + Vec2{0, 8}, emblem - Vec2{0, 8}, ink);
  cairo_arc(cr, emblem.x, emblem.y, 4, 0, 2 * kPi);
  paintFlat(cr, {0.20, 0.58, 0.48}, ink);
  // The seat's platform.
  Vec2 s0 = body({-22, 50}), s1 = body({26, 52});
  // The platform stays level under pitch: its height comes from s0 alone, and pitch alters only
  // its x range. The minimum and the absolute value keep the width positive whichever end lies
  // further left.
  roundedRect(cr, std::min(s0.x, s1.x), s0.y - 2, std::fabs(s1.x - s0.x), 8, 2);
  paintShape(cr, {0.55, 0.32, 0.16}, s0 + Vec2{0, 6}, s0, ink);
  // Head with the forehead dome, the ear, trunk and tusks.
  double headTurn = p.pitch * 0.5 - p.head;
  Vec2 head = body({60, 20});
  double lift = p.trunk;
  // The root follows the turned head, yet the trunk is drawn in figure coordinates, so its hang
  // does not turn. Lift 0 puts the tip at (8, -70) from the root, hanging; lift 1 puts it at (42,
  // 42), raised. Only mid flutters, which bends the tube while both ends hold still.
  Vec2 root = head + rotate({26, -10}, headTurn);
  Vec2 mid = root + Vec2{12 + 18 * lift, -34 + 44 * lift} + Vec2{flutter(p, 3), 0};
  Vec2 tip = root + Vec2{8 + 34 * lift, -70 + 112 * lift};
  // The trunk: a tapering tube from the face down to a curled tip, ringed with creases.
  const int steps = 14;
  // A quadratic curve on which mid is a control point, not a point passed through. With lift 0 and
  // no flutter, t = 0.5 lies at (8, -34.5) from the root.
  auto along = [&](double t) {
    double u = 1 - t;
    return root * (u * u) + mid * (2 * u * t) + tip * (t * t);
  };
  std::vector<Vec2> left, right;
  for (int k = 0; k <= steps; ++k) {
    double t = double(k) / steps;
    // The direction is taken between two nearby points, clamped so that the ends use one side
    // only. The half-width along the normal shrinks from 11 at the face to 4 at the tip.
    Vec2 a = along(std::max(0.0, t - 0.02)), c = along(std::min(1.0, t + 0.02));
    Vec2 n = polar(angleOf(c - a) + kPi / 2, 11 - 7 * t);
    left.push_back(along(t) + n);
    right.push_back(along(t) - n);
  }
  cairo_move_to(cr, left[0].x, left[0].y);
  for (const Vec2& v : left) cairo_line_to(cr, v.x, v.y);
  Vec2 curl = tip + polar(angleOf(tip - mid) - kPi / 2, 6);
  cairo_curve_to(cr, tip.x + (tip.x - mid.x) * 0.15, tip.y + (tip.y - mid.y) * 0.15, curl.x, curl.y, right.back().x,
                 right.back().y);
  for (int k = steps; k >= 0; --k) cairo_line_to(cr, right[k].x, right[k].y);
  cairo_close_path(cr);
  paintShape(cr, look.hide, root + Vec2{-6, 0}, root + Vec2{10, -10}, ink, 0.25);
  for (int k = 2; k < steps; k += 2) {
    cairo_move_to(cr, left[k].x, left[k].y);
    Vec2 m = lerp(left[k], right[k], 0.5) + polar(angleOf(tip - root), 1.5);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, right[k].x, right[k].y);
    setColor(cr, shade(look.hide, 0.6), 0.6);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  enterFrame(cr, head, headTurn);
  // A massive domed head.
  cairo_move_to(cr, -26, 26);
  cairo_curve_to(cr, -16, 44, 16, 46, 28, 30);
  cairo_curve_to(cr, 36, 18, 36, 2, 32, -10);
  cairo_curve_to(cr, 24, -26, 4, -30, -14, -24);
  cairo_curve_to(cr, -28, -18, -32, 6, -26, 26);
  cairo_close_path(cr);
  paintShape(cr, look.hide, {6, 44}, {6, -28}, ink, 0.25);
  cairo_move_to(cr, 6, 40);
  cairo_curve_to(cr, 12, 36, 14, 30, 12, 22);
  setColor(cr, shade(look.hide, 0.7), 0.6);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_arc(cr, 16, 8, 2.6, 0, 2 * kPi);
  setColor(cr, {0.08, 0.05, 0.04});
  cairo_fill(cr);
  cairo_move_to(cr, 11, 12);
  cairo_curve_to(cr, 14, 14, 18, 14, 21, 11);
  setColor(cr, shade(look.hide, 0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Tusk.
  cairo_move_to(cr, 16, -18);
  cairo_curve_to(cr, 30, -30, 48, -28, 56, -12);
  cairo_curve_to(cr, 46, -20, 32, -20, 20, -10);
  cairo_close_path(cr);
  paintShape(cr, {0.97, 0.94, 0.85}, {30, -16}, {30, -28}, ink, 0.2);
  // Gold headplate on the brow with a jewel and a red tassel.
  cairo_move_to(cr, -6, 42);
  cairo_curve_to(cr, 8, 46, 22, 40, 26, 30);
  cairo_curve_to(cr, 22, 22, 14, 18, 8, 18);
  cairo_curve_to(cr, 0, 22, -6, 30, -6, 42);
  cairo_close_path(cr);
  paintMetal(cr, look.trim, {10, 44}, {10, 18}, ink);
  cairo_arc(cr, 10, 30, 3.5, 0, 2 * kPi);
  paintFlat(cr, {0.20, 0.60, 0.50}, ink);
  cairo_move_to(cr, 8, 18);
  cairo_curve_to(cr, 7, 12, 8 + flutter(p, 1), 8, 9 + flutter(p, 1.5), 4);
  cairo_line_to(cr, 13 + flutter(p, 1.5), 5);
  cairo_curve_to(cr, 12, 10, 12, 14, 12, 18);
  cairo_close_path(cr);
  paintShape(cr, look.cloth, {10, 18}, {10, 4}, ink, 0.4);
  // Ear, a great flap that spreads.
  double spread = 0.3 + 0.7 * p.ears;
  cairo_move_to(cr, -16, 30);
  cairo_curve_to(cr, -28 - 16 * spread, 40, -44 - 14 * spread, 10, -38 - 8 * spread, -18);
  cairo_curve_to(cr, -34, -34, -18, -30, -10, -12);
  cairo_close_path(cr);
  paintShape(cr, mix(look.hide, {0.75, 0.55, 0.55}, 0.25), {-20, 34}, {-20, -28}, Ink{ink.width * 1.3}, 0.2);
  cairo_move_to(cr, -18, 20);
  cairo_curve_to(cr, -28 - 10 * spread, 22, -30 - 10 * spread, 0, -24, -14);
  setColor(cr, {0.80, 0.55, 0.55}, 0.5);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Blends field by field, and the painters solve the leg joints afresh from the blended hooves. The
// value t is not clamped. Phase is blended as a plain number: from 0.9 to 0.1 it runs back through
// 0.5, whereas an end value of 1.1 runs forward through 1. A new pose field needs its own line
// here.
BeastPose mixBeasts(const BeastPose& a, const BeastPose& b, double t) {
  BeastPose r;
  r.body = lerp(a.body, b.body, t);
  r.pitch = a.pitch + (b.pitch - a.pitch) * t;
  r.neck = a.neck + (b.neck - a.neck) * t;
  r.head = a.head + (b.head - a.head) * t;
  for (int k = 0; k < 4; ++k) r.hoof[k] = lerp(a.hoof[k], b.hoof[k], t);
  r.tail = a.tail + (b.tail - a.tail) * t;
  r.ears = a.ears + (b.ears - a.ears) * t;
  r.trunk = a.trunk + (b.trunk - a.trunk) * t;
  r.phase = a.phase + (b.phase - a.phase) * t;
  return r;
}

namespace {
// Each hoof through its own stride, `offsets` apart in phase, from where it stands at rest.
void stepHooves(BeastPose& base, double phase, const double (&offsets)[4], double stride, double lift) {
  for (int k = 0; k < 4; ++k) {
    double toe;
    Vec2 f = strideFoot(phase + offsets[k], stride, lift, 0, toe);
    // The stride is added to the resting x, but the height replaces the resting height. Running
    // this twice on one pose would add the stride twice. The toe value is required by strideFoot
    // and not used.
    base.hoof[k] = {base.hoof[k].x + f.x, f.y};
  }
  base.phase = phase;
}
}  // namespace

// The base must be the resting pose for every frame, not the previous result, because body height
// and neck are added to. Pitch and tail are overwritten. The phase shifts stagger the motion: the
// body is highest at phase 0.15, the pitch at 0.9 and the neck at 0.95.
BeastPose gallop(BeastPose base, double phase, double stride, double lift) {
  const double offsets[4] = {0.0, 0.12, 0.55, 0.67};
  stepHooves(base, phase, offsets, stride, lift);
  base.body.y += 4 * std::sin(2 * kPi * (phase + 0.1));
  base.pitch = 0.05 * std::sin(2 * kPi * (phase + 0.35));
  base.neck += 0.12 * std::sin(2 * kPi * (phase + 0.3));
  base.tail = 0.7;
  return base;
}

BeastPose amble(BeastPose base, double phase, double stride, double lift) {
  // The hooves are evenly spread, a quarter of a stride apart, where gallop groups them in two
  // close pairs.
  const double offsets[4] = {0.0, 0.5, 0.25, 0.75};
  stepHooves(base, phase, offsets, stride, lift);
  // Twice the stride's frequency gives two bobs per stride, highest at phase 0 and 0.5 and lowest
  // at 0.25 and 0.75. The ears sweep their full range from 0 to 1 once per stride.
  base.body.y += 2 * std::cos(4 * kPi * phase);
  base.ears = 0.5 + 0.5 * std::sin(2 * kPi * phase);
  return base;
}

}  // namespace assetgen
