// The battle layer: the map's objects become the go-on arrow and the stage's enemies.
#include <string>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/resource/Caches.h"
#include "engine/scene/TMXTiledMap.h"
#include "rules/Combat.h"
#include "rules/EnemyKinds.h"
#include "rules/GoOnArrow.h"
#include "rules/StageObjects.h"

using namespace engine;

namespace {

struct Group {
  int size;   // enemies per "enemy" object
  int level;  // their stat level
};

// How many enemies an "enemy" object brings on level L, and how strong they are. `r` is a
// uniform random number drawn for the object.
Group groupFor(int L, uint32_t r) {
  const int level = rules::enemyLevelIn(L);
  // The bounds are tried in rising order, so each line only meets levels above the bound before
  // it. Level 25 with r = 7 stops at the bound 30 and gets 2 + 7 % 4 = 5 enemies; that band gives
  // 2 to 5.
  if (L <= 4) return {2, level};
  if (L <= 10) return {3, level};
  if (L <= 20) return {2 + static_cast<int>(r % 3), level};
  if (L <= 30) return {2 + static_cast<int>(r % 4), level};
  if (L <= 40) return {3 + static_cast<int>(r % 3), level};
  if (L <= 50) return {3 + static_cast<int>(r % 4), level};
  if (L <= 60) return {3 + static_cast<int>(r % 5), level};
  return {4 + static_cast<int>(r % 4), level};
}

}  // namespace

// Walks the map's objects once, handing the arrow's to addFlow and the enemies' to spawnGroup.
// Without the object group it logs and returns, adding neither.
void GameLayer::initObjects() {
  const tmx::ObjectGroup* group = tileMap->getObjectGroup(rules::kObjectGroup);
  if (!group) {
    engine::log("the stage map of level %d has no object group \"Objects\"", level);
    return;
  }
  int tileHeight = static_cast<int>(tileMap->getTileSize().height);
  bool arrow = false;
  for (const tmx::Object& object : group->objects) {
    int x = static_cast<int>(object.number("x"));
    int y0 = static_cast<int>(object.number("y"));
    int y = rules::spawnHeight(y0, tileHeight);
    std::string name = object.string("name");
    if (name == rules::kArrowObject) {
      addFlow(x, y);
      arrow = true;
    }
    if (name == rules::kEnemyObject || name == rules::kBossObject) spawnGroup(object, x, y);
  }
  if (!arrow) engine::log("the stage map of level %d has no \"translate\" object: no way on", level);
}

// The object's name settles how many enemies come, its type which kind. spawnEnemy then places
// each one on its own, so a group spreads over the object's width.
void GameLayer::spawnGroup(const tmx::Object& object, int x, int y) {
  std::string type = object.string("type");
  int width = static_cast<int>(object.number("width"));
  if (width < 1) {
    engine::log("a \"%s\" object of level %d has no width; its enemies stand at its left edge",
                object.string("name").c_str(), level);
    // spawnEnemy takes a remainder by the width, so zero would divide by zero. With 1 each offset
    // is 0, the left edge.
    width = 1;
  }
  Group group = groupFor(level, randomUint32());
  if (object.string("name") == rules::kBossObject) {
    group.size = 1;
    bHasBoss = true;
  }
  // Soldiers come in groups; a big kind named "enemy<k>" comes alone, at two thirds of the level.
  const int firstBig = rules::kLastSoldierKind + 1;
  // This range starts just past the soldiers' range below, so one number cannot fall in both.
  if (int single = rules::kindNamed(type, rules::kEnemyTypePrefix, firstBig, rules::kEnemyKinds)) {
    spawnEnemy(single, rules::loneBigKindLevel(group.level), x, y, width, false);
  }
  int kind = rules::kindNamed(type, rules::kEnemyTypePrefix, 1, rules::kLastSoldierKind);
  int boss = rules::kindNamed(type, rules::kBossTypePrefix, firstBig, rules::kEnemyKinds);
  bool tracked = rules::hasBossPanel(boss);
  // A type that names neither a soldier nor a boss gives 0 for both, and the loop adds nothing.
  for (int i = 0; i < group.size && (kind || boss); ++i) {
    Enemy* enemy = spawnEnemy(kind ? kind : boss, group.level, x, y, width, tracked);
    if (enemy && tracked) bossEnemy = enemy;
  }
}

Enemy* GameLayer::spawnEnemy(int kind, int enemyLevel, int x, int y, int width, bool raiseByHalfHeight) {
  if (kind < 1 || static_cast<size_t>(kind) > enemyTypes.size()) return nullptr;
  // Kinds count from 1 and the table from 0, so kind 3 reads index 2. The row is a copy: setting
  // its level leaves the table as it was.
  EnemyType row = enemyTypes[static_cast<size_t>(kind - 1)];
  row.level = enemyLevel;
  Enemy* enemy = Enemy::create(row, this);
  if (!enemy) return nullptr;
  addChild(enemy);
  uint32_t r1 = randomUint32(), r2 = randomUint32();
  // The remainder spreads the enemies from x to x + width - 1: x 320, width 96 and r1 = 1000 give
  // 320 + 40 = 360.
  float ex = static_cast<float>(static_cast<uint32_t>(x) + r1 % static_cast<uint32_t>(width));
  const uint32_t scatter = r2 % rules::kSpawnScatter;
  float lift = static_cast<float>(static_cast<uint32_t>(y) + scatter);
  // With y 100, a scatter of 5 and a height of 80, a raised enemy stands at 100 + 40 + 5 = 145,
  // any other at 105.
  float ey = raiseByHalfHeight ? static_cast<float>(y) + enemy->getContentSize().height * 0.5f + scatter : lift;
  enemy->setPosition(ex, ey);
  enemies->addObject(enemy);
  if (trace::enabled()) {
    trace::emit("spawn", {{"kind", kind}, {"level", enemyLevel}, {"x", ex}, {"y", ey}});
  }
  return enemy;
}

Sprite* GameLayer::createGoOnArrow() {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  std::vector<SpriteFrame*> frames;
  for (int n = 1; n <= rules::kArrowFrames; ++n) {
    frames.push_back(cache->getSpriteFrameByName(rules::arrowFrame(n)));
  }
  // The sprite is made with the last frame; the endless animation then runs through them from 1.
  Sprite* arrow = Sprite::createWithSpriteFrameName(rules::arrowFrame(rules::kArrowFrames));
  arrow->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.3f))));
  return arrow;
}

void GameLayer::addFlow(int x, int y) {
  flow = createGoOnArrow();
  flow->setPosition(x, y);
  flow->setVisible(false);
  addChild(flow, 5);
}
