#pragma once
#include <cstdint>
#include <vector>

#include "tools/assetgen/maps/Map.h"
#include "tools/assetgen/tiles/Theme.h"

namespace assetgen {

// Row of the soft top edge of the ground, counted from the map's top, so that the ground
// reaches well above `bandTop`, the highest the hero's feet go. Rows above it stay empty
// and show the background.
int fringeRow(int bandTop);

// Paints the "ground" layer (top edge, body, road segments at changing heights, stretches of
// shore) and the "decor" layer (soft patches, plants, stones, puddles, leftovers of battle)
// of a map `columns` wide. The same seed gives the same layers.
std::vector<MapLayer> paintGround(int columns, int bandTop, const GroundTheme& theme, uint32_t seed);

}  // namespace assetgen
