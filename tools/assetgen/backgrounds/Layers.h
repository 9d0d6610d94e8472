#pragma once
// Building blocks of the battle backgrounds. The game lays two copies of a background side
// by side, so everything here repeats every kWidth pixels: ridges are sums of whole cycles,
// and any shape near an edge is drawn a second time one width over.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "game/rules/Screen.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen::scenery {

constexpr int kWidth = rules::kBackgroundWidth;
constexpr int kHeight = rules::kBackgroundHeight;
constexpr int kSoftDepth = 360;

struct Stop {
  double at;  // 0 … 1 down the picture
  Rgb color;
};

// A skyline height along x that repeats every kWidth pixels.
class Ridge {
 public:
  // `base` is the mean height (y, from the top), `amplitude` how far peaks rise above it,
  // `jagged` 0 for rolling hills up to 1 for broken rock, `sharpness` > 1 narrows the peaks.
  Ridge(uint32_t seed, double base, double amplitude, double jagged, double sharpness = 1.0, int firstCycle = 2);
  double at(double x) const;

 private:
  static constexpr int kStep = 4;
  std::vector<double> heights_;
};

// Draws `draw` translated to x, and again one width left or right when it reaches over an
// edge, so a shape cut by one edge continues at the other.
void wrapped(cairo_t* cr, double x, double reach, const std::function<void()>& draw);
// Renders `draw` on a layer of its own (the upper kSoftDepth rows, where the distance lies), blurs it by about `radius` pixels (wrapping across
// the sides) and composites it at `alpha`: far shapes and mist lose their hard edges.
void softLayer(cairo_t* cr, double radius, double alpha, const std::function<void(cairo_t*)>& draw);

void sky(cairo_t* cr, const std::vector<Stop>& stops);
// Fills from the ridge down to `bottom` with a gradient from `top` at `fromY` to `foot` at `bottom`.
void fillRidge(cairo_t* cr, const Ridge& ridge, Rgb top, Rgb foot, double fromY, double bottom, double alpha = 1);
// Brushwork over a ridge's face: short strokes down the slopes, lit on the faces turned to
// the upper left and shaded on the others.
void brushwork(cairo_t* cr, const Ridge& ridge, double bottom, uint32_t seed, Rgb light, Rgb dark, double density = 1);
// A thin light along the ridge line, as of the sun catching the crests.
void rimLight(cairo_t* cr, const Ridge& ridge, Rgb color, double width, double alpha);
// Snow on the crests: white where the ridge rises above `snowLine`.
void snowCaps(cairo_t* cr, const Ridge& ridge, double snowLine, Rgb color);
// A horizontal band of haze centred on y.
void mistBand(cairo_t* cr, double y, double height, Rgb color, double alpha);
// Soft puffs of cloud between y0 and y1.
void clouds(cairo_t* cr, uint32_t seed, int count, double y0, double y1, double scale, Rgb color, double alpha);
void stars(cairo_t* cr, uint32_t seed, int count, double yMax);
void sunDisc(cairo_t* cr, double x, double y, double radius, Rgb core, Rgb halo, double haloRadius);
// The calm lower part of the picture, under the ground tiles: a gentle gradient from y to the foot.
void calmBand(cairo_t* cr, double y, Rgb top, Rgb foot);
// Water from `top` to `bottom` with ripples and glints of `light`.
void water(cairo_t* cr, uint32_t seed, double top, double bottom, Rgb far, Rgb near, Rgb light);

enum class Tree { Pine, Broad, Bamboo, Palm, Bare, Willow };
void tree(cairo_t* cr, Tree kind, double x, double baseY, double height, Rgb color, uint32_t seed);
// A row of trees standing on `ridge`, about `spacing` apart, of heights between hMin and hMax.
void treeLine(cairo_t* cr, const Ridge& ridge, Tree kind, uint32_t seed, double spacing, double hMin, double hMax,
              Rgb color, double sink = 0);

// A forest seen from afar: overlapping crowns along the ridge, lit from the upper left.
void canopy(cairo_t* cr, const Ridge& ridge, uint32_t seed, double crown, Rgb color, Rgb light, double sink = 0);

// Architecture, drawn at (x, baseY) as the foot of the building.
void roof(cairo_t* cr, double cx, double eaveY, double width, double height, Rgb tile, Rgb trim);
void hall(cairo_t* cr, double cx, double baseY, double width, double height, Rgb wall, Rgb column, Rgb tile,
          Rgb trim);
void pagoda(cairo_t* cr, double cx, double baseY, double width, int storeys, Rgb body, Rgb tile);
// A city wall along the whole width with crenels, its top at `top` and foot at `bottom`.
void cityWall(cairo_t* cr, double top, double bottom, Rgb stone, Rgb shadow, double crenel);
void gateTower(cairo_t* cr, double cx, double wallTop, double width, Rgb wall, Rgb column, Rgb tile);
void banner(cairo_t* cr, double x, double baseY, double height, Rgb cloth, bool left);
void tent(cairo_t* cr, double cx, double baseY, double width, Rgb cloth, Rgb shadow);
void campfire(cairo_t* cr, double cx, double baseY, double size);
void smoke(cairo_t* cr, uint32_t seed, double x, double baseY, double height, Rgb color, double alpha);
void embers(cairo_t* cr, uint32_t seed, int count, double y0, double y1);
void junk(cairo_t* cr, double cx, double waterY, double scale, Rgb hull, Rgb sail, Rgb flag);
void watchTower(cairo_t* cr, double cx, double baseY, double height, Rgb wood, Rgb roofColor);

// The finishing pass every background gets: brush grain and a faint paper wash.
void finish(const Canvas& canvas, uint32_t seed);

}  // namespace assetgen::scenery
