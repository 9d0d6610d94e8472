// The battle layer: loading a stage, moving the hero by the joystick, scrolling the view.
#include "battle/GameLayer.h"

#include <algorithm>

#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resource/Caches.h"
#include "engine/scene/TMXTiledMap.h"
#include "fight/Bullet.h"
#include "fight/DepthOrder.h"
#include "fight/FrameAnimation.h"
#include "rules/HudLayout.h"
#include "rules/Screen.h"
#include "rules/Sounds.h"
#include "rules/StageObjects.h"
#include "rules/Stages.h"
#include "rules/WalkingBand.h"

using namespace engine;

GameLayer* GameLayer::create(int level, BattleEnds& ends, TMXTiledMap* map) {
  bool (GameLayer::*initWithLevel)(int, BattleEnds&, TMXTiledMap*) = &GameLayer::init;
  return makeAutoreleased<GameLayer>(initWithLevel, level, ends, map);
}

TMXTiledMap* GameLayer::loadMap(int level) {
  std::string file = rules::stageMapFile(level);
  TMXTiledMap* map = TMXTiledMap::create(file);
  if (!map) {
    engine::log("battle %d cannot start: its map %s cannot be read", level, file.c_str());
    return nullptr;
  }
  const tmx::ObjectGroup* group = map->getObjectGroup(rules::kObjectGroup);
  long spawns = group ? std::count_if(group->objects.begin(), group->objects.end(), [](const tmx::Object& object) {
    return rules::isSpawnObjectName(object.string("name"));
  }) : 0;
  if (spawns > rules::kMostSpawnObjects) {
    engine::log("battle %d cannot start: its map %s holds %ld \"enemy\" and \"boss\" objects, more than %d", level,
                file.c_str(), spawns, rules::kMostSpawnObjects);
    return nullptr;
  }
  return map;
}

bool GameLayer::init(int L, BattleEnds& battleEnds, TMXTiledMap* map) {
  if (!Layer::init()) return false;
  ends = &battleEnds;
  tileMap = map ? map : loadMap(L);
  if (!tileMap) return false;
  GameData* profile = GameData::shareGameData();
  level = L;
  loadBackground(L);
  nModel = rules::isCityLevel(L) ? 2 : 1;
  addChild(tileMap, 0);
  Size win = Director::getInstance()->getWinSize();
  mapSize = Size(static_cast<float>(getMapWidth()), win.height * 0.5f);
  enemies = RefArray<Enemy>::create();
  pickups = RefArray<Sprite>::create();
  battleStopped = false;
  restartRun = true;
  stageCleared = false;
  bHasBoss = false;
  bossEnemy.reset();
  xpProgress = static_cast<float>(profile->getxp());
  hero = Hero::initHero(1);
  hero->setPosition(180, 300);
  hero->runAction(RepeatForever::create(animateCached("idle")));
  addChild(hero, depth::kBodies);
  enemyTypes = Config::sharedConfig()->getEnemyType();
  initPosY(L);
  initObjects();
  prepareEffects();
  AudioEngine::getInstance()->playBackgroundMusic(rules::battleTune(randomInt() % rules::kBattleTunes + 1), true);
  schedule([this](float dt) { gameLogic(dt); }, "gameLogic");
  schedule([this](float dt) { spawnUpdate(dt); }, kArrowTestInterval, "spawnUpdate");
  schedule([this](float) { depthOrder(); }, "depthOrder");
  depthOrder();
  return true;
}

void GameLayer::onExit() {
  dropProjectiles();
  Layer::onExit();
}

void GameLayer::depthOrder() {
  // Only a change reorders: a reorder also moves a body behind others of the same depth.
  auto standAt = [](Node* body, float feet) {
    // Feet at 300 give 20 + 1000 - 300 = 720 and feet at 250 give 770, so the lower body is drawn
    // in front.
    int z = depth::ofFeet(feet);
    if (body->getLocalZOrder() != z) body->setLocalZOrder(z);
  };
  standAt(hero, hero->groundPoint().y);
  for (Enemy* enemy : *enemies) standAt(enemy, enemy->groundPoint().y);
}

