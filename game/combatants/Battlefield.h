#pragma once
#include "engine/base/Geometry.h"

class Hero;

// What an enemy sees of the battle it fights in: the hero it goes for, how wide the map is, and
// what the window shows. The battle layer is one; the enemies never reach further into it.
class Battlefield {
 public:
  virtual Hero* getHero() const = 0;
  virtual int getMapWidth() const = 0;
  // What the window shows of the battle, in the battle layer's coordinates.
  virtual engine::Rect viewRect() const = 0;

 protected:
  ~Battlefield() = default;
};
