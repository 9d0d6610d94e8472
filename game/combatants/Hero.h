#pragma once
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "fight/DirectState.h"
#include "rules/Combat.h"
#include "rules/Skills.h"

class Bullet;

// The player's fighter on the stage: hit points and attack values for one stage, the eight
// animations, the hit boxes of the basic attack and the nine skill attacks, damage and death.
// Its position is the bottom-left corner of its picture; the picture is his body's box, his feet
// at the middle of its bottom edge. The battle layer moves it, writes its running state and
// facing, and ticks it once per combat step.
class Hero : public engine::Sprite {
 public:
  // Action states.
  static constexpr int kIdle = 0, kRunning = 1, kBasicAttack = 3, kDead = 14;
  static constexpr int kSkillAttacks = rules::kSkillTypes;
  // The tag of a swing's animation among his actions.
  static constexpr int kSwingTag = 3;

  static Hero* initHero(int kind);
  // Loads what his swing, a level gained and the given skills (1..9) show, so that the first
  // of each loads nothing inside a frame.
  static void prepareEffects(const std::vector<int>& skills);

  virtual int gethp() const { return hp; }
  virtual void sethp(int v) { hp = v; }
  virtual int getmaxhp() const { return maxhp; }
  virtual void setmaxhp(int v) { maxhp = v; }
  virtual int getap() const { return ap; }
  virtual void setap(int v) { ap = v; }
  // Damage of the skill attacks 1..9.
  virtual int getattack1() const { return attacks[0]; }
  virtual void setattack1(int v) { attacks[0] = v; }
  virtual int getattack2() const { return attacks[1]; }
  virtual void setattack2(int v) { attacks[1] = v; }
  virtual int getattack3() const { return attacks[2]; }
  virtual void setattack3(int v) { attacks[2] = v; }
  virtual int getattack4() const { return attacks[3]; }
  virtual void setattack4(int v) { attacks[3] = v; }
  virtual int getattack5() const { return attacks[4]; }
  virtual void setattack5(int v) { attacks[4] = v; }
  virtual int getattack6() const { return attacks[5]; }
  virtual void setattack6(int v) { attacks[5] = v; }
  virtual int getattack7() const { return attacks[6]; }
  virtual void setattack7(int v) { attacks[6] = v; }
  virtual int getattack8() const { return attacks[7]; }
  virtual void setattack8(int v) { attacks[7] = v; }
  virtual int getattack9() const { return attacks[8]; }
  virtual void setattack9(int v) { attacks[8] = v; }
  virtual float getattacktime() const { return attacktime; }
  virtual void setattacktime(float v) { attacktime = v; }
  virtual engine::Sprite* get_block() const { return block; }
  virtual void set_block(engine::Sprite* v) { block = v; }

  int getkind() const { return kind; }
  int getactionState() const { return actionState; }
  void setactionState(int v) { actionState = v; }
  DirectState getdirection() const { return direction; }
  void setdirection(DirectState v) { direction = v; }
  float getattackCooldown() const { return attackCooldown; }
  // In the basic attack or a skill attack.
  bool isAttacking() const { return actionState >= kBasicAttack && actionState < kBasicAttack + 1 + kSkillAttacks; }
  // A swing is playing, from standing or on the run.
  bool swingShows() const;

  // His body, in his parent's coordinates: its box, its middle, and the point under it on the
  // ground (the middle across, the feet's height). Aim, camera and fights go by these.
  engine::Rect bodyBox() const { return getBoundingBox(); }
  engine::Vec2 bodyCentre() const;
  engine::Vec2 groundPoint() const;

  // Dies once the hit points are gone, and lets the basic attack's cooldown run.
  void update(float dt) override;

  // Each returns a new hit box, or an empty handle when refused.
  engine::RefPtr<Bullet> attack();
  engine::RefPtr<Bullet> attack1();
  engine::RefPtr<Bullet> attack2();
  engine::RefPtr<Bullet> attack3();
  engine::RefPtr<Bullet> attack4();
  engine::RefPtr<Bullet> attack5();
  engine::RefPtr<Bullet> attack6();
  engine::RefPtr<Bullet> attack7();
  engine::RefPtr<Bullet> attack8();
  engine::RefPtr<Bullet> attack9();

  // A blow or a shot of `damage`, met by the defence the hit's way chooses; `knock` has no
  // effect: the hero is never pushed.
  void hurt(rules::Hit hit, int damage, float knock);
  // Heals half the maximum, up to the maximum; the amount asked for is not used.
  void addHP(int amount);
  // A level gained (the profile holds it already): the totals of that level, every hit point
  // back, and the show of it on him.
  void levelUp();
  void die();
  // End of an attack: back to standing.
  void idle(engine::Node* sender);
  void attackEffect(bool mirrored, int kind, engine::Vec2 hitOrigin, engine::Vec2 position);

 private:
  friend class engine::Creation;
  struct Move;
  static const Move kMoves[];
  explicit Hero(int kind);
  void initWithKind();
  void buildAnimations();
  // Hit points, attack and the skills' damage from the profile's hero as he is now.
  void takeTotals();
  void computeSkillDamage();
  engine::RefPtr<Bullet> skill(int n);
  engine::RefPtr<Bullet> perform(const Move& move, int damage);
  // The point `offset` ahead of his corner when he faces right; facing left it is mirrored about
  // the middle of his body, as his swings are.
  float ahead(float offset) const;
  void fireArrow();

  int hp = 0;
  int maxhp = 0;
  int ap = 0;
  int attacks[kSkillAttacks] = {};
  float attacktime = 0;
  engine::Sprite* block = nullptr;
  int kind = 1;
  float attackCooldown = 0.5f;
  // Time since his hurt sound last played; it plays at most this often.
  static constexpr float kHurtSoundGap = 0.25f;
  float sinceHurtSound = kHurtSoundGap;
  int actionState = kIdle;
  DirectState direction = kFacingLeft;
};
