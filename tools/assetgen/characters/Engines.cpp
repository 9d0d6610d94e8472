// The war engines: the stone thrower worked by its engineer (kind 12) and the fire cart
// with its bronze dragon's head (kind 17). Both face right.
#include "tools/assetgen/characters/Engines.h"

#include "tools/assetgen/characters/EnemySheet.h"
#include "tools/assetgen/characters/Figure.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {

const Rgb kTimber{0.52, 0.34, 0.18};
const Rgb kIron{0.38, 0.38, 0.40};
const Rgb kRope{0.78, 0.68, 0.46};

// A crewman leaning into the machine's handles at `grip`, walking it forward.
Pose pushing(double phase, double x, Vec2 grip, double stride) {
  Pose p;
  strideFeet(p, phase, stride, 12, x);
  // The hip bobs twice a cycle between y = 60 and 64: the cosine is 1 at phase 0 and 0.5, and -1
  // at 0.25 and 0.75. A whole number of bobs makes phase 1 match phase 0, so the run loops.
  p.hip = {x - 2, 62 + 2 * std::cos(4 * kPi * phase)};
  p.lean = 0.55;
  p.nearOnWeapon = p.farOnWeapon = 0;
  p.handNear = grip;
  p.handFar = grip - Vec2{2, 2};
  p.phase = phase;
  return p;
}

// Works in a frame with its origin at `a` and x along the beam, and runs `half` past both ends, so
// beams that share a point overlap there. The light falls on the left of the direction from `a` to
// `b`, so swapping the ends swaps the lit side.
void beam(cairo_t* cr, Vec2 a, Vec2 b, double half, Rgb wood, const Ink& ink) {
  Vec2 d = b - a;
  enterFrame(cr, a, angleOf(d));
  roundedRect(cr, -half, -half, length(d) + 2 * half, half * 2, 1.5);
  paintShape(cr, wood, {0, half}, {0, -half}, ink, 0.3);
  cairo_restore(cr);
}

void ironBand(cairo_t* cr, Vec2 at, double angle, double half, const Ink& ink) {
  enterFrame(cr, at, angle);
  roundedRect(cr, -2, -half - 1, 4, half * 2 + 2, 1);
  paintMetal(cr, kIron, {0, half}, {0, -half}, ink);
  cairo_restore(cr);
}

void woodWheel(cairo_t* cr, Vec2 c, double radius, double turn, const Ink& ink) {
  cairo_arc(cr, c.x, c.y, radius, 0, 2 * kPi);
  paintShape(cr, shade(kTimber, 0.9), c + Vec2{0, radius}, c - Vec2{0, radius}, ink, 0.3);
  cairo_arc(cr, c.x, c.y, radius - 3, 0, 2 * kPi);
  setColor(cr, kIron);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Four full diameters, 45° apart, make eight spokes. They gather in one path for the stroke
  // below, and the wheel looks the same again after each 45° of `turn`.
  for (int k = 0; k < 4; ++k) {
    double a = turn + k * kPi / 4;
    Vec2 u = polar(a, radius - 4);
    cairo_move_to(cr, c.x - u.x, c.y - u.y);
    cairo_line_to(cr, c.x + u.x, c.y + u.y);
  }
  setColor(cr, inkOf(kTimber));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  cairo_arc(cr, c.x, c.y, radius * 0.22, 0, 2 * kPi);
  paintMetal(cr, kIron, c + Vec2{0, 4}, c - Vec2{0, 4}, ink);
}

