#include "tools/assetgen/maps/Playability.h"

#include <algorithm>

#include "game/rules/EnemyKinds.h"
#include "game/rules/Screen.h"
#include "game/rules/StageObjects.h"
#include "game/rules/StagePlayability.h"
#include "game/rules/Stages.h"
#include "game/rules/WalkingBand.h"
#include "tools/assetgen/tiles/Layout.h"

namespace assetgen {

namespace {

constexpr int kBossKindCount = sizeof rules::kPanelBossKinds / sizeof rules::kPanelBossKinds[0];
// A new player meets the first boss once he has had the chance to dress for it: the general of
// stage 3 would be a wall for a hero of level 3 with nothing worn.
constexpr int kFirstBossStage = 7;

struct Reader {
  const TiledMap& map;
  std::vector<std::string>& problems;
  int width() const { return map.columns * tile::kSize; }
  int height() const { return map.rows * tile::kSize; }
  // Bottom edge measured up from the map's bottom, as the battle reads an object.
  int gameY(const MapObject& o) const { return height() - o.y - o.height; }
  // Puts the file name in front, because the caller pours the messages of many maps into one list.
  void report(const std::string& what) { problems.push_back(map.fileName + ": " + what); }
};

void checkSize(Reader& r) {
  if (r.map.rows != kMapRows) r.report("must be " + std::to_string(kMapRows) + " tiles (one window) high");
  // Both sides are doubled so that the limit of one and a half windows is tested in whole numbers;
  // a width of exactly 1.5 windows passes.
  if (2 * r.width() < 3 * rules::kDesignWidth) {
    r.report("is " + std::to_string(r.width()) + " pixels wide, less than 1.5 windows");
  }
  for (const MapLayer& layer : r.map.layers) {
    if (layer.gids.size() != static_cast<size_t>(r.map.columns * r.map.rows)) {
      r.report("layer \"" + layer.name + "\" does not cover the map");
    }
    // A gid is the tile index plus one and 0 is an empty cell, so kCount itself still names the
    // last tile.
    if (std::any_of(layer.gids.begin(), layer.gids.end(), [](uint32_t g) { return g > tile::kCount; })) {
      r.report("layer \"" + layer.name + "\" names a tile outside the tileset");
    }
  }
}

// The generator's own demands on top of playability: the arrow at the far end, and the bosses
// the stage and city tables schedule.
void checkLayout(Reader& r) {
  for (const MapObject& o : r.map.objects) {
    if (o.name == rules::kArrowObject && o.x < r.width() - rules::kDesignWidth / 2) {
      r.report("the go-on arrow is not at the far end");
    }
  }
  std::vector<int> bosses;
  for (const MapObject& o : r.map.objects) {
    if (o.name == rules::kBossObject) bosses.push_back(rules::kindNamed(o.type, rules::kBossTypePrefix, 1, rules::kEnemyKinds));
  }
  int expected = scheduledBoss(r.map.level);
  // Comparing whole lists catches a missing boss, a second one and a wrong kind in one test. With
  // 0 expected, even one boss object fails.
  bool bossAsScheduled = expected ? bosses == std::vector<int>{expected} : bosses.empty();
  if (!bossAsScheduled) {
    r.report(expected ? "needs exactly one boss object of type boss" + std::to_string(expected)
                      : "must have no boss object");
  }
}

// The map as the battle will read it back from its file.
rules::StageMap asRead(const Reader& r) {
  rules::StageMap stage{r.map.level, r.width(), r.height(), tile::kSize, tile::kSize, {}};
  for (const MapObject& o : r.map.objects) {
    stage.objects.push_back({o.id, o.name, o.type, o.x, r.gameY(o), o.width, o.height});
  }
  return stage;
}

}  // namespace

WalkingBand walkingBand(int level, bool hasBlock) {
  return {rules::kBandBottom, rules::walkingBandTop(rules::levelPosY(level), hasBlock)};
}

int scheduledBoss(int level) {
  if (rules::isCityLevel(level)) return rules::kPanelBossKinds[(level - rules::kFirstCityLevel) % kBossKindCount];
  bool bossStage = level % 4 == 3 && level >= kFirstBossStage;
  return bossStage ? rules::kPanelBossKinds[(level / 4) % kBossKindCount] : 0;
}

std::vector<std::string> checkPlayable(const TiledMap& map) {
  std::vector<std::string> problems;
  Reader reader{map, problems};
  checkSize(reader);
  for (const rules::MapProblem& problem : rules::playabilityProblems(asRead(reader))) {
    reader.report(problem.where.empty() ? problem.what : problem.where + ": " + problem.what);
  }
  checkLayout(reader);
  return problems;
}

}  // namespace assetgen
