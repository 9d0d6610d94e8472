// The mounted bosses: the warlord on his red horse (kind 10), the southern king on his war
// elephant (kind 13) and the general in his war chariot (kind 14).
#include "tools/assetgen/characters/Mounted.h"

#include "tools/assetgen/characters/EnemySheet.h"
#include "tools/assetgen/characters/Mounts.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {

// A rider's pose and the beast's. While `seated` is 1 the rider's pose is measured from the
// seat; at 0 it stands on its own (thrown off).
struct Ride {
  // Offsets from the seat while riding, sheet positions once thrown; seated must be set to match,
  // or the seat's height is added twice or not at all.
  Pose rider;
  BeastPose beast;
  double seated = 1;
};
using RideKey = Keyed<Ride>;

// The seat share blends like the rest. Halfway between riding and thrown it is 0.5: riderInWorld
// still adds half the seat offset, while the painters, which test for more than 0.5, already draw
// the rider as off the mount.
Ride mixRides(const Ride& a, const Ride& b, double t) {
  return {mixPoses(a.rider, b.rider, t), mixBeasts(a.beast, b.beast, t), a.seated + (b.seated - a.seated) * t};
}

// Seated: hips on the seat, a little lean, hands and weapon near the chest.
Pose seatedRider() {
  // Small numbers because the origin is the seat: the hips are 4 above it and the far foot hangs
  // 30 below. The near foot is left out, since riderInWorld places it.
  Pose p;
  p.hip = {0, 4};
  p.lean = 0.05;
  p.footFar = {-4, -30};
  p.weaponAt = {12, 28};
  p.weaponAngle = 1.3;
  p.handFar = {14, 30};
  p.capeFlow = 0.2;
  return p;
}

Pose riderInWorld(const Ride& r, Vec2 seat, Vec2 stirrup) {
  Pose p = shifted(r.rider, seat * r.seated);
  // Done after the shift, because the stirrup is already in sheet coordinates. This pins the foot
  // to the mount whatever the rider's body does; a thrown rider keeps the foot his own pose gives.
  if (r.seated > 0.5) p.footNear = stirrup + Vec2{2, -2};
  return p;
}

// ----- kind 10: the warlord on the red horse -----

HorseLook redHorse() {
  HorseLook h;
  h.coat = {0.62, 0.17, 0.08};
  h.mane = {0.20, 0.06, 0.04};
  h.cloth = {0.20, 0.18, 0.22};
  return h;
}

// The defaults of BeastPose are the horse at rest, so changing them moves this horse and also the
// chariot team, which overrides just the body position.
BeastPose standingHorse() { return BeastPose(); }

std::vector<RideKey> warlordIdle() {
  Ride a{seatedRider(), standingHorse()};
  Ride b = a;
  // Only the horse has to sink here: the rider is placed from the saddle, which is worked out from
  // the beast's pose, and goes down with it.
  b.beast.body.y -= 1.2;
  b.beast.neck += 0.08;
  b.beast.head = 0.1;
  b.beast.tail = 0.15;
  b.rider.breath = 1;
  b.rider.weaponAngle = 1.25;
  b.rider.capeFlow = 0.3;
  return {{0, a}, {0.5, b}};
}

Ride warlordRun(double phase) {
  Ride r{seatedRider(), gallop(standingHorse(), phase, 22, 22)};
  r.rider.lean = 0.3;
  r.rider.weaponAt = {18, 26};
  r.rider.weaponAngle = 0.32;
  r.rider.headTilt = -0.15;
  r.rider.capeFlow = 0.95;
  // The rider rises and falls 2 units against the saddle once per gallop cycle, on top of the
  // movement the horse gives him.
  r.rider.hip.y += 2 * std::sin(2 * kPi * phase);
  return r;
}

