#pragma once
// Who reaches whom in a melee: the hero's basic swing, and where an enemy may strike him from.
// An enemy strikes only from where the hero's basic swing, turned to it, lands on its body, so
// that the hero can always hit what hits him.
#include <cmath>

#include "Box.h"

namespace rules {

// The hero's basic swing, from the corner of his body's box (his picture's bottom-left) when he
// faces right: from 50 ahead of it, and from 50 below his feet to 50 above them. Facing left it
// is mirrored about the middle of his body.
constexpr Box kBasicSwing{50, -50, 200, 100};

// Where a swing (given as kBasicSwing is) lands for a hero whose body's box is `body`.
constexpr Box swingFrom(const Box& body, bool facingRight, const Box& swing = kBasicSwing) {
  return {facingRight ? body.x + swing.x : body.right() - swing.x - swing.width, body.y + swing.y, swing.width,
          swing.height};
}

// A melee enemy's own reach, from the middle of its feet to the middle of his: less than this
// across, and less than this with his feet above its own.
constexpr float kStrikeAcross = 200;
constexpr float kStrikeDepth = 60;

// Where the hero's feet stand when a melee enemy whose body's box is `enemy` may strike him:
// across within its reach, from as far below its feet as his swing reaches above his own (the
// bottom edge included) to its reach above them (the other edges not).
constexpr Box strikeZone(const Box& enemy) {
  const float swingTop = kBasicSwing.top();
  return {enemy.midX() - kStrikeAcross, enemy.y - swingTop, 2 * kStrikeAcross, swingTop + kStrikeDepth};
}

// Whether a melee enemy whose body's box is `enemy` may strike the hero whose body's box is
// `hero`, both with the feet on the bottom edge: his feet in its strike zone, and his basic swing,
// turned to it, landing on its body.
inline bool meleeStrikeReaches(const Box& hero, const Box& enemy) {
  const Box zone = strikeZone(enemy);
  const float feetX = hero.midX(), feetY = hero.y;
  bool inZone = feetX > zone.x && feetX < zone.right() && feetY >= zone.y && feetY < zone.top();
  return inZone && swingFrom(hero, enemy.midX() >= feetX).overlaps(enemy);
}

// ---- a crowd about the hero --------------------------------------------------------------------

// The places melee enemies take about the hero to strike him, from the middle of his feet to the
// middle of theirs: on both sides, one close in on his own line and two a step out, one deeper
// and one nearer. Each lies in the strike zone with room for the hero to shift a little, and no
// two of them put their bars over their heads on top of each other.
struct CrowdPlace {
  float across, depth;
};
constexpr CrowdPlace kCrowdPlaces[] = {{90, 0},  {-90, 0},  {150, 30},  {-150, 30},
                                       {150, -35}, {-150, -35}};
constexpr int kCrowdPlaceCount = sizeof kCrowdPlaces / sizeof kCrowdPlaces[0];
// An enemy this near its place is at it.
constexpr float kPlaceLeewayAcross = 30;
constexpr float kPlaceLeewayDepth = 15;
// Enemies come for a place from this near across; one left without a place waits this far off.
constexpr float kCrowdReach = 600;
constexpr float kWaitingDistance = 300;
// An enemy hit this recently, or that he walked up to, answers the hero even when others hold
// every place: it takes the place of one that need not answer, or strikes from where it stands
// if he is within its reach. As long as the pause between its blows, so that it strikes back.
constexpr float kAnswerSeconds = 3;

}  // namespace rules
