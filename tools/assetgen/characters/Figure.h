#pragma once
// Paints a posed fighter: cape, limbs, torso and armour, head and headgear, weapon. Parts
// can be painted separately so a mount can be slipped between a rider's far and near sides.
#include <cairo.h>

#include "tools/assetgen/characters/Look.h"
#include "tools/assetgen/characters/Pose.h"

namespace assetgen {

enum FigurePart : unsigned {
  kCape = 1, kFarLeg = 2, kFarArm = 4, kTorso = 8, kNearLeg = 16, kSkirt = 32, kHead = 64,
  kWeapon = 128, kNearArm = 256,
  kFarSide = kCape | kFarLeg | kFarArm,
  kNearSide = kTorso | kNearLeg | kSkirt | kHead | kWeapon | kNearArm,
  kWholeFigure = kFarSide | kNearSide,
};

Grip gripOf(const Look& look);

// One fighter of the roster: body and outfit.
struct Fighter {
  Build build;
  Look look;
};
// The figure with its shadow on the ground.
void paintFighter(cairo_t* cr, const Fighter& fighter, const Pose& pose);

void paintFigure(cairo_t* cr, const Build& build, const Look& look, const Pose& pose, unsigned parts = kWholeFigure);

// A head of radius r centred at `centre`, facing +x and turned by `angle` from upright.
// `flow` streams plumes and ribbons back; `phase` makes them flutter.
void paintHead(cairo_t* cr, const Look& look, Vec2 centre, double angle, double r, double flow, double phase);

// A weapon with its near grip at `at`, pointing along `angle`; `draw` is how far a bow's
// string is pulled back to the near hand (0 … 1).
void paintWeapon(cairo_t* cr, const Look& look, Vec2 at, double angle, double draw = 0);
// The translucent trail of a swing: the weapon's head swept from `fromAngle` to `angle`.
void paintSwingTrail(cairo_t* cr, const Weapon& weapon, Vec2 at, double fromAngle, double angle, double strength);
// A round shield, seen from the side, on the arm at `at`.
void paintShield(cairo_t* cr, const Look& look, Vec2 at);

}  // namespace assetgen