std::vector<RideKey> warlordAttack() {
  Ride s{seatedRider(), standingHorse()};
  Ride windUp = s;
  windUp.rider.lean = -0.15;
  windUp.rider.weaponAt = {-6, 52};
  windUp.rider.weaponAngle = 2.55;
  windUp.rider.capeFlow = 0.4;
  windUp.beast.pitch = 0.08;
  windUp.beast.neck = 1.15;
  windUp.beast.hoof[kFrontNear] = {36, 12};
  Ride sweep = s;
  sweep.rider.lean = 0.4;
  sweep.rider.weaponAt = {24, 24};
  sweep.rider.weaponAngle = -0.3;
  // Matches the wind-up's weapon angle, so the trail covers the sweep from 2.55 down to -0.3.
  sweep.rider.smearFrom = 2.55;
  sweep.rider.smear = 1;
  sweep.rider.capeFlow = 0.9;
  sweep.beast.pitch = 0.16;
  sweep.beast.neck = 1.25;
  sweep.beast.hoof[kFrontNear] = {40, 26};
  sweep.beast.hoof[kFrontFar] = {32, 20};
  sweep.beast.tail = 0.5;
  Ride follow = sweep;
  follow.rider.weaponAt = {20, 14};
  follow.rider.weaponAngle = -0.85;
  follow.rider.smearFrom = -0.2;
  follow.rider.smear = 0.5;
  // Swapping in the whole resting pose clears the pitch, the raised front hooves and the tail in
  // one go; just the neck is then set again.
  follow.beast = standingHorse();
  follow.beast.neck = 0.8;
  Ride low = follow;
  // The glide from follow to -0.95 has no trail, and ends at the angle from which rise starts its
  // own.
  low.rider.smear = 0;
  low.rider.weaponAngle = -0.95;
  Ride rise = s;
  rise.rider.lean = 0.05;
  rise.rider.weaponAt = {18, 52};
  rise.rider.weaponAngle = 1.6;
  rise.rider.smearFrom = -0.95;
  rise.rider.smear = 1;
  rise.rider.capeFlow = 0.7;
  rise.beast.neck = 1.05;
  return {{0, s}, {0.16, windUp}, {0.34, sweep}, {0.5, follow}, {0.62, low}, {0.8, rise}, {1, s}};
}

std::vector<RideKey> warlordDie() {
  Ride hit{seatedRider(), standingHorse()};
  hit.rider.lean = -0.4;
  hit.rider.headTilt = -0.4;
  hit.rider.handFar = {14, 50};
  // seatedRider leaves this at its default, so the hand must be freed here for handFar to take
  // effect.
  hit.rider.farOnWeapon = 0;
  hit.beast.pitch = 0.28;
  hit.beast.neck = 1.35;
  hit.beast.hoof[kFrontNear] = {38, 30};
  hit.beast.hoof[kFrontFar] = {30, 24};
  hit.beast.tail = 0.6;
  Ride rear = hit;
  rear.beast.pitch = 0.42;
  rear.beast.body = {-6, 88};
  rear.beast.hoof[kFrontNear] = {34, 46};
  rear.beast.hoof[kFrontFar] = {26, 40};
  // Starts from a bare Pose, not from seatedRider, because these are sheet positions: the hip at
  // 130 is well above the horse's body at 88.
  Pose thrown;
  thrown.hip = {-26, 130};
  thrown.lean = -1.0;
  thrown.headTilt = -0.3;
  thrown.footNear = {10, 150};
  thrown.footFar = {0, 140};
  // With both hands off, the weapon flies on its own path through weaponAt and weaponAngle.
  thrown.nearOnWeapon = thrown.farOnWeapon = 0;
  thrown.handNear = {-50, 150};
  thrown.handFar = {-30, 160};
  thrown.weaponAt = {30, 90};
  thrown.weaponAngle = 2.2;
  thrown.capeFlow = 0.8;
  rear.rider = thrown;
  // Goes together with the sheet positions in thrown; at 1 the saddle's height would be added to
  // them. The later keys are copies and stay unseated.
  rear.seated = 0;
  Ride down = rear;
  down.beast = standingHorse();
  down.beast.pitch = 0.05;
  down.beast.neck = 1.1;
  down.rider.hip = {0, 60};
  down.rider.lean = -1.4;
  down.rider.footNear = {40, 80};
  down.rider.footFar = {34, 70};
  down.rider.handNear = {-40, 70};
  down.rider.handFar = {-20, 80};
  down.rider.weaponAt = {40, 30};
  down.rider.weaponAngle = 0.9;
  Ride collapse = down;
  // The horse goes down in two stages, its body at 54 here and at 36 in lying, with the hooves
  // kept at or near the ground.
  collapse.beast.body = {0, 54};
  collapse.beast.pitch = -0.12;
  collapse.beast.neck = 0.5;
  collapse.beast.head = 0.5;
  collapse.beast.hoof[kFrontNear] = {42, 0};
  collapse.beast.hoof[kFrontFar] = {36, 0};
  collapse.beast.hoof[kHindNear] = {-20, 0};
  collapse.beast.hoof[kHindFar] = {-28, 0};
  collapse.beast.tail = 0.1;
  collapse.rider = lyingPose(-6);
  // Holds the fallen rider 6 units up for this key, so that he still sinks a little as the horse
  // settles; lying uses the plain pose.
  collapse.rider.hip.y += 6;
  Ride lying = collapse;
  lying.beast.body = {0, 36};
  lying.beast.pitch = -0.03;
  lying.beast.neck = 0.15;
  lying.beast.head = 1.0;
  lying.beast.hoof[kFrontNear] = {46, 0};
  lying.beast.hoof[kFrontFar] = {40, 2};
  lying.beast.hoof[kHindNear] = {-8, 0};
  lying.beast.hoof[kHindFar] = {-16, 2};
  lying.beast.tail = 0;
  lying.rider = lyingPose(-6);
  // The last two keys are the same pose, which keeps everything still from 0.72 to the end.
  return {{0, hit}, {0.18, rear}, {0.36, down}, {0.56, collapse}, {0.72, lying}, {1, lying}};
}

