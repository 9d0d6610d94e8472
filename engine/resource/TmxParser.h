#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// Tiled maps (TMX): orthogonal, finite maps with embedded or external (TSX) single-image
// tilesets, tile layers in CSV, base64, base64 + zlib, base64 + gzip or <tile> elements, and
// object groups, whose objects may be instances of object templates (TX). Other layer kinds
// (image layers, groups) are not read.
namespace engine::tmx {

// Tiled keeps the flip flags in the top bits of a layer's gids.
constexpr uint32_t kFlippedHorizontally = 0x80000000u;
constexpr uint32_t kFlippedVertically = 0x40000000u;
constexpr uint32_t kFlippedDiagonally = 0x20000000u;
constexpr uint32_t kFlagBits = 0xF0000000u;  // the three flips and the (hexagonal) rotation bit
inline uint32_t tileGid(uint32_t gid) { return gid & ~kFlagBits; }

using Properties = std::map<std::string, std::string>;

// One map object: its attributes ("id", "name", "type", "x", "y", "width", "height", "gid",
// "rotation", "visible") and its custom properties as one key-value map. "type" falls back to
// Tiled's newer "class". "y" is the object's bottom edge with the origin at the map's
// bottom-left. An attribute wins over a custom property of the same name; an instance of a
// template starts from the template's values, and its own win over them.
class Object {
 public:
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  // The value as a number; `fallback` when absent or not numeric ("true"/"false" read as 1/0).
  float number(const std::string& key, float fallback = 0) const;
  // The value as written; "" when absent.
  std::string string(const std::string& key) const;
  const std::map<std::string, std::string>& values() const { return values_; }

  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  void setNumber(const std::string& key, float value);

 private:
  std::map<std::string, std::string> values_;
};

struct ObjectGroup {
  std::string name;
  bool visible = true;
  std::vector<Object> objects;
  Properties properties;
};

struct TileLayer {
  std::string name;
  int width = 0, height = 0;  // in tiles
  bool visible = true;
  float opacity = 1;
  Vec2 offset;                // Tiled's pixel offset, x right, y down
  std::vector<uint32_t> gids; // row by row from the top, flip flags kept; 0 is no tile
  Properties properties;
};

struct Tileset {
  uint32_t firstGid = 0;
  std::string name;
  int tileWidth = 0, tileHeight = 0;
  int spacing = 0, margin = 0;
  int tileCount = 0, columns = 0;
  std::string source;       // the external TSX file as the map names it; "" when embedded
  std::string imageSource;  // as written in the TMX or TSX file
  std::string imagePath;    // imageSource resolved against that file's folder
  int imageWidth = 0, imageHeight = 0;
};

struct MapInfo {
  std::string orientation;
  int width = 0, height = 0;          // in tiles
  int tileWidth = 0, tileHeight = 0;  // in pixels
  Properties properties;
  std::vector<Tileset> tilesets;      // by ascending firstGid
  std::vector<TileLayer> layers;      // in file order, bottom first
  std::vector<ObjectGroup> objectGroups;
  std::vector<std::string> sources;   // the other files it was read from (TSX, TX), by full path

  float pixelHeight() const { return float(height) * float(tileHeight); }
  // The tileset a gid (flags allowed) belongs to, or nullptr for 0 or a gid past every tileset's
  // tiles.
  const Tileset* tilesetForGid(uint32_t gid) const;
  const ObjectGroup* objectGroup(const std::string& name) const;
  const TileLayer* layer(const std::string& name) const;
};

// A tileset's picture by the name the texture cache loads it with: below the asset root when it
// lies there, else as the map or its TSX file names it.
std::string imageAssetName(const Tileset& tileset);

// The tiles a tileset holds: its tile count, or as many as its picture holds when it gives none;
// 0 when it says neither.
int tilesIn(const Tileset& tileset);
// Whether a gid (no flags) at or past the tileset's first lies within its tiles; a tileset that
// does not say how many it holds holds every gid from its first on.
bool holdsGid(const Tileset& tileset, uint32_t id);

// Every number of a map is checked against engine/base/Limits.h before it is used: sizes,
// counts and pixel extents in range, coordinates, offsets and opacity finite and bounded.
// Reads the map at `fullPath`; external tilesets are looked up beside it.
// On malformed input returns false with `out` empty, and says why in one log line naming the
// map, or in `why` when it is given (for a caller that reports it its own way).
bool parseFile(const std::string& fullPath, MapInfo& out, std::string* why = nullptr);
// Reads a map from text; `folderOfFile` is where external tilesets and images are looked up.
// Fails as parseFile does, the log line naming `what`.
bool parse(const std::string& xml, const std::string& folderOfFile, MapInfo& out, const std::string& what = "tmx",
           std::string* why = nullptr);

}  // namespace engine::tmx
