#pragma once
#include "engine/base/Geometry.h"

class Enemy;
class GameLayer;
class Hero;
class HudLayer;
class Joystick;
namespace engine {
class Sprite;
}

// A player at the on-screen controls: it steers the HUD's stick toward the nearest enemy,
// lines up level with it, turns to face it and strikes when it is in reach, presses the skill
// buttons whenever their cooldowns let it, drinks a potion below 35 % of its hit points, picks
// up the loot and, once the stage is clear, walks into the go-on arrow. It presses at most one
// button every few frames, as fingers would, and never dodges.
class Bot {
 public:
  Bot(GameLayer* battle, HudLayer* hud);
  // This frame's input, given before the frame is stepped.
  void act();
  // Lets go of the stick.
  void letGo();

 private:
  Hero* hero() const;
  bool facingRight() const;
  int bandTop() const;
  Enemy* nearestEnemy() const;
  engine::Sprite* nearestPickup(float withinX) const;
  bool threatened() const;
  // Where a blow of the hero lands, facing one way or the other: the part that every one of
  // its attacks covers.
  engine::Rect reach(bool right) const;
  bool inReach(const Enemy* enemy, bool right) const;
  bool anyInReach(bool right) const;
  void fight(Enemy* target);
  void walkTo(engine::Vec2 spot);
  void collect(const engine::Sprite* loot);
  void turn(bool right);
  void strike(bool withSkills);
  bool pressReadySkill();
  bool pressBasicAttack();
  void drinkIfLow();
  bool handsFree() const;

  GameLayer* battle;
  HudLayer* hud;
  Joystick* stick;
  int bandTop_;
  int framesSincePress = 0;
};
