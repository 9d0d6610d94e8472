/*
 * Loads a tile map and draws its layers, each as a child node that paints only the cells the
 * window can show. The map's create parses the file, then makes one layer per parsed tile layer;
 * each layer keeps its own copy of its cells and tile sizes, and a texture for every tileset. On
 * draw, a layer turns the window back into its own space to get a cell range, finds the tileset
 * behind each cell's number and emits one quad per tile. Rows count down from the top while node
 * space has y up, so rows are turned over wherever they meet coordinates.
 */
#include "engine/scene/TMXTiledMap.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Renderer.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"

namespace engine {

// ---- layer ----------------------------------------------------------------------------------

TMXLayer* TMXLayer::create(const tmx::MapInfo& map, const tmx::TileLayer& layer) {
  return makeAutoreleased<TMXLayer>(&TMXLayer::initWithLayer, map, layer);
}

bool TMXLayer::initWithLayer(const tmx::MapInfo& map, const tmx::TileLayer& layer) {
  layer_ = layer;
  tileWidth_ = map.tileWidth;
  tileHeight_ = map.tileHeight;
  for (const tmx::Tileset& tileset : map.tilesets) {
    TilesetImage image;
    image.tileset = tileset;
    image.texture = TextureCache::getInstance()->addImage(tmx::imageAssetName(tileset));
    images_.push_back(image);
  }
  setContentSize(Size(float(map.width * map.tileWidth), float(map.height * map.tileHeight)));
  setVisible(layer.visible);
  // Clamped before scaling, since the cast to a byte would wrap on a value outside 0 to 255; 0.5
  // becomes 128.
  setOpacity(static_cast<uint8_t>(std::lround(std::clamp(layer.opacity, 0.0f, 1.0f) * 255)));
  // The layer's offset counts y downwards, the node's position upwards, hence the sign.
  setPosition(layer.offset.x, -layer.offset.y);
  return true;
}

// The last tileset starting at or below the id wins, which relies on the tilesets standing in
// ascending order of firstGid: with starts 1 and 101, id 150 goes to the second. An id the chosen
// set does not hold gives nullptr, and its cell stays blank.
const TMXLayer::TilesetImage* TMXLayer::imageFor(uint32_t gid) const {
  uint32_t id = tmx::tileGid(gid);
  const TilesetImage* found = nullptr;
  for (const TilesetImage& image : images_) {
    if (image.tileset.firstGid <= id) found = &image;
  }
  return found && tmx::holdsGid(found->tileset, id) ? found : nullptr;
}

namespace {
// A whole cell number (a floor or a ceiling) held inside [-2, count + 2] before it becomes an
// int: a degenerate view (a zero scale) gives infinities, which must not reach the cast.
int clampedCell(float cell, int count) {
  // Written as a negated test so that a NaN, which fails every comparison, lands here too.
  if (!(cell > -2)) return -2;
  return cell < float(count + 2) ? static_cast<int>(cell) : count + 2;
}
}  // namespace

void TMXLayer::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  if (tileWidth_ <= 0 || tileHeight_ <= 0 || layer_.gids.empty()) return;
  // The window in this layer's space gives the range of columns and rows worth drawing.
  Size design = renderer->designSize();
  Rect visible = transform.inverted().applyToRect(Rect(0, 0, design.width, design.height));
  int w = layer_.width, h = layer_.height;
  // One column is added on each side: with tiles 32 wide and x from 64 to 160 visible, columns 1
  // to 6 are walked.
  int firstColumn = std::max(0, clampedCell(std::floor(visible.getMinX() / tileWidth_), w) - 1);
  int lastColumn = std::min(w - 1, clampedCell(std::ceil(visible.getMaxX() / tileWidth_), w) + 1);
  // Rows are turned over here: in a map 10 rows high with tiles 32 high, y from 64 to 160 gives
  // rows 3 to 8. Row 8 lies just below the window, but a tile taller than the grid can reach up
  // into view from there.
  int firstRow = std::max(0, h - 1 - clampedCell(std::ceil(visible.getMaxY() / tileHeight_), h) - 1);
  int lastRow = std::min(h - 1, h - clampedCell(std::floor(visible.getMinY() / tileHeight_), h));
  Color4B color(color_.r, color_.g, color_.b, opacity);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      uint32_t gid = layer_.gids[static_cast<size_t>(row) * layer_.width + column];
      if (tmx::tileGid(gid) != 0) drawTile(renderer, transform, gid, column, row, color);
    }
  }
}

