// The nineteen battle effects, with the sheet names, frame names and counts the game plays
// (game/rules/EffectSheets.h). Each is drawn centred on the spot the attack code plays it at
// and sized to the hit box of the attack that uses it; all point the way the game expects
// (game/rules/ArtworkFacing.h).
#include <functional>
#include <string>

#include "game/rules/ArtworkFacing.h"
#include "game/rules/AssetFolders.h"
#include "game/rules/EffectSheets.h"
#include "game/rules/SheetNames.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/common/SpriteSheet.h"
#include "tools/assetgen/effects/EffectPaint.h"

namespace assetgen {

namespace {

// Frame i of n: `t` runs 0 … 1 over the animation.
struct Moment {
  int index, count;
  double t() const { return count > 1 ? double(index) / (count - 1) : 0; }
  // Rises over the first `rise` of the animation, holds, and fades to 0 at the end.
  double envelope(double rise = 0.25, double hold = 0.5) const {
    double x = t();
    if (x < rise) return 0.35 + 0.65 * x / rise;
    if (x < hold) return 1;
    return 1 - 0.82 * (x - hold) / (1 - hold + 1e-9);  // the last frame keeps a faint trace
  }
};

using EffectPainter = std::function<void(cairo_t*, const Moment&)>;

// The painters draw pointing right.
static_assert(rules::kEffectArtFacesRight, "effects point right");

struct EffectType {
  int type;
  int width, height;
  EffectPainter paint;
};

void writeEffect(const Context& context, const EffectType& e) {
  SheetBuilder sheet;
  const int frames = rules::effectSheet(e.type).frames;
  for (int i = 0; i < frames; ++i) {
    Canvas canvas(e.width, e.height);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, e.width / 2.0, e.height / 2.0);
    cairo_scale(cr, 1, -1);
    e.paint(cr, Moment{i, frames});
    sheet.addFrame(rules::effectFrame(e.type, i), canvas.toImage());
  }
  std::string name = rules::effectSheetName(e.type);
  sheet.write(context, rules::kEffectFolder, rules::sheetPlist(name), name + ".png");
}

const Glow kSteel{{1, 1, 1}, {0.55, 0.80, 1.0}, 1};
const Glow kGold{{1, 0.98, 0.85}, {1.0, 0.70, 0.22}, 1};
const Glow kCrimson{{1, 0.92, 0.85}, {1.0, 0.28, 0.14}, 1};
const Glow kStorm{{1, 1, 1}, {0.55, 0.60, 1.0}, 1};
const Glow kFrost{{1, 1, 1}, {0.60, 0.90, 1.0}, 1};

Glow faded(Glow g, double alpha) {
  g.alpha = alpha;
  return g;
}

// A crescent cut whose leading end sweeps from `from` to `to` over the first part of the
// animation while its tail catches up, then thins away.
void sweepingCut(cairo_t* cr, const Moment& m, Vec2 c, double rx, double ry, double from, double to, double width,
                 const Glow& glow) {
  double t = m.t();
  double head = from + (to - from) * std::min(1.0, t / 0.35 + 0.25);
  double tail = from + (to - from) * std::max(0.0, (t - 0.1) / 0.9) * 0.85;
  double grow = 1 + 0.12 * t;
  crescent(cr, c, rx * grow, ry * grow, tail, head, width * (1.1 - 0.8 * t), faded(glow, m.envelope(0.2, 0.45)));
}

// ----- effects of the hero's and the bosses' attacks -----

// 18: the basic cut, a pale steel crescent from high behind to low in front (200 × 100).
void basicCut(cairo_t* cr, const Moment& m) {
  sweepingCut(cr, m, {-44, 6}, 132, 50, 2.0, -0.8, 28, kSteel);
  glowDot(cr, {40, -6}, 46 * m.envelope(), faded(kSteel, 0.3 * m.envelope()));
  if (m.index >= 1 && m.index <= 3) {
    sparks(cr, {70, -26}, 7, 4, 26 - 4 * m.index, 3, 18 + m.index, faded(kSteel, 1 - 0.25 * m.index));
  }
}

// 19: a double golden sweep at waist height (200 × 100).
void sweepingSlash(cairo_t* cr, const Moment& m) {
  sweepingCut(cr, m, {-30, 14}, 124, 40, 2.3, -0.35, 22, kGold);
  Moment later{std::max(0, m.index - 1), m.count};
  if (m.index > 0) sweepingCut(cr, later, {-20, -10}, 120, 34, 2.5, -0.2, 16, faded(kGold, 0.8));
  glowDot(cr, {60, 0}, 40 * m.envelope(), faded(kGold, 0.35 * m.envelope()));
}

// 16: a falling cleave and the ground bursting under it (200 × 200).
void cleave(cairo_t* cr, const Moment& m) {
  sweepingCut(cr, m, {-30, 10}, 100, 96, 1.65, -1.2, 22, kCrimson);
  double t = m.t();
  if (t >= 0.25) {
    double u = (t - 0.25) / 0.75;
    shockRing(cr, {20, -80}, 30 + 60 * u, 8 + 12 * u, 3, faded(kCrimson, 1 - u));
    sparks(cr, {20, -78}, 10, 6, 40 + 40 * u, 3, 61, faded(kCrimson, 1 - u));
    dust(cr, {20, -82}, 30 + 50 * u, 14, 6, 7, {0.55, 0.45, 0.35}, 0.5 * (1 - u));
  }
}

// 3: a piercing streak of light like a rainbow shot through the ranks (300 × 100).
void piercingRainbow(cairo_t* cr, const Moment& m) {
  double t = m.t();
  double reach = -150 + 300 * std::min(1.0, t / 0.3 + 0.12);
  double tail = -150 + 200 * std::max(0.0, (t - 0.45) / 0.55);
  double alpha = m.envelope(0.15, 0.55);
  const Glow bands[] = {{{1, 0.9, 0.9}, {1.0, 0.30, 0.30}, alpha * 0.7},
                        {{1, 1, 0.9}, {1.0, 0.85, 0.30}, alpha * 0.8},
                        {{0.9, 1, 1}, {0.30, 0.85, 1.0}, alpha * 0.8}};
  for (int k = 0; k < 3; ++k) beamStreak(cr, {tail, 10.0 - k * 10}, {reach, 0}, 9 - k, bands[k]);
  beamStreak(cr, {tail, 0}, {reach + 8, 0}, 5, faded(kSteel, alpha));
  glowDot(cr, {reach, 0}, 26, faded(kGold, alpha));
  if (t > 0.2) shockRing(cr, {reach - 10, 0}, 10 + 30 * t, 22 + 16 * t, 2, faded(kSteel, alpha * 0.8));
}

// 7: the ground shaken apart: a flash at the foot, a ring running out, cracks, dust, stones
// (300 × 200; the ground lies 20 below the centre).
void groundQuake(cairo_t* cr, const Moment& m) {
  double t = m.t();
  Vec2 ground{0, -20};
  glowDot(cr, ground, 70 * (1 - t) + 20, faded(kGold, 0.8 * (1 - t)));
  for (int k = 0; k < 2; ++k) {
    double u = std::clamp(t * 1.3 - k * 0.25, 0.0, 1.0);
    if (u > 0) shockRing(cr, ground, 20 + 130 * u, 6 + 24 * u, 4, faded(kGold, (1 - u) * 0.9));
  }
  // Glowing cracks spreading over the ground.
  Dice dice(77);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int k = 0; k < 6; ++k) {
    double dir = k < 3 ? 1 : -1;
    Vec2 p = ground;
    cairo_move_to(cr, p.x, p.y);
    double len = (40 + 70 * dice.unit()) * std::min(1.0, t * 2.5);
    for (int j = 1; j <= 5; ++j) {
      p = ground + Vec2{dir * len * j / 5, dice.range(-10, 10) * j / 5 - 2};
      cairo_line_to(cr, p.x, p.y);
    }
    setColor(cr, {1.0, 0.55, 0.15}, 0.9 * (1 - t * 0.8));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  dust(cr, ground + Vec2{0, 6}, 40 + 100 * t, 18 + 10 * t, 12, 31, {0.62, 0.52, 0.40}, 0.55 * (1 - t * 0.7));
  debris(cr, ground, 90, std::min(1.0, t * 1.2), 14, 5);
}

// 1: a raging dragon of wind and fire coiling forward through the enemy (300 × 250).
void ragingDragon(cairo_t* cr, const Moment& m) {
  double t = m.t();
  double alpha = m.envelope(0.2, 0.6);
  double head = -140 + 280 * std::min(1.0, t / 0.55 + 0.15);
  double tail = head - 220;
  const int steps = 40;
  // The body: a thick wave whose crests travel with the head.
  for (int layer = 0; layer < 3; ++layer) {
    const Glow g = layer == 0 ? faded(kCrimson, alpha * 0.5) : layer == 1 ? faded(kGold, alpha * 0.7)
                                                                         : faded(Glow{{1, 1, 0.95}, {1, 0.95, 0.8}}, alpha);
    double w = (layer == 0 ? 34 : layer == 1 ? 20 : 8);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int side = 0; side < 2; ++side) {
      for (int k = 0; k <= steps; ++k) {
        int j = side == 0 ? k : steps - k;
        double u = double(j) / steps;
        double x = tail + (head - tail) * u;
        double y = 40 * std::sin(u * 2.2 * kPi - t * 5) * (0.4 + 0.6 * u);
        double half = w * std::sin(kPi * std::min(1.0, u * 1.15)) * (0.3 + 0.7 * u);
        double yy = y + (side == 0 ? half : -half);
        if (k == 0 && side == 0) cairo_move_to(cr, x, yy);
        else cairo_line_to(cr, x, yy);
      }
    }
    cairo_close_path(cr);
    setColor(cr, layer == 2 ? g.core : g.halo, g.alpha * (layer == 0 ? 0.45 : 0.75));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Head: a burst of light with horns of flame.
  double headY = 40 * std::sin(2.2 * kPi - t * 5);
  glowDot(cr, {head, headY}, 44, faded(kGold, alpha));
  sparks(cr, {head, headY}, 9, 10, 60, 4, 41 + m.index, faded(kCrimson, alpha));
  if (t > 0.5) shockRing(cr, {head - 20, headY}, 40 + 60 * (t - 0.5), 60 + 50 * (t - 0.5), 3, faded(kGold, alpha));
}

// 12: thunderbolts out of the sky onto the enemies (250 × 300; they strike 60 below centre).
void thunder(cairo_t* cr, const Moment& m) {
  double t = m.t();
  Glow storm = faded(kStorm, m.envelope(0.1, 0.7));
  glowDot(cr, {0, 140}, 90, faded(kStorm, 0.5 * (1 - t * 0.6)));
  const double xs[] = {-10, 55, -70, 25};
  int bolts = std::min(4, 1 + m.index);
  for (int k = 0; k < bolts; ++k) {
    if ((m.index + k) % 5 == 4) continue;  // a flicker: one bolt gone for a frame
    Vec2 top{xs[k] * 0.4, 150}, bottom{xs[k], (k % 2) ? -60.0 : -80.0};
    lightning(cr, top, bottom, 3.2 - 0.5 * k, 91 + k * 13 + m.index * 7, storm);
    glowDot(cr, bottom, 36, faded(kStorm, storm.alpha));
    sparks(cr, bottom, 6, 4, 30, 2.5, 7 + k + m.index, faded(kStorm, storm.alpha * 0.9));
  }
  if (t > 0.4) shockRing(cr, {0, -70}, 40 + 80 * (t - 0.4), 10 + 14 * (t - 0.4), 3, faded(kStorm, 1 - t));
}

// 14: the camp set ablaze: tongues of fire shooting up, embers flying (200 × 200).
void blaze(cairo_t* cr, const Moment& m) {
  double t = m.t();
  double alpha = m.envelope(0.01, 0.7);
  glowDot(cr, {0, -40}, 100, Glow{{1, 0.8, 0.4}, {1.0, 0.35, 0.05}, 0.5 * alpha});
  const double xs[] = {-60, -28, 4, 36, 66};
  const double hs[] = {0.7, 1.0, 0.85, 1.1, 0.65};
  for (int k = 0; k < 5; ++k) {
    double rise = std::sin(kPi * std::min(0.92, t * 0.6 + 0.3 + k * 0.04));
    double h = 170 * hs[k] * rise;
    flame(cr, {xs[k], -90}, 18 + 4 * (k % 2), h, 10 * std::sin((t + k * 0.3) * 6), alpha);
  }
  sparks(cr, {0, -20}, 12, 30, 95, 2.5, 23 + m.index, Glow{{1, 0.9, 0.6}, {1.0, 0.45, 0.1}, alpha});
}

// 8: a whirlwind of blades round the hero, cutting on every side (400 × 300).
void bladeStorm(cairo_t* cr, const Moment& m) {
  double t = m.t();
  double alpha = m.envelope(0.15, 0.6);
  Vec2 c{-30, 0};
  for (int k = 0; k < 4; ++k) {
    double spin = -t * 5.5 - k * kPi / 2;
    double rx = 150 + 25 * k, ry = 70 + 30 * (k % 2) + 15 * t;
    crescent(cr, c, rx, ry, spin + 1.6, spin, 18 - 2 * k, faded(k % 2 ? kGold : kSteel, alpha * (1 - 0.12 * k)));
  }
  // Wind streaks.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int k = 0; k < 10; ++k) {
    double a = -t * 4 + k * 0.63;
    double r = 60 + (k * 37) % 110;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, 1, 0.55);
    cairo_arc_negative(cr, 0, 0, r, a + 0.9, a);
    cairo_restore(cr);
    setColor(cr, {0.85, 0.92, 1.0}, 0.35 * alpha);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  glowDot(cr, c, 60, faded(kSteel, 0.4 * alpha));
  sparks(cr, c, 10, 120, 190, 3, 3 + m.index, faded(kSteel, alpha * 0.7));
}

