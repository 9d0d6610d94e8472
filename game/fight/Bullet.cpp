/*
 * Sets up melee hit boxes, which carry only numbers and a rectangle, and projectiles, which fly by
 * an action and destroy themselves at its end. Testing a projectile calls for a fixed order:
 * sweepSinceLastTest() gives the ground, TestedGround::hurts() judges a body against it, and
 * hurtInLastTest() stores who was hurt for the next sweep to carry along.
 */
#include "fight/Bullet.h"

#include <algorithm>
#include <cmath>

#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"

using namespace engine;

RefArray<Bullet>* play_bullet = nullptr;
RefArray<Bullet>* enemy_bullet = nullptr;

void createProjectileArrays() {
  for (RefArray<Bullet>** array : {&play_bullet, &enemy_bullet}) {
    if (*array) continue;
    *array = RefArray<Bullet>::create();
    (*array)->retain();  // held for the whole run, see Bullet.h
  }
}

Bullet* Bullet::createHitBox(bool multiAttack, float life, float, int ap, const Rect& hitRect, DirectState direction) {
  return makeAutoreleased<Bullet>(&Bullet::initHitBox, multiAttack, life, ap, hitRect, direction);
}

Bullet* Bullet::create(Vec2 from, Vec2 to, const std::string& picture, int kind, int ap) {
  return makeAutoreleased<Bullet>(&Bullet::initProjectile, from, to, picture, kind, ap);
}

bool Bullet::initHitBox(bool isMultiAttack, float lifetime, int power, const Rect& rect, DirectState facing) {
  hitRect = rect;
  multiAttack = isMultiAttack;
  life = lifetime;
  ap = power;
  direction = facing;
  return true;
}

namespace {
constexpr float kFlightTime = 0.5f;
}

bool Bullet::initProjectile(Vec2 from, Vec2 to, const std::string& picture, int projectileKind, int power) {
  multiAttack = false;
  life = kFlightTime;
  ap = power;
  kind = projectileKind;
  initWithFile(picture);
  setMove(from, to, kFlightTime);
  return true;
}

void Bullet::setMove(Vec2 from, Vec2 to, float duration) {
  flightEnd = to;
  flightSpeed = duration > 0 ? from.distance(to) / duration : 0;
  lastTested = from;
  // The bearing counts from straight up, the rotation from the picture as drawn: a flight to the
  // right has bearing 90 and is not turned.
  setRotation(CalDirection(from, to) - 90);
  runAction(Sequence::create({MoveTo::create(duration, to), CallFuncN::create([this](Node*) { destroy(this); })}));
}

float Bullet::CalDirection(Vec2 from, Vec2 to) {
  const double halfPi = static_cast<float>(M_PI / 2);
  const double threeHalfPi = static_cast<float>(3 * M_PI / 2);
  const double pi = static_cast<float>(M_PI);
  double dx = static_cast<double>(to.x) - from.x;
  double dy = static_cast<double>(to.y) - from.y;
  // A vertical line would divide by zero below; equal points give 0.
  if (std::fabs(dx) < 0.00001) return dy < 0 ? 180.0f : 0.0f;
  double base = dx >= 0 ? halfPi : threeHalfPi;
  // Up and right by 10 each gives 90 - 45 = 45; up and left gives 270 + 45 = 315.
  return static_cast<float>((base - std::atan(dy / dx)) * 180 / pi);
}

void Bullet::update(float dt) {
  if (life >= 0) life -= dt;
}

bool TestedGround::hurts(Node* body) const {
  Rect box = body->getBoundingBox();
  if (box.intersectsRect(now)) return true;
  if (!box.intersectsRect(area)) return false;
  return std::none_of(hurtLastTest.begin(), hurtLastTest.end(),
                      [body](const WeakRef<Node>& hurt) { return hurt.get() == body; });
}

// Once its life is out it is tested no more: its last test sweeps on to where it lands.
TestedGround Bullet::sweepSinceLastTest(float interval) {
  Rect now = getBoundingBox();
  Vec2 at = getPosition();
  auto boxAt = [&](Vec2 p) {
    return Rect(now.origin.x + p.x - at.x, now.origin.y + p.y - at.y, now.size.width, now.size.height);
  };
  // At 600 points a second and an interval of 0.1, a projectile within 60 points of its end is
  // swept to the end now.
  bool lands = isDie() || at.distance(flightEnd) <= flightSpeed * interval;
  Vec2 reach = lands ? flightEnd : at;
  TestedGround ground{now.unionWithRect(boxAt(lastTested)).unionWithRect(boxAt(reach)), boxAt(reach), lastHurt};
  // The next sweep starts where this one stopped, which is the landing point if the sweep ran
  // ahead to it.
  lastTested = reach;
  return ground;
}

// Replaces the old list, so only the latest test's bodies are spared on passed-over ground.
void Bullet::hurtInLastTest(const std::vector<Node*>& bodies) { lastHurt.assign(bodies.begin(), bodies.end()); }

void Bullet::destroy(Ref*) {
  // The arrays may hold the last reference, and this may run from the projectile's own action.
  keepUntilFrameEnds();
  active = false;
  removeFromParent();
  if (play_bullet) play_bullet->removeObject(this);
  if (enemy_bullet) enemy_bullet->removeObject(this);
}
