#pragma once
// The painted look of the fighters: every part is a filled shape shaded across its width
// (lit from above), outlined in a dark ink of its own colour, with a thin rim of light.
#include <cairo.h>

#include "tools/assetgen/characters/Pose.h"
#include "tools/assetgen/common/Canvas.h"

namespace assetgen {

struct Ink {
  double width = 1.4;  // outline width in figure units
};

// Fills the current path with `base` shaded from `lit` (bright) to `shadow` (dark), then
// outlines it; the path is consumed.
void paintShape(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow, const Ink& ink, double shine = 0.25);
// The same for metal: a sharper highlight band and deeper shadow.
void paintMetal(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow, const Ink& ink);
// The fills alone, for parts outlined together beforehand (a limb's segments share one
// silhouette, so no seam shows at the joints); the path is consumed.
void fillShaded(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow, double shine = 0.25);
void fillMetal(cairo_t* cr, Rgb base, Vec2 lit, Vec2 shadow);
// Strokes the current path as the outer half of an outline of `ink` width; consumes it.
void strokeSilhouette(cairo_t* cr, Rgb base, const Ink& ink);
// Strokes the current path as an inked line: `width` of colour inside a dark rim; consumes it.
void inkedLine(cairo_t* cr, Rgb color, double width, double rim);
// A flat fill with outline, for small details.
void paintFlat(cairo_t* cr, Rgb base, const Ink& ink);
Rgb inkOf(Rgb base);

// A tapered capsule from `a` (radius ra) to `b` (radius rb), added to the current path.
void capsulePath(cairo_t* cr, Vec2 a, double ra, Vec2 b, double rb);
// A shaded capsule, lit on the side that faces up.
void paintCapsule(cairo_t* cr, Vec2 a, double ra, Vec2 b, double rb, Rgb base, const Ink& ink, bool metal = false);
// The lit and shadowed edges across a part running from a to b, `radius` wide.
void litEdges(Vec2 a, Vec2 b, double radius, Vec2& lit, Vec2& shadow);

// Moves the origin to `at` and turns the x axis to `angle`; pair with cairo_restore.
void enterFrame(cairo_t* cr, Vec2 at, double angle);

// A soft dark ellipse on the ground under a figure.
void groundShadow(cairo_t* cr, double cx, double halfWidth, double alpha = 0.32);

}  // namespace assetgen
