#include "tools/assetgen/maps/Builder.h"

#include "game/rules/GoOnArrow.h"
#include "game/rules/StageObjects.h"
#include "game/rules/Stages.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/maps/Ground.h"
#include "tools/assetgen/maps/Playability.h"
#include "tools/assetgen/tiles/Layout.h"
#include "tools/assetgen/tiles/Theme.h"

namespace assetgen {

namespace {

constexpr int kBlockHeight = 32;    // the block object is only a marker along the band's top
// The go-on arrow stands a little before the right edge, where a hero pushed to the end of the
// map meets it: his picture ends 30 points short of the edge and is 136 wide. Its height is the
// band's (rules/GoOnArrow.h): met from the band's depths, above the HUD's buttons.
constexpr int kArrowFromEnd = 140;

// Adds an object given its bottom edge measured up from the map's bottom, as the game
// reads it; the file stores the top edge measured down from the map's top.
void addObject(TiledMap& map, std::string name, std::string type, int x, int gameY, int width, int height) {
  int id = static_cast<int>(map.objects.size()) + 1;
  int fileY = map.rows * tile::kSize - gameY - height;
  map.objects.push_back({id, std::move(name), std::move(type), x, fileY, width, height});
}

}  // namespace

TiledMap buildMap(const LevelDesign& design) {
  TiledMap map{rules::stageMapFile(design.level), design.level, design.theme, design.columns, kMapRows, {}, {}};
  int width = design.columns * tile::kSize;
  WalkingBand band = walkingBand(design.level, design.block);
  map.layers = paintGround(design.columns, band.top, groundTheme(design.theme), tileHash(design.level, 0, 0, 4242));
  // A third of the maps store their decoration compressed, as Tiled can, so that both ways
  // of reading a layer are exercised by real maps.
  map.layers[1].compressed = design.level % 3 == 1;
  if (design.block) addObject(map, rules::kBlockObject, "", 0, band.top, width, kBlockHeight);
  const std::string bossPrefix = rules::kBossTypePrefix;
  for (const EnemyGroup& group : design.groups) {
    bool boss = group.type.compare(0, bossPrefix.size(), bossPrefix) == 0;
    // The object's height shows the heights its enemies scatter over.
    addObject(map, boss ? rules::kBossObject : rules::kEnemyObject, group.type, group.x, group.y, group.width,
              rules::kSpawnScatter);
  }
  // The battle draws the arrow half a tile above the object's bottom edge.
  int arrowY = rules::arrowHeightFor(band.top) - tile::kSize / 2;
  addObject(map, rules::kArrowObject, "", width - kArrowFromEnd, arrowY, rules::kArrowSide, rules::kArrowSide);
  return map;
}

}  // namespace assetgen
