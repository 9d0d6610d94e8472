// The hero: a young general in silver lamellar with a crimson cape and a red-plumed helmet,
// fighting with a broad dao. Anchored at the bottom-left corner, feet on the frame's foot.
#include "game/rules/HeroSheet.h"
#include "tools/assetgen/characters/CharacterSheet.h"
#include "tools/assetgen/characters/Figure.h"
#include "tools/assetgen/characters/Roster.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

// Draws the hero's sprite sheet from one set of body, colour and weapon settings and a series of
// hand-set poses. Every motion starts from the same guard pose and overrides parts of it, so a
// change to that pose moves them all. Idle and the attacks are lists of timed key poses sampled
// frame by frame, while the run and the death work out their pose from the frame number. The
// frames gather in one list, in sheet order, and are written together at the end.
Fighter heroFighter() {
  Fighter f;
  Build& b = f.build;
  b.thigh = 35;
  b.shin = 34;
  b.torso = 42;
  b.headRadius = 11.5;
  Look& l = f.look;
  l.skin = {0.97, 0.81, 0.66};
  l.tunic = {0.88, 0.90, 0.95};
  l.trousers = {0.17, 0.22, 0.42};
  l.boots = {0.17, 0.13, 0.13};
  l.armour = ArmourStyle::Lamellar;
  l.plate = {0.80, 0.83, 0.89};
  l.trim = {0.95, 0.74, 0.28};
  l.belt = {0.62, 0.12, 0.08};
  l.pauldrons = true;
  l.skirt = 20;
  l.robe = 36;
  l.robeColor = {0.20, 0.33, 0.66};
  l.cape = true;
  l.capeColor = {0.80, 0.10, 0.09};
  l.headgear = Headgear::PlumedHelmet;
  l.gear = {0.86, 0.88, 0.93};
  l.plume = {0.88, 0.10, 0.08};
  l.weapon.kind = WeaponKind::Sabre;
  l.weapon.reach = 62;
  l.weapon.butt = 9;
  // Negative runs back from the near hand toward the butt: a two-handed grip puts the far fist 7
  // units behind the near one, still within the 9 units of butt.
  l.weapon.farGrip = -7;
  l.weapon.metal = {0.88, 0.91, 0.97};
  l.weapon.shaft = {0.30, 0.08, 0.06};
  l.weapon.accent = {0.92, 0.14, 0.10};
  return f;
}

