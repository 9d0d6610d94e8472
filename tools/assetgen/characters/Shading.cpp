/*
 * Paints the path a caller has built on a Cairo context, shading it along a gradient between two
 * points and inking its edge. The gradient setters touch only the source, so a paint function can
 * fill with the path preserved and then ink the same path. Capsules build their own path and
 * derive the two gradient points from their axis. Source colour and line settings stay changed on
 * the context, except after the ground shadow, which restores them.
 */
#include "tools/assetgen/characters/Shading.h"

#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

Rgb inkOf(Rgb base) { return mix(shade(base, 0.28), {0.10, 0.06, 0.05}, 0.5); }

namespace {
void strokeInk(cairo_t* cr, Rgb base, const Ink& ink) {
  setColor(cr, inkOf(base));
  cairo_set_line_width(cr, ink.width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}
}  // namespace

namespace {
// The base colour sits at 0.38, so the shadow side takes more of the width than the light. The
// context keeps its own reference to the pattern, so it can be destroyed here.
void setShaded(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow, double shine) {
  cairo_pattern_t* p = cairo_pattern_create_linear(lit.x, lit.y, shadow.x, shadow.y);
  Rgb light = shade(base, 1.0 + shine), dark = shade(base, 0.62);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.38, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void setMetal(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow) {
  cairo_pattern_t* p = cairo_pattern_create_linear(lit.x, lit.y, shadow.x, shadow.y);
  Rgb glint = mix(shade(base, 1.5), {1, 1, 1}, 0.45), dark = shade(base, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 0.18, glint.r, glint.g, glint.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}
}  // namespace

void fillShaded(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow, double shine) {
  setShaded(cr, base, lit, shadow, shine);
  cairo_fill(cr);
}

void fillMetal(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow) {
  setMetal(cr, base, lit, shadow);
  cairo_fill(cr);
}

// Stroke before filling: a stroke is centred on its path, so an ink of 1.4 is drawn 2.8 wide and
// the fills then cover the inner half.
void strokeSilhouette(cairo_t* cr, Rgb base, const Ink& ink) {
  setColor(cr, inkOf(base));
  cairo_set_line_width(cr, ink.width * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void inkedLine(cairo_t* cr, Rgb color, double width, double rim) {
  setColor(cr, inkOf(color));
  cairo_set_line_width(cr, width + 2 * rim);
  cairo_stroke_preserve(cr);
  setColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void paintShape(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow, const Ink& ink, double shine) {
  setShaded(cr, base, lit, shadow, shine);
  cairo_fill_preserve(cr);
  strokeInk(cr, base, ink);
}

void paintMetal(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow, const Ink& ink) {
  setMetal(cr, base, lit, shadow);
  cairo_fill_preserve(cr);
  strokeInk(cr, base, ink);
}

void paintFlat(cairo_t* cr, Rgb base, const Ink& ink) {
  setColor(cr, base);
  cairo_fill_preserve(cr);
  strokeInk(cr, base, ink);
}

// Cairo joins the two end arcs with straight sides. From (0, 0) to (10, 0) the arc at b runs from
// -90 to 90 degrees and the one at a from 90 to 270. Coinciding ends take direction 0.
void capsulePath(cairo_t* cr, Vec2 a, double ra, Vec2 b, double rb) {
  Vec2 d = b - a;
  double dir = length(d) > 1e-6 ? angleOf(d) : 0;
  double n = dir + kPi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, rb, n - kPi, n);
  cairo_arc(cr, a.x, a.y, ra, n, n + kPi);
  cairo_close_path(cr);
}

void litEdges(Vec2 a, Vec2 b, double radius, Vec2& lit, Vec2& shadow) {
  Vec2 mid = lerp(a, b, 0.5);
  Vec2 d = b - a;
  double len = length(d);
  Vec2 n = len > 1e-6 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
  // The normal is flipped to point up, so the order of a and b does not matter: a level part is
  // lit at +y either way, and an upright one at +x.
  if (n.y < 0 || (n.y == 0 && n.x < 0)) n = n * -1;  // light from above
  lit = mid + n * radius;
  shadow = mid - n * radius;
}

void paintCapsule(cairo_t* cr, Vec2 a, double ra, Vec2 b, double rb, Rgb base, const Ink& ink, bool metal) {
  capsulePath(cr, a, ra, b, rb);
  Vec2 lit, shadow;
  litEdges(a, b, std::max(ra, rb), lit, shadow);
  if (metal) paintMetal(cr, base, lit, shadow, ink);
  else paintShape(cr, base, lit, shadow, ink);
}

void enterFrame(cairo_t* cr, Vec2 at, double angle) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
}

void groundShadow(cairo_t* cr, double cx, double halfWidth, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, 0);
  // The scale squashes the unit circle and its gradient together, so a half-width of 50 gives a
  // half-height of 8.
  cairo_scale(cr, halfWidth, halfWidth * 0.16);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.03, 0.02, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0.05, 0.03, 0.02, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.03, 0.02, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace assetgen