void TMXLayer::drawTile(Renderer* renderer, const AffineTransform& transform, uint32_t gid, int column, int row,
                        Color4B color) {
  const TilesetImage* image = imageFor(gid);
  if (!image) return;
  const tmx::Tileset& set = image->tileset;
  int index = static_cast<int>(tmx::tileGid(gid) - set.firstGid);
  // A set without a column count is read as a single column, which also keeps the division below
  // off zero.
  int columns = set.columns > 0 ? set.columns : 1;
  float tw = float(set.tileWidth > 0 ? set.tileWidth : tileWidth_);
  float th = float(set.tileHeight > 0 ? set.tileHeight : tileHeight_);
  // With 8 columns, 32 pixel tiles, margin 1 and spacing 2, index 10 is column 2 of row 1, so sx =
  // 1 + 2 * 34 = 69 and sy = 35.
  float sx = float(set.margin + (index % columns) * (tw + set.spacing));
  float sy = float(set.margin + (index / columns) * (th + set.spacing));
  float texW = float(image->texture->getPixelsWide()), texH = float(image->texture->getPixelsHigh());
  if (image->texture->isPlaceholder()) sx = sy = 0;
  // Stretched output is sampled smoothly: half a texel inside the tile keeps the neighbouring
  // tile out of it. At one pixel per point the tile is copied whole, texel for pixel.
  float inset = renderer->scalesOutput() ? 0.5f : 0;
  float u0 = (sx + inset) / texW, u1 = (sx + tw - inset) / texW, v0 = (sy + inset) / texH, v1 = (sy + th - inset) / texH;
  Vec2 uvTopLeft(u0, v0), uvTopRight(u1, v0), uvBottomLeft(u0, v1), uvBottomRight(u1, v1);
  // The diagonal swap must come before the other two. Diagonal plus horizontal then turns the tile
  // a quarter clockwise; in the other order it would turn the opposite way.
  if (gid & tmx::kFlippedDiagonally) std::swap(uvTopRight, uvBottomLeft);
  if (gid & tmx::kFlippedHorizontally) {
    std::swap(uvTopLeft, uvTopRight);
    std::swap(uvBottomLeft, uvBottomRight);
  }
  if (gid & tmx::kFlippedVertically) {
    std::swap(uvTopLeft, uvBottomLeft);
    std::swap(uvTopRight, uvBottomRight);
  }
  // Tiles taller than the grid stand on their cell's bottom edge.
  float x = float(column * tileWidth_), y = float((layer_.height - 1 - row) * tileHeight_);
  Vec2 corners[4] = {transform.apply({x, y}), transform.apply({x + tw, y}), transform.apply({x, y + th}),
                     transform.apply({x + tw, y + th})};
  // Same corner order as the positions above; v grows downwards in the texture, so the bottom
  // corners carry v1.
  Vec2 uvs[4] = {uvBottomLeft, uvBottomRight, uvTopLeft, uvTopRight};
  renderer->drawQuad(image->texture->handle(), corners, uvs, color);
}

// ---- map ------------------------------------------------------------------------------------

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(tmxFile);
  if (path.empty()) {
    reportMissingAsset(tmxFile);
    return nullptr;
  }
  tmx::MapInfo info;
  if (!tmx::parseFile(path, info)) return nullptr;
  TMXTiledMap* map = makeAutoreleased<TMXTiledMap>();
  // The layers below are built from the map's own copy, because info is empty of use once moved.
  map->info_ = std::move(info);
  int z = 0;
  for (const tmx::TileLayer& layer : map->info_.layers) map->addChild(TMXLayer::create(map->info_, layer), z++);
  map->setContentSize(Size(float(map->info_.width * map->info_.tileWidth), map->info_.pixelHeight()));
  return map;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
  for (Node* child : children_) {
    auto* layer = dynamic_cast<TMXLayer*>(child);
    if (layer && layer->getLayerName() == name) return layer;
  }
  return nullptr;
}

}  // namespace engine
