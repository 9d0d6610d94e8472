#pragma once
#include "tools/assetgen/common/Canvas.h"
#include "tools/assetgen/tiles/Theme.h"

namespace assetgen {

constexpr int kTilesetWidth = tile::kColumns * tile::kSize;
constexpr int kTilesetHeight = tile::kRows * tile::kSize;

// Paints one theme's ground tileset, laid out as tiles/Layout.h says, onto a transparent
// canvas of kTilesetWidth × kTilesetHeight.
void paintTileset(const GroundTheme& theme, Canvas& canvas);

}  // namespace assetgen
