#include "tools/balance/Bot.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "controls/HudLayer.h"
#include "controls/Joystick.h"
#include "controls/SkillButton.h"
#include "engine/scene/Menu.h"

using namespace engine;

namespace {

constexpr int kPressGap = 6;          // frames between two button presses (ten a second)
// From the middle of the hero's body to the enemy's, across, when it stands in the middle of the
// reach below.
constexpr float kStrikeDistance = 57;
constexpr float kPotionBelow = 0.35f;
constexpr float kBandBottom = 80;

bool alive(const Enemy* enemy) { return enemy->gethp() > 0 && enemy->getactionState() != Enemy::kDead; }

int skillDamage(const Hero* hero, int type) {
  switch (type) {
    case 1: return hero->getattack1();
    case 2: return hero->getattack2();
    case 3: return hero->getattack3();
    case 4: return hero->getattack4();
    case 5: return hero->getattack5();
    case 6: return hero->getattack6();
    case 7: return hero->getattack7();
    case 8: return hero->getattack8();
    case 9: return hero->getattack9();
    default: return 0;
  }
}

}  // namespace

Bot::Bot(GameLayer* battle, HudLayer* hud)
    : battle(battle), hud(hud), stick(hud->getJoystick()), bandTop_(battle->walkingBandTop()) {}

Hero* Bot::hero() const { return battle->getHero(); }
bool Bot::facingRight() const { return hero()->isFlippedX(); }
int Bot::bandTop() const { return bandTop_; }

void Bot::letGo() {
  if (stick->isSteered()) stick->releaseSteering();
}

void Bot::act() {
  ++framesSincePress;
  if (battle->isBattleStopped() || hero()->getactionState() == Hero::kDead) {
    letGo();
    return;
  }
  drinkIfLow();
  if (!battle->isStageCleared()) {
    Sprite* loot = threatened() ? nullptr : nearestPickup(300);
    if (loot) {
      collect(loot);
      return;
    }
    if (Enemy* target = nearestEnemy()) {
      fight(target);
      return;
    }
  }
  if (Sprite* loot = nearestPickup(1e9f)) {
    collect(loot);
    return;
  }
  // His body meets the drawn arrow with his feet a little under its middle.
  if (Sprite* arrow = battle->getFlow()) walkTo(arrow->getPosition() - Vec2(0, 30));
}

Enemy* Bot::nearestEnemy() const {
  Vec2 at = hero()->groundPoint();
  Enemy* best = nullptr;
  float bestCost = 0;
  for (Enemy* enemy : *battle->getEnemies()) {
    if (!alive(enemy)) continue;
    // The stick moves the hero half as fast up and down as sideways.
    Vec2 feet = enemy->groundPoint();
    float cost = std::fabs(feet.x - at.x) + 2 * std::fabs(feet.y - at.y);
    if (!best || cost < bestCost) best = enemy, bestCost = cost;
  }
  return best;
}

// Loot is picked up under the middle of his body.
void Bot::collect(const Sprite* loot) { walkTo(loot->getPosition()); }

Sprite* Bot::nearestPickup(float withinX) const {
  Vec2 at = hero()->getPosition();
  Sprite* best = nullptr;
  float bestDistance = 0;
  for (Sprite* pickup : *battle->getPickups()) {
    float dx = std::fabs(pickup->getPositionX() - at.x);
    if (dx > withinX) continue;
    float distance = dx + 2 * std::fabs(pickup->getPositionY() - at.y);
    if (!best || distance < bestDistance) best = pickup, bestDistance = distance;
  }
  return best;
}

// An enemy close enough to strike the hero soon.
bool Bot::threatened() const {
  Vec2 at = hero()->groundPoint();
  for (Enemy* enemy : *battle->getEnemies()) {
    Vec2 feet = enemy->groundPoint();
    if (alive(enemy) && std::fabs(feet.x - at.x) < 250 && std::fabs(feet.y - at.y) < 100) return true;
  }
  return false;
}

