#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/Screen.h"
#include "tools/assetgen/tiles/Layout.h"

namespace assetgen {

// A battle map as it goes into its TMX file.
struct MapObject {
  int id;
  std::string name;  // "translate", "enemy", "boss" or "block"
  std::string type;  // enemy kind for "enemy" and "boss" objects
  int x, y;          // top-left corner, y measured down from the map's top as the file stores it
  int width, height;
};

struct MapLayer {
  std::string name;
  std::vector<uint32_t> gids;  // row by row from the top; 0 leaves the cell empty
  bool compressed = false;     // base64 + zlib instead of CSV
};

struct TiledMap {
  std::string fileName;  // "map12.tmx" or "level3.tmx"
  int level;             // battle level: stage s, or 100 + city index
  int theme;             // the background map<theme>.png, level mod 12
  int columns, rows;
  std::vector<MapLayer> layers;
  std::vector<MapObject> objects;
};

constexpr int kMapRows = rules::kDesignHeight / tile::kSize;  // exactly one window high
static_assert(kMapRows * tile::kSize == rules::kDesignHeight, "the tiles fill the window's height");

}  // namespace assetgen