void GameLayer::loadBackground(int L) {
  Texture2D* texture = TextureCache::getInstance()->addImage(rules::backgroundPicture(rules::backgroundOf(L)));
  const float width = rules::kBackgroundWidth;
  Size win = Director::getInstance()->getWinSize();
  Sprite* backgrounds[2] = {Sprite::createWithTexture(texture), Sprite::createWithTexture(texture)};
  for (int i = 0; i < 2; ++i) {
    backgrounds[i]->setScale(win.width * 2 / width, win.height / rules::kBackgroundHeight);
    // With the anchor in the lower left corner, a copy's x is its left edge, which is what
    // scrollBackground measures from.
    backgrounds[i]->setAnchorPoint(Vec2(0, 0));
    backgrounds[i]->setPosition(i * width, 0);
    addChild(backgrounds[i], -1, i + 1);
  }
  background1 = backgrounds[0];
  background2 = backgrounds[1];
}

// With the stage, not in the frame of the first cast, strike or level gained.
void GameLayer::prepareEffects() {
  std::vector<int> slotted;
  for (const tagServerSkillInfo& skill : GameData::shareGameData()->GetSkillInfo()) {
    if (skill.pos >= 1 && skill.pos <= rules::kHudSkillSlots) slotted.push_back(skill.type);
  }
  Hero::prepareEffects(slotted);
  for (Enemy* enemy : *enemies) enemy->prepareEffects();
}

void GameLayer::initPosY(int L) { posY = rules::levelPosY(L); }

Enemy* GameLayer::getBossEnemy() const { return bossEnemy.get(); }

int GameLayer::getMapWidth() const {
  Size tiles = tileMap->getMapSize();
  return static_cast<int>(tiles.width * tileMap->getTileSize().width);
}

// The row is picked by the profile's current city or stage, not by this layer's `level`, which
// clearStage may already have moved on. An index outside the table gives a default row.
GameResult GameLayer::getResult() const {
  GameData* profile = GameData::shareGameData();
  bool city = nModel == 2;
  std::vector<GameResult> rows = city ? profile->getCountryInfo() : profile->getResult();
  int index = city ? profile->getnCountryId() : profile->getmapLevel();
  if (index >= 0 && static_cast<size_t>(index) < rows.size()) return rows[static_cast<size_t>(index)];
  // Kills and the stage clear ask again and again, so the missing row is logged just once while
  // the program runs.
  static bool reported = false;
  if (!reported) {
    engine::log("%s has no row %d; the battle gives no rewards", city ? "map_1.json" : "map_0.json", index);
    reported = true;
  }
  return GameResult();
}

// ---- the joystick ----------------------------------------------------------------------------

void GameLayer::onJoystickUpdate(Node*, float angle, Vec2 direction, float power) {
  if (hero->getactionState() == Hero::kDead) return;  // a fallen hero stays down
  // Swinging does not root him: a swing from standing plays on while he runs, and the run's own
  // steps take up again once it has played.
  if (hero->isAttacking()) hero->setactionState(Hero::kRunning);
  if (restartRun && !hero->swingShows()) {
    restartRun = false;
    run();
  }
  // The stick's degrees come from a rounded pi, so straight left reads a hair beyond ±180:
  // every angle past ±90 faces left.
  if (angle >= -90 && angle <= 90) {
    hero->setFlippedX(true);
  } else if (angle > 90 || angle < -90) {
    hero->setFlippedX(false);
  }
  Vec2 at = hero->getPosition();
  float x = at.x + direction.x * power * 8;
  float y = at.y + direction.y * power * 4;
  y = std::min(y, static_cast<float>(walkingBandTop()));
  y = std::max(y, static_cast<float>(rules::kBandBottom));
  // The bounds hold his whole picture, so he never walks off either end of the view.
  x = std::max(x, static_cast<float>(rules::kHeroLeftmost));
  x = std::min(x, mapSize.width - rules::kHeroRightMargin - hero->getContentSize().width);
  hero->setPosition(x, y);
  setViewpointCenter(hero->bodyCentre());
}

