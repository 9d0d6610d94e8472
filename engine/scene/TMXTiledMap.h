#pragma once
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/resource/Texture2D.h"
#include "engine/resource/TmxParser.h"
#include "engine/scene/Node.h"

namespace engine {

// One drawn tile layer of a map; only the tiles inside the window are drawn.
class TMXLayer : public Node {
 public:
  static TMXLayer* create(const tmx::MapInfo& map, const tmx::TileLayer& layer);
  const std::string& getLayerName() const { return layer_.name; }
  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  friend class Creation;
  TMXLayer() = default;
  bool initWithLayer(const tmx::MapInfo& map, const tmx::TileLayer& layer);
  struct TilesetImage {
    tmx::Tileset tileset;
    RefPtr<Texture2D> texture;
  };
  const TilesetImage* imageFor(uint32_t gid) const;
  void drawTile(Renderer* renderer, const AffineTransform& transform, uint32_t gid, int column, int row, Color4B color);

  tmx::TileLayer layer_;
  int tileWidth_ = 0, tileHeight_ = 0;
  std::vector<TilesetImage> images_;
};

// A tiled map: its tile layers as children (in file order, bottom first) and its object groups
// for the game to read.
class TMXTiledMap : public Node {
 public:
  // nullptr, with one log line, when the map is missing or cannot be read.
  static TMXTiledMap* create(const std::string& tmxFile);
  // Map size in tiles, tile size in pixels.
  Size getMapSize() const { return Size(static_cast<float>(info_.width), static_cast<float>(info_.height)); }
  Size getTileSize() const { return Size(static_cast<float>(info_.tileWidth), static_cast<float>(info_.tileHeight)); }
  const tmx::ObjectGroup* getObjectGroup(const std::string& name) const { return info_.objectGroup(name); }
  const std::vector<tmx::ObjectGroup>& getObjectGroups() const { return info_.objectGroups; }
  TMXLayer* getLayer(const std::string& name) const;
  const tmx::MapInfo& info() const { return info_; }

 private:
  friend class Creation;
  TMXTiledMap() = default;
  tmx::MapInfo info_;
};

}  // namespace engine