// 17: the tribesman's club coming down: a star of impact and a cloud of dust (160 × 130).
void clubImpact(cairo_t* cr, const Moment& m) {
  double t = m.t();
  Glow g{{1, 0.95, 0.8}, {1.0, 0.55, 0.2}, 1 - 0.6 * t};
  glowDot(cr, {0, -8}, 40 + 20 * t, g);
  sparks(cr, {0, -8}, 10, 8, 55 + 20 * t, 4, 17, g);
  shockRing(cr, {0, -30}, 30 + 40 * t, 8 + 8 * t, 3, faded(g, 1 - t));
  dust(cr, {0, -34}, 30 + 40 * t, 14, 8, 9, {0.6, 0.5, 0.38}, 0.6 * (1 - 0.5 * t));
}

// ----- spare effects the game keeps in its table -----

// 2: a bright star of sparks where a blow lands.
void hitSpark(cairo_t* cr, const Moment& m) {
  double t = m.t();
  Glow g = faded(kGold, 1 - 0.85 * t);
  glowDot(cr, {0, 0}, 30 + 30 * t, g);
  sparks(cr, {0, 0}, 12, 6, 40 + 30 * t, 4, 2, g);
}

// 4: a red cross cut.
void crossCut(cairo_t* cr, const Moment& m) {
  double t = m.t();
  Glow g = faded(kCrimson, m.envelope(0.2, 0.5));
  double reach = 70 * std::min(1.0, t * 2 + 0.3);
  beamStreak(cr, {-reach, reach * 0.8}, {reach, -reach * 0.8}, 8, g);
  if (t > 0.2) beamStreak(cr, {-reach, -reach * 0.8}, {reach, reach * 0.8}, 8, g);
  glowDot(cr, {0, 0}, 30, g);
}