void GameLayer::onJoystickActivated(Node*) {}

void GameLayer::onJoystickDeactivated(Node*) {
  if (hero->getactionState() == Hero::kDead) return;
  restartRun = true;
  // A swing from standing, the stick untouched, still plays out and ends standing; letting go of
  // the stick stops everything else, a swing on the run too.
  if (hero->isAttacking()) return;
  hero->stopAllActions();
  hero->setactionState(Hero::kIdle);
  hero->runAction(RepeatForever::create(animateCached("idle")));
}

// One block object anywhere in the group is enough to set the flag; a map without the group counts
// as having none.
int GameLayer::walkingBandTop() const {
  bool block = false;
  if (const tmx::ObjectGroup* group = tileMap->getObjectGroup(rules::kObjectGroup)) {
    for (const tmx::Object& object : group->objects) block = block || object.string("name") == rules::kBlockObject;
  }
  return rules::walkingBandTop(posY, block);
}

void GameLayer::run() {
  hero->stopAllActions();
  int state = hero->getactionState();
  // The run sound marks a start from standing, not a run taken up again after a swing.
  if (state != Hero::kRunning && state != Hero::kBasicAttack) {
    AudioEngine::getInstance()->playEffect(rules::kRunSound);
  }
  hero->setdirection(hero->isFlippedX() ? kFacingRight : kFacingLeft);
  hero->setactionState(Hero::kRunning);
  hero->runAction(Sequence::create({animateCached("run"),
                                    CallFuncN::create([this](Node* n) { runyes(n); })}));
}

void GameLayer::runyes(Node*) { restartRun = true; }

// ---- the view --------------------------------------------------------------------------------

// `point` is the middle of the hero's body: the view keeps him in its middle between the map's
// ends.
void GameLayer::setViewpointCenter(Vec2 point) {
  float half = Director::getInstance()->getWinSize().width * 0.5f;
  int halfPoints = static_cast<int>(half);
  int c = static_cast<int>(point.x);
  if (c < halfPoints) c = halfPoints;
  int right = static_cast<int>(mapSize.width - half);
  if (c > right) c = right;
  setPosition(half - c, 0);
  // Within the first half window the view rests at the map's start, so the backgrounds are left as
  // they lie.
  if (point.x < half) return;
  scrollBackground(point.x);
}

std::optional<Vec2> GameLayer::placeBesideHero(const Enemy* enemy) {
  return crowd.placeOf(enemy, *hero, *enemies, Director::getInstance()->getFrameCount());
}

Rect GameLayer::viewRect() const {
  Size win = Director::getInstance()->getWinSize();
  // The layer moves opposite to the view: at x = -520 the window shows the battle from 520 on.
  return Rect(-getPositionX(), -getPositionY(), win.width, win.height);
}

// Two copies of the background leapfrog each other so the view around the hero stays covered.
void GameLayer::scrollBackground(float heroX) {
  // With copies 1000 wide at 0 and 1000, a hero at 1600 is past 0 + 1500, so the first leaps 2000
  // ahead and they cover 1000 to 3000. Walking back to 1400 takes him below 2000 - 500, and it
  // returns to 0. A copy makes one leap per test, so a longer jump of the hero needs several calls
  // to catch up.
  float w1 = background1->getContentSize().width, w2 = background2->getContentSize().width;
  if (heroX >= background1->getPositionX() + 1.5f * w1) background1->setPositionX(background1->getPositionX() + 2 * w1);
  if (heroX >= background2->getPositionX() + 1.5f * w2) background2->setPositionX(background2->getPositionX() + 2 * w2);
  if (heroX <= background1->getPositionX() - 0.5f * w1) background1->setPositionX(background1->getPositionX() - 2 * w1);
  if (heroX <= background2->getPositionX() - 0.5f * w2) background2->setPositionX(background2->getPositionX() - 2 * w2);
}