void stone(cairo_t* cr, Vec2 c, double r, const Ink& ink) {
  cairo_move_to(cr, c.x + r, c.y);
  for (int k = 1; k < 9; ++k) {
    double a = k * kPi / 4.5;
    // The remainder cycles through 1, 2, 0, so the corners after the first lie at 0.925, 1 and
    // 0.85 of `r` in turn: a rough outline that is still the same in every frame, where random
    // corners would flicker.
    double rr = r * (0.85 + 0.15 * ((k * 7) % 3) / 2.0);
    cairo_line_to(cr, c.x + std::cos(a) * rr, c.y + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  paintShape(cr, {0.62, 0.58, 0.52}, c + Vec2{-r, r}, c + Vec2{r, -r}, ink, 0.3);
}

// ----- kind 12: the stone thrower -----

constexpr double kShift12 = 6;  // centres the machine on the frame
// The machine's parts and the engineer's places add kShift12 to their x, which puts this pivot at
// x = 0; the wreck is laid out in plain coordinates without it.
const Vec2 kPivot{-6 + kShift12, 104};
constexpr double kLongArm = 92, kShortArm = 26;
constexpr double kCocked = -2.55;  // the long arm down at the back, ready to throw

struct Thrower {
  Pose crew;              // the engineer, standing on the ground
  double arm = kCocked;   // direction of the long arm
  double roll = 0;        // wheels' turn
  double bounce = 0;
  bool loaded = true;
  double smearFrom = kCocked, smear = 0;
  double phase = 0;
};
using ThrowerKey = Keyed<Thrower>;

Thrower mixThrowers(const Thrower& a, const Thrower& b, double t) {
  // Starting from the nearer key carries over what cannot be blended, above all `loaded`: the
  // stone leaves the sling halfway between the swing and release keys. The arm's angle is blended
  // as a plain number, without wrapping at 2π, so the keys' values also decide which way round it
  // turns.
  Thrower r = t < 0.5 ? a : b;
  r.crew = mixPoses(a.crew, b.crew, t);
  r.arm = a.arm + (b.arm - a.arm) * t;
  r.roll = a.roll + (b.roll - a.roll) * t;
  r.bounce = a.bounce + (b.bounce - a.bounce) * t;
  r.smearFrom = a.smearFrom + (b.smearFrom - a.smearFrom) * t;
  r.smear = a.smear + (b.smear - a.smear) * t;
  return r;
}

Pose engineerStance() {
  Pose p;
  p.hip = {-58 + kShift12, 66};
  p.lean = 0.1;
  p.footNear = {-48 + kShift12, 4};
  p.footFar = {-68 + kShift12, 4};
  p.nearOnWeapon = p.farOnWeapon = 0;
  p.handNear = {-44 + kShift12, 60};
  p.handFar = {-60 + kShift12, 60};
  return p;
}

void paintThrowerFrame(cairo_t* cr, const Thrower& t, const Ink& ink) {
  // The frame, arm and front each add the same bounce to the pivot, so the three layers stay
  // joined as the machine jolts. The far wheels' extra 0.4 of turn, about half the 0.785 between
  // spokes, shows their spokes in the gaps of the near ones.
  double y = t.bounce;
  Vec2 pivot = kPivot + Vec2{0, y};
  // Far wheels and the far side's beams, in shadow.
  woodWheel(cr, {-46 + kShift12 + 6, 18 + y + 3}, 17, t.roll + 0.4, ink);
  woodWheel(cr, {34 + kShift12 + 6, 18 + y + 3}, 17, t.roll + 0.4, ink);
  beam(cr, {-76 + kShift12, 30 + y}, {54 + kShift12, 30 + y}, 5, kTimber, ink);
  beam(cr, {-30 + kShift12, 30 + y}, pivot, 4, shade(kTimber, 0.85), ink);
  beam(cr, {22 + kShift12, 30 + y}, pivot, 4, shade(kTimber, 0.85), ink);
  beam(cr, {-18 + kShift12, 62 + y}, {10 + kShift12, 62 + y}, 3, shade(kTimber, 0.9), ink);
}

void paintThrowerArm(cairo_t* cr, const Thrower& t, const Ink& ink) {
  Vec2 pivot = kPivot + Vec2{0, t.bounce};
  // Both ends come from one angle, so the arm stays straight through the pivot. Cocked, at -2.55,
  // the tip lies about 76 behind the pivot and 51 below it, the butt 22 ahead and 14 above.
  Vec2 tip = pivot + polar(t.arm, kLongArm), butt = pivot - polar(t.arm, kShortArm);
  if (t.smear > 0.01) {
    Weapon arm;
    arm.reach = kLongArm;
    paintSwingTrail(cr, arm, pivot, t.smearFrom, t.arm, t.smear);
  }
  beam(cr, butt, tip, 4.5, shade(kTimber, 1.1), ink);
  ironBand(cr, lerp(butt, tip, 0.5), t.arm, 4.5, ink);
  ironBand(cr, lerp(butt, tip, 0.9), t.arm, 4.5, ink);
  // Counterweight box hanging from the short end.
  Vec2 box = butt + Vec2{0, -14};
  cairo_move_to(cr, butt.x, butt.y);
  cairo_line_to(cr, box.x, box.y + 10);
  setColor(cr, kRope);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  roundedRect(cr, box.x - 13, box.y - 12, 26, 22, 2);
  paintShape(cr, shade(kTimber, 0.8), box + Vec2{0, 10}, box - Vec2{0, 12}, ink, 0.3);
  ironBand(cr, box, kPi / 2, 13, ink);
  // Sling with its stone, resting at the back while cocked.
  if (t.loaded) {
    Vec2 pouch = tip + Vec2{-4, -10};
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, pouch.x, pouch.y);
    setColor(cr, kRope);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    stone(cr, pouch, 7.5, ink);
  }
  cairo_arc(cr, pivot.x, pivot.y, 5, 0, 2 * kPi);
  paintMetal(cr, kIron, pivot + Vec2{0, 5}, pivot - Vec2{0, 5}, ink);
}

void paintThrowerFront(cairo_t* cr, const Thrower& t, const Ink& ink) {
  double y = t.bounce;
  Vec2 pivot = kPivot + Vec2{0, y};
  beam(cr, {-36 + kShift12, 26 + y}, pivot + Vec2{-4, 0}, 4.5, kTimber, ink);
  beam(cr, {28 + kShift12, 26 + y}, pivot + Vec2{4, 0}, 4.5, kTimber, ink);
  beam(cr, {-80 + kShift12, 24 + y}, {58 + kShift12, 24 + y}, 6, shade(kTimber, 1.1), ink);
  for (double x : {-60.0, -20.0, 20.0}) ironBand(cr, {x + kShift12, 24 + y}, kPi / 2, 6, ink);
  woodWheel(cr, {-46 + kShift12, 18 + y}, 18, t.roll, ink);
  woodWheel(cr, {34 + kShift12, 18 + y}, 18, t.roll, ink);
}

void paintThrower(cairo_t* cr, const Fighter& engineer, const Thrower& t) {
  const Ink& ink = engineer.look.ink;
  groundShadow(cr, kShift12 - 10, 100);
  // Back to front: the arm swings between the far frame and the front beams, and the engineer,
  // painted last, stands before the machine.
  paintThrowerFrame(cr, t, ink);
  paintThrowerArm(cr, t, ink);
  paintThrowerFront(cr, t, ink);
  Pose crew = t.crew;
  crew.phase = t.phase;
  paintFighter(cr, engineer, crew);
}

std::vector<ThrowerKey> throwerIdle() {
  Thrower a;
  a.crew = engineerStance();
  Thrower b = a;
  b.crew.hip.y -= 1.5;
  b.crew.breath = 1;
  b.crew.handNear = {-40 + kShift12, 70};
  b.crew.headTilt = -0.15;
  // There is no key at 1 as in the attack: the idle is a loop, and its second half leads from `b`
  // back to `a`.
  return {{0, a}, {0.5, b}};
}

Thrower throwerRun(double phase) {
  Thrower t;
  t.crew = pushing(phase, -60 + kShift12, {-34 + kShift12, 60}, 18);
  // Over one cycle the wheels turn a quarter clockwise, which rolls them toward +x. A quarter turn
  // is two spoke gaps, so the last frame runs into the first without a jump. The bounce makes two
  // full waves for the same reason.
  t.roll = -phase * kPi / 2;
  t.bounce = 1.2 * std::sin(4 * kPi * phase);
  t.phase = phase;
  return t;
}

std::vector<ThrowerKey> throwerAttack() {
  Thrower cocked;
  cocked.crew = engineerStance();
  // Each key starts as a copy of an earlier one and changes only what moves, so an edit here
  // carries into keys below. `loaded`, turned off at release, stays off through rebound, settle
  // and winch and comes back with the copy of `cocked`.
  Thrower pull = cocked;
  pull.crew.lean = -0.25;
  pull.crew.hip = {-62 + kShift12, 64};
  pull.crew.handNear = {-70 + kShift12, 70};
  pull.crew.handFar = {-72 + kShift12, 66};
  pull.crew.footNear = {-42 + kShift12, 4};
  Thrower swing = pull;
  swing.arm = -0.4;
  swing.smearFrom = kCocked;
  swing.smear = 1;
  Thrower release = swing;
  release.arm = 1.05;
  // The trail starts at the angle of the previous key, -0.4, so it follows the arm instead of
  // reaching back to the cocked position.
  release.smearFrom = -0.4;
  release.smear = 1;
  release.loaded = false;
  Thrower rebound = release;
  rebound.arm = 1.75;
  rebound.smear = 0;
  rebound.crew = engineerStance();
  rebound.crew.headTilt = -0.35;
  rebound.crew.handNear = {-40 + kShift12, 88};
  Thrower settle = rebound;
  settle.arm = 1.45;
  settle.crew.headTilt = -0.2;
  Thrower winch = settle;
  winch.arm = -0.6;
  winch.crew.lean = 0.4;
  winch.crew.hip = {-58 + kShift12, 60};
  winch.crew.handNear = {-34 + kShift12, 50};
  winch.crew.handFar = {-36 + kShift12, 46};
  Thrower reloaded = cocked;
  return {{0, cocked}, {0.12, pull},  {0.24, swing},  {0.34, release}, {0.45, rebound},
          {0.58, settle}, {0.8, winch}, {1, reloaded}};
}

// Broken: the frame down, the arm snapped, a wheel off, the engineer fallen in front.
void paintThrowerWreck(cairo_t* cr, const Fighter& engineer) {
  // Takes no state or time, so however many death frames the kind has, they are all alike. The
  // pieces overlap in painting order: the loose wheel lies behind the timbers, the engineer in
  // front of everything.
  const Ink& ink = engineer.look.ink;
  groundShadow(cr, 0, 100);
  woodWheel(cr, {64, 16}, 17, 0.9, ink);
  beam(cr, {-80, 16}, {50, 22}, 6, shade(kTimber, 1.1), ink);
  beam(cr, {-30, 24}, {-58, 64}, 4.5, kTimber, ink);
  beam(cr, {10, 24}, {-20, 74}, 4.5, kTimber, ink);
  beam(cr, {-62, 40}, {-2, 14}, 4.5, shade(kTimber, 1.1), ink);
  beam(cr, {4, 12}, {48, 40}, 4.5, shade(kTimber, 1.1), ink);
  roundedRect(cr, -70, 6, 26, 20, 2);
  paintShape(cr, shade(kTimber, 0.8), {-57, 26}, {-57, 6}, ink, 0.3);
  woodWheel(cr, {-46, 14}, 18, 0.2, ink);
  stone(cr, {80, 8}, 7.5, ink);
  paintFighter(cr, engineer, lyingPose(0));
}

}  // namespace

