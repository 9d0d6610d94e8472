#pragma once
#include <optional>
#include <string>

#include "combatants/Battlefield.h"
#include "data/Records.h"
#include "engine/scene/Sprite.h"
#include "rules/Combat.h"

namespace engine {
class ProgressTimer;
}

// An opponent on the stage, soldier or boss, built from one row of the enemy table: hit
// points and attack scaled by its level, a health bar over its head and a brain of its own
// that walks up to the hero, strikes or shoots, and dies. Its position is its centre; its feet
// are at the bottom of its picture, and it fights the hero on his ground line, feet to feet.
class Enemy : public engine::Sprite {
 public:
  // Action states.
  static constexpr int kIdle = 0, kWalking = 1, kAttacking = 2, kDead = 4;

  // The battle is its parent layer. Whether it shoots, and what, is its kind's row of `shooters`.
  static Enemy* create(EnemyType row, Battlefield* battle, const rules::Shooters& shooters = rules::shooters());

  virtual int gethp() const { return hp; }
  virtual void sethp(int v) { hp = v; }
  virtual int getmaxhp() const { return maxhp; }
  virtual void setmaxhp(int v) { maxhp = v; }

  // The row rebuilt from this enemy, with the level-scaled attack.
  EnemyType getEnemyType() const;
  int gettype() const { return type; }
  // Loads what its strike or volley and the damage it takes show, so that their first time
  // loads nothing inside a frame.
  void prepareEffects() const;
  const std::string& getname() const { return name; }
  int getlevel() const { return level; }
  int getattackPower() const { return attackPower; }
  int getxp() const { return xp; }
  bool getisBig() const { return isBig; }
  bool isActive() const { return active; }
  int getactionState() const { return actionState; }
  float getattackTimer() const { return attackTimer; }
  engine::ProgressTimer* getHealthBar() const { return healthBar; }
  // Whether its kind shoots instead of striking.
  bool isRanged() const { return volley.has_value(); }
  // The point under it on the ground: its middle across, its feet's height.
  engine::Vec2 groundPoint() const;
  // Where the hero's feet stand when this enemy, fighting hand to hand, may strike him
  // (rules/MeleeReach.h).
  engine::Rect strikeZone() const;
  // Whether it may strike him where he stands: from where his basic swing would land on it.
  bool reachesHero() const;
  // Whether it must answer the hero now: it was hit a moment ago, or he came within its reach a
  // moment ago. Such an enemy takes a place about him before one that need not, even the place
  // of one that need not (Crowd); without any, it strikes from where it stands if it reaches him.
  bool answersHero() const { return provokedLeft > 0; }
  // Knock-back still to slide, in points (negative: to the left).
  float getKnockLeft() const { return knockLeft; }

  // `damage` is already randomised; `knock` pushes the enemy away from the hero.
  void hurt(int damage, float knock);

  // The brain and the bar, every frame.
  void updateEnemy(float dt);
  void healthBarLogic(float dt);

  void move(float x, float y);
  void attack();
  // Plays the death, lies there 2 s, then hides. The body stays on the stage and in the battle's
  // `enemies` until the battle layer's per-frame walk finds it hidden and takes it off (kill).
  void die();
  // End of a walk.
  void idle(engine::Node* sender);
  // The moment an attack lands.
  void egjyes(engine::Node* sender);
  // One volley of a ranged enemy.
  void shoot(float dt);
  void addFont(engine::Node* parent, int number, engine::Vec2 position);
  // The battle effect its strike shows, or 0 for a kind whose strike shows none.
  int strikeEffect() const;
  void attackEffect(bool mirrored, int effect, engine::Vec2 hitOrigin, engine::Vec2 position);

 private:
  friend class engine::Creation;
  Enemy() = default;
  bool initWithRow(const EnemyType& row, Battlefield* battle, const rules::Shooters& shooters);
  void buildAnimations();
  void addHealthBar();
  void faceHero();
  // The hero's ground point, and whether he has fallen.
  engine::Vec2 heroGround() const;
  bool heroFallen() const;
  // Whether the window shows it, less a small margin: only then does it shoot.
  bool onScreen() const;
  void closeIn(engine::Vec2 self, engine::Vec2 hero);
  void approach(engine::Vec2 self, engine::Vec2 goal);
  // How far one step of its walk goes in depth.
  int depthStep() const;
  void standIdle();
  void slide(float dt);
  engine::Vec2 numberPosition(float x, int digits);

  int type = 0;
  std::string name;
  int level = 0;
  int hp = 0;
  int maxhp = 0;
  int attackPower = 0;
  int tableHp = 0;
  int xp = 0;
  bool isBig = false;
  bool active = true;
  int actionState = kIdle;
  float attackTimer = 0;
  float knockLeft = 0;
  float provokedLeft = 0;  // seconds it still answers the last hit, or his coming into its reach
  bool heroInReach = false;  // at its last decision
  int numbersShown = 0;
  engine::ProgressTimer* healthBar = nullptr;
  std::optional<rules::Volley> volley;  // what it shoots; none when it strikes
  Battlefield* battle = nullptr;
};