void paintWarlord(cairo_t* cr, const Fighter& rider, const HorseLook& horse, const Ride& r) {
  Pose p = riderInWorld(r, horseSaddle(r.beast), horseStirrup(r.beast));
  groundShadow(cr, r.beast.body.x, 62);
  // The mount is drawn between two halves of the rider: the cape and far arm go behind it, the
  // near side over it. Once he is off, this pass is skipped and the whole figure is drawn last, in
  // front.
  if (r.seated > 0.5) paintFigure(cr, rider.build, rider.look, p, kCape | kFarArm);
  paintHorseLegs(cr, horse, r.beast);
  paintHorseBody(cr, horse, r.beast);
  paintFigure(cr, rider.build, rider.look, p, r.seated > 0.5 ? unsigned(kNearSide) : unsigned(kWholeFigure));
}

}  // namespace

void paintWarlordSheet(const Context& context, int kind, const Fighter& rider, const SheetLayout& layout) {
  HorseLook horse = redHorse();
  // Idle, attack and death are key lists blended by mixRides, while the run is passed as a
  // function that builds a ride for any phase.
  writeMotions(context, kind, layout, Motions<Ride>{warlordIdle(), warlordAttack(), warlordDie(), warlordRun}, mixRides,
               [=](cairo_t* cr, Motion, Ride r, double time) {
                 // The ride comes in by value, so setting the phase changes this frame's copy and
                 // not the keys.
                 r.rider.phase = r.beast.phase = time;
                 paintWarlord(cr, rider, horse, r);
               });
}

