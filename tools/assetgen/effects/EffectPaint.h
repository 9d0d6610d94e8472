#pragma once
// Strokes of light for the battle's effects: glowing crescents, sparks, bolts, flames, rings
// and dust. Glows are added onto the frame so overlapping light burns white at its core.
#include <cairo.h>

#include <cstdint>

#include "tools/assetgen/characters/Pose.h"
#include "tools/assetgen/common/Canvas.h"

namespace assetgen {

struct Glow {
  Rgb core{1, 1, 1};
  Rgb halo{0.5, 0.8, 1.0};
  double alpha = 1;
};

// A crescent of light along an ellipse (radii rx, ry) from angle a0 to a1, `width` thick at
// its middle and tapering to points; `skew` tilts it.
void crescent(cairo_t* cr, Vec2 centre, double rx, double ry, double a0, double a1, double width, const Glow& glow);
// Radiating streaks from `centre`, `count` of them, between radii r0 and r1.
void sparks(cairo_t* cr, Vec2 centre, int count, double r0, double r1, double width, uint32_t seed, const Glow& glow);
// A jagged bolt of lightning from `from` to `to`, with side forks.
void lightning(cairo_t* cr, Vec2 from, Vec2 to, double width, uint32_t seed, const Glow& glow);
// A tongue of flame rising from `base`.
void flame(cairo_t* cr, Vec2 base, double width, double height, double sway, double alpha);
// An elliptical shock ring.
void shockRing(cairo_t* cr, Vec2 centre, double rx, double ry, double width, const Glow& glow);
// A soft round glow.
void glowDot(cairo_t* cr, Vec2 centre, double radius, const Glow& glow);
// Puffs of dust or smoke spreading from `centre`.
void dust(cairo_t* cr, Vec2 centre, double spread, double size, int count, uint32_t seed, Rgb color, double alpha);
// Stones thrown up from the ground, `progress` along their flight.
void debris(cairo_t* cr, Vec2 centre, double spread, double progress, int count, uint32_t seed);
// A streak along a straight line from `from` to `to`, thick in the middle.
void beamStreak(cairo_t* cr, Vec2 from, Vec2 to, double width, const Glow& glow);

}  // namespace assetgen