// 5: an orb of blue force bursting.
void forceOrb(cairo_t* cr, const Moment& m) {
  double t = m.t();
  Glow g = faded(kFrost, 1 - 0.7 * t);
  glowDot(cr, {0, 0}, 30 + 50 * t, g);
  shockRing(cr, {0, 0}, 20 + 60 * t, 20 + 60 * t, 3, faded(kFrost, 1 - t));
  sparks(cr, {0, 0}, 10, 20 + 30 * t, 60 + 30 * t, 3, 5, faded(kFrost, 1 - t));
}

// 6: a puff of smoke.
void smokePuff(cairo_t* cr, const Moment& m) {
  double t = m.t();
  dust(cr, {0, -20 + 30 * t}, 30 + 40 * t, 22 + 10 * t, 10, 6, {0.55, 0.52, 0.50}, 0.7 * (1 - t * 0.8));
}

// 9: a towering whirlwind that spins for a while.
void tornado(cairo_t* cr, const Moment& m) {
  double t = m.t();
  double alpha = m.envelope(0.15, 0.75);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int k = 0; k < 14; ++k) {
    double y = -130 + k * 20;
    double r = 14 + (y + 130) * 0.27;
    double a = t * 12 + k * 0.7;
    cairo_save(cr);
    cairo_translate(cr, 6 * std::sin(t * 6 + k * 0.4), y);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, r, a, a + 3.6);
    cairo_restore(cr);
    setColor(cr, {0.75, 0.90, 0.85}, 0.55 * alpha);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  dust(cr, {0, -130}, 60, 16, 8, 9 + m.index, {0.6, 0.55, 0.45}, 0.5 * alpha);
}

