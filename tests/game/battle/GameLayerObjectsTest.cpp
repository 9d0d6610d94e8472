// The map's objects: how many enemies of which kind and level each object brings, where they
// stand, the boss reference, and the go-on arrow.
#include <algorithm>
#include <map>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "engine/base/Random.h"
#include "game/battle/BattleFixture.h"

using namespace engine;

namespace {

// Each test writes a map for a stage number, starts a battle on that same number and reads the
// enemies, boss reference or arrow back from the layer. The map has to be written before the
// battle starts, because its objects decide what spawns.
class SpawnTest : public BattleFixture {
 protected:
  // Kinds and levels of the enemies a battle starts with, in spawn order.
  static std::vector<std::pair<int, int>> roster(GameLayer* layer) {
    std::vector<std::pair<int, int>> found;
    for (Enemy* enemy : *layer->getEnemies()) found.emplace_back(enemy->gettype(), enemy->getlevel());
    return found;
  }
};

using Roster = std::vector<std::pair<int, int>>;

}  // namespace

// The object's name and type act separately. The name "boss" sets the boss flag, while the type's
// prefix sets the strength: "boss9" on stage 3 has level 3, but "enemy9" has level 2 even under
// the name "boss".
TEST_F(SpawnTest, ObjectTypeAndLevelDecideKindCountAndStrength) {
  struct Case {
    int level;
    const char* name;
    const char* type;
    Roster expected;
    bool boss;
  };
  // Two thirds is cut down to a whole number: 25 * 2 / 3 gives 16. Stage 105 first counts as level
  // 85, which gives 56. The last five rows must spawn nothing: a kind of 18, an empty type, a
  // leading zero, or a name that spawns no enemies.
  const Case cases[] = {
      {3, "enemy", "enemy2", {{2, 3}, {2, 3}}, false},
      {7, "enemy", "enemy2", {{2, 7}, {2, 7}, {2, 7}}, false},
      {25, "enemy", "enemy8", {{8, 16}}, false},  // one, at two thirds of the level
      {4, "enemy", "enemy17", {{17, 2}}, false},
      {3, "boss", "boss9", {{9, 3}}, true},
      {30, "boss", "boss12", {{12, 30}}, true},
      {3, "boss", "enemy9", {{9, 2}}, true},
      {105, "enemy", "enemy9", {{9, 56}}, false},
      {3, "enemy", "enemy18", {}, false},
      {3, "enemy", "", {}, false},
      {3, "enemy", "boss18", {}, false},
      {3, "enemy", "enemy01", {}, false},
      {3, "translate", "enemy1", {}, false},
  };
  for (const Case& c : cases) {
    writeMap(c.level, {{"translate", "", 2000, 100}, {c.name, c.type, 1000, 100, 300}});
    GameLayer* layer = startBattle(c.level);
    EXPECT_EQ(roster(layer), c.expected) << c.level << " " << c.name << " " << c.type;
    EXPECT_EQ(layer->getbHasBoss(), c.boss) << c.level << " " << c.type;
    layer->removeFromParent();
  }
}

