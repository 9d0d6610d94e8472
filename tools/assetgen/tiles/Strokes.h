#pragma once
#include <cairo.h>

#include "tools/assetgen/tiles/Theme.h"

namespace assetgen {

enum class StrokeGround { Body, Road };

// Paints the small strokes of one texture variant (grass blades, flecks, pebbles, sand
// ripples, soft dabs, leaves) into the 64 × 64 tile at the origin. Fine strokes that cross
// the tile's border come from one set shared by all variants and are drawn wrapped around;
// the variant's own strokes stay inside. So every variant meets every other one, and itself,
// without a seam, while no two variants look alike.
void paintSeamlessStrokes(cairo_t* cr, const GroundTheme& theme, StrokeGround ground, int variant);

}  // namespace assetgen