namespace {

// ----- kind 13: the southern king on the war elephant -----

BeastPose standingElephant() {
  BeastPose e;
  e.body = {-6, 86};
  e.neck = 0;
  e.hoof[kFrontNear] = {36, 0};
  e.hoof[kFrontFar] = {26, 0};
  e.hoof[kHindNear] = {-42, 0};
  e.hoof[kHindFar] = {-52, 0};
  e.ears = 0.3;
  e.trunk = 0.05;
  return e;
}

Pose kingSeated() {
  Pose p = seatedRider();
  p.weaponAt = {14, 30};
  p.weaponAngle = 1.35;
  return p;
}

std::vector<RideKey> kingIdle() {
  Ride a{kingSeated(), standingElephant()};
  Ride b = a;
  b.beast.ears = 1;
  b.beast.trunk = 0.18;
  b.beast.body.y -= 1;
  b.rider.breath = 1;
  b.rider.weaponAngle = 1.3;
  return {{0, a}, {0.5, b}};
}

Ride kingRun(double phase) {
  Ride r{kingSeated(), amble(standingElephant(), phase, 18, 12)};
  // The trunk sways between 0 and 0.2, once per walking cycle.
  r.beast.trunk = 0.1 + 0.1 * std::sin(2 * kPi * phase);
  r.rider.lean = 0.2;
  r.rider.weaponAt = {16, 26};
  r.rider.weaponAngle = 0.5;
  r.rider.capeFlow = 0.6;
  return r;
}

std::vector<RideKey> kingAttack() {
  Ride s{kingSeated(), standingElephant()};
  Ride rear = s;
  rear.beast.pitch = 0.13;
  rear.beast.trunk = 1;
  rear.beast.ears = 1;
  rear.beast.hoof[kFrontNear] = {46, 24};
  rear.beast.hoof[kFrontFar] = {36, 18};
  rear.rider.lean = -0.15;
  rear.rider.weaponAt = {-4, 44};
  rear.rider.weaponAngle = 2.2;
  Ride stomp = s;
  stomp.beast.pitch = -0.04;
  // The body drops from 86 to 82 on the stomp and comes half the way back, to 84, in hold.
  stomp.beast.body.y -= 4;
  stomp.beast.trunk = 0.3;
  stomp.beast.ears = 0.8;
  stomp.beast.hoof[kFrontNear] = {44, 0};
  stomp.rider.lean = 0.45;
  stomp.rider.weaponAt = {26, 18};
  stomp.rider.weaponAngle = -0.45;
  stomp.rider.smearFrom = 2.2;
  stomp.rider.smear = 1;
  Ride hold = stomp;
  hold.rider.smear = 0;
  hold.beast.body.y += 2;
  // The rear pose stands at both 0.3 and 0.5, so the elephant hangs there before the stomp. The
  // stomp's trail starts at rear's weapon angle, 2.2.
  return {{0, s}, {0.3, rear}, {0.5, rear}, {0.65, stomp}, {0.85, hold}, {1, s}};
}

Ride kingFallen() {
  // The 0 marks the king as off his seat, so lyingPose is taken as a sheet position and he is
  // drawn whole, in front of the elephant.
  Ride r{lyingPose(4), standingElephant(), 0};
  BeastPose& e = r.beast;
  e.body = {-4, 46};
  e.pitch = -0.05;
  e.head = 0.3;
  e.trunk = 0;
  e.ears = 0;
  e.hoof[kFrontNear] = {50, 0};
  e.hoof[kFrontFar] = {40, 2};
  e.hoof[kHindNear] = {-22, 0};
  e.hoof[kHindFar] = {-32, 2};
  return r;
}

void paintKing(cairo_t* cr, const Fighter& king, const ElephantLook& elephant, const Ride& r) {
  Vec2 seat = elephantSeat(r.beast);
  // The elephant has no stirrup, so the near foot is placed from the seat. With the {2, -2} that
  // riderInWorld adds, it ends at seat + {12, -42}.
  Pose p = riderInWorld(r, seat, seat + Vec2{10, -40});
  groundShadow(cr, r.beast.body.x, 78);
  if (r.seated > 0.5) paintFigure(cr, king.build, king.look, p, kCape | kFarArm);
  paintElephant(cr, elephant, r.beast);
  paintFigure(cr, king.build, king.look, p, r.seated > 0.5 ? unsigned(kNearSide) : unsigned(kWholeFigure));
}

}  // namespace

void paintKingSheet(const Context& context, int kind, const Fighter& king, const SheetLayout& layout) {
  ElephantLook elephant;
  // The death list holds a single key, so the king and the elephant lie fallen for the whole
  // motion with no collapse in between.
  writeMotions(context, kind, layout, Motions<Ride>{kingIdle(), kingAttack(), {{0, kingFallen()}}, kingRun}, mixRides,
               [=](cairo_t* cr, Motion, Ride r, double time) {
                 r.rider.phase = r.beast.phase = time;
                 paintKing(cr, king, elephant, r);
               });
}

