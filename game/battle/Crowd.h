#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefArray.h"
#include "engine/base/WeakRef.h"
#include "rules/MeleeReach.h"

class Enemy;
class Hero;

// The melee enemies about the hero and the places they take to strike him (rules/MeleeReach.h),
// so that a crowd surrounds him instead of piling on one spot: each enemy that comes near takes
// the free place nearest to it, the nearest comers first, and keeps it while it is about him;
// the others wait off until a place frees. One that must answer him (hit a moment ago, or walked
// up to) comes first, and may take the place of one that need not: six places at most, so the
// bars stay readable, and none of them left to one the hero is beating unanswered.
class Crowd {
 public:
  // The place `enemy` is to take, as an offset from the hero's ground point, or none. The places
  // are shared out again once a frame, and when an enemy not yet seen this frame asks.
  std::optional<engine::Vec2> placeOf(const Enemy* enemy, const Hero& hero, const engine::RefArray<Enemy>& enemies,
                                      long frame);

 private:
  void shareOut(const Hero& hero, const engine::RefArray<Enemy>& enemies);
  // The place nearest to the comer's feet of those `open` lets it take, or −1.
  int nearestPlace(const Enemy& comer, engine::Vec2 hero, const std::function<bool(int)>& open) const;

  engine::WeakRef<Enemy> holders_[rules::kCrowdPlaceCount];
  std::vector<const Enemy*> seen_;  // the enemies the last sharing out went over
  long sharedIn_ = -1;
};
