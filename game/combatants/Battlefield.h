#pragma once
#include <optional>

#include "engine/base/Geometry.h"

class Enemy;
class Hero;

// What an enemy sees of the battle it fights in: the hero it goes for, how wide the map is, what
// the window shows, and where in the crowd about the hero it may stand. The battle layer is one;
// the enemies never reach further into it.
class Battlefield {
 public:
  virtual Hero* getHero() const = 0;
  virtual int getMapWidth() const = 0;
  // What the window shows of the battle, in the battle layer's coordinates.
  virtual engine::Rect viewRect() const = 0;
  // Where a melee enemy is to stand to strike the hero, from the middle of his feet to the middle
  // of its own: a place of its own in the crowd about him, or none while others hold them all.
  virtual std::optional<engine::Vec2> placeBesideHero(const Enemy* enemy) = 0;

 protected:
  ~Battlefield() = default;
};