// 10: a golden sigil ring turning on the ground.
void sigil(cairo_t* cr, const Moment& m) {
  double t = m.t();
  double alpha = m.envelope(0.2, 0.7);
  Glow g = faded(kGold, alpha);
  shockRing(cr, {0, 0}, 90, 36, 2.5, g);
  shockRing(cr, {0, 0}, 64, 25, 1.5, g);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int k = 0; k < 8; ++k) {
    double a = t * kPi + k * kPi / 4;
    Vec2 p{std::cos(a) * 77, std::sin(a) * 30.5};
    cairo_rectangle(cr, p.x - 4, p.y - 3, 8, 6);
    setColor(cr, g.halo, 0.8 * alpha);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  glowDot(cr, {0, 10}, 50, faded(kGold, 0.3 * alpha));
}

// 11: a small white flash.
void flash(cairo_t* cr, const Moment& m) {
  double t = m.t();
  glowDot(cr, {0, 0}, 30 + 15 * t, faded(kSteel, 1 - 0.7 * t));
  sparks(cr, {0, 0}, 6, 4, 30 + 10 * t, 3, 11, faded(kSteel, 1 - 0.7 * t));
}

// 13: shards of ice bursting out.
void iceShards(cairo_t* cr, const Moment& m) {
  double t = m.t();
  Glow g = faded(kFrost, m.envelope(0.2, 0.55));
  Dice dice(13);
  for (int k = 0; k < 9; ++k) {
    double a = dice.range(0, kPi), len = dice.range(40, 75) * std::min(1.0, t * 2 + 0.3);
    Vec2 base{dice.range(-60, 60), -40};
    beamStreak(cr, base, base + polar(a, len), 6, g);
  }
  glowDot(cr, {0, -40}, 50, faded(kFrost, 0.4 * g.alpha));
}

