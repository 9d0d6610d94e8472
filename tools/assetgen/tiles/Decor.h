#pragma once
#include <cairo.h>

#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/tiles/Theme.h"

namespace assetgen {

// Draws the decoration of `slot` into the 64 × 64 tile at the current origin, on a
// transparent ground; the two wide-puddle slots each draw their half of one wide shape.
void drawDecor(cairo_t* cr, const GroundTheme& theme, tile::DecorSlot slot, Dice& dice);

// Plants that also dress the top fringe of the ground, rooted at (x, y).
void drawBlades(cairo_t* cr, double x, double y, double height, int count, Rgb dark, Rgb light, Dice& dice);
void drawFern(cairo_t* cr, double x, double y, double size, Rgb dark, Rgb light, Dice& dice);
void drawReeds(cairo_t* cr, double x, double y, double height, Rgb dark, Rgb light, Dice& dice);
void drawTwigs(cairo_t* cr, double x, double y, double size, Rgb colour, Dice& dice);
void drawPebble(cairo_t* cr, double x, double y, double rx, double ry, Rgb colour);

}  // namespace assetgen
