#pragma once
// Beasts the bosses ride: a war horse and a war elephant, posed like the figures (legs reach
// for their hoof positions) and painted in the same inked, shaded style.
#include <cairo.h>

#include "tools/assetgen/characters/Pose.h"
#include "tools/assetgen/characters/Shading.h"

namespace assetgen {

enum Hoof { kFrontNear = 0, kFrontFar = 1, kHindNear = 2, kHindFar = 3 };

struct BeastPose {
  Vec2 body{0, 82};     // centre of the barrel
  double pitch = 0;     // the body's tilt, front up positive
  double neck = 0.95;   // the neck's rise from the horizontal
  double head = 0;      // the head's extra nod, down positive
  Vec2 hoof[4] = {{30, 0}, {22, 0}, {-28, 0}, {-36, 0}};
  double tail = 0;      // tail lift, 0 hanging … 1 streaming
  double ears = 0;      // elephant ears: 0 flat … 1 spread
  double trunk = 0;     // elephant trunk: 0 hanging … 1 raised to trumpet
  double phase = 0;     // for the flutter of mane, tail and cloth
};

struct HorseLook {
  Rgb coat{0.60, 0.16, 0.08};
  Rgb mane{0.22, 0.06, 0.04};
  Rgb cloth{0.75, 0.12, 0.08};  // saddle cloth
  Rgb trim{0.95, 0.76, 0.30};
  bool saddle = true;           // riding tack; false for a harnessed chariot horse
  Ink ink;
};

struct ElephantLook {
  Rgb hide{0.52, 0.50, 0.50};
  Rgb cloth{0.72, 0.14, 0.10};
  Rgb trim{0.95, 0.78, 0.30};
  Ink ink;
};

// The horse in two layers: the legs (the far pair in shadow), then the body, which covers the
// legs' tops so they grow out from under it. A chariot's pole goes between the two.
void paintHorseLegs(cairo_t* cr, const HorseLook& look, const BeastPose& pose);
void paintHorseBody(cairo_t* cr, const HorseLook& look, const BeastPose& pose);
// Where a rider sits and where the near stirrup hangs.
Vec2 horseSaddle(const BeastPose& pose);
Vec2 horseStirrup(const BeastPose& pose);
// The harness point at the horse's chest, for chariot traces.
Vec2 horseChest(const BeastPose& pose);

// The elephant, legs first and body over them.
void paintElephant(cairo_t* cr, const ElephantLook& look, const BeastPose& pose);
Vec2 elephantSeat(const BeastPose& pose);

BeastPose mixBeasts(const BeastPose& a, const BeastPose& b, double t);

// Galloping (horse) or ambling (elephant) hooves at `phase`, with the body's bob.
BeastPose gallop(BeastPose base, double phase, double stride, double lift);
BeastPose amble(BeastPose base, double phase, double stride, double lift);

}  // namespace assetgen
