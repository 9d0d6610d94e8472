// The battle maps, read with the battle's map reader and judged by the playability rules the
// asset generator also keeps; the sheets of the enemy kinds they bring.
#include <map>
#include <set>

#include "check/AssetCheck.h"
#include "engine/resource/PlistParser.h"
#include "engine/resource/TmxParser.h"
#include "engine/storage/FileUtils.h"
#include "rules/AssetFolders.h"
#include "rules/EnemyKinds.h"
#include "rules/SheetNames.h"
#include "rules/StageObjects.h"
#include "rules/StagePlayability.h"
#include "rules/Stages.h"

using namespace engine;

namespace asset_check {

namespace {

// Fractions are cut off, as the battle layer does when it spawns: an x of 31.9 is judged as 31.
rules::StageObject asStageObject(const tmx::Object& object) {
  rules::StageObject read;
  read.id = static_cast<int>(object.number("id"));
  read.name = object.string("name");
  read.type = object.string("type");
  read.x = static_cast<int>(object.number("x"));
  read.y = static_cast<int>(object.number("y"));
  read.width = static_cast<int>(object.number("width"));
  read.height = static_cast<int>(object.number("height"));
  return read;
}

// Where a tileset is written: the map itself, or the external TSX file it names.
std::string tilesetFile(const std::string& mapFile, const tmx::Tileset& tileset) {
  if (tileset.source.empty()) return mapFile;
  // The source is taken relative to the map's folder: "map/map12.tmx" naming "ground.tsx" gives
  // "map/ground.tsx". A map path without a slash leaves the source as it is.
  size_t slash = mapFile.find_last_of('/');
  return (slash == std::string::npos ? "" : mapFile.substr(0, slash + 1)) + tileset.source;
}

// Each tileset's picture is in the tree and decodes; a TSX file that several maps name is told once.
void checkTilesets(const std::string& mapFile, const tmx::MapInfo& map, Report& report) {
  for (const tmx::Tileset& tileset : map.tilesets) {
    if (std::string problem = pictureProblem(tmx::imageAssetName(tileset)); !problem.empty()) {
      // The problem is filed under the TSX file and does not mention the map, so the lines from
      // several maps are equal and Report keeps the first.
      report.add(tilesetFile(mapFile, tileset), "tileset \"" + tileset.name + "\"",
                 problem + ": its tiles show as a magenta checker");
    }
  }
}

// "x 768, y 192 (tile 12, 3)": a cell of a layer as Tiled shows it, from the map's top-left.
std::string cellPlace(const tmx::MapInfo& map, size_t cell, int layerWidth) {
  // Cells are stored row by row, so the layer's width splits the index. Cell 102 in a layer 30
  // wide is column 12, row 3; with tiles of 64 by 64 that is x 768, y 192.
  int column = static_cast<int>(cell % layerWidth), row = static_cast<int>(cell / layerWidth);
  return "x " + std::to_string(column * map.tileWidth) + ", y " + std::to_string(row * map.tileHeight) + " (tile " +
         std::to_string(column) + ", " + std::to_string(row) + ")";
}

std::string lastGids(const tmx::MapInfo& map) {
  if (map.tilesets.empty()) return "the map has no tileset";
  std::string out;
  for (const tmx::Tileset& tileset : map.tilesets) {
    int tiles = tmx::tilesIn(tileset);
    // A tileset with first gid 1 and 48 tiles reads "1..48". When the number of tiles is not
    // positive no end can be given, and the text says "on".
    out += (out.empty() ? "" : ", ") + ("\"" + tileset.name + "\" holds gids ") + std::to_string(tileset.firstGid) +
           (tiles > 0 ? ".." + std::to_string(tileset.firstGid + tiles - 1) : " on");
  }
  return out;
}

// Every tile of every layer comes from a tileset: one line a layer, at its first stray cell.
void checkTiles(const std::string& mapFile, const tmx::MapInfo& map, Report& report) {
  for (const tmx::TileLayer& layer : map.layers) {
    size_t first = 0, stray = 0;
    for (size_t cell = 0; cell < layer.gids.size(); ++cell) {
      uint32_t gid = tmx::tileGid(layer.gids[cell]);
      // In the Tiled format gid 0 is an empty cell, so it needs no tileset.
      if (gid == 0 || map.tilesetForGid(gid)) continue;
      // The test sees the count before it grows, so only the first stray cell is remembered. With
      // five stray cells the line names that one and adds "(and 4 more cells)".
      if (stray++ == 0) first = cell;
    }
    if (stray == 0) continue;
    std::string more = stray > 1 ? " (and " + std::to_string(stray - 1) + " more cells)" : "";
    report.add(mapFile, "layer \"" + layer.name + "\"",
               "gid " + std::to_string(tmx::tileGid(layer.gids[first])) + " at " + cellPlace(map, first, layer.width) +
                   more + " lies past its tilesets (" + lastGids(map) + "): the cell shows no tile");
  }
}

// Compares the frames the sheet lists with those each motion plays, numbered from 1. An empty
// result means that none is missing.
std::string framesMissing(const plist::SheetInfo& sheet, int kind) {
  std::set<std::string> names;
  for (const plist::FrameInfo& frame : sheet.frames) names.insert(frame.name);
  std::string missing;
  int count = 0;
  for (rules::EnemyMotion motion : rules::kEnemyMotions) {
    for (int n = 1; n <= rules::enemyFrames(kind).of(motion); ++n) {
      std::string frame = rules::frameName(rules::enemyFramePrefix(kind, motion), n);
      if (names.count(frame)) continue;
      // The count goes on past the three names listed: five missing frames give three names "and 2
      // more".
      if (++count <= 3) missing += (missing.empty() ? "" : ", ") + frame;
    }
  }
  if (count > 3) missing += " and " + std::to_string(count - 3) + " more";
  return missing;
}

}  // namespace

// A map that is missing, does not read or has no object group returns early and adds nothing to
// `kinds`, so it asks for no enemy sheets.
void checkMap(int level, Report& report, std::set<int>& kinds) {
  std::string name = rules::stageMapFile(level);
  // This is where the map should lie, for the report when it is not found. Once it is found,
  // treePath gives its real place.
  std::string file = rules::assetPath(rules::kMapFolder, name);
  std::string full = FileUtils::getInstance()->fullPathForFilename(name);
  tmx::MapInfo map;
  if (full.empty()) {
    report.add(file, "", "missing: battle level " + std::to_string(level) + " has no map");
    return;
  }
  file = treePath(name);
  std::string why;
  if (!tmx::parseFile(full, map, &why)) {
    report.add(file, "", "does not read as a Tiled map: " + why);
    return;
  }
  // Tilesets and tiles come before the object group, so their problems are still told for a map
  // that lacks the group.
  checkTilesets(file, map, report);
  checkTiles(file, map, report);
  const tmx::ObjectGroup* group = map.objectGroup(rules::kObjectGroup);
  if (!group) {
    report.add(file, "", std::string("no object group \"") + rules::kObjectGroup + "\": no enemies and no way on");
    return;
  }
  // The stage's size is in pixels, like its objects' places: 40 by 12 tiles of 64 by 64 make 2560
  // by 768.
  rules::StageMap stage{level, map.width * map.tileWidth, map.height * map.tileHeight, map.tileWidth, map.tileHeight, {}};
  for (const tmx::Object& object : group->objects) stage.objects.push_back(asStageObject(object));
  for (const rules::MapProblem& problem : rules::playabilityProblems(stage)) report.add(file, problem.where, problem.what);
  for (const rules::StageObject& object : stage.objects) {
    // A kind of 0 stands for an object that brings no enemy.
    if (int kind = rules::spawnedKind(object)) kinds.insert(kind);
  }
}

std::set<int> checkMaps(Report& report) {
  std::set<int> kinds;
  for (int level : rules::battleLevels()) checkMap(level, report, kinds);
  return kinds;
}

// Without a readable list of frames there is nothing to compare, so the first two problems end the
// check. A bad texture does not: the frames are still checked, and both problems can be told.
void checkEnemySheet(int kind, Report& report) {
  std::string name = rules::enemySheet(kind);
  std::string plistName = rules::sheetPlist(name), textureName = rules::sheetTexture(name);
  std::string what = "the sheet of enemy kind " + std::to_string(kind);
  FileUtils* files = FileUtils::getInstance();
  std::string full = files->fullPathForFilename(plistName);
  if (full.empty()) {
    report.add(rules::assetPath(rules::kCharacterFolder, plistName), "", "missing: " + what);
    return;
  }
  plist::SheetInfo sheet;
  std::string why;
  if (!plist::parseSpriteSheet(files->getStringFromFile(full), sheet, plistName, &why)) {
    report.add(treePath(plistName), "", "does not read as a list of frames (" + why + "): " + what);
    return;
  }
  // The texture's name comes from the sheet's own name, not from what the list of frames says.
  if (std::string problem = pictureProblem(textureName); !problem.empty()) {
    report.add(treePath(plistName), "", problem + ": the texture of " + what);
  }
  if (std::string missing = framesMissing(sheet, kind); !missing.empty()) {
    report.add(treePath(plistName), "", "frames the kind plays are missing: " + missing);
  }
}

}  // namespace asset_check
