#pragma once
#include <cstdint>
#include <vector>

#include "engine/platform/Image.h"
#include "tools/assetgen/tiles/Theme.h"

namespace assetgen {

// The per-pixel look of one theme's grounds and the curves where they meet, in tile-local
// pixels (0 … 64, y down). Every texture repeats with the tile, and the variants of a tile
// differ only away from its border, so any variant sits seamlessly beside any other.
// For the curves, variant −1 means the shared shape, used where a tile must meet all variants.
class GroundMaterial {
 public:
  explicit GroundMaterial(const GroundTheme& theme);

  // The finished ground textures, strokes included; variant −1 reads as variant 0.
  Rgb body(double x, double y, int variant) const;
  Rgb road(double x, double y, int variant) const;
  Rgb water(double x, double y) const;
  // The soft patches, in the coordinates of their 128 × 128 blob.
  Rgb patch(double x, double y, bool light) const;

  // Heights (y) of the ground's top edge in a fringe tile, of the road's edge in its top and
  // bottom rows, and of the water line in a shore tile.
  double fringeEdge(double x, int variant) const;
  double roadEdge(tile::RoadRow row, double x, int variant) const;
  double shoreEdge(double x, int variant) const;
  // x of the end of a road segment or a stretch of water, measured from the open side.
  double capEdge(double y) const;
  // Half-width of the blend between road and ground: soft on earth, sharp on boards and bricks.
  double roadSoftness() const;
  bool straightRoad() const;

  const GroundTheme& theme() const { return theme_; }
  uint32_t seed() const { return seed_; }

 private:
  double bodyValue(double x, double y, int variant) const;
  Rgb baseBody(double x, double y, int variant) const;
  Rgb baseRoad(double x, double y, int variant) const;
  struct Slab {
    double edge;  // pixels to its nearest joint; negative outside every slab
    double tint;  // 0 … 1, the slab's own shade
    double side;  // -1 … 1 from its far corner to its near one
  };
  Slab diagonalSlab(double x, double y, int width, int variant, uint32_t salt) const;
  Rgb paving(double x, double y, int variant) const;
  Rgb dirt(double x, double y, int variant) const;
  Rgb cobbles(double x, double y, int variant) const;
  Rgb bricks(double x, double y, int variant) const;
  Rgb planks(double x, double y, int variant) const;
  // A curve across the tile: a gentle shared swing plus the variant's own bumps of `cell`
  // pixels, which vanish at the tile's sides.
  double wave(double x, int variant, double amplitude, uint32_t salt, int cell) const;

  const GroundTheme& theme_;
  uint32_t seed_;
  std::vector<engine::Image> bodyTextures_, roadTextures_;
};

}  // namespace assetgen