// 15: gold glints, as when treasure is picked up.
void glints(cairo_t* cr, const Moment& m) {
  double t = m.t();
  Dice dice(15);
  for (int k = 0; k < 6; ++k) {
    Vec2 p{dice.range(-45, 45), dice.range(-45, 45)};
    double phase = std::fmod(t + k * 0.17, 1.0);
    double s = std::sin(kPi * phase);
    beamStreak(cr, p - Vec2{14 * s, 0}, p + Vec2{14 * s, 0}, 3, faded(kGold, s));
    beamStreak(cr, p - Vec2{0, 14 * s}, p + Vec2{0, 14 * s}, 3, faded(kGold, s));
    glowDot(cr, p, 8 * s, faded(kGold, s));
  }
}

// type, canvas width and height, painter.
const EffectType kEffects[] = {
    {1, 320, 260, ragingDragon}, {2, 150, 150, hitSpark},   {3, 320, 110, piercingRainbow},
    {4, 170, 170, crossCut},     {5, 190, 190, forceOrb},   {6, 170, 150, smokePuff},
    {7, 320, 210, groundQuake},  {8, 410, 310, bladeStorm}, {9, 210, 300, tornado},
    {10, 220, 150, sigil},       {11, 110, 110, flash},     {12, 260, 310, thunder},
    {13, 200, 170, iceShards},   {14, 220, 220, blaze},     {15, 130, 130, glints},
    {16, 220, 220, cleave},      {17, 170, 140, clubImpact}, {18, 220, 120, basicCut},
    {19, 240, 130, sweepingSlash},
};
static_assert(sizeof kEffects / sizeof kEffects[0] == rules::kEffectTypes, "a painter for every effect");

void writeEffects(const Context& context, int first, int last) {
  for (const EffectType& e : kEffects) {
    if (e.type >= first && e.type <= last) writeEffect(context, e);
  }
}

}  // namespace

REGISTER_GENERATOR("effects-1-9", [](const Context& c) { writeEffects(c, 1, 9); });
REGISTER_GENERATOR("effects-10-19", [](const Context& c) { writeEffects(c, 10, 19); });

}  // namespace assetgen