TEST_F(SpawnTest, GroupSizesGrowWithTheLevel) {
  struct Band {
    int level;
    int fewest, most;
    int enemyLevel;
  };
  // Neighbouring rows pin the edges of a band, such as 4 and 5, or 60 and 61. Up to 63 the enemies
  // have the stage's own level; the rows from 100 on fit 70 + 3 * (level - 100), so 130 gives 160.
  const Band bands[] = {{0, 2, 2, 0},   {4, 2, 2, 4},   {5, 3, 3, 5},   {10, 3, 3, 10}, {11, 2, 4, 11},
                        {20, 2, 4, 20}, {21, 2, 5, 21}, {31, 3, 5, 31}, {41, 3, 6, 41}, {51, 3, 7, 51},
                        {60, 3, 7, 60}, {61, 4, 7, 61}, {63, 4, 7, 63}, {100, 4, 7, 70}, {130, 4, 7, 160}};
  for (const Band& band : bands) {
    // Forty groups, each of its own kind-1 object far apart, so every size the band allows turns up.
    std::vector<MapObject> objects = {{"translate", "", 100, 100}};
    // Objects are 200 wide and 400 apart, so groups can't mix. The last one ends at 16800, inside
    // the 300 tiles of 64 points.
    for (int i = 0; i < 40; ++i) objects.push_back({"enemy", "enemy1", 1000 + i * 400, 100, 200});
    writeMap(band.level, objects, 300);
    GameLayer* layer = startBattle(band.level);
    std::map<int, int> sizes;  // group by the object their x lies in
    for (Enemy* enemy : *layer->getEnemies()) {
      // The division is between whole numbers: an enemy at x 1599 gives 599 / 400 = 1, the second
      // object.
      ++sizes[static_cast<int>(enemy->getPositionX() - 1000) / 400];
      EXPECT_EQ(enemy->getlevel(), band.enemyLevel) << band.level;
    }
    // An object that spawned nothing would have no entry here and so escape the minimum below.
    // Stopping on failure also keeps the iterators below from pointing at an empty map's end.
    ASSERT_EQ(sizes.size(), 40u) << band.level;
    auto [smallest, largest] = std::minmax_element(sizes.begin(), sizes.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // Both limits are checked for equality, so each has to turn up among the forty groups. With
    // five equally likely sizes, a given one would be missing about once in 7,500 runs.
    EXPECT_EQ(smallest->second, band.fewest) << band.level;
    EXPECT_EQ(largest->second, band.most) << band.level;
    layer->removeFromParent();
  }
}

TEST_F(SpawnTest, CityBattleSpawnsLargeStrongGroups) {
  writeMap(105, {{"translate", "", 2000, 100}, {"enemy", "enemy1", 1000, 100, 300}});
  GameLayer* layer = startBattle(105);
  Roster found = roster(layer);
  EXPECT_GE(found.size(), 4u);
  EXPECT_LE(found.size(), 7u);
  for (auto [kind, level] : found) {
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(level, 85);
  }
}

TEST_F(SpawnTest, EnemiesScatterOverTheObjectsArea) {
  std::vector<MapObject> objects = {{"translate", "", 100, 100}};
  // Twenty groups on one spot give at least 80 enemies at this level, enough for the spread checks
  // below to be dependable.
  for (int i = 0; i < 20; ++i) objects.push_back({"enemy", "enemy1", 1000, 100, 300});
  writeMap(63, objects);
  GameLayer* layer = startBattle(63);
  // With no enemies these starting values would pass the four limit checks, but the two spread
  // checks would fail.
  float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
  for (Enemy* enemy : *layer->getEnemies()) {
    Vec2 at = enemy->getPosition();
    EXPECT_EQ(at.x, static_cast<int>(at.x));
    left = std::min(left, at.x), right = std::max(right, at.x);
    low = std::min(low, at.y), high = std::max(high, at.y);
  }
  // Spawn height: half a tile above the object's bottom edge.
  EXPECT_GE(left, 1000);
  // The object is 300 wide and offsets run from 0 to 299, hence 1299 and not 1300.
  EXPECT_LE(right, 1299);
  EXPECT_GT(right - left, 200);
  EXPECT_GE(low, 132);
  EXPECT_LE(high, 231);
  EXPECT_GT(high - low, 60);
}

TEST_F(SpawnTest, TrackedBossesStandHigherByHalfTheirHeight) {
  writeMap(3, {{"translate", "", 100, 100}, {"boss", "boss9", 1000, 100, 300}});
  GameLayer* layer = startBattle(3);
  Enemy* boss = layer->getBossEnemy();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss, layer->getEnemies()->objectAtIndex(0));
  // 110 is half the boss's height, added to the usual 132; the scatter of 0 to 99 stays the same.
  EXPECT_GE(boss->getPositionY(), 132 + 110);
  EXPECT_LE(boss->getPositionY(), 132 + 110 + 99);
}

