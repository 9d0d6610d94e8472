/*
 * Paints combat-style effects as cairo vector shapes. Those made of light go through withAdd and
 * mostly stack wide, faint halo shapes under a narrow, bright core; dust and debris are painted
 * with the caller's own operator. Effects with random parts build their dice from the given seed
 * on each call, so the same arguments repeat the same picture. Heights grow with y, so the
 * caller's coordinates need y pointing up.
 */
#include "tools/assetgen/effects/EffectPaint.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "tools/assetgen/characters/Shading.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {

// Adding makes overlapping layers brighter instead of hiding each other. The restore also undoes
// colours and line settings changed inside `draw`.
void withAdd(cairo_t* cr, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  draw();
  cairo_restore(cr);
}

// Runs along the outer edge from a0 to a1 and back along the inner one. The thickness falls to
// zero at both ends, so the edges meet in points; halfway it is 0.775 of `width`.
void crescentPath(cairo_t* cr, Vec2 c, double rx, double ry, double a0, double a1, double width) {
  const int steps = 28;
  for (int k = 0; k <= steps; ++k) {
    double u = double(k) / steps, a = a0 + (a1 - a0) * u;
    Vec2 p = c + Vec2{rx * std::cos(a), ry * std::sin(a)};
    if (k == 0) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
  }
  for (int k = steps; k >= 0; --k) {
    double u = double(k) / steps, a = a0 + (a1 - a0) * u;
    // Thickest two thirds along, where the blade's edge has travelled furthest.
    double w = width * std::pow(std::sin(kPi * u), 0.8) * (0.55 + 0.45 * u);
    Vec2 p = c + Vec2{(rx - w) * std::cos(a), (ry - w) * std::sin(a)};
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

}  // namespace

void crescent(cairo_t* cr, Vec2 c, double rx, double ry, double a0, double a1, double width, const Glow& g) {
  if (width <= 0.2 || g.alpha <= 0.01) return;
  withAdd(cr, [&] {
    // The halo is pushed outwards as well as widened, so it shows on both sides. With width 20,
    // halfway along, it reaches from 5 outside the edge to 19.8 inside, while the body covers 15.5
    // inside.
    crescentPath(cr, c, rx + width * 0.25, ry + width * 0.25, a0, a1, width * 1.6);
    setColor(cr, g.halo, 0.22 * g.alpha);
    cairo_fill(cr);
    crescentPath(cr, c, rx, ry, a0, a1, width);
    setColor(cr, g.halo, 0.6 * g.alpha);
    cairo_fill(cr);
    // The core skips the first 15% of the sweep, leaving the tail in the halo colour and the
    // brightness towards a1.
    crescentPath(cr, c, rx, ry, a0 + (a1 - a0) * 0.15, a1, width * 0.45);
    setColor(cr, g.core, 0.9 * g.alpha);
    cairo_fill(cr);
  });
}

// Each spark is a thin kite pointing away from c, widest 35% along. With r0 = 10 and r1 = 100,
// sparks start 6 to 10 from the centre and end 55 to 100 from it.
void sparks(cairo_t* cr, Vec2 c, int count, double r0, double r1, double width, uint32_t seed, const Glow& g) {
  Dice dice(seed);
  withAdd(cr, [&] {
    for (int k = 0; k < count; ++k) {
      double a = dice.range(0, 2 * kPi);
      double from = r0 * dice.range(0.6, 1.0), to = r1 * dice.range(0.55, 1.0);
      Vec2 p0 = c + polar(a, from), p1 = c + polar(a, to);
      Vec2 n = polar(a + kPi / 2, width * 0.5);
      Vec2 m = lerp(p0, p1, 0.35);
      cairo_move_to(cr, p0.x, p0.y);
      cairo_line_to(cr, m.x + n.x, m.y + n.y);
      cairo_line_to(cr, p1.x, p1.y);
      cairo_line_to(cr, m.x - n.x, m.y - n.y);
      cairo_close_path(cr);
      setColor(cr, g.halo, 0.7 * g.alpha);
      // Keeps the path so that the core colour can trace the same kite.
      cairo_fill_preserve(cr);
      setColor(cr, g.core, 0.5 * g.alpha);
      cairo_set_line_width(cr, width * 0.3);
      cairo_stroke(cr);
    }
  });
}

namespace {
// Splits the line near its middle, pushes that point sideways and repeats on both halves. Only end
// points are added, so `out` must already hold the start. A depth of 5 adds 32 points.
void boltPoints(std::vector<Vec2>& out, Vec2 a, Vec2 b, double jitter, int depth, Dice& dice) {
  if (depth == 0) {
    out.push_back(b);
    return;
  }
  Vec2 d = b - a;
  Vec2 n{-d.y, d.x};
  double len = length(n);
  // Coincident ends have no direction; skipping the division avoids dividing by zero.
  if (len > 1e-6) n = n * (1 / len);
  Vec2 mid = lerp(a, b, dice.range(0.4, 0.6)) + n * dice.range(-jitter, jitter);
  // Jitter shrinks a little slower than the pieces do, so the fine kinks stay visible.
  boltPoints(out, a, mid, jitter * 0.55, depth - 1, dice);
  boltPoints(out, mid, b, jitter * 0.55, depth - 1, dice);
}

// Needs at least one point. The path is rebuilt for each of the three passes because stroking
// clears it.
void strokeBolt(cairo_t* cr, const std::vector<Vec2>& pts, double width, const Glow& g) {
  auto path = [&] {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t k = 1; k < pts.size(); ++k) cairo_line_to(cr, pts[k].x, pts[k].y);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double widths[] = {width * 5, width * 2.2, width};
  const double alphas[] = {0.18, 0.6, 1.0};
  for (int k = 0; k < 3; ++k) {
    path();
    setColor(cr, k == 2 ? g.core : g.halo, alphas[k] * g.alpha);
    cairo_set_line_width(cr, widths[k]);
    cairo_stroke(cr);
  }
}
}  // namespace

void lightning(cairo_t* cr, Vec2 from, Vec2 to, double width, uint32_t seed, const Glow& g) {
  Dice dice(seed);
  std::vector<Vec2> pts{from};
  boltPoints(pts, from, to, length(to - from) * 0.22, 5, dice);
  withAdd(cr, [&] {
    strokeBolt(cr, pts, width, g);
    for (int f = 0; f < 3; ++f) {
      // The main bolt has 33 points, so the dice get a range of 25, and the shift by 4 keeps forks
      // off its start. A depth below 3 in the call above would make this range negative.
      size_t at = 4 + size_t(dice.below(int(pts.size()) - 8));
      Vec2 start = pts[at];
      Vec2 dir = to - from;
      // Forks lean at most 0.9 radians, about 52 degrees, from the main direction.
      double a = angleOf(dir) + dice.range(-0.9, 0.9);
      Vec2 end = start + polar(a, length(dir) * dice.range(0.15, 0.3));
      std::vector<Vec2> fork{start};
      boltPoints(fork, start, end, length(end - start) * 0.25, 3, dice);
      strokeBolt(cr, fork, width * 0.5, g);
    }
  });
}

// Stacks four tongues from dark red to near white, each smaller than the last. `w` is half the
// width at the base, and `sway` moves the tip sideways in full but the sides only by half.
void flame(cairo_t* cr, Vec2 base, double w, double h, double sway, double alpha) {
  if (alpha <= 0.01 || h <= 1) return;
  const Rgb layers[] = {{0.80, 0.12, 0.03}, {1.0, 0.42, 0.05}, {1.0, 0.78, 0.25}, {1.0, 0.97, 0.80}};
  withAdd(cr, [&] {
    for (int k = 0; k < 4; ++k) {
      double s = 1 - k * 0.22;
      double ww = w * s, hh = h * (1 - k * 0.18);
      // Raising the base keeps the hot core inside the flame: the innermost layer spans from 0.12
      // to 0.58 of the height.
      Vec2 b = base + Vec2{0, k * h * 0.04};
      cairo_move_to(cr, b.x - ww, b.y);
      cairo_curve_to(cr, b.x - ww, b.y + hh * 0.45, b.x - ww * 0.2 + sway * 0.5, b.y + hh * 0.7, b.x + sway, b.y + hh);
      cairo_curve_to(cr, b.x + ww * 0.3 + sway * 0.5, b.y + hh * 0.65, b.x + ww, b.y + hh * 0.45, b.x + ww, b.y);
      cairo_curve_to(cr, b.x + ww * 0.6, b.y - hh * 0.12, b.x - ww * 0.6, b.y - hh * 0.12, b.x - ww, b.y);
      cairo_close_path(cr);
      setColor(cr, layers[k], (0.55 + 0.1 * k) * alpha);
      cairo_fill(cr);
    }
  });
}

// Both radii must be nonzero, since cairo puts the context into an error state on a zero scale.
void shockRing(cairo_t* cr, Vec2 c, double rx, double ry, double width, const Glow& g) {
  if (g.alpha <= 0.01) return;
  withAdd(cr, [&] {
    for (int k = 0; k < 3; ++k) {
      cairo_save(cr);
      cairo_translate(cr, c.x, c.y);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      // Undoes the scaling before the stroke, so the line is equally thick all round the ellipse.
      // The path survives the restore.
      cairo_restore(cr);
      const double widths[] = {width * 3, width * 1.5, width * 0.5};
      const double alphas[] = {0.15, 0.45, 0.9};
      setColor(cr, k == 2 ? g.core : g.halo, alphas[k] * g.alpha);
      cairo_set_line_width(cr, widths[k]);
      cairo_stroke(cr);
    }
  });
}

void glowDot(cairo_t* cr, Vec2 c, double radius, const Glow& g) {
  if (g.alpha <= 0.01 || radius <= 0.5) return;
  withAdd(cr, [&] {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, g.core.r, g.core.g, g.core.b, g.alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.25, g.halo.r, g.halo.g, g.halo.b, 0.7 * g.alpha);
    // Fading to nothing at the radius hides the edge of the filled circle.
    cairo_pattern_add_color_stop_rgba(p, 1, g.halo.r, g.halo.g, g.halo.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, c.x, c.y, radius, 0, 2 * kPi);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(p);
  });
}