namespace {

// Standing hip height. In stance() the feet are 64 below it and 13 to either side, a distance of
// about 65.3, just under the 69 of thigh plus shin, so the knees keep a slight bend.
constexpr double kHip = 68;

// On guard: the broadsword held forward and up in the near hand, the far fist by the hip.
Pose stance() {
  Pose p;
  p.hip = {0, kHip};
  p.lean = 0.06;
  p.footNear = {13, 4};
  p.footFar = {-13, 4};
  p.toeFar = -0.05;
  p.weaponAt = {20, 64};
  // Radians, with 0 pointing straight ahead and larger values turning the blade up and then back
  // over the shoulder; 0.95 is about 54 degrees above level.
  p.weaponAngle = 0.95;
  // Takes the far hand off the hilt so that handFar places it. Poses built from this one inherit
  // that, so a two-handed pose has to set farOnWeapon back to 1.
  p.farOnWeapon = 0;
  p.handFar = {-8, 62};
  p.capeFlow = 0.12;
  return p;
}

// There is no key at 1 because writeHero samples this list as cyclic; the attacks are not cyclic
// and end on the guard pose explicitly.
std::vector<Key> idleKeys() {
  Pose a = stance(), b = stance();
  // Hand and weapon targets are not measured from the hip, so lowering the hip does not carry them
  // along. The weapon therefore drops from 64 to 62 and the far fist from 62 to 60 by hand.
  b.hip.y -= 1.6;
  b.lean = 0.1;
  b.breath = 1;
  b.weaponAt = {20, 62};
  b.weaponAngle = 0.88;
  b.handFar = {-8, 60};
  b.capeFlow = 0.2;
  b.headTilt = 0.05;
  b.phase = 0.5;
  return {{0, a}, {0.5, b}};
}

// Running with the blade trailing low behind and the far arm pumping. Frame 4 (phase 0.5),
// which the victory panel shows alone, is the stride's widest moment: near foot planted in
// front, far fist forward, the sword swept back and the cape streaming.
Pose runPose(double p) {
  Pose r = stance();
  strideFeet(r, p + 0.5, 27, 19, 5);
  // The cosine runs twice per cycle, one bob for each step: the hip is at 67.5 for p 0 and 0.5,
  // and at 60.5 for p 0.25 and 0.75.
  r.hip = {5, kHip - 4 + 3.5 * std::cos(4 * kPi * p)};
  r.lean = 0.38;
  r.headTilt = -0.3;
  // One swing per cycle drives both arms in opposition, from -1 at p 0 to +1 at p 0.5. At +1 the
  // sword hand is back at x -16 and the far fist forward at x 38; at -1 they are at 20 and -14.
  double swing = -std::cos(2 * kPi * p);
  r.weaponAt = {2 - 18 * swing, 64 + 2 * swing};
  // Past pi the blade points behind the hand and a little down: the range 3.35 to 3.65 is about
  // 192 to 209 degrees.
  r.weaponAngle = 3.5 + 0.15 * swing;
  r.handFar = {12 + 26 * swing, 84 + 9 * swing};
  r.capeFlow = 0.85 + 0.1 * std::cos(4 * kPi * p);
  r.phase = p;
  return r;
}

// Frames 1 to 4 are the basic attack on their own (rules::kBasicAttackFrames): wind up, cut,
// follow through, guard. Then a rising backhand cut and a turn of the blade back to guard.
std::vector<Key> slashKeys() {
  Pose s = stance();
  Pose windUp = s;
  windUp.hip = {-4, kHip - 3};
  windUp.lean = -0.1;
  windUp.footNear = {18, 4};
  windUp.footFar = {-18, 4};
  windUp.weaponAt = {-4, 98};
  windUp.weaponAngle = 2.55;
  windUp.handFar = {26, 84};
  windUp.headTilt = -0.1;
  windUp.capeFlow = 0.3;
  Pose cut = s;
  cut.hip = {8, kHip - 8};
  cut.lean = 0.42;
  cut.footNear = {28, 4};
  cut.footFar = {-20, 4};
  cut.toeFar = 0.4;
  cut.weaponAt = {26, 82};
  cut.weaponAngle = 0.45;
  // The trail starts at the angle the blade came from, here windUp's 2.55, and runs to this pose's
  // 0.45, an arc of about 120 degrees. Change the wind-up angle and this must follow.
  cut.smearFrom = 2.55;
  cut.smear = 1;
  cut.handFar = {-18, 70};
  cut.capeFlow = 0.7;
  cut.headTilt = 0.1;
  // Copied from cut, not from s, so the planted feet, the raised far heel and the head stay put
  // while the body sinks and the blade carries on down.
  Pose follow = cut;
  follow.hip = {9, kHip - 10};
  follow.lean = 0.52;
  follow.weaponAt = {28, 56};
  follow.weaponAngle = -0.75;
  follow.smearFrom = 0.6;
  follow.smear = 0.7;
  follow.handFar = {-22, 66};
  follow.capeFlow = 0.85;
  Pose guard = s;
  guard.hip = {4, kHip - 4};
  guard.lean = 0.22;
  guard.footNear = {20, 4};
  guard.footFar = {-16, 4};
  guard.weaponAt = {22, 66};
  guard.weaponAngle = 0.6;
  guard.capeFlow = 0.5;
  Pose low = guard;
  low.weaponAt = {18, 50};
  // This low point is where the backhand begins; rise.smearFrom repeats the -0.95.
  low.weaponAngle = -0.95;
  low.lean = 0.32;
  low.hip = {2, kHip - 8};
  Pose rise = s;
  rise.hip = {6, kHip - 1};
  rise.lean = 0.05;
  rise.footNear = {22, 4};
  rise.footFar = {-16, 4};
  rise.toeFar = 0.3;
  rise.weaponAt = {24, 96};
  rise.weaponAngle = 1.45;
  rise.smearFrom = -0.95;
  rise.smear = 1;
  rise.handFar = {-14, 74};
  rise.capeFlow = 0.6;
  rise.headTilt = -0.15;
  Pose over = rise;
  over.weaponAt = {8, 104};
  over.weaponAngle = 2.5;
  over.smearFrom = 1.4;
  over.smear = 0.5;
  over.lean = -0.05;
  // Built from s again, which leaves behind the trail and the wide footing that over took from
  // rise.
  Pose settle = s;
  settle.hip = {2, kHip - 2};
  settle.weaponAt = {18, 70};
  settle.weaponAngle = 1.3;
  settle.capeFlow = 0.35;
  // The .0 in the divisors matters: 1 / 8 in integers is 0, which would pile the keys up at the
  // start.
  return {{0, windUp}, {1 / 8.0, cut}, {2 / 8.0, follow}, {3 / 8.0, guard}, {4 / 8.0, low},
          {5 / 8.0, rise}, {6 / 8.0, over}, {7 / 8.0, settle}, {1, s}};
}

// Three thrusts, high, low and a last lunge with the whole body behind it.
std::vector<Key> thrustKeys() {
  Pose s = stance();
  Pose drawBack = s;
  drawBack.hip = {-6, kHip - 6};
  drawBack.lean = -0.05;
  drawBack.footNear = {16, 4};
  drawBack.footFar = {-22, 4};
  drawBack.weaponAt = {-12, 80};
  drawBack.weaponAngle = 0.15;
  drawBack.handFar = {22, 84};
  drawBack.capeFlow = 0.3;
  // Lunge scales how far the body commits. At 0 the hip is at {6, 60} and the near foot at x 28;
  // at 1 the hip goes to {12, 55}, the foot to x 34 and the lean from 0.38 to 0.52.
  auto thrust = [&](double height, double angle, double lunge) {
    Pose t = s;
    t.hip = {6 + lunge * 6, kHip - 8 - lunge * 5};
    t.lean = 0.38 + lunge * 0.14;
    t.footNear = {28 + lunge * 6, 4};
    t.footFar = {-22, 4};
    t.toeFar = 0.35;
    t.weaponAt = {24 + lunge * 4, height};
    t.weaponAngle = angle;
    t.handFar = {-24, 72 + lunge * 6};
    t.capeFlow = 0.75 + 0.2 * lunge;
    return t;
  };
  // The recovery between thrusts keeps drawBack's feet and far hand, so only the hip, lean, cape
  // and sword need new values.
  auto pull = [&](double height, double angle) {
    Pose t = drawBack;
    t.hip = {-2, kHip - 6};
    t.weaponAt = {-4, height};
    t.weaponAngle = angle;
    t.lean = 0.1;
    t.capeFlow = 0.5;
    return t;
  };
  // Pulled further back than the other recoveries, which gives the last thrust the longest travel:
  // the sword hand goes from x -18 to 28, against -4 to 24 after a pull.
  Pose coil = drawBack;
  coil.hip = {-9, kHip - 10};
  coil.lean = -0.12;
  coil.weaponAt = {-18, 76};
  coil.weaponAngle = 0.1;
  coil.footFar = {-26, 4};
  Pose last = thrust(74, 0.08, 1);
  Pose hold = last;
  hold.hip.y += 1;
  hold.capeFlow = 0.6;
  Pose back = s;
  back.hip = {2, kHip - 3};
  back.weaponAt = {20, 66};
  back.weaponAngle = 0.6;
  back.lean = 0.15;
  // The blade reaches out at heights 84, 92 and 66, then at 74 for the lunge. The steps 7/13 and
  // 12/13 have no key, so the coil and the return to guard each take two steps.
  return {{0, drawBack}, {1 / 13.0, thrust(84, 0.2, 0)},  {2 / 13.0, pull(80, 0.15)},
          {3 / 13.0, thrust(92, 0.35, 0)}, {4 / 13.0, pull(74, 0)},  {5 / 13.0, thrust(66, -0.1, 0)},
          {6 / 13.0, pull(76, 0.1)},       {8 / 13.0, coil},          {9 / 13.0, last},
          {10 / 13.0, hold},               {11 / 13.0, back},         {1, s}};
}

// Both hands on the hilt, raised high over the head, then brought down in a great cleave.
std::vector<Key> cleaveKeys() {
  Pose s = stance();
  Pose raise = s;
  raise.hip = {-3, kHip - 2};
  raise.lean = -0.12;
  raise.weaponAt = {2, 104};
  raise.weaponAngle = 2.2;
  // With the far hand on the weapon, farGrip places it and the handFar inherited from s no longer
  // matters. The copies high and step keep this grip.
  raise.farOnWeapon = 1;
  raise.footNear = {14, 8};
  raise.toeNear = 0.3;
  raise.headTilt = -0.2;
  raise.capeFlow = 0.3;
  Pose high = raise;
  high.hip = {-4, kHip};
  high.weaponAt = {-4, 108};
  high.weaponAngle = 2.65;
  high.footNear = {12, 14};
  high.lean = -0.18;
  Pose step = high;
  step.hip = {6, kHip - 2};
  step.footNear = {26, 8};
  step.weaponAt = {6, 108};
  step.weaponAngle = 2.0;
  step.smearFrom = 2.65;
  step.smear = 0.4;
  step.lean = 0;
  step.capeFlow = 0.6;
  Pose cleave = s;
  // This pose starts from s, so the two-handed grip has to be set again; without it the far hand
  // would leave the hilt in mid-blow.
  cleave.farOnWeapon = 1;
  cleave.hip = {10, kHip - 12};
  cleave.lean = 0.55;
  cleave.footNear = {32, 4};
  cleave.footFar = {-20, 4};
  cleave.toeFar = 0.45;
  cleave.weaponAt = {30, 58};
  cleave.weaponAngle = -0.5;
  // Continues from step's 2.0. The blade angles of the whole blow run 2.65, 2.0, -0.5 and -0.62.
  cleave.smearFrom = 2.0;
  cleave.smear = 1;
  cleave.capeFlow = 0.95;
  cleave.headTilt = 0.15;
  Pose impact = cleave;
  impact.hip.y -= 2;
  impact.weaponAngle = -0.62;
  impact.smearFrom = -0.3;
  impact.smear = 0.3;
  impact.capeFlow = 0.8;
  Pose hold = impact;
  // A copy of impact would keep its trail, though the blade is now still.
  hold.smear = 0;
  hold.capeFlow = 0.55;
  Pose rising = s;
  rising.hip = {6, kHip - 5};
  rising.lean = 0.25;
  rising.footNear = {24, 4};
  rising.weaponAt = {24, 62};
  rising.weaponAngle = 0.3;
  rising.capeFlow = 0.35;
  return {{0, s},       {1 / 10.0, raise}, {2 / 10.0, high},   {3 / 10.0, step},
          {4 / 10.0, cleave}, {5 / 10.0, impact}, {7 / 10.0, hold}, {8.5 / 10.0, rising}, {1, s}};
}

// A whirl of the blade round the body, then the sword driven into the ground.
std::vector<Key> slamKeys() {
  Pose s = stance();
  Pose crouch = s;
  crouch.hip = {-2, kHip - 12};
  crouch.lean = 0.3;
  crouch.footNear = {18, 4};
  crouch.footFar = {-18, 4};
  crouch.weaponAt = {-6, 62};
  crouch.weaponAngle = 3.3;
  crouch.handFar = {20, 70};
  Pose spinA = s;
  spinA.hip = {0, kHip + 3};
  spinA.lean = -0.05;
  spinA.footNear = {10, 12};
  spinA.footFar = {-8, 6};
  spinA.toeNear = 0.5;
  spinA.toeFar = 0.4;
  spinA.weaponAt = {22, 90};
  // The whirl's angles run on past a full turn instead of wrapping: 3.3, then about 5.50, 7.38 and
  // 8.95. Each stage's smearFrom is the angle of the stage before, so the trails join up.
  spinA.weaponAngle = 3.3 + kPi * 0.7;
  spinA.smearFrom = 3.3;
  spinA.smear = 1;
  spinA.handFar = {-22, 88};
  spinA.capeFlow = 0.7;
  Pose spinB = spinA;
  spinB.hip = {2, kHip + 4};
  spinB.weaponAt = {6, 106};
  spinB.weaponAngle = 3.3 + kPi * 1.3;
  spinB.smearFrom = 3.3 + kPi * 0.7;
  spinB.handFar = {24, 90};
  Pose spinC = spinB;
  spinC.hip = {4, kHip + 2};
  spinC.weaponAt = {-8, 96};
  spinC.weaponAngle = 3.3 + kPi * 1.8;
  spinC.smearFrom = 3.3 + kPi * 1.3;
  spinC.footNear = {18, 10};
  spinC.farOnWeapon = 1;
  Pose slam = s;
  slam.farOnWeapon = 1;
  slam.hip = {6, kHip - 18};
  slam.lean = 0.62;
  slam.footNear = {28, 4};
  slam.footFar = {-24, 4};
  slam.toeFar = 0.5;
  slam.weaponAt = {34, 40};
  // Points the same way as -1.25, steeply down, but one turn higher to suit the whirl's count. The
  // trail from 8.95 to 5.03 then covers 3.9 radians; with plain -1.25 it would cover 10.2, more
  // than a full circle.
  slam.weaponAngle = 2 * kPi - 1.25;
  slam.smearFrom = 3.3 + kPi * 1.8;
  slam.smear = 1;
  slam.capeFlow = 1;
  slam.headTilt = 0.2;
  Pose hold = slam;
  hold.smear = 0;
  hold.capeFlow = 0.6;
  Pose back = s;
  back.hip = {4, kHip - 6};
  back.lean = 0.2;
  back.weaponAt = {22, 60};
  back.weaponAngle = 0.3;
  return {{0, s},          {1 / 9.0, crouch}, {2 / 9.0, spinA}, {3 / 9.0, spinB}, {4 / 9.0, spinC},
          {5 / 9.0, slam}, {6.5 / 9.0, hold}, {8 / 9.0, back},  {1, s}};
}

// Struck, staggering back, the knees give, and the hero falls on his back. The last frame is
// also the defeat panel's picture.
Pose diePose(int i) {
  Pose p = stance();
  switch (i) {
    case 0:  // struck
      p.hip = {-4, kHip - 2};
      p.lean = -0.3;
      p.headTilt = -0.4;
      p.weaponAt = {14, 82};
      p.weaponAngle = 1.9;
      p.handFar = {24, 96};
      p.capeFlow = 0.5;
      break;
    case 1:  // staggering
      p.hip = {-9, kHip - 6};
      p.lean = -0.4;
      p.headTilt = -0.3;
      p.footNear = {8, 4};
      p.footFar = {-22, 4};
      p.weaponAt = {6, 70};
      p.weaponAngle = 2.4;
      p.handFar = {14, 88};
      p.capeFlow = 0.4;
      break;
    case 2:  // knees give
      p.hip = {0, kHip - 22};
      p.lean = 0.3;
      p.headTilt = 0.5;
      p.footNear = {16, 4};
      p.footFar = {-14, 4};
      p.toeFar = 0.6;
      p.weaponAt = {22, 40};
      p.weaponAngle = -0.9;
      p.handFar = {4, 40};
      p.capeFlow = 0.2;
      break;
    case 3:  // on one knee, leaning on the sword
      p.hip = {4, kHip - 32};
      p.lean = 0.45;
      p.headTilt = 0.6;
      p.footNear = {24, 4};
      p.footFar = {-16, 6};
      p.toeFar = 1.2;
      p.weaponAt = {34, 44};
      p.weaponAngle = -1.4;
      p.handFar = {18, 36};
      p.capeFlow = 0.1;
      break;
    default: {  // toppling backward, the sword falling from his hand, and lying still, knees up
      // Runs 0, 1/3, 2/3, 1 over frames 4 to 7 and stays at 1 after that. At 0 the body matches
      // case 3, so the fall starts without a jump; from frame 8 settle makes the last small
      // changes.
      double t = std::min(1.0, (i - 4) / 3.0);
      double settle = i >= 8 ? 1 : 0;
      p.hip = {4 + 16 * t, kHip - 32 - 16 * t - 1 * settle};
      // Ends at -1.55, almost a quarter turn backward, which lays the torso flat.
      p.lean = 0.45 - 2.0 * t;
      p.headTilt = 0.6 - 0.25 * t + 0.1 * settle;
      p.footNear = {24 + 24 * t, 4 + 1 * t};
      p.footFar = {-16 + 70 * t, 6};
      p.toeNear = -0.4 * t;
      p.toeFar = 1.2 - 1.4 * t;
      // Lets go of the sword, so handNear now places the hand and the weapon can follow its own
      // path.
      p.nearOnWeapon = 0;
      p.handNear = {18 + 12 * t, 30 - 22 * t};
      p.handFar = {18 - 30 * t, 34 - 26 * t};
      // A straight line from the hand to the ground with a sine hump that is zero at both ends. At
      // t 1/3 the line gives a height of 30.7 and the hump adds 17.3, so the sword lifts to 48
      // before it drops to 4.
      p.weaponAt = lerp(Vec2{34, 44}, Vec2{-6, 4}, t) + Vec2{0, 20 * std::sin(kPi * t)};
      p.weaponAngle = -1.4 + (1.4 + 0.03) * t;
      // The cape billows up to 0.6 as he lands in frame 7, then falls back to 0.1 once settle is
      // 1.
      p.capeFlow = 0.1 + 0.5 * t * (1 - settle);
      break;
    }
  }
  return p;
}

void paintHero(cairo_t* cr, const Fighter& f, const Pose& pose) { paintFighter(cr, f, pose); }

void writeHero(const Context& context) {
  Fighter hero = heroFighter();
  std::vector<CharacterFrame> frames;
  auto keyed = [&](const rules::HeroMotion& motion, const std::vector<Key>& keys, bool cyclic) {
    // The painter takes its own copies because keys refers to a temporary that is gone once the
    // keyed call ends; capturing it by reference would leave a painter run later with a dead list.
    addAnimation(frames, motion.prefix, motion.frames, [hero, keys, cyclic](cairo_t* cr, int i, int n) {
      Pose p = sampleKeys(keys, i, n, cyclic);
      // Set after sampling, so the frame's own time replaces whatever phase the keys carried; the
      // attack keys set none.
      p.phase = double(i) / n;
      paintHero(cr, hero, p);
    });
  };
  using namespace rules;
  addAnimation(frames, kHeroRun.prefix, kHeroRun.frames,
               [hero](cairo_t* cr, int i, int n) { paintHero(cr, hero, runPose(double(i) / n)); });
  keyed(kHeroIdle, idleKeys(), true);
  keyed(kHeroAttack1, slashKeys(), false);
  keyed(kHeroAttack2, thrustKeys(), false);
  keyed(kHeroAttack3, cleaveKeys(), false);
  keyed(kHeroAttack4, slamKeys(), false);
  // The frame number alone picks the pose and the count is ignored. Frames past 8 would repeat the
  // settled pose.
  addAnimation(frames, kHeroDie.prefix, kHeroDie.frames,
               [hero](cairo_t* cr, int i, int) { paintHero(cr, hero, diePose(i)); });
  SheetLayout layout;
  layout.maxHalfWidth = kHeroFrameWidth / 2;
  layout.maxHeight = kHeroFrameHeight;
  writeCharacterSheet(context, kHeroSheet, layout, frames);
}

}  // namespace

Pose heroStance() { return stance(); }

REGISTER_GENERATOR("hero", writeHero);

}  // namespace assetgen