TEST_F(SpawnTest, BossReferenceIsTheLastTrackedBossSpawned) {
  // An "enemy" object of a tracked boss type makes each of its enemies the reference in turn,
  // without marking the stage as one with a boss; a later untracked boss leaves it alone.
  writeMap(3, {{"translate", "", 100, 100}, {"enemy", "boss10", 1000, 100, 300}, {"boss", "boss14", 2000, 100}});
  GameLayer* layer = startBattle(3);
  // The "enemy" object brings a group of two at this level and the "boss" object one more, so
  // index 1 is the second boss10 and index 2 the untracked boss14.
  ASSERT_EQ(layer->getEnemies()->count(), 3u);
  EXPECT_EQ(layer->getBossEnemy(), layer->getEnemies()->objectAtIndex(1));
  EXPECT_TRUE(layer->getbHasBoss());  // set by the "boss" object
  for (const char* type : {"boss8", "boss11", "boss17"}) {
    writeMap(4, {{"translate", "", 100, 100}, {"boss", type, 1000, 100}});
    GameLayer* other = startBattle(4);
    EXPECT_NE(other->getBossEnemy(), nullptr) << type;
    other->removeFromParent();
  }
  // For these kinds the flag is set while the reference stays null, so code that sees the flag
  // must still check the pointer.
  for (const char* type : {"boss12", "boss13", "boss16"}) {
    writeMap(4, {{"translate", "", 100, 100}, {"boss", type, 1000, 100}});
    GameLayer* other = startBattle(4);
    EXPECT_EQ(other->getBossEnemy(), nullptr) << type;
    EXPECT_TRUE(other->getbHasBoss()) << type;
    other->removeFromParent();
  }
}

TEST_F(SpawnTest, SameSeedSameStage) {
  std::vector<MapObject> objects = {{"translate", "", 100, 100}};
  for (int i = 0; i < 6; ++i) objects.push_back({"enemy", "enemy3", 800 + i * 300, 100, 250});
  writeMap(45, objects);
  auto positions = [&] {
    // Reseeding has to come before the battle starts, since the positions are drawn while the
    // stage loads.
    engine::seedRandom(99);
    GameLayer* layer = startBattle(45);
    std::vector<Vec2> at;
    for (Enemy* enemy : *layer->getEnemies()) at.push_back(enemy->getPosition());
    layer->removeFromParent();
    return at;
  };
  std::vector<Vec2> first = positions();
  EXPECT_EQ(first, positions());
  // Six groups of at least three make 18. Without this check two empty lists would also count as
  // equal.
  EXPECT_GT(first.size(), 6u * 3 - 1);
}

TEST_F(SpawnTest, GoOnArrowIsTheLastTranslateObjectAndStartsHidden) {
  writeMap(2, {{"translate", "", 500, 100}, {"enemy", "enemy1", 1000, 100}, {"translate", "", 2500, 200}});
  GameLayer* layer = startBattle(2);
  Sprite* flow = layer->getFlow();
  ASSERT_NE(flow, nullptr);
  // As with enemies, half a tile is added to the object's y: 200 + 32.
  EXPECT_EQ(flow->getPosition(), Vec2(2500, 232));
  EXPECT_FALSE(flow->isVisible());
  EXPECT_EQ(flow->getLocalZOrder(), 5);
  int arrows = 0;
  for (Node* child : layer->getChildren()) arrows += child != flow && child->getLocalZOrder() == 5;
  EXPECT_EQ(arrows, 1);  // the first arrow exists too, and is never shown
  // The arrow's action is already running while it is hidden.
  EXPECT_EQ(flow->getNumberOfRunningActions(), 1u);
}