namespace {

// ----- kind 14: the war chariot -----

constexpr double kChariotShift = -10;  // centres the team and the car on the frame
// Also the height of the wheel's centre in kWheel, which sets the rim exactly on the ground line
// at 0.
constexpr double kWheelRadius = 30;

// Unlike Ride there is no seat flag: the driver is in the car in every pose, and the wreck is
// painted separately without this struct.
struct Chariot {
  Pose driver;       // in the car, measured from its floor
  BeastPose near, far;
  double wheelTurn = 0;
};
using ChariotKey = Keyed<Chariot>;

Chariot mixChariots(const Chariot& a, const Chariot& b, double t) {
  return {mixPoses(a.driver, b.driver, t), mixBeasts(a.near, b.near, t), mixBeasts(a.far, b.far, t),
          a.wheelTurn + (b.wheelTurn - a.wheelTurn) * t};
}

// With the shift of -10 the floor is at {-68, 48} and the wheel's centre at {-70, 30}. The driver
// and the box are both placed from this floor point, so they move together.
const Vec2 kCarFloor{-58 + kChariotShift, 48};
const Vec2 kWheel{-60 + kChariotShift, kWheelRadius};

BeastPose teamHorse(double x) {
  BeastPose b;
  b.body = {x, 82};
  return b;
}

Pose driverStance() {
  Pose p;
  p.hip = {0, 62};
  p.lean = 0.1;
  p.footNear = {8, 4};
  p.footFar = {-10, 4};
  p.weaponAt = {14, 56};
  p.weaponAngle = 1.25;
  p.handFar = {18, 60};
  p.capeFlow = 0.3;
  return p;
}

// The horses stand at x 36 and 46, so the far one shows 10 units ahead of the near one.
Chariot chariotAtRest() { return {driverStance(), teamHorse(46 + kChariotShift), teamHorse(56 + kChariotShift)}; }

void paintWheel(cairo_t* cr, Vec2 c, double turn, Rgb wood, Rgb bronze, const Ink& ink) {
  cairo_arc(cr, c.x, c.y, kWheelRadius, 0, 2 * kPi);
  // The inner circle runs the opposite way to the outer one, so filling the path leaves a hole and
  // gives a rim 5 units thick.
  cairo_arc_negative(cr, c.x, c.y, kWheelRadius - 5, 2 * kPi, 0);
  paintShape(cr, wood, c + Vec2{0, kWheelRadius}, c - Vec2{0, kWheelRadius}, ink, 0.3);
  // Ten spokes, pi / 5 or 36 degrees apart; chariotRun relies on this spacing. They start at 5,
  // inside the hub's radius of 6, so the hub painted last covers their inner ends.
  for (int k = 0; k < 10; ++k) {
    double a = turn + k * kPi / 5;
    Vec2 from = c + polar(a, 5), to = c + polar(a, kWheelRadius - 4);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
  }
  setColor(cr, inkOf(wood));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  // The path is built again because cairo_stroke clears it. The lighter line of 1.6 over the dark
  // one of 3.2 leaves 0.8 of ink along each side.
  for (int k = 0; k < 10; ++k) {
    double a = turn + k * kPi / 5;
    Vec2 from = c + polar(a, 5), to = c + polar(a, kWheelRadius - 4);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
  }
  setColor(cr, shade(wood, 1.15));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_arc(cr, c.x, c.y, 6, 0, 2 * kPi);
  paintMetal(cr, bronze, c + Vec2{0, 6}, c - Vec2{0, 6}, ink);
}

const Rgb kCarWood{0.45, 0.22, 0.12};
const Rgb kCarLacquer{0.62, 0.12, 0.09};
const Rgb kCarBronze{0.80, 0.60, 0.30};

// The car's body: a lacquered box with a bronze-bound rail and a painted cloud scroll.
void paintCarBox(cairo_t* cr, Vec2 floor, double tilt, const Ink& ink) {
  // From here on positions are relative to the floor and turn with tilt. The cairo_restore at the
  // end returns to the sheet's coordinates, so an early return would upset later drawing.
  enterFrame(cr, floor, tilt);
  cairo_move_to(cr, -32, -4);
  cairo_line_to(cr, 26, -4);
  cairo_curve_to(cr, 34, 10, 34, 24, 28, 32);
  cairo_line_to(cr, 16, 30);
  cairo_curve_to(cr, 4, 24, -20, 24, -32, 26);
  cairo_close_path(cr);
  paintShape(cr, kCarLacquer, {0, 30}, {0, -4}, ink, 0.3);
  // The rail follows the box's top edge with the same points in reverse order; if one is reshaped,
  // the other must be too.
  cairo_move_to(cr, -32, 26);
  cairo_curve_to(cr, -20, 24, 4, 24, 16, 30);
  cairo_line_to(cr, 28, 32);
  setColor(cr, kCarBronze);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, -22, 8);
  cairo_curve_to(cr, -18, 18, -8, 18, -6, 10);
  cairo_curve_to(cr, -4, 4, 4, 4, 6, 10);
  cairo_curve_to(cr, 8, 18, 18, 16, 20, 8);
  setColor(cr, kCarBronze, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paintPole(cairo_t* cr, Vec2 from, Vec2 to) {
  cairo_move_to(cr, from.x, from.y);
  // The second control point is level with the end, so the pole comes up to the horse's chest
  // horizontally.
  cairo_curve_to(cr, lerp(from, to, 0.5).x, from.y - 4, to.x - 20, to.y, to.x, to.y);
  inkedLine(cr, kCarWood, 3, 1.25);
}

HorseLook teamLook(bool farHorse) {
  HorseLook h;
  h.coat = farHorse ? Rgb{0.56, 0.55, 0.54} : Rgb{0.90, 0.88, 0.84};
  h.mane = farHorse ? Rgb{0.22, 0.20, 0.20} : Rgb{0.55, 0.52, 0.50};
  h.cloth = {0.20, 0.35, 0.75};
  h.saddle = false;
  return h;
}

void paintTeam(cairo_t* cr, const Chariot& c) {
  HorseLook farLook = teamLook(true), nearLook = teamLook(false);
  paintHorseLegs(cr, farLook, c.far);
  paintHorseBody(cr, farLook, c.far);
  paintHorseLegs(cr, nearLook, c.near);
  // Drawn between the near horse's legs and body, so the pole crosses in front of the legs and
  // disappears behind the body.
  paintPole(cr, kCarFloor + Vec2{26, 0}, horseChest(c.near) + Vec2{-10, 10});
  paintHorseBody(cr, nearLook, c.near);
}

void paintChariot(cairo_t* cr, const Fighter& driver, const Chariot& c) {
  const Ink& ink = driver.look.ink;
  groundShadow(cr, 0, 112);
  paintTeam(cr, c);
  // The far wheel is shifted, darkened to 0.7 and turned 0.3 further, so it shows as a second
  // wheel behind the near one.
  paintWheel(cr, kWheel + Vec2{8, 4}, c.wheelTurn + 0.3, shade(kCarWood, 0.7), shade(kCarBronze, 0.7), ink);
  // Painted whole but before the box, which then hides the driver's lower legs; the near wheel
  // goes over both.
  paintFigure(cr, driver.build, driver.look, shifted(c.driver, kCarFloor), kWholeFigure);
  paintCarBox(cr, kCarFloor, 0, ink);
  paintWheel(cr, kWheel, c.wheelTurn, kCarWood, kCarBronze, ink);
}

std::vector<ChariotKey> chariotIdle() {
  Chariot a = chariotAtRest(), b = a;
  b.near.neck += 0.15;
  b.near.head = 0.15;
  b.near.hoof[kFrontNear] = {34, 8};
  b.near.tail = 0.2;
  // The far horse lowers its neck while the near one raises its own, so the pair do not move as
  // one.
  b.far.neck -= 0.08;
  b.far.tail = 0.3;
  b.driver.breath = 1;
  b.driver.hip.y -= 1.2;
  b.driver.weaponAngle = 1.2;
  b.driver.capeFlow = 0.4;
  return {{0, a}, {0.5, b}};
}

Chariot chariotRun(double phase) {
  Chariot c = chariotAtRest();
  c.near = gallop(c.near, phase, 22, 20);
  // A fifth of a cycle out of step with the near horse, which keeps the two sets of legs apart.
  c.far = gallop(c.far, phase + 0.2, 22, 20);
  // One cycle turns the wheel by 2 * pi / 5, exactly two spoke gaps, so the wheel at phase 1 looks
  // as it did at 0 and the loop closes without a jump. The minus sign rolls it forward.
  c.wheelTurn = -phase * 2 * kPi / 5;
  c.driver.lean = 0.3;
  c.driver.weaponAt = {22, 56};
  c.driver.weaponAngle = 0.4;
  c.driver.capeFlow = 1;
  c.driver.hip.y += 1.5 * std::sin(4 * kPi * phase);
  c.driver.phase = phase;
  return c;
}

std::vector<ChariotKey> chariotAttack() {
  Chariot s = chariotAtRest();
  Chariot windUp = s;
  windUp.driver.lean = -0.2;
  windUp.driver.weaponAt = {-8, 86};
  windUp.driver.weaponAngle = 2.6;
  windUp.near.neck += 0.25;
  windUp.near.hoof[kFrontNear] = {36, 14};
  Chariot sweep = s;
  sweep.driver.lean = 0.45;
  sweep.driver.weaponAt = {28, 64};
  sweep.driver.weaponAngle = -0.2;
  sweep.driver.smearFrom = 2.6;
  sweep.driver.smear = 1;
  sweep.driver.capeFlow = 0.9;
  sweep.near.pitch = 0.12;
  sweep.near.hoof[kFrontNear] = {40, 22};
  sweep.near.hoof[kFrontFar] = {32, 16};
  sweep.far.pitch = 0.08;
  Chariot follow = sweep;
  follow.driver.weaponAt = {24, 46};
  follow.driver.weaponAngle = -0.8;
  follow.driver.smearFrom = -0.1;
  follow.driver.smear = 0.5;
  // Just the horses go back to rest; the driver keeps the leaning body from sweep as his weapon
  // swings on down.
  follow.near = s.near;
  follow.far = s.far;
  Chariot back = follow;
  back.driver.smear = 0;
  back.driver.weaponAngle = -0.9;
  Chariot thrust = s;
  thrust.driver.lean = 0.4;
  thrust.driver.weaponAt = {34, 70};
  thrust.driver.weaponAngle = 0.1;
  thrust.driver.capeFlow = 0.8;
  // The thrust is held from 0.72 to 0.82. It was built from the resting chariot, so it carries no
  // trail from the sweep.
  return {{0, s},        {0.15, windUp}, {0.32, sweep}, {0.45, follow},
          {0.58, back},  {0.72, thrust}, {0.82, thrust}, {1, s}};
}

// The car overturned and broken, its wheel thrown off, the driver fallen beside it.
void paintChariotWreck(cairo_t* cr, const Fighter& driver) {
  const Ink& ink = driver.look.ink;
  groundShadow(cr, -10, 100);
  paintPole(cr, {-20, 10}, {60, 4});
  // The centre is 4 below the rolling height, so the loose wheel sits slightly sunk into the
  // ground.
  paintWheel(cr, {-70, kWheelRadius - 4}, 0.6, kCarWood, kCarBronze, ink);
  // A tilt of 1.75 radians, about 100 degrees, stands the box on its end and a little beyond.
  paintCarBox(cr, {-30, 36}, 1.75, ink);
  // Splinters.
  for (int k = 0; k < 4; ++k) {
    // The four pieces start at x 18, 27, 36 and 45, at heights 3 and 5 in turn, and each slants a
    // little more steeply than the last.
    Vec2 at{18.0 + k * 9, 3.0 + (k % 2) * 2};
    cairo_move_to(cr, at.x, at.y);
    cairo_line_to(cr, at.x + 7, at.y + 2 + k);
    setColor(cr, inkOf(kCarWood));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
  }
  paintFighter(cr, driver, lyingPose(6));
}

}  // namespace

void paintChariotSheet(const Context& context, int kind, const Fighter& driver, const SheetLayout& layout) {
  // The death entry is one resting key whose pose goes unused: the painter turns to the wreck for
  // that motion before it looks at the chariot it was given.
  Motions<Chariot> motions{chariotIdle(), chariotAttack(), {{0, chariotAtRest()}}, chariotRun};
  writeMotions(context, kind, layout, motions, mixChariots, [=](cairo_t* cr, Motion m, Chariot c, double time) {
    if (m == Motion::Die) return paintChariotWreck(cr, driver);
    c.driver.phase = c.near.phase = time;
    paintChariot(cr, driver, c);
  });
}

}  // namespace assetgen
