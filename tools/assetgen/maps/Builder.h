#pragma once
#include "tools/assetgen/maps/Design.h"
#include "tools/assetgen/maps/Map.h"

namespace assetgen {

// Turns a row of the level design table into its map: the painted ground of the row's
// theme, the "block" object when the row asks for one, the row's enemy and boss groups,
// and the go-on arrow near the far end.
TiledMap buildMap(const LevelDesign& design);

}  // namespace assetgen