void dust(cairo_t* cr, Vec2 c, double spread, double size, int count, uint32_t seed, Rgb color, double alpha) {
  if (alpha <= 0.01) return;
  Dice dice(seed);
  for (int k = 0; k < count; ++k) {
    // Angles cover half a turn and heights are scaled by 0.45, which spreads the puffs over a low
    // mound above c.
    double a = dice.range(0, kPi), d = spread * dice.range(0.3, 1.0);
    Vec2 p = c + Vec2{std::cos(a) * d, std::sin(a) * d * 0.45};
    double r = size * dice.range(0.6, 1.2);
    cairo_pattern_t* g = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0.6, color.r, color.g, color.b, alpha * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, p.x, p.y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// Moves chunks along a thrown path as `progress` goes from 0 to 1. The dice are rolled in the same
// order at any progress, so keeping the seed across animation frames keeps the same chunks.
void debris(cairo_t* cr, Vec2 c, double spread, double progress, int count, uint32_t seed) {
  Dice dice(seed);
  for (int k = 0; k < count; ++k) {
    double vx = dice.range(-1, 1) * spread, vy = dice.range(0.5, 1.0) * spread * 1.2;
    double t = progress;
    // Rises with vy and falls with the square of time. With spread 100 the fastest chunk peaks
    // about 26 above c and ends 20 below it; the slowest ends 80 below.
    Vec2 p = c + Vec2{vx * t, vy * t - spread * 1.4 * t * t};
    double r = dice.range(2, 4.5);
    double spin = dice.range(0, kPi) + t * 4;
    cairo_move_to(cr, p.x + std::cos(spin) * r, p.y + std::sin(spin) * r);
    for (int j = 1; j < 5; ++j) {
      double a = spin + j * kPi * 2 / 5;
      // Corners alternate between full and 0.7 radius, and adding k changes the pattern from one
      // chunk to the next.
      double rr = r * (0.7 + 0.3 * ((j + k) % 2));
      cairo_line_to(cr, p.x + std::cos(a) * rr, p.y + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    // Stays opaque until progress 0.6, then fades: half at 0.8, gone at 1.
    setColor(cr, {0.48, 0.40, 0.32}, std::min(1.0, 2.5 * (1 - t)));
    cairo_fill_preserve(cr);
    setColor(cr, {0.18, 0.14, 0.10}, std::min(1.0, 2.5 * (1 - t)));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

// Draws nested lenses with points at both ends, in a frame whose x axis runs from `from` to `to`.
// The curves do not reach their control points: width 10 gives a body about 13.5 thick near the
// middle.
void beamStreak(cairo_t* cr, Vec2 from, Vec2 to, double width, const Glow& g) {
  if (g.alpha <= 0.01) return;
  Vec2 d = to - from;
  double len = length(d);
  withAdd(cr, [&] {
    enterFrame(cr, from, angleOf(d));
    const double scales[] = {2.2, 1.0, 0.4};
    const double alphas[] = {0.2, 0.6, 0.95};
    for (int k = 0; k < 3; ++k) {
      double w = width * scales[k];
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, len * 0.25, w, len * 0.7, w * 0.8, len, 0);
      cairo_curve_to(cr, len * 0.7, -w * 0.8, len * 0.25, -w, 0, 0);
      cairo_close_path(cr);
      setColor(cr, k == 2 ? g.core : g.halo, alphas[k] * g.alpha);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  });
}

}  // namespace assetgen
