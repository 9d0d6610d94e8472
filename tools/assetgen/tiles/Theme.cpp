/*
 * Keeps the look of each ground as constant data and hands it out by index. Rows are filled by
 * position, so they must follow the member order of GroundTheme: index, name, three style choices,
 * nine colours, shore flag, density, fifteen decorations, three accents and an optional stone
 * width. Two swapped colours would still compile and only show in the picture. The "palace" row
 * alone sets the stone width, to 64; the others keep the default of 32. The index also seeds the
 * random strokes, so renumbering a theme changes its marks as well as its place.
 */
#include "tools/assetgen/tiles/Theme.h"

namespace assetgen {

namespace {

using D = Decor;
using F = GroundFamily;
using S = FringeStyle;
using R = RoadPattern;

// Slots: tufts A, B, C, pebbles, rock, plants A, B, puddle, wide puddle (left, right),
// relics A, B, C, litter, marks.
const GroundTheme kThemes[kGroundThemes] = {
    {0, "plain", F::Grass, S::Tufts, R::Dirt,
     {0.25, 0.40, 0.15}, {0.50, 0.62, 0.26}, {0.50, 0.38, 0.25}, {0.72, 0.58, 0.40},
     {0.20, 0.34, 0.12}, {0.38, 0.52, 0.18}, {0.20, 0.36, 0.12}, {0.56, 0.70, 0.30},
     {0.46, 0.60, 0.76}, true, 0.22,
     {D::Tuft, D::Tuft, D::Tuft, D::Pebbles, D::Rock, D::Flowers, D::Reeds, D::Puddle,
      D::Puddle, D::Puddle, D::Arrows, D::Spear, D::Shield, D::Flowers, D::Footprints},
     {{{0.96, 0.94, 0.86}, {0.96, 0.82, 0.30}, {0.90, 0.56, 0.66}}}},
    {1, "pass", F::Earth, S::Tufts, R::Dirt,
     {0.38, 0.32, 0.26}, {0.58, 0.50, 0.40}, {0.52, 0.49, 0.44}, {0.71, 0.68, 0.61},
     {0.30, 0.28, 0.25}, {0.46, 0.43, 0.38}, {0.40, 0.42, 0.20}, {0.66, 0.64, 0.36},
     {0.42, 0.52, 0.60}, false, 0.24,
     {D::DryTuft, D::Tuft, D::DryTuft, D::Pebbles, D::Rock, D::Shrub, D::DryTuft, D::Puddle,
      D::Puddle, D::Puddle, D::Arrows, D::Helmet, D::Bones, D::Pebbles, D::Cracks},
     {{{0.78, 0.70, 0.36}, {0.62, 0.50, 0.30}, {0.84, 0.80, 0.64}}}},
    {2, "fort", F::Earth, S::Kerb, R::Cobbles,
     {0.42, 0.37, 0.30}, {0.60, 0.54, 0.44}, {0.38, 0.37, 0.35}, {0.64, 0.62, 0.58},
     {0.30, 0.33, 0.22}, {0.44, 0.46, 0.30}, {0.30, 0.38, 0.18}, {0.52, 0.60, 0.30},
     {0.40, 0.46, 0.52}, false, 0.19,
     {D::Tuft, D::Tuft, D::Tuft, D::Pebbles, D::Rock, D::Tuft, D::Shrub, D::Puddle,
      D::Puddle, D::Puddle, D::Arrows, D::Spear, D::Shield, D::Pebbles, D::Cracks},
     {{{0.90, 0.86, 0.50}, {0.70, 0.66, 0.40}, {0.86, 0.84, 0.78}}}},
    {3, "snow", F::Snow, S::SnowLip, R::Slush,
     {0.74, 0.80, 0.90}, {0.97, 0.98, 1.00}, {0.68, 0.72, 0.80}, {0.84, 0.86, 0.91},
     {0.58, 0.64, 0.74}, {0.76, 0.82, 0.92}, {0.36, 0.30, 0.24}, {0.56, 0.48, 0.38},
     {0.70, 0.82, 0.92}, false, 0.16,
     {D::Twigs, D::Twigs, D::Twigs, D::Pebbles, D::SnowRock, D::Shrub, D::Twigs, D::Ice,
      D::Ice, D::Ice, D::Arrows, D::Spear, D::Helmet, D::Footprints, D::Footprints},
     {{{0.96, 0.97, 1.00}, {0.84, 0.88, 0.96}, {0.62, 0.22, 0.20}}}},
    {4, "camp", F::Earth, S::Tufts, R::Dirt,
     {0.19, 0.18, 0.20}, {0.34, 0.31, 0.31}, {0.30, 0.27, 0.25}, {0.44, 0.40, 0.36},
     {0.15, 0.15, 0.18}, {0.26, 0.25, 0.28}, {0.18, 0.24, 0.20}, {0.32, 0.38, 0.30},
     {0.24, 0.30, 0.42}, false, 0.24,
     {D::Tuft, D::DryTuft, D::Tuft, D::Pebbles, D::Rock, D::Embers, D::Straw, D::Puddle,
      D::Puddle, D::Puddle, D::Spear, D::Helmet, D::Shield, D::Straw, D::Footprints},
     {{{0.92, 0.52, 0.16}, {0.98, 0.78, 0.32}, {0.72, 0.64, 0.36}}}},
    {5, "bamboo", F::Grass, S::Ferns, R::Dirt,
     {0.16, 0.29, 0.13}, {0.34, 0.48, 0.21}, {0.40, 0.34, 0.23}, {0.56, 0.49, 0.33},
     {0.24, 0.34, 0.12}, {0.44, 0.52, 0.22}, {0.14, 0.30, 0.12}, {0.40, 0.58, 0.22},
     {0.34, 0.50, 0.52}, true, 0.24,
     {D::Fern, D::Tuft, D::Fern, D::Pebbles, D::MossRock, D::BambooShoots, D::Fern, D::Puddle,
      D::Puddle, D::Puddle, D::Arrows, D::Spear, D::Helmet, D::Leaves, D::Footprints},
     {{{0.58, 0.64, 0.26}, {0.72, 0.70, 0.34}, {0.44, 0.52, 0.20}}}},
    {6, "desert", F::Sand, S::Tufts, R::Dirt,
     {0.74, 0.57, 0.32}, {0.90, 0.76, 0.48}, {0.62, 0.47, 0.28}, {0.76, 0.61, 0.39},
     {0.64, 0.46, 0.26}, {0.78, 0.60, 0.36}, {0.52, 0.46, 0.22}, {0.76, 0.68, 0.38},
     {0.56, 0.44, 0.30}, false, 0.16,
     {D::DryTuft, D::DryTuft, D::DryTuft, D::Pebbles, D::Rock, D::Shrub, D::DryTuft, D::Cracks,
      D::Cracks, D::Cracks, D::Bones, D::Spear, D::Arrows, D::Pebbles, D::Footprints},
     {{{0.86, 0.82, 0.70}, {0.66, 0.56, 0.36}, {0.94, 0.90, 0.80}}}},
    {7, "river", F::Bank, S::Reeds, R::Planks,
     {0.46, 0.42, 0.34}, {0.64, 0.58, 0.46}, {0.42, 0.28, 0.17}, {0.62, 0.45, 0.28},
     {0.34, 0.32, 0.26}, {0.46, 0.44, 0.36}, {0.36, 0.44, 0.18}, {0.62, 0.66, 0.34},
     {0.28, 0.46, 0.54}, true, 0.22,
     {D::Reeds, D::Tuft, D::Reeds, D::Pebbles, D::Rock, D::Reeds, D::Shrub, D::Puddle,
      D::Puddle, D::Puddle, D::Rope, D::Arrows, D::Spear, D::Pebbles, D::Footprints},
     {{{0.52, 0.36, 0.20}, {0.86, 0.82, 0.72}, {0.70, 0.60, 0.44}}}},
    {8, "palace", F::Stone, S::Kerb, R::Bricks,
     {0.52, 0.51, 0.48}, {0.70, 0.68, 0.63}, {0.42, 0.25, 0.20}, {0.56, 0.36, 0.28},
     {0.56, 0.56, 0.50}, {0.70, 0.70, 0.62}, {0.32, 0.42, 0.20}, {0.52, 0.62, 0.30},
     {0.52, 0.62, 0.70}, false, 0.11,
     {D::Tuft, D::Leaves, D::Tuft, D::Pebbles, D::Rock, D::Flowers, D::Leaves, D::Puddle,
      D::Puddle, D::Puddle, D::Arrows, D::Spear, D::Shield, D::Leaves, D::Cracks},
     {{{0.96, 0.74, 0.80}, {0.98, 0.88, 0.90}, {0.92, 0.78, 0.30}}}, 64},
    {9, "autumn", F::Grass, S::Tufts, R::Dirt,
     {0.50, 0.38, 0.15}, {0.76, 0.60, 0.26}, {0.48, 0.36, 0.25}, {0.64, 0.50, 0.34},
     {0.56, 0.30, 0.12}, {0.72, 0.42, 0.16}, {0.52, 0.40, 0.14}, {0.84, 0.68, 0.30},
     {0.42, 0.52, 0.62}, false, 0.27,
     {D::DryTuft, D::Tuft, D::DryTuft, D::Pebbles, D::MossRock, D::Mushrooms, D::Shrub, D::Puddle,
      D::Puddle, D::Puddle, D::Arrows, D::Helmet, D::Shield, D::Leaves, D::Footprints},
     {{{0.80, 0.28, 0.10}, {0.92, 0.56, 0.12}, {0.74, 0.46, 0.08}}}},
    {10, "jungle", F::Mud, S::Ferns, R::Dirt,
     {0.21, 0.19, 0.11}, {0.36, 0.32, 0.18}, {0.42, 0.32, 0.20}, {0.55, 0.43, 0.28},
     {0.16, 0.28, 0.10}, {0.30, 0.44, 0.16}, {0.10, 0.28, 0.10}, {0.30, 0.52, 0.18},
     {0.30, 0.36, 0.24}, true, 0.27,
     {D::Fern, D::Fern, D::Fern, D::Pebbles, D::MossRock, D::Mushrooms, D::Fern, D::Puddle,
      D::Puddle, D::Puddle, D::Arrows, D::Spear, D::Bones, D::Leaves, D::Footprints},
     {{{0.22, 0.42, 0.14}, {0.34, 0.52, 0.18}, {0.84, 0.26, 0.20}}}},
    {11, "ember", F::Earth, S::Tufts, R::Dirt,
     {0.19, 0.15, 0.12}, {0.36, 0.28, 0.22}, {0.34, 0.28, 0.22}, {0.47, 0.39, 0.30},
     {0.10, 0.08, 0.07}, {0.22, 0.17, 0.14}, {0.26, 0.20, 0.12}, {0.46, 0.36, 0.20},
     {0.30, 0.24, 0.22}, false, 0.30,
     {D::DryTuft, D::Flames, D::DryTuft, D::Pebbles, D::Rock, D::Flames, D::Embers, D::Scorch,
      D::Scorch, D::Scorch, D::Arrows, D::Spear, D::Shield, D::Embers, D::Scorch},
     {{{0.98, 0.50, 0.12}, {1.00, 0.78, 0.30}, {0.40, 0.36, 0.34}}}},
};

}  // namespace

// Returns a reference into the table, so nothing is copied and the caller cannot change the entry.
// The argument is the position in the array and is not compared with the entry's own index field;
// the two must agree, as they do now: 8 gives "palace", whose field is 8. The caller must stay
// within 0 and kGroundThemes - 1, as the loop in generateTilesets does. The table's size follows
// the number of backgrounds: a new background without a new row would leave an entry with a null
// name and zeroed style choices.
const GroundTheme& groundTheme(int index) { return kThemes[index]; }

// Builds the bare file name from the theme's name alone, so "snow" gives "ground_snow.png";
// generateTilesets puts the map folder in front. Names must differ between rows, or a later
// tileset would be saved over an earlier one, and they must not be null, since they are appended
// as C strings. The first piece is made a std::string because two char pointers cannot be joined
// with +. Renaming a theme renames its picture too.
std::string tilesetImage(const GroundTheme& theme) { return std::string("ground_") + theme.name + ".png"; }

}  // namespace assetgen
