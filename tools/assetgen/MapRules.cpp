/*
 * Tests a generated map against the limits of the battle and describes each breach in words.
 * checkPlayable first derives the walking band from the level and the presence of a block, then
 * runs the size, arrow and enemy checks on one shared Reader. The checks append to the same list
 * and do not stop one another, so a single call can report several problems. An empty list means
 * that no rule was broken.
 */
#include "tools/assetgen/MapRules.h"

#include <algorithm>
#include <cstdlib>

#include "tools/assetgen/TileLayout.h"

namespace assetgen {

namespace {

// The order counts: scheduledBoss picks by index, while checkEnemies uses the same table as the
// set of permitted bosses.
constexpr int kBossKinds[] = {8, 9, 10, 11, 17};
constexpr int kHeroLeft = 60;         // the hero's x never goes below this
constexpr int kHeroRightMargin = 30;  // nor above map width minus this
constexpr int kBigEnemyFloor = 150;   // big kinds never walk below this height
constexpr int kSpawnScatter = 100;    // enemies appear up to 99 points above the spawn height
constexpr int kArrowBox = 100;        // the go-on arrow reacts to a 100 × 100 box

// The kind named by `type` when it reads prefix + number within [lowest, 17], else 0.
int kindOf(const std::string& type, const std::string& prefix, int lowest) {
  if (type.compare(0, prefix.size(), prefix) != 0 || type.size() == prefix.size()) return 0;
  std::string digits = type.substr(prefix.size());
  // At most two digits are let through, so atoi cannot overflow, and a leading zero is refused.
  // "enemy12" gives 12, while "enemy07" and "enemy18" both give 0.
  if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 2 || digits[0] == '0') return 0;
  int kind = std::atoi(digits.c_str());
  return kind >= lowest && kind <= 17 ? kind : 0;
}

// Holds references only, so the map and the problem list must outlive it.
struct Reader {
  const TiledMap& map;
  std::vector<std::string>& problems;
  int width() const { return map.columns * tile::kSize; }
  int height() const { return map.rows * tile::kSize; }
  // Bottom edge measured up from the map's bottom, as the battle reads an object.
  int gameY(const MapObject& o) const { return height() - o.y - o.height; }
  void report(const std::string& what) { problems.push_back(map.fileName + ": " + what); }
  std::string describe(const MapObject& o) const {
    return o.name + " object " + std::to_string(o.id) + " (" + o.type + " at x " + std::to_string(o.x) + ")";
  }
};

void checkSize(Reader& r) {
  if (r.map.rows != kMapRows) r.report("must be " + std::to_string(kMapRows) + " tiles (one window) high");
  // Doubling one side and tripling the other compares with one and a half windows in whole
  // numbers.
  if (2 * r.width() < 3 * kWindowWidth) {
    r.report("is " + std::to_string(r.width()) + " pixels wide, less than 1.5 windows");
  }
  for (const MapLayer& layer : r.map.layers) {
    if (layer.gids.size() != static_cast<size_t>(r.map.columns * r.map.rows)) {
      r.report("layer \"" + layer.name + "\" does not cover the map");
    }
    // Gid 0, Tiled's empty cell, passes; only numbers above the tileset's last tile are reported.
    if (std::any_of(layer.gids.begin(), layer.gids.end(), [](uint32_t g) { return g > tile::kCount; })) {
      r.report("layer \"" + layer.name + "\" names a tile outside the tileset");
    }
  }
}

void checkArrow(Reader& r, const WalkingBand& band) {
  std::vector<const MapObject*> arrows;
  for (const MapObject& o : r.map.objects) {
    if (o.name == "translate") arrows.push_back(&o);
  }
  if (arrows.size() != 1) {
    r.report("needs exactly one \"translate\" object, has " + std::to_string(arrows.size()));
    // Without a single arrow there is no position to judge, so the remaining tests are skipped.
    return;
  }
  const MapObject& arrow = *arrows.front();
  int x = arrow.x, y = r.gameY(arrow) + tile::kSize / 2;
  // The arrow's box must overlap the hero's range on both axes, and touching edges do not count.
  // In a band from 80 to 300 a box from 200 to 300 overlaps, but one starting at 300 does not.
  bool reachable =
      x < r.width() - kHeroRightMargin && x + kArrowBox > kHeroLeft && y < band.top && y + kArrowBox > band.bottom;
  if (!reachable) {
    r.report("the go-on arrow's box at (" + std::to_string(x) + ", " + std::to_string(y) +
             ") is out of the hero's reach");
  }
  if (x < r.width() - kWindowWidth / 2) r.report("the go-on arrow is not at the far end");
}

void checkSpawn(Reader& r, const MapObject& o, int kind, const WalkingBand& band) {
  int floor = kind > 7 ? kBigEnemyFloor : band.bottom;
  // Both ends of the scatter must fit. A lowest height of 150 reaches 249 and fits a band up to
  // 300; 210 reaches 309 and is reported. Kinds above 7 are held to the higher floor.
  int lowest = r.gameY(o) + tile::kSize / 2, highest = lowest + kSpawnScatter - 1;
  if (lowest < floor || highest > band.top) {
    r.report(r.describe(o) + ": spawn heights " + std::to_string(lowest) + " to " + std::to_string(highest) +
             " leave the band " + std::to_string(floor) + " to " + std::to_string(band.top));
  }
  if (o.width < 1) r.report(r.describe(o) + ": width must be at least 1");
  // The area includes both ends, hence the minus 1: x 60 with width 100 covers 60 to 159.
  if (o.x < kHeroLeft || o.x + o.width - 1 > r.width() - kHeroRightMargin) {
    r.report(r.describe(o) + ": spawn area " + std::to_string(o.x) + " to " + std::to_string(o.x + o.width - 1) +
             " leaves the map's reach " + std::to_string(kHeroLeft) + " to " +
             std::to_string(r.width() - kHeroRightMargin));
  }
}

void checkEnemies(Reader& r, const WalkingBand& band) {
  int groups = 0;
  std::vector<int> bosses;
  for (const MapObject& o : r.map.objects) {
    if (o.name != "enemy" && o.name != "boss") continue;
    // Groups name their kind as "enemy<k>"; bosses only as the kinds that give the HUD a boss.
    int kind = o.name == "enemy" ? kindOf(o.type, "enemy", 1) : kindOf(o.type, "boss", 8);
    // kindOf accepts any boss number from 8 to 17, so this turns away 12 to 16, which are missing
    // from the table.
    if (o.name == "boss" && std::find(std::begin(kBossKinds), std::end(kBossKinds), kind) == std::end(kBossKinds)) {
      kind = 0;
    }
    if (kind == 0) {
      r.report(r.describe(o) + ": the type names no kind such an object may spawn");
      continue;
    }
    if (o.name == "boss") bosses.push_back(kind);
    // A boss counts as a group as well, so a map holding just a boss is not reported as empty.
    // Objects with a refused type are not counted.
    ++groups;
    checkSpawn(r, o, kind, band);
  }
  if (groups == 0) r.report("has no enemy group");
  int expected = scheduledBoss(r.map.level);
  // Comparing whole lists rejects a missing boss, a second one and one of the wrong kind in a
  // single test.
  bool bossAsScheduled = expected ? bosses == std::vector<int>{expected} : bosses.empty();
  if (!bossAsScheduled) {
    r.report(expected ? "needs exactly one boss object of type boss" + std::to_string(expected)
                      : "must have no boss object");
  }
}

}  // namespace

