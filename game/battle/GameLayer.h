#pragma once
#include <string>
#include <vector>

#include "battle/BattleEnds.h"
#include "battle/Crowd.h"
#include "battle/TestedBoxWatcher.h"
#include "combatants/Battlefield.h"
#include "data/GameData.h"
#include "data/Records.h"
#include "engine/base/RefArray.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/resource/TmxParser.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
class TMXTiledMap;
}
class Bullet;
class Enemy;
struct TestedGround;
class Hero;

// The hero's level during a battle: the profile's, raised by the battle's level-ups.
inline constexpr HeroLevelView g_level{};

// The battle's world: the stage's background and tiled map, the hero, the enemies, the loot
// and the hero's hit boxes. It loads the stage, moves the hero by the joystick, scrolls the
// view with it, and runs the combat loops: gameLogic every frame, spawnUpdate every 0.1 s.
// The HUD above it forwards the joystick and sends the attack and potion commands; where the
// battle leads when it is over is for `ends` to say.
class GameLayer : public engine::Layer, public Battlefield {
 public:
  // `map` is the level's map when the caller loaded it already. nullptr when the map cannot be
  // read: a battle is never fought on a map that did not load.
  static GameLayer* create(int level, BattleEnds& ends, engine::TMXTiledMap* map = nullptr);
  // The map of a stage (0-63) or city battle (100-130); nullptr, logged, when it cannot be read.
  static engine::TMXTiledMap* loadMap(int level);
  bool init(int level, BattleEnds& ends, engine::TMXTiledMap* map = nullptr);

  virtual bool getbHasBoss() { return bHasBoss; }
  virtual void setbHasBoss(bool v) { bHasBoss = v; }
  virtual int getnModel() { return nModel; }
  virtual void setnModel(int v) { nModel = v; }

  // Joystick events, forwarded unchanged by the HUD.
  void onJoystickUpdate(engine::Node* joystick, float angle, engine::Vec2 direction, float power);
  void onJoystickActivated(engine::Node* joystick);
  void onJoystickDeactivated(engine::Node* joystick);

  // Commands of the HUD.
  void attack();
  void attack1();
  void attack2();
  void attack3();
  void attack4();
  void attack5();
  void attack6();
  void attack7();
  void attack8();
  void attack9();
  void addHeroHP();

  // Queries.
  // The stage's row of the stage table, or of the city table in a city battle.
  GameResult getResult() const;
  Hero* getHero() const override { return hero; }
  // The boss whose bar the HUD shows; nullptr when the stage's boss is not one that is
  // tracked, or once the tracked boss has left the stage.
  Enemy* getBossEnemy() const;
  int getMapWidth() const override;
  int getLevel() const { return level; }
  // The highest the hero's feet go on this map.
  int walkingBandTop() const;
  // What the window shows of the battle, in this layer's coordinates.
  engine::Rect viewRect() const override;
  std::optional<engine::Vec2> placeBesideHero(const Enemy* enemy) override;

  // State, for the HUD, the enemies and tests.
  int getPosY() const { return posY; }
  float getxpProgress() const { return xpProgress; }
  // What this battle has given the player so far.
  const Earnings& getEarnings() const { return earned; }
  bool isBattleStopped() const { return battleStopped; }
  bool isStageCleared() const { return stageCleared; }
  // An item was left on the ground because the bag could not be saved with it.
  bool isBagFull() const { return bagFull; }
  bool getRestartRun() const { return restartRun; }
  engine::TMXTiledMap* getTileMap() const { return tileMap; }
  engine::RefArray<Enemy>* getEnemies() const { return enemies.get(); }
  engine::RefArray<engine::Sprite>* getPickups() const { return pickups.get(); }
  engine::Sprite* getFlow() const { return flow; }
  engine::Sprite* getBackground1() const { return background1; }
  engine::Sprite* getBackground2() const { return background2; }
  engine::Size getMapSize() const { return mapSize; }
  const std::vector<engine::RefPtr<Bullet>>& getHeroBullets() const { return heroBullets; }
  // From now on `watcher` hears of every box tested against the enemies; nullptr: none does.
  void watchTestedBoxes(TestedBoxWatcher* watcher) { boxWatcher = watcher; }

  // Loading, movement and camera.
  void initPosY(int level);
  void run();
  void runyes(engine::Node* sender);
  void setViewpointCenter(engine::Vec2 point);

  // Map objects and spawning.
  void initObjects();
  // Loads every effect the fight can show: the hero's swing and slotted skills, the enemies' strikes.
  void prepareEffects();
  void addFlow(int x, int y);

  // Combat, loot and scoring.
  void gameLogic(float dt);
  void spawnUpdate(float dt);
  void bulletUpdate(float dt);
  void enemyUpdate(float dt);
  void addObjects(engine::Vec2 position);
  void addScore(int xp);
  int getexp(float factor, int n) const;
  void Herodie();
  void showAdmob();
  // The hero's flying projectiles are tested against the enemies this often.
  static constexpr float kArrowTestInterval = 0.1f;

  void onExit() override;

 private:
  using engine::Layer::init;  // a battle is set up only with its level
  friend class engine::Creation;
  GameLayer() = default;
  void loadBackground(int level);
  void scrollBackground(float heroX);
  // The go-on arrow's picture, running its frames.
  static engine::Sprite* createGoOnArrow();
  void spawnGroup(const engine::tmx::Object& object, int x, int y);
  Enemy* spawnEnemy(int kind, int enemyLevel, int x, int y, int width, bool raiseByHalfHeight);
  void collectPickup();
  // Takes what the pickup gives; false when it cannot be taken (an item the bag has no room for).
  bool collect(engine::Sprite* pickup);
  bool collectItem(int kind);
  // Hurts every enemy the ground hurts; which ones.
  std::vector<engine::Node*> hurtOverlapping(const TestedGround& ground, int ap);
  void enemyProjectiles();
  void kill(Enemy* enemy);
  void clearStage();
  void checkGoOnArrow();
  void dropProjectiles();
  // Who stands in front of whom, by their feet; every frame.
  void depthOrder();
  void heroStrikes(engine::RefPtr<Bullet> (Hero::*attackOf)(), const std::string& sound);

  bool bHasBoss = false;
  int nModel = 1;
  // A child like the other enemies; it may be freed before this layer lets go of the stage.
  engine::WeakRef<Enemy> bossEnemy;
  Hero* hero = nullptr;
  float xpProgress = 0;
  Earnings earned;
  bool bagFull = false;  // an item was left on the ground: the bag only fills up in a battle
  bool battleStopped = false;
  bool restartRun = true;
  engine::TMXTiledMap* tileMap = nullptr;
  engine::RefPtr<engine::RefArray<Enemy>> enemies;
  engine::RefPtr<engine::RefArray<engine::Sprite>> pickups;
  engine::Sprite* flow = nullptr;
  int posY = 420;
  int level = 0;
  bool stageCleared = false;
  bool campaignWon = false;  // the stage cleared was the campaign's last
  engine::Sprite* background1 = nullptr;
  engine::Sprite* background2 = nullptr;
  std::vector<EnemyType> enemyTypes;
  engine::Size mapSize;
  std::vector<engine::RefPtr<Bullet>> heroBullets;
  BattleEnds* ends = nullptr;  // the app's, alive for the whole run
  TestedBoxWatcher* boxWatcher = nullptr;  // a child when there is one
  Crowd crowd;
};