// Facing right, from 50 to 200 points ahead of his corner, 50 above and below his feet; facing
// left, the same mirrored about the middle of his body.
Rect Bot::reach(bool right) const {
  Rect body = hero()->bodyBox();
  float ahead = right ? body.getMinX() + 50 : body.getMaxX() - 200;
  return Rect(ahead, body.getMinY() - 50, 150, 100);
}

bool Bot::inReach(const Enemy* enemy, bool right) const { return enemy->getBoundingBox().intersectsRect(reach(right)); }

bool Bot::anyInReach(bool right) const {
  for (Enemy* enemy : *battle->getEnemies()) {
    if (alive(enemy) && inReach(enemy, right)) return true;
  }
  return false;
}

void Bot::fight(Enemy* target) {
  if (inReach(target, facingRight())) {
    letGo();
    strike(true);
    return;
  }
  if (inReach(target, !facingRight())) {
    turn(!facingRight());
    return;
  }
  Vec2 at = hero()->groundPoint(), enemy = target->groundPoint();
  float left = enemy.x - kStrikeDistance, right = enemy.x + kStrikeDistance;
  float half = hero()->getContentSize().width / 2;
  float minX = 60 + half, maxX = battle->getMapSize().width - 30 - half;
  bool fromLeft = at.x < enemy.x ? left >= minX : right > maxX;
  float y = std::clamp(enemy.y, kBandBottom, static_cast<float>(bandTop()));
  walkTo(Vec2(fromLeft ? left : right, y));
  // Swinging on the way costs nothing but a tap.
  if (anyInReach(facingRight())) strike(false);
}

// `spot` is where the middle of his body's foot line goes.
void Bot::walkTo(Vec2 spot) {
  Vec2 gap = spot - hero()->groundPoint();
  // Frames each axis needs at full deflection: the stick moves 8 points a frame across, 4 up.
  Vec2 frames(gap.x / 8, gap.y / 4);
  float length = frames.length();
  if (length < 0.05f) {
    letGo();
    return;
  }
  stick->steer(frames * (std::min(1.0f, length) / length));
}

void Bot::turn(bool right) { stick->steer(Vec2(right ? 0.05f : -0.05f, 0)); }

bool Bot::handsFree() const { return framesSincePress >= kPressGap; }

void Bot::strike(bool withSkills) {
  if (!handsFree()) return;
  if ((withSkills && pressReadySkill()) || pressBasicAttack()) framesSincePress = 0;
}

// The strongest skill whose button is ready; the hero must not be in that very attack, which
// it would refuse while the button still went into its cooldown.
bool Bot::pressReadySkill() {
  SkillButton* best = nullptr;
  int bestDamage = 0;
  for (int slot = 1; slot <= HudLayer::kSkillSlots; ++slot) {
    SkillButton* button = hud->getSkillButton(slot);
    int type = hud->getSkillType(slot);
    if (!button || button->isSkillCD() || !button->getSkillEnable()) continue;
    if (hero()->getactionState() == type + 3) continue;
    int damage = skillDamage(hero(), type);
    if (!best || damage > bestDamage) best = button, bestDamage = damage;
  }
  if (!best) return false;
  Vec2 at = best->getPosition();
  if (!best->doSkillTouchBegin(at)) return false;
  best->doSkillTouchEnd(at);
  return true;
}

bool Bot::pressBasicAttack() {
  if (hero()->getattackCooldown() > 0 || hero()->getactionState() == Hero::kBasicAttack) return false;
  hud->attack(hud->getAttackItem());
  return true;
}

void Bot::drinkIfLow() {
  if (!handsFree() || hud->getPotions() <= 0 || battle->isStageCleared()) return;
  if (hero()->gethp() >= kPotionBelow * hero()->getmaxhp()) return;
  hud->addHp(hud->getPotionItem());
  framesSincePress = 0;
}
