#pragma once
// The hero's sheet "role": the motions on it, their frame prefixes and counts.

namespace rules {

constexpr const char* kHeroSheet = "role";

// Every frame is this big, his feet at the middle of its bottom edge: the picture is his body's
// box, and its middle is the middle of his body.
constexpr int kHeroFrameWidth = 136;
constexpr int kHeroFrameHeight = 166;

// Frames "<prefix>1.png" … "<prefix><frames>.png".
struct HeroMotion {
  const char* prefix;
  int frames;
};

constexpr HeroMotion kHeroRun{"manrun-", 6};
constexpr HeroMotion kHeroIdle{"manidle-", 6};
constexpr HeroMotion kHeroAttack1{"manattack1-", 9};
constexpr HeroMotion kHeroAttack2{"manattack2-", 14};
constexpr HeroMotion kHeroAttack3{"manattack3-", 11};
constexpr HeroMotion kHeroAttack4{"manattack4-", 10};
constexpr HeroMotion kHeroDie{"mandie-", 10};

// Every motion the sheet holds.
constexpr HeroMotion kHeroMotions[] = {kHeroRun,     kHeroIdle,    kHeroAttack1, kHeroAttack2,
                                       kHeroAttack3, kHeroAttack4, kHeroDie};

// The basic attack is the first frames of attack 1 played on their own: wind up, cut, follow
// through, guard.
constexpr int kBasicAttackFrames = 4;

}  // namespace rules
