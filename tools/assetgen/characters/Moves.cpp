/*
 * Builds the key poses for figures that stand, breathe, run, attack and die with a weapon in hand.
 * Each Moveset method starts from stance(), which fills in a shared pose and then lets the style's
 * row in kStyles adjust it. idle() and run() also set their shared values first and call the
 * style's hook afterwards, so a hook can add to a value or replace it. Attacks are pose lists
 * spaced evenly from 0 to 1, while die() sets its own times. Positive x is forward and y is up.
 */
#include "tools/assetgen/characters/Moves.h"

#include <algorithm>

#include "tools/assetgen/common/Paint.h"

namespace assetgen {

// The lean of -1.5 turns the spine to about 176 degrees in solvePose, so the head lies toward
// negative x and the feet toward positive x. With both hands off the weapon, it stays at weaponAt
// instead of following a wrist.
Pose lyingPose(double x) {
  Pose p;
  p.hip = {x, 21};
  p.lean = -1.5;
  p.headTilt = 0.15;
  p.footNear = {x + 56, 5};
  p.footFar = {x + 49, 9};
  p.nearOnWeapon = p.farOnWeapon = 0;
  p.handNear = {x - 28, 8};
  p.handFar = {x - 13, 12};
  p.weaponAt = {x + 22, 5};
  p.weaponAngle = 0.05;
  return p;
}

// The hip stands at 95.5% of the leg's length plus the ankle: a thigh and shin of 20 each with an
// ankle of 4 give 38.2 + 4 = 42.2. Standing poses measure heights from this number, so they fit
// builds of different leg length.
Moveset movesetFor(MoveStyle style, const Build& build) {
  return Moveset{style, (build.thigh + build.shin) * 0.955 + build.ankle};
}

namespace {

// Key times spread evenly over the animation.
std::vector<Key> evenly(const std::vector<Pose>& poses) {
  // Five poses land at 0, 0.25, 0.5, 0.75 and 1. Dividing by one less than the count needs at
  // least two poses. A pose listed twice in a row is a hold.
  std::vector<Key> keys;
  for (size_t i = 0; i < poses.size(); ++i) keys.push_back({double(i) / (poses.size() - 1), poses[i]});
  return keys;
}

// Works on a copy, so the caller's stance is untouched and values not set here carry over. From
// depth 0 to 1 the hip sinks from 7 to 10 below standing and the near foot reaches from x 26 to
// 30.
Pose lunge(Pose p, double hip, double depth) {
  p.hip = {6 + 4 * depth, hip - 7 - 3 * depth};
  p.lean = 0.38 + 0.1 * depth;
  p.footNear = {26 + 4 * depth, 4};
  p.footFar = {-20, 4};
  p.toeFar = 0.35;
  p.capeFlow = 0.8;
  return p;
}

// The hip at x -5 here, against 6 to 10 in lunge, gives the body 11 to 15 units of forward drive
// from one to the other.
Pose coil(Pose p, double hip) {
  p.hip = {-5, hip - 5};
  p.lean = -0.08;
  p.footNear = {16, 4};
  p.footFar = {-20, 4};
  p.capeFlow = 0.3;
  return p;
}


// ----- Spear (two hands on a spear: thrusts) -----

void spearStance(Pose& p, double hip) {
  p.weaponAt = {0, hip - 6};
  p.weaponAngle = 0.62;
}

// bob and swing go unused, but the signature has to match the table's function pointer. The spear
// still bobs, because Moveset::run has already moved weaponAt.
void spearRun(Pose& r, double hip, double bob, double swing) {
  r.weaponAngle = 0.45;
}

std::vector<Key> spearAttack(const Moveset& m, const Pose& s, int frames) {
  const double hip = m.hip;
  // Twelve frames or more get three thrusts, shorter animations one. The last thrust is listed
  // twice, so in the five-key version it holds from 0.5 to 0.75.
  const bool combo = frames >= 12;
  auto back = [&](double height) {
    Pose p = coil(s, hip);
    p.weaponAt = {-16, height};
    p.weaponAngle = 0.12;
    return p;
  };
  auto thrust = [&](double height, double angle, double depth) {
    Pose p = lunge(s, hip, depth);
    p.weaponAt = {24 + 6 * depth, height};
    p.weaponAngle = angle;
    return p;
  };
  if (combo) {
    return evenly({s, back(hip + 4), thrust(hip + 8, 0.12, 0), back(hip), thrust(hip - 2, -0.05, 0),
                   back(hip + 6), thrust(hip + 10, 0.2, 1), thrust(hip + 10, 0.2, 1), s});
  }
  return evenly({s, back(hip + 4), thrust(hip + 6, 0.1, 1), thrust(hip + 6, 0.1, 1), s});
}

// ----- Sweep (a long-bladed polearm: wide slashes) -----

void sweepStance(Pose& p, double hip) {
  p.weaponAt = {10, hip + 4};
  p.weaponAngle = 1.25;
}

void sweepRun(Pose& r, double hip, double bob, double swing) {
  r.weaponAngle = 0.9;
  // Replaces the position Moveset::run worked out, so the bob has to be added again here.
  r.weaponAt = {10, hip + 2 + bob * 0.6};
}

std::vector<Key> sweepAttack(const Moveset& m, const Pose& s, int frames) {
  const double hip = m.hip;
  const bool combo = frames >= 12;
  Pose up = coil(s, hip);
  up.weaponAt = {-6, hip + 40};
  up.weaponAngle = 2.5;
  Pose cut = lunge(s, hip, 1);
  cut.weaponAt = {24, hip + 10};
  cut.weaponAngle = -0.1;
  // The same angle as the raised blade in up, so the two must change together. rise does likewise
  // with -0.75, the angle where through ends.
  cut.smearFrom = 2.5;
  cut.smear = 1;
  Pose through = cut;
  through.weaponAt = {18, hip - 6};
  through.weaponAngle = -0.75;
  through.smearFrom = 0;
  through.smear = 0.5;
  Pose hold = through;
  hold.smear = 0;
  if (combo) {
    Pose low = through;
    low.smear = 0;
    Pose rise = lunge(s, hip, 0);
    rise.weaponAt = {20, hip + 34};
    rise.weaponAngle = 1.6;
    rise.smearFrom = -0.75;
    rise.smear = 1;
    return evenly({s, up, cut, through, low, rise, up, cut, hold, s});
  }
  return evenly({s, up, up, cut, through, hold, s});
}

// ----- ShieldSabre (shield forward, sabre cutting down) -----

void shieldSabreStance(Pose& p, double hip) {
  p.weaponAt = {2, hip + 18};
  p.weaponAngle = 1.35;
  // At 0, solvePose sends the far hand to handFar and not to the weapon's far grip, so the shield
  // arm moves on its own.
  p.farOnWeapon = 0;
  p.handFar = {22, hip + 2};
}

void shieldSabreRun(Pose& r, double hip, double bob, double swing) {
  // Overrides the arm swing from Moveset::run: the shield hand stays in front and rides up and
  // down by half the bob.
  r.handFar = {24, hip + 4 + bob * 0.5};
}

std::vector<Key> shieldSabreAttack(const Moveset& m, const Pose& s, int frames) {
  const double hip = m.hip;
  const bool combo = frames >= 12;
  Pose raise = coil(s, hip);
  raise.weaponAt = {-2, hip + 44};
  raise.weaponAngle = 2.4;
  raise.handFar = {24, hip + 6};
  Pose cut = lunge(s, hip, 0.6);
  cut.weaponAt = {26, hip + 12};
  cut.weaponAngle = -0.5;
  cut.smearFrom = 2.4;
  cut.smear = 1;
  cut.handFar = {14, hip - 2};
  Pose hold = cut;
  hold.smear = 0;
  Pose bash = lunge(s, hip, 1);
  bash.handFar = {34, hip + 10};
  bash.weaponAt = {-4, hip + 28};
  bash.weaponAngle = 2.2;
  // Two cuts, then a bash that holds for two keys with the far hand pushed out to x 34 and the
  // sabre kept back.
  if (combo) return evenly({s, raise, cut, hold, raise, cut, hold, bash, bash, s});
  return evenly({s, raise, cut, hold, s});
}

// ----- Heavy (a two-handed axe or great sword smashed down overhead) -----

void heavyStance(Pose& p, double hip) {
  p.weaponAt = {6, hip + 14};
  p.weaponAngle = 2.2;
  p.footNear = {14, 4};
  p.footFar = {-14, 4};
}

void heavyRun(Pose& r, double hip, double bob, double swing) {
  r.weaponAngle = 2.35;
  r.weaponAt = {4, hip + 18 + bob * 0.6};
}

// Brought down from overhead: the heavy weapons, the club and the twin hammers alike.
std::vector<Key> overheadAttack(const Moveset& m, const Pose& s, int frames) {
  const double hip = m.hip;
  const bool combo = frames >= 12;
  Pose lift = coil(s, hip);
  lift.weaponAt = {-4, hip + 50};
  // smash.smearFrom reads this value, so the smear starts from the right angle for the hammers and
  // the other weapons alike.
  lift.weaponAngle = m.style == MoveStyle::TwinHammers ? 2.0 : 2.5;
  lift.headTilt = -0.2;
  lift.lean = -0.14;
  // The stances of the club and the hammers take the far hand off the weapon, so it needs its own
  // target in both lift and smash.
  if (m.style == MoveStyle::Club) lift.handFar = {22, hip + 14};
  if (m.style == MoveStyle::TwinHammers) lift.handFar = {-2, hip + 48};
  Pose smash = lunge(s, hip, 1);
  // lunge at depth 1 has already lowered the hip by 10, so this makes 14 below standing, and
  // impact sinks to 16.
  smash.hip.y -= 4;
  smash.lean = 0.55;
  smash.weaponAt = {26, hip - 4};
  smash.weaponAngle = -0.85;
  smash.smearFrom = lift.weaponAngle;
  smash.smear = 1;
  smash.headTilt = 0.15;
  if (m.style == MoveStyle::Club) smash.handFar = {-14, hip + 4};
  if (m.style == MoveStyle::TwinHammers) smash.handFar = {20, hip - 8};
  Pose impact = smash;
  impact.hip.y -= 2;
  impact.smear = 0.25;
  impact.smearFrom = -0.6;
  Pose hold = impact;
  hold.smear = 0;
  if (combo) {
    Pose second = lift;
    second.hip = {2, hip - 2};
    return evenly({s, lift, lift, smash, impact, hold, second, smash, impact, hold, s});
  }
  // Up to 6 frames there are five keys. From 7 to 11 the lift is held and a rest after the impact
  // is added, which makes seven.
  if (frames <= 6) return evenly({s, lift, smash, impact, s});
  return evenly({s, lift, lift, smash, impact, hold, s});
}

// ----- Club (a one-handed club swung overhead) -----

void clubStance(Pose& p, double hip) {
  p.weaponAt = {10, hip + 6};
  p.weaponAngle = 1.6;
  p.farOnWeapon = 0;
  p.handFar = {-6, hip - 6};
  p.footNear = {14, 4};
  p.footFar = {-14, 4};
}

void clubRun(Pose& r, double hip, double bob, double swing) {
  r.weaponAngle = 2.1;
  r.weaponAt = {4 - 10 * swing, hip + 16};
}

// ----- TwinHammers (a hammer in each fist, both brought down together) -----

void twinHammersStance(Pose& p, double hip) {
  p.weaponAt = {14, hip - 4};
  p.weaponAngle = 0.9;
  p.farOnWeapon = 0;
  p.handFar = {28, hip + 12};
  p.footNear = {15, 4};
  p.footFar = {-15, 4};
}

void twinHammersRun(Pose& r, double hip, double bob, double swing) {
  // The hands swing against each other: at swing 1 the near hammer is at x 26 and the far one at
  // -2, at swing -1 they are at 2 and 22.
  r.weaponAt = {14 + 12 * swing, hip + bob};
  r.handFar = {10 - 12 * swing, hip + 2};
}

// ----- Bow (draws and looses an arrow) -----

void bowStance(Pose& p, double hip) {
  // Bow held low in the far hand, string hand at rest.
  p.nearOnWeapon = 0;
  p.handFar = {16, hip - 4};
  p.weaponAngle = -0.95;
  p.handNear = {4, hip - 6};
}

void bowIdle(Pose& b, double hip) {
  b.weaponAngle += 0.05;  // the bow tips up as he breathes in
}

void bowRun(Pose& r, double hip, double bob, double swing) {
  r.handFar = {16 - 10 * swing, hip + 2};
  r.weaponAngle = -0.7;
}

std::vector<Key> bowAttack(const Moveset& m, const Pose& s, int) {
  const double hip = m.hip;
  Pose raise = s;
  raise.handFar = {30, hip + 30};
  raise.weaponAngle = 0.1;
  raise.nearOnWeapon = 0;
  raise.handNear = {10, hip + 28};
  Pose draw = raise;
  // Climbs from 0 to 1 as raise blends into draw; solvePose ties the weapon to the near wrist once
  // it passes 0.5.
  draw.nearOnWeapon = 1;
  draw.lean = -0.02;
  draw.hip = {-2, hip - 1};
  draw.footNear = {16, 4};
  draw.footFar = {-16, 4};
  Pose loose = draw;
  loose.nearOnWeapon = 0;
  loose.handNear = {-16, hip + 34};
  loose.lean = -0.06;
  loose.handFar = {32, hip + 32};
  Pose hold = loose;
  hold.handNear = {-12, hip + 30};
  // draw fills three keys, so the aim is held from 2/8 to 4/8 of the animation and the arrow goes
  // at 5/8, whatever the frame count.
  return evenly({s, raise, draw, draw, draw, loose, hold, hold, s});
}

// ----- Crossbow (raises, shoots and reloads a repeating crossbow) -----

void crossbowStance(Pose& p, double hip) {
  p.weaponAt = {4, hip - 4};
  p.weaponAngle = -0.35;
}

void crossbowRun(Pose& r, double hip, double bob, double swing) {
  r.weaponAngle = -0.2;
}

std::vector<Key> crossbowAttack(const Moveset& m, const Pose& s, int) {
  const double hip = m.hip;
  Pose aim = s;
  aim.weaponAt = {4, hip + 28};
  aim.weaponAngle = 0.03;
  aim.footNear = {16, 4};
  aim.footFar = {-16, 4};
  aim.headTilt = 0.08;
  Pose kick = aim;
  kick.weaponAt = {0, hip + 31};
  kick.weaponAngle = 0.14;
  kick.hip = {-3, hip - 1};
  kick.lean = -0.06;
  Pose reload = s;
  reload.weaponAt = {6, hip + 8};
  reload.weaponAngle = 0.35;
  // Frees the far hand from the grip, so cock can draw it back from x 22 to x 4 while the weapon
  // stays still.
  reload.farOnWeapon = 0;
  reload.handFar = {22, hip + 24};
  Pose cock = reload;
  cock.handFar = {4, hip + 26};
  // The return to aim between the two kicks is what makes them read as separate shots.
  return evenly({s, aim, aim, kick, aim, kick, reload, cock, s});
}

// ----- Caster (a sword and a spell hand) -----

void casterStance(Pose& p, double hip) {
  p.weaponAt = {12, hip + 20};
  p.weaponAngle = 1.45;
  p.farOnWeapon = 0;
  p.handFar = {14, hip + 30};
}

void casterIdle(Pose& b, double hip) {
  b.weaponAngle -= 0.05;
  // An absolute position, so it replaces the 1.2 drop from idle(): the hand moves 2 forward and 4
  // down from the stance.
  b.handFar = {16, hip + 26};
}

void casterRun(Pose& r, double hip, double bob, double swing) {
  r.handFar = {2 - 16 * swing, hip + 6};
  r.weaponAngle = 2.6;
  r.weaponAt = {0, hip + 8};
}

std::vector<Key> casterAttack(const Moveset& m, const Pose& s, int) {
  const double hip = m.hip;
  Pose raise = coil(s, hip);
  raise.weaponAt = {0, hip + 48};
  raise.weaponAngle = 1.9;
  raise.handFar = {4, hip + 40};
  raise.headTilt = -0.3;
  Pose point = lunge(s, hip, 0.5);
  point.weaponAt = {26, hip + 22};
  point.weaponAngle = 0.2;
  point.smearFrom = 1.9;
  point.smear = 0.8;
  point.handFar = {-18, hip + 30};
  Pose hold = point;
  hold.smear = 0;
  return evenly({s, raise, raise, point, hold, hold, s});
}

// ----- the table -----

// Most weapons dip a little as the fighter breathes in.
void lowerWeapon(Pose& b, double) { b.weaponAngle -= 0.05; }

// One row per way of fighting: where the weapon is at rest, as he breathes in and on the run,
// and the attack's key poses. Each adjusts the pose all the styles share.
struct StyleMoves {
  MoveStyle style;
  void (*stance)(Pose& p, double hip);
  // Gets just the breath-in pose; the key at 0 stays the plain stance.
  void (*idle)(Pose& breathIn, double hip);
  // bob runs from -3 to 3 and swing from -1 to 1. run() writes phase after this call, so a phase
  // set here would be lost.
  void (*run)(Pose& r, double hip, double bob, double swing);
  std::vector<Key> (*attack)(const Moveset& m, const Pose& stance, int frames);
};

// Rows are found by style, so their order is free except for the first, which movesOf returns when
// nothing matches. A new style without a row would move like Spear.
const StyleMoves kStyles[] = {
    {MoveStyle::Spear, spearStance, lowerWeapon, spearRun, spearAttack},
    {MoveStyle::Sweep, sweepStance, lowerWeapon, sweepRun, sweepAttack},
    {MoveStyle::ShieldSabre, shieldSabreStance, lowerWeapon, shieldSabreRun, shieldSabreAttack},
    {MoveStyle::Heavy, heavyStance, lowerWeapon, heavyRun, overheadAttack},
    {MoveStyle::Club, clubStance, lowerWeapon, clubRun, overheadAttack},
    {MoveStyle::TwinHammers, twinHammersStance, lowerWeapon, twinHammersRun, overheadAttack},
    {MoveStyle::Bow, bowStance, bowIdle, bowRun, bowAttack},
    {MoveStyle::Crossbow, crossbowStance, lowerWeapon, crossbowRun, crossbowAttack},
    {MoveStyle::Caster, casterStance, casterIdle, casterRun, casterAttack},
};

const StyleMoves& movesOf(MoveStyle style) {
  for (const StyleMoves& row : kStyles) {
    if (row.style == style) return row;
  }
  return kStyles[0];
}

}  // namespace

Pose Moveset::stance() const {
  Pose p;
  p.hip = {0, hip};
  p.lean = 0.06;
  p.footNear = {12, 4};
  p.footFar = {-12, 4};
  p.handFar = {-8, hip - 4};
  p.handNear = {10, hip - 4};
  movesOf(style).stance(p, hip);
  return p;
}

// Has keys at 0 and 0.5 but none at 1, so breathing out again depends on the list being sampled as
// a cycle.
std::vector<Key> Moveset::idle() const {
  Pose a = stance(), b = stance();
  b.hip.y -= 1.5;
  b.lean += 0.04;
  b.breath = 1;
  b.weaponAt.y -= 1.2;
  b.handFar.y -= 1.2;
  b.handNear.y -= 1;
  b.headTilt = 0.05;
  b.capeFlow = 0.15;
  movesOf(style).idle(b, hip);
  return {{0, a}, {0.5, b}};
}

Pose Moveset::run(double p) const {
  Pose r = stance();
  strideFeet(r, p, 22, 15, 4);
  // Two bobs to one arm swing, one for each step: the hip is highest at p 0 and 0.5, and 6 lower
  // at 0.25 and 0.75.
  double bob = 3 * std::cos(4 * kPi * p);
  double swing = std::sin(2 * kPi * p);
  r.hip = {4, hip - 3 + bob};
  r.lean = 0.26;
  r.headTilt = -0.18;
  r.capeFlow = 0.8;
  // Added to the stance's value, so a style whose hook leaves weaponAt alone keeps its own hold.
  r.weaponAt.y += bob * 0.6 - 2;
  r.weaponAt.x += 4;
  r.handNear = {6 + 18 * swing, hip + 4 + 6 * std::fabs(swing)};
  r.handFar = {6 - 18 * swing, hip + 4 + 6 * std::fabs(swing)};
  movesOf(style).run(r, hip, bob, swing);
  r.phase = p;
  return r;
}

std::vector<Key> Moveset::attack(int frames) const { return movesOf(style).attack(*this, stance(), frames); }

// Struck, reeling back, and down on the back; the weapon falls from the hand.
std::vector<Key> Moveset::die() const {
  // The stance is a base for hit and gets no key, so the figure is already struck at time 0.
  Pose s = stance();
  Pose hit = s;
  hit.hip = {-4, hip - 2};
  hit.lean = -0.32;
  hit.headTilt = -0.45;
  hit.footNear = {10, 8};
  hit.toeNear = 0.3;
  hit.handFar = {18, hip + 30};
  hit.weaponAngle += 0.4;
  hit.capeFlow = 0.5;
  Pose reel = hit;
  reel.hip = {-6, hip - 12};
  reel.lean = -0.6;
  reel.footNear = {16, 4};
  reel.footFar = {-20, 4};
  reel.handFar = {16, hip + 10};
  // Still in hand while reeling; it drops when he hits the ground.
  reel.weaponAngle = s.weaponAngle + 0.6;
  reel.weaponAt = {6, hip + 10};
  reel.handNear = {8, hip + 20};
  Pose down = reel;
  // With both weights at 0 the weapon leaves the wrists and goes to weaponAt. Its x of 30 matches
  // lyingPose(8), which puts it at 8 + 22, so it drops straight down.
  down.nearOnWeapon = 0;
  down.farOnWeapon = 0;
  // Fixed heights from here on, not offsets from the standing hip, because a fallen body rests on
  // the ground whatever its leg length.
  down.hip = {4, 27};
  down.lean = -1.25;
  down.headTilt = -0.1;
  down.footNear = {44, 10};
  down.footFar = {36, 6};
  down.handNear = {-20, 40};
  down.handFar = {-6, 46};
  down.weaponAt = {30, 14};
  down.weaponAngle = 0.4;
  down.capeFlow = 0.4;
  Pose lie = lyingPose(8);
  // lie comes twice so the body rests from 0.72 to the end.
  return {{0, hit}, {0.22, reel}, {0.5, down}, {0.72, lie}, {1, lie}};
}

}  // namespace assetgen
