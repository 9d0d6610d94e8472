#pragma once
// How the foot soldiers and generals move, by the way they fight: the same key poses serve
// every kind that holds its weapon alike, and each animation stretches to its frame count.
#include <vector>

#include "tools/assetgen/characters/Pose.h"

namespace assetgen {

enum class MoveStyle {
  Spear,        // two hands on a spear: thrusts
  Sweep,        // a long-bladed polearm: wide slashes
  ShieldSabre,  // shield forward, sabre cutting down
  Heavy,        // a two-handed axe or great sword smashed down overhead
  Club,         // a one-handed club swung overhead
  TwinHammers,  // a hammer in each fist, both brought down together
  Bow,          // draws and looses an arrow
  Crossbow,     // raises, shoots and reloads a repeating crossbow
  Caster,       // a sword and a spell hand
};

struct Moveset {
  MoveStyle style;
  double hip;  // standing hip height of the build

  Pose stance() const;
  std::vector<Key> idle() const;
  Pose run(double phase) const;
  std::vector<Key> attack(int frames) const;
  std::vector<Key> die() const;
};

Moveset movesetFor(MoveStyle style, const Build& build);

// Fallen on the back with the hips at x, knees a little bent, the weapon dropped beside.
Pose lyingPose(double x);

}  // namespace assetgen
