#pragma once
#include <array>
#include <string>

#include "game/rules/Stages.h"
#include "tools/assetgen/common/Canvas.h"
#include "tools/assetgen/tiles/Layout.h"

namespace assetgen {

// How a ground is textured; several backgrounds share one way with their own colours.
enum class GroundFamily { Grass, Earth, Stone, Snow, Sand, Bank, Mud };
enum class FringeStyle { Tufts, SnowLip, Kerb, Reeds, Ferns };
enum class RoadPattern { Dirt, Slush, Cobbles, Bricks, Planks };

// What each decoration slot of the layout shows on a given ground.
enum class Decor {
  Tuft, DryTuft, Twigs, Reeds, Fern, Flowers, Mushrooms, BambooShoots, Shrub, Flames,
  Pebbles, Rock, SnowRock, MossRock, Puddle, Ice, Arrows, Spear, Shield, Helmet, Bones, Rope,
  Leaves, Embers, Cracks, Footprints, Scorch, Straw
};

struct GroundTheme {
  int index;              // the background map<index>.png it is laid over
  const char* name;       // tileset name; its picture is "ground_<name>.png"
  GroundFamily family;
  FringeStyle fringe;
  RoadPattern road;
  Rgb bodyDark, bodyLight;
  Rgb roadDark, roadLight;
  Rgb patchDark, patchLight;  // the 2 × 2 soft patches
  Rgb plantDark, plantLight;  // tufts and fringe
  Rgb water;
  bool shore;             // a strip of water along the bottom row now and then
  double decorDensity;    // share of free ground cells that get a decoration
  std::array<Decor, tile::kDecorSlots> decor;
  std::array<Rgb, 3> accents;  // flowers, leaves and petals
  int stoneWidth = 32;    // paving stones of the stone grounds
};

// One ground for each background, matching its scenery.
constexpr int kGroundThemes = rules::kBackgrounds;
const GroundTheme& groundTheme(int index);  // index 0 … 11
std::string tilesetImage(const GroundTheme& theme);  // "ground_<name>.png"

}  // namespace assetgen
