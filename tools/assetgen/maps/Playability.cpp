#include "tools/assetgen/maps/Playability.h"

#include <algorithm>

#include "game/rules/EnemyKinds.h"
#include "game/rules/GoOnArrow.h"
#include "game/rules/Screen.h"
#include "game/rules/StageObjects.h"
#include "game/rules/Stages.h"
#include "game/rules/WalkingBand.h"
#include "tools/assetgen/tiles/Layout.h"

namespace assetgen {

namespace {

using rules::kHeroLeftmost;
using rules::kHeroRightMargin;
constexpr int kBossKindCount = sizeof rules::kPanelBossKinds / sizeof rules::kPanelBossKinds[0];

struct Reader {
  const TiledMap& map;
  std::vector<std::string>& problems;
  int width() const { return map.columns * tile::kSize; }
  int height() const { return map.rows * tile::kSize; }
  // Bottom edge measured up from the map's bottom, as the battle reads an object.
  int gameY(const MapObject& o) const { return height() - o.y - o.height; }
  // The lowest height an enemy group's object puts its enemies at.
  int spawnY(const MapObject& o) const { return rules::spawnHeight(gameY(o), tile::kSize); }
  void report(const std::string& what) { problems.push_back(map.fileName + ": " + what); }
  std::string describe(const MapObject& o) const {
    return o.name + " object " + std::to_string(o.id) + " (" + o.type + " at x " + std::to_string(o.x) + ")";
  }
};

void checkSize(Reader& r) {
  if (r.map.rows != kMapRows) r.report("must be " + std::to_string(kMapRows) + " tiles (one window) high");
  if (2 * r.width() < 3 * rules::kDesignWidth) {
    r.report("is " + std::to_string(r.width()) + " pixels wide, less than 1.5 windows");
  }
  for (const MapLayer& layer : r.map.layers) {
    if (layer.gids.size() != static_cast<size_t>(r.map.columns * r.map.rows)) {
      r.report("layer \"" + layer.name + "\" does not cover the map");
    }
    if (std::any_of(layer.gids.begin(), layer.gids.end(), [](uint32_t g) { return g > tile::kCount; })) {
      r.report("layer \"" + layer.name + "\" names a tile outside the tileset");
    }
  }
}

void checkArrow(Reader& r, const WalkingBand& band) {
  std::vector<const MapObject*> arrows;
  for (const MapObject& o : r.map.objects) {
    if (o.name == rules::kArrowObject) arrows.push_back(&o);
  }
  if (arrows.size() != 1) {
    r.report("needs exactly one \"translate\" object, has " + std::to_string(arrows.size()));
    return;
  }
  const MapObject& arrow = *arrows.front();
  const int box = rules::kArrowBox;
  int x = arrow.x, y = r.spawnY(arrow);
  bool reachable = x < r.width() - kHeroRightMargin && x + box > kHeroLeftmost && y < band.top && y + box > band.bottom;
  if (!reachable) {
    r.report("the go-on arrow's box at (" + std::to_string(x) + ", " + std::to_string(y) +
             ") is out of the hero's reach");
  }
  if (x < r.width() - rules::kDesignWidth / 2) r.report("the go-on arrow is not at the far end");
}

void checkSpawn(Reader& r, const MapObject& o, int kind, const WalkingBand& band) {
  int floor = rules::isBigKind(kind) ? rules::kBigEnemyFloor : band.bottom;
  int lowest = r.spawnY(o), highest = lowest + rules::kSpawnScatter - 1;
  if (lowest < floor || highest > band.top) {
    r.report(r.describe(o) + ": spawn heights " + std::to_string(lowest) + " to " + std::to_string(highest) +
             " leave the band " + std::to_string(floor) + " to " + std::to_string(band.top));
  }
  if (o.width < 1) r.report(r.describe(o) + ": width must be at least 1");
  if (o.x < kHeroLeftmost || o.x + o.width - 1 > r.width() - kHeroRightMargin) {
    r.report(r.describe(o) + ": spawn area " + std::to_string(o.x) + " to " + std::to_string(o.x + o.width - 1) +
             " leaves the map's reach " + std::to_string(kHeroLeftmost) + " to " +
             std::to_string(r.width() - kHeroRightMargin));
  }
}

void checkEnemies(Reader& r, const WalkingBand& band) {
  int groups = 0;
  std::vector<int> bosses;
  for (const MapObject& o : r.map.objects) {
    bool boss = o.name == rules::kBossObject;
    if (o.name != rules::kEnemyObject && !boss) continue;
    // Groups name their kind as "enemy<k>"; bosses only as the kinds that give the HUD a boss.
    int kind = boss ? rules::kindNamed(o.type, rules::kBossTypePrefix, 1, rules::kEnemyKinds)
                    : rules::kindNamed(o.type, rules::kEnemyTypePrefix, 1, rules::kEnemyKinds);
    if (boss && !rules::hasBossPanel(kind)) kind = 0;
    if (kind == 0) {
      r.report(r.describe(o) + ": the type names no kind such an object may spawn");
      continue;
    }
    if (boss) bosses.push_back(kind);
    ++groups;
    checkSpawn(r, o, kind, band);
  }
  if (groups == 0) r.report("has no enemy group");
  int expected = scheduledBoss(r.map.level);
  bool bossAsScheduled = expected ? bosses == std::vector<int>{expected} : bosses.empty();
  if (!bossAsScheduled) {
    r.report(expected ? "needs exactly one boss object of type boss" + std::to_string(expected)
                      : "must have no boss object");
  }
}

}  // namespace

WalkingBand walkingBand(int level, bool hasBlock) {
  return {rules::kBandBottom, rules::walkingBandTop(rules::levelPosY(level), hasBlock)};
}

int scheduledBoss(int level) {
  if (rules::isCityLevel(level)) return rules::kPanelBossKinds[(level - rules::kFirstCityLevel) % kBossKindCount];
  return level % 4 == 3 ? rules::kPanelBossKinds[(level / 4) % kBossKindCount] : 0;
}

std::vector<std::string> checkPlayable(const TiledMap& map) {
  std::vector<std::string> problems;
  Reader reader{map, problems};
  bool hasBlock = std::any_of(map.objects.begin(), map.objects.end(),
                              [](const MapObject& o) { return o.name == rules::kBlockObject; });
  WalkingBand band = walkingBand(map.level, hasBlock);
  checkSize(reader);
  checkArrow(reader, band);
  checkEnemies(reader, band);
  return problems;
}

}  // namespace assetgen
