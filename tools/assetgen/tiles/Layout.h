#pragma once
// Where each tile sits in a ground tileset. The painter draws to this layout and the map
// builder addresses tiles by it, so the two agree without reading each other's output.

namespace assetgen::tile {

constexpr int kSize = 64;  // pixels, square
constexpr int kColumns = 8;
constexpr int kRows = 7;
constexpr int kCount = kColumns * kRows;

// Ground layer: the soft top edge, the body, a road band and a water shore.
constexpr int kFringe = 0;  // row above the body: tufts or a snow lip fading into the sky
constexpr int kFringeVariants = 6;
constexpr int kBody = 6;
constexpr int kBodyVariants = 8;
// A road band is a top-edge row, zero or more middle rows and a bottom-edge row.
enum RoadRow { kRoadTopRow = 0, kRoadMidRow = 1, kRoadBottomRow = 2 };
constexpr int kRoadVariants = 3;
constexpr int kRoad = 14;          // + row × kRoadVariants + variant
constexpr int kRoadCapLeft = 23;   // + row: where a road segment begins
constexpr int kRoadCapRight = 26;  // + row: where it ends
constexpr int kShore = 29;         // bottom row: ground giving way to water
constexpr int kShoreVariants = 2;
constexpr int kShoreLeft = 31;
constexpr int kShoreRight = 32;

// Decoration layer: transparent overlays.
// Soft 2 × 2 patches of a darker and of a lighter ground (top-left, top-right, bottom-left,
// bottom-right) break up the large-scale sameness of a tiled ground.
constexpr int kPatchDark = 33;
constexpr int kPatchLight = 37;
constexpr int kDecor = 41;
enum DecorSlot {
  kTuftA, kTuftB, kTuftC,  // small plants, common everywhere
  kPebbles, kRock,         // stones; a big one blocks the eye, so it stays off the fighting rows
  kPlantA, kPlantB,        // the theme's own plants or flowers
  kPuddle, kPuddleWideLeft, kPuddleWideRight,
  kRelicA, kRelicB, kRelicC,  // leftovers of earlier fights, rare
  kLitter,                 // leaves, straw, embers: scattered widely
  kMarks,                  // footprints, ruts, cracks: on the road
  kDecorSlots
};

static_assert(kDecor + kDecorSlots == kCount, "the layout fills the tileset exactly");

constexpr int roadTile(RoadRow row, int variant) { return kRoad + row * kRoadVariants + variant; }
constexpr int decorTile(DecorSlot slot) { return kDecor + slot; }

}  // namespace assetgen::tile