WalkingBand walkingBand(int level, bool hasBlock) {
  int r = level % 10;
  // Only the last digit of the level matters. Level 17 has digit 7 and gives 420, so its band tops
  // out at 370 with a block; without one the top is 300 at every level.
  int posY = (r == 0 || r == 2 || r == 5 || r == 6) ? 400 : r == 8 ? 450 : 420;
  return {80, hasBlock ? posY - 50 : 300};
}

int scheduledBoss(int level) {
  // From level 100 on every level has a boss, so this comes before the rule of every fourth level:
  // 100 gives kind 8 and 104 gives 17.
  if (level >= 100) return kBossKinds[(level - 100) % 5];
  // Levels 3, 7, 11, 15 and 19 give kinds 8, 9, 10, 11 and 17, and level 23 starts again at 8. The
  // 0 for other levels means no boss.
  return level % 4 == 3 ? kBossKinds[(level / 4) % 5] : 0;
}

std::vector<std::string> checkPlayable(const TiledMap& map) {
  std::vector<std::string> problems;
  Reader reader{map, problems};
  bool hasBlock =
      std::any_of(map.objects.begin(), map.objects.end(), [](const MapObject& o) { return o.name == "block"; });
  WalkingBand band = walkingBand(map.level, hasBlock);
  checkSize(reader);
  checkArrow(reader, band);
  checkEnemies(reader, band);
  return problems;
}

}  // namespace assetgen
