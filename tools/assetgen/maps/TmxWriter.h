#pragma once
#include <string>

#include "tools/assetgen/maps/Map.h"

namespace assetgen {

// The map as a TMX document the Tiled editor opens: orthogonal, with the theme's ground
// tileset embedded (its picture beside the map), CSV or base64 + zlib tile layers, and the
// object group "Objects". Names and types are written as they stand: the builder makes them
// from plain ASCII words, and only maps whose object types passed the checks are written.
std::string writeTmx(const TiledMap& map);

}  // namespace assetgen
