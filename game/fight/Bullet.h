#pragma once
#include <string>
#include <vector>

#include "engine/base/RefArray.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Sprite.h"
#include "fight/DirectState.h"

// The ground one test of a bullet covers, and which bodies it hurts there.
struct TestedGround {
  engine::Rect area;  // everything it may touch
  engine::Rect now;   // where the bullet is
  // Bodies the last test hurt: the ground passed over since then hurts them no more.
  std::vector<engine::WeakRef<engine::Node>> hurtLastTest;
  // A melee hit box: its box, tested once.
  static TestedGround box(const engine::Rect& hitRect) { return {hitRect, hitRect, {}}; }
  // A body it meets now, or one on the ground it passed over since the last test that the last
  // test did not hurt: so a projectile hurts an enemy once for each test that finds it in its
  // way, and none of the ground between two tests goes untested.
  bool hurts(engine::Node* body) const;
};

// Everything that hurts apart from bodies: the hero's invisible melee hit boxes, which live for
// the one combat pass that tests them, and the flying projectiles of the hero's sixth skill and
// of the ranged enemies. The battle's loops step bullets themselves; the engine never does.
class Bullet : public engine::Sprite {
 public:
  // A melee hit box in battle-layer coordinates. It has no picture and never joins the scene;
  // it lives while a RefPtr holds it (the battle's list of hit boxes). `scale` is kept for the
  // callers' sake only.
  static Bullet* createHitBox(bool multiAttack, float life, float scale, int ap, const engine::Rect& hitRect,
                              DirectState direction);
  // A projectile that flies from `from` to `to` in 0.5 s and then destroys itself. It lives as
  // long as it flies.
  static Bullet* create(engine::Vec2 from, engine::Vec2 to, const std::string& picture, int kind, int ap);

  void setMove(engine::Vec2 from, engine::Vec2 to, float duration);
  // Compass bearing from `from` to `to` in degrees: 0 up, 90 right, 180 down, 270 left.
  static float CalDirection(engine::Vec2 from, engine::Vec2 to);

  // Counts the life down; a life already below zero stays where it is.
  void update(float dt) override;
  bool isDie() const { return life <= 0; }
  void setDie() { life = -1; }
  bool isMultiAttack() const { return multiAttack; }
  int getAP() const { return ap; }
  float getLife() const { return life; }
  const engine::Rect& getHitRect() const { return hitRect; }
  DirectState getDirection() const { return direction; }
  int getKind() const { return kind; }
  int getZOrder() const { return zOrder; }
  bool isActive() const { return active; }
  // Takes the projectile off the stage and out of both projectile arrays; it is freed at the end
  // of the frame.
  void destroy(engine::Ref* sender);
  // The ground a projectile tested every `interval` seconds has covered since its last test: the
  // box of its picture swept from where it was then to where it is, and on to where it lands
  // when the flight ends before the next test. So it hurts along its whole flight, however far
  // it goes between tests.
  TestedGround sweepSinceLastTest(float interval);
  // The bodies the test just made hurt.
  void hurtInLastTest(const std::vector<engine::Node*>& bodies);

 private:
  friend class engine::Creation;
  Bullet() = default;
  bool initHitBox(bool multiAttack, float life, int ap, const engine::Rect& hitRect, DirectState direction);
  bool initProjectile(engine::Vec2 from, engine::Vec2 to, const std::string& picture, int kind, int ap);

  engine::Rect hitRect;
  bool multiAttack = true;
  float life = 0;
  int ap = 0;
  DirectState direction = kFacingLeft;
  int kind = 0;
  int zOrder = 3000;
  bool active = true;
  engine::Vec2 flightEnd;
  float flightSpeed = 0;  // points a second
  engine::Vec2 lastTested;
  std::vector<engine::WeakRef<engine::Node>> lastHurt;
};

// Projectiles in flight, kept for the whole run so that one still flying when its battle ends
// is handled by the next battle: the hero's (tested against enemies) and the enemies' (tested
// against the hero). Plain pointers on purpose: the arrays are never freed, so no projectile's
// destructor runs after the engine that draws it has gone at exit.
extern engine::RefArray<Bullet>* play_bullet;
extern engine::RefArray<Bullet>* enemy_bullet;

// Creates and retains the two arrays; later calls keep the arrays already made.
void createProjectileArrays();