void paintThrowerSheet(const Context& context, int kind, const Fighter& engineer, const SheetLayout& layout) {
  // The single death key only keeps that motion from being empty; its state is sampled but not
  // drawn, because the wreck is painted instead.
  Motions<Thrower> motions{throwerIdle(), throwerAttack(), {{0, Thrower()}}, throwerRun};
  writeMotions(context, kind, layout, motions, mixThrowers, [=](cairo_t* cr, Motion m, Thrower t, double time) {
    if (m == Motion::Die) return paintThrowerWreck(cr, engineer);
    t.phase = time;
    paintThrower(cr, engineer, t);
  });
}

namespace {

// ----- kind 17: the fire cart -----

constexpr double kShift17 = -20;
const Vec2 kMouth{66 + kShift17, 80};

struct FireCart {
  Pose crew;
  double pump = 0;    // handle: 0 up … 1 down
  double flame = 0;   // the jet's length, 0 … 1
  double roll = 0;
  double smoke = 0;
  double phase = 0;
};
using FireKey = Keyed<FireCart>;

FireCart mixCarts(const FireCart& a, const FireCart& b, double t) {
  // `phase` is left at 0 here; paintFireCartSheet sets it after sampling.
  FireCart r;
  r.crew = mixPoses(a.crew, b.crew, t);
  r.pump = a.pump + (b.pump - a.pump) * t;
  r.flame = a.flame + (b.flame - a.flame) * t;
  r.roll = a.roll + (b.roll - a.roll) * t;
  r.smoke = a.smoke + (b.smoke - a.smoke) * t;
  return r;
}

Pose fireMasterStance() {
  Pose p;
  p.hip = {-56 + kShift17, 64};
  p.lean = 0.15;
  p.footNear = {-46 + kShift17, 4};
  p.footFar = {-66 + kShift17, 4};
  p.nearOnWeapon = p.farOnWeapon = 0;
  p.handNear = {-34 + kShift17, 84};
  p.handFar = {-36 + kShift17, 82};
  return p;
}

// The handle turns about (-40, 92) with a radius of 18: at 0 the grip is near (-55, 102), at 1
// near (-58, 93). paintFireCart writes the same pivot out again, and the two must agree or the
// lever comes off its cylinder.
Vec2 pumpGrip(double pump) { return Vec2{-20 + kShift17, 92} + polar(kPi * 0.82 + pump * 0.5, 18); }

void flameJet(cairo_t* cr, Vec2 from, double amount, double phase) {
  if (amount < 0.02) return;
  double len = 74 * amount;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  const Rgb layers[] = {{0.85, 0.18, 0.04}, {1.0, 0.50, 0.08}, {1.0, 0.85, 0.35}, {1.0, 1.0, 0.85}};
  // Each layer is narrower and shorter than the one beneath, from red outside to near-white
  // within: at full strength the outer one is 74 long, the innermost about 38. They wobble 0.2 of
  // a cycle apart, so the jet flickers rather than swaying as one piece.
  for (int k = 0; k < 4; ++k) {
    double w = (16 - k * 3.5) * (0.6 + 0.4 * amount);
    double l = len * (1 - k * 0.16);
    double wob = std::sin((phase + k * 0.2) * 2 * kPi) * 3;
    cairo_move_to(cr, from.x, from.y + w * 0.25);
    cairo_curve_to(cr, from.x + l * 0.3, from.y + w, from.x + l * 0.7, from.y + w * 0.9 + wob, from.x + l,
                   from.y + wob);
    cairo_curve_to(cr, from.x + l * 0.7, from.y - w * 0.9 + wob, from.x + l * 0.3, from.y - w, from.x,
                   from.y - w * 0.25);
    cairo_close_path(cr);
    setColor(cr, layers[k], 0.85);
    cairo_fill(cr);
  }
  fillGlow(cr, from.x + len * 0.5, from.y, len * 0.6, {1.0, 0.6, 0.2}, 0.35 * amount);
  cairo_restore(cr);
}

void smokePuffs(cairo_t* cr, Vec2 from, double amount, double phase) {
  for (int k = 0; k < 3; ++k) {
    // The puffs are a third of a cycle apart. At phase 0.5 they stand at 0.5, 0.83 and, wrapped by
    // fmod, 0.17. Each grows, rises and thins toward 1, then starts again near the mouth, and
    // phase 1 gives the same picture as 0.
    double t = std::fmod(phase + k / 3.0, 1.0);
    Vec2 c = from + Vec2{4 + 10 * t, 6 + 22 * t};
    cairo_arc(cr, c.x, c.y, 3 + 6 * t, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.45, 0.42, 0.40, (0.45 - 0.4 * t) * amount);
    cairo_fill(cr);
  }
}

// A bronze dragon's head over the tank; fire comes out of its open jaws at kMouth.
void dragonHead(cairo_t* cr, const Ink& ink) {
  const Rgb bronze{0.74, 0.56, 0.28};
  // The origin is the mouth, so the skull, horns and crest lie behind it at negative x.
  enterFrame(cr, kMouth, 0);
  // Swept-back horns and the crest behind the skull.
  for (int k = 0; k < 2; ++k) {
    double dy = k * 4;
    cairo_move_to(cr, -30, 16 - dy);
    cairo_curve_to(cr, -40, 26 - dy, -52, 30 - dy, -62, 28 - dy);
    cairo_curve_to(cr, -52, 24 - dy, -44, 18 - dy, -38, 10 - dy);
    cairo_close_path(cr);
    paintMetal(cr, k ? shade(bronze, 0.8) : shade(bronze, 1.15), {-46, 30}, {-40, 10}, ink);
  }
  for (int k = 0; k < 4; ++k) {
    double y = 8 - k * 6;
    cairo_move_to(cr, -44, y + 3);
    cairo_line_to(cr, -56 - 2 * (k % 2), y - 1);
    cairo_line_to(cr, -44, y - 3);
    cairo_close_path(cr);
    paintShape(cr, {0.80, 0.18, 0.08}, {-50, y + 3}, {-50, y - 3}, Ink{ink.width * 0.7}, 0.3);
  }
  // The head with its jaws open round the mouth.
  cairo_move_to(cr, 3, 7);
  cairo_curve_to(cr, -2, 14, -12, 17, -22, 20);
  cairo_curve_to(cr, -32, 22, -42, 18, -46, 8);
  cairo_curve_to(cr, -49, -2, -46, -12, -38, -14);
  cairo_curve_to(cr, -28, -16, -14, -13, -3, -9);
  cairo_line_to(cr, -6, -4);
  cairo_line_to(cr, -20, -1);
  cairo_line_to(cr, -5, 2);
  cairo_close_path(cr);
  paintMetal(cr, bronze, {-20, 20}, {-20, -14}, ink);
  // Teeth along both lips.
  for (int k = 0; k < 3; ++k) {
    double x = -16 + k * 4.5;
    cairo_move_to(cr, x, 2 - k * 0.2);
    cairo_line_to(cr, x + 1.5, -1.5);
    cairo_line_to(cr, x + 3, 2 - k * 0.2);
    cairo_close_path(cr);
    cairo_move_to(cr, x - 1, -3.5 + k * 0.2);
    cairo_line_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 2, -3.5 + k * 0.2);
    cairo_close_path(cr);
  }
  setColor(cr, {0.96, 0.93, 0.85});
  cairo_fill(cr);
  // Brow ridge over a glowing eye, a nostril and a curling whisker.
  cairo_arc(cr, -22, 10, 3.2, 0, 2 * kPi);
  paintFlat(cr, {1.0, 0.35, 0.08}, ink);
  cairo_move_to(cr, -30, 13);
  cairo_curve_to(cr, -24, 17, -18, 16, -14, 12);
  setColor(cr, shade(bronze, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, -2, 9, 1.4, 0, 2 * kPi);
  setColor(cr, shade(bronze, 0.4));
  cairo_fill(cr);
  cairo_move_to(cr, -4, 11);
  cairo_curve_to(cr, 6, 16, 10, 8, 6, 2);
  inkedLine(cr, shade(bronze, 1.2), 1.2, 0.5);
  cairo_restore(cr);
}

void paintFireCart(cairo_t* cr, const Fighter& master, const FireCart& f) {
  const Ink& ink = master.look.ink;
  groundShadow(cr, kShift17 - 6, 90);
  woodWheel(cr, {-6 + kShift17 + 6, 24 + 3}, 22, f.roll + 0.3, ink);
  // Shafts back to the pusher.
  beam(cr, {-58 + kShift17, 52}, {10 + kShift17, 44}, 3, shade(kTimber, 0.9), ink);
  // The cart bed and the lacquered tank with its iron hoops.
  roundedRect(cr, -44 + kShift17, 36, 92, 14, 3);
  paintShape(cr, kTimber, {0, 50}, {0, 36}, ink, 0.3);
  const Rgb lacquer{0.45, 0.10, 0.08};
  roundedRect(cr, -36 + kShift17, 50, 66, 34, 12);
  paintShape(cr, lacquer, {0, 84}, {0, 50}, ink, 0.35);
  for (double x : {-24.0, 0.0, 22.0}) ironBand(cr, {x + kShift17, 67}, kPi / 2, 17, ink);
  // Pump cylinder and its handle.
  Vec2 pivot{-20 + kShift17, 92};
  roundedRect(cr, -24 + kShift17, 82, 8, 12, 2);
  paintMetal(cr, kIron, {-20 + kShift17, 94}, {-20 + kShift17, 82}, ink);
  Vec2 grip = pumpGrip(f.pump);
  // The lever runs on past the pivot by 0.4 of its length, 7.2 units, and that end rises as the
  // grip goes down.
  beam(cr, pivot - (grip - pivot) * 0.4, grip, 2, kIron, ink);
  dragonHead(cr, ink);
  smokePuffs(cr, kMouth, std::max(f.smoke, 0.3), f.phase);
  flameJet(cr, kMouth, f.flame, f.phase);
  woodWheel(cr, {-6 + kShift17, 24}, 22, f.roll, ink);
  Pose crew = f.crew;
  crew.phase = f.phase;
  // A raised near hand marks a crewman at the pump: the stance holds it at y = 84, above 70, so
  // even at pump 0 both hands go to the grip. In the run the hand is at 54 with pump 0, so it
  // stays on the shafts.
  if (f.pump > 0 || crew.handNear.y > 70) crew.handNear = crew.handFar = grip;
  paintFighter(cr, master, crew);
}

std::vector<FireKey> cartIdle() {
  FireCart a;
  a.crew = fireMasterStance();
  a.smoke = 0.6;
  FireCart b = a;
  b.crew.hip.y -= 1.5;
  b.crew.breath = 1;
  b.pump = 0.15;
  return {{0, a}, {0.5, b}};
}

FireCart cartRun(double phase) {
  FireCart f;
  f.crew = pushing(phase, -62 + kShift17, {-50 + kShift17, 54}, 20);
  f.roll = -phase * kPi / 2;
  f.smoke = 0.8;
  f.phase = phase;
  return f;
}

std::vector<FireKey> cartAttack() {
  FireCart s;
  s.crew = fireMasterStance();
  s.smoke = 0.5;
  FireCart down = s;
  down.pump = 1;
  down.crew.lean = 0.45;
  down.crew.hip.y -= 4;
  FireCart up = s;
  up.pump = 0;
  FireCart burst = down;
  burst.flame = 1;
  FireCart burst2 = up;
  burst2.flame = 0.9;
  FireCart burst3 = down;
  burst3.flame = 1;
  FireCart fade = s;
  fade.flame = 0.3;
  fade.smoke = 1;
  // The keys lie about a seventh of the attack apart and alternate the handle between down and up.
  // Fire builds only after the first stroke, holds between 0.9 and 1 while the pumping goes on,
  // then fades; `s` at both ends returns the cart to where it began.
  return {{0, s}, {0.14, down}, {0.28, burst2}, {0.43, burst}, {0.57, burst2}, {0.71, burst3}, {0.86, fade}, {1, s}};
}

void paintCartWreck(cairo_t* cr, const Fighter& master) {
  const Ink& ink = master.look.ink;
  groundShadow(cr, 0, 90);
  // Only the bed and tank tilt, by 0.22 radians; the restore before the wheel returns to figure
  // space, so wheel, flames and master are placed from the ground.
  enterFrame(cr, {6, 10}, 0.22);
  const Rgb lacquer{0.40, 0.09, 0.07};
  roundedRect(cr, -40, 0, 86, 14, 3);
  paintShape(cr, shade(kTimber, 0.8), {0, 14}, {0, 0}, ink, 0.3);
  roundedRect(cr, -34, 14, 64, 30, 12);
  paintShape(cr, lacquer, {0, 44}, {0, 14}, ink, 0.3);
  cairo_restore(cr);
  woodWheel(cr, {-54, 20}, 20, 0.7, ink);
  for (int k = 0; k < 3; ++k) {
    Vec2 at{-10.0 + k * 26, 36.0 + (k % 2) * 6};
    flameJet(cr, at + Vec2{-8, 0}, 0.0, 0);
    const Rgb flames[] = {{0.9, 0.25, 0.05}, {1.0, 0.6, 0.1}, {1.0, 0.9, 0.5}};
    for (int j = 0; j < 3; ++j) {
      // Three nested tongues, 16, 12 and 8 high, burn at each spot. Nothing here depends on time,
      // so they stand still.
      double h = 16 - j * 4, w = 7 - j * 1.8;
      cairo_move_to(cr, at.x - w, at.y);
      cairo_curve_to(cr, at.x - w, at.y + h * 0.6, at.x - 1, at.y + h * 0.8, at.x, at.y + h);
      cairo_curve_to(cr, at.x + 1, at.y + h * 0.8, at.x + w, at.y + h * 0.6, at.x + w, at.y);
      cairo_close_path(cr);
      setColor(cr, flames[j], 0.9);
      cairo_fill(cr);
    }
  }
  paintFighter(cr, master, lyingPose(-4));
}

}  // namespace

void paintFireCartSheet(const Context& context, int kind, const Fighter& master, const SheetLayout& layout) {
  Motions<FireCart> motions{cartIdle(), cartAttack(), {{0, FireCart()}}, cartRun};
  writeMotions(context, kind, layout, motions, mixCarts, [=](cairo_t* cr, Motion m, FireCart f, double time) {
    if (m == Motion::Die) return paintCartWreck(cr, master);
    f.phase = time;
    paintFireCart(cr, master, f);
  });
}

}  // namespace assetgen
