// The battle layer: the map's objects become the go-on arrow and the stage's enemies.
#include <cstring>
#include <string>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/resource/Caches.h"
#include "engine/scene/TMXTiledMap.h"

using namespace engine;

namespace {

struct Group {
  int size;   // enemies per "enemy" object
  int level;  // their stat level
};

// How many enemies an "enemy" object brings on level L, and how strong they are. `r` is a
// uniform random number drawn for the object.
Group groupFor(int L, uint32_t r) {
  if (L <= 4) return {2, L};
  if (L <= 10) return {3, L};
  if (L <= 20) return {2 + static_cast<int>(r % 3), L};
  if (L <= 30) return {2 + static_cast<int>(r % 4), L};
  if (L <= 40) return {3 + static_cast<int>(r % 3), L};
  if (L <= 50) return {3 + static_cast<int>(r % 4), L};
  if (L <= 60) return {3 + static_cast<int>(r % 5), L};
  if (L <= 99) return {4 + static_cast<int>(r % 4), L};
  return {4 + static_cast<int>(r % 4), 3 * L - 230};
}

// The kind number of `type` when it is `prefix` followed by a number from first to last, else 0.
int kindNamed(const std::string& type, const char* prefix, int first, int last) {
  size_t length = std::strlen(prefix);
  if (type.compare(0, length, prefix) != 0 || type.size() == length || type.size() > length + 2) return 0;
  int kind = 0;
  for (size_t i = length; i < type.size(); ++i) {
    if (type[i] < '0' || type[i] > '9') return 0;
    kind = kind * 10 + (type[i] - '0');
  }
  if (std::to_string(kind) != type.substr(length)) return 0;  // no leading zeros
  return kind >= first && kind <= last ? kind : 0;
}

}  // namespace

void GameLayer::initObjects() {
  const tmx::ObjectGroup* group = tileMap->getObjectGroup("Objects");
  if (!group) {
    engine::log("the stage map of level %d has no object group \"Objects\"", level);
    return;
  }
  int tileHeight = static_cast<int>(tileMap->getTileSize().height);
  bool arrow = false;
  for (const tmx::Object& object : group->objects) {
    int x = static_cast<int>(object.number("x"));
    int y0 = static_cast<int>(object.number("y"));
    int y = static_cast<int>(tileHeight * 0.5f + y0);
    std::string name = object.string("name");
    if (name == "translate") {
      addFlow(x, y);
      arrow = true;
    }
    if (name == "enemy" || name == "boss") spawnGroup(object, x, y);
  }
  if (!arrow) engine::log("the stage map of level %d has no \"translate\" object: no way on", level);
}

void GameLayer::spawnGroup(const tmx::Object& object, int x, int y) {
  std::string type = object.string("type");
  int width = static_cast<int>(object.number("width"));
  if (width < 1) {
    engine::log("a \"%s\" object of level %d has no width; its enemies stand at its left edge",
                object.string("name").c_str(), level);
    width = 1;
  }
  Group group = groupFor(level, randomUint32());
  if (object.string("name") == "boss") {
    group.size = 1;
    bHasBoss = true;
  }
  if (int single = kindNamed(type, "enemy", 8, 17)) spawnEnemy(single, 2 * group.level / 3, x, y, width, false);
  int kind = kindNamed(type, "enemy", 1, 7);
  int boss = kindNamed(type, "boss", 8, 17);
  bool tracked = boss != 0 && (boss <= 11 || boss == 17);
  for (int i = 0; i < group.size && (kind || boss); ++i) {
    Enemy* enemy = spawnEnemy(kind ? kind : boss, group.level, x, y, width, tracked);
    if (enemy && tracked) bossEnemy = enemy;
  }
}

Enemy* GameLayer::spawnEnemy(int kind, int enemyLevel, int x, int y, int width, bool raiseByHalfHeight) {
  if (kind < 1 || static_cast<size_t>(kind) > enemyTypes.size()) return nullptr;
  EnemyType row = enemyTypes[static_cast<size_t>(kind - 1)];
  row.level = enemyLevel;
  Enemy* enemy = Enemy::create(row, this);
  if (!enemy) return nullptr;
  addChild(enemy);
  uint32_t r1 = randomUint32(), r2 = randomUint32();
  float ex = static_cast<float>(static_cast<uint32_t>(x) + r1 % static_cast<uint32_t>(width));
  float lift = static_cast<float>(static_cast<uint32_t>(y) + r2 % 100);
  float ey = raiseByHalfHeight ? static_cast<float>(y) + enemy->getContentSize().height * 0.5f + r2 % 100 : lift;
  enemy->setPosition(ex, ey);
  enemies->addObject(enemy);
  if (trace::enabled()) {
    trace::emit("spawn", {{"kind", kind}, {"level", enemyLevel}, {"x", ex}, {"y", ey}});
  }
  return enemy;
}

void GameLayer::addFlow(int x, int y) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  std::vector<SpriteFrame*> frames;
  for (int n = 1; n <= 3; ++n) frames.push_back(cache->getSpriteFrameByName("zhan" + std::to_string(n) + ".png"));
  flow = Sprite::createWithSpriteFrameName("zhan3.png");
  flow->setPosition(x, y);
  flow->setVisible(false);
  addChild(flow, 5);
  flow->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.3f))));
}
