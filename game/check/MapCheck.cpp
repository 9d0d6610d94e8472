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

// Numbers are cut to whole ones by the same cast the battle uses on x, y and width, so the rules
// judge the values the game would see.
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

// Collects the sheet's names into a set, then asks it for every frame of each motion, numbered
// from 1.
std::string framesMissing(const plist::SheetInfo& sheet, int kind) {
  std::set<std::string> names;
  for (const plist::FrameInfo& frame : sheet.frames) names.insert(frame.name);
  std::string missing;
  int count = 0;
  for (rules::EnemyMotion motion : rules::kEnemyMotions) {
    for (int n = 1; n <= rules::enemyFrames(kind).of(motion); ++n) {
      std::string frame = rules::frameName(rules::enemyFramePrefix(kind, motion), n);
      if (names.count(frame)) continue;
      // Only three names are listed but all are counted: five missing frames read as three names
      // "and 2 more".
      if (++count <= 3) missing += (missing.empty() ? "" : ", ") + frame;
    }
  }
  if (count > 3) missing += " and " + std::to_string(count - 3) + " more";
  return missing;
}

}  // namespace

// Stops at the first thing that keeps the map's objects from being read; such a map adds nothing
// to `kinds` and so brings no sheets to check.
void checkMap(int level, Report& report, std::set<int>& kinds) {
  std::string name = rules::stageMapFile(level);
  // Until the map is found, `file` is the place it should lie in; once found, treePath names the
  // place it does lie in.
  std::string file = rules::assetPath(rules::kMapFolder, name);
  std::string full = FileUtils::getInstance()->fullPathForFilename(name);
  tmx::MapInfo map;
  if (full.empty()) {
    report.add(file, "", "missing: battle level " + std::to_string(level) + " has no map");
    return;
  }
  file = treePath(name);
  if (!tmx::parseFile(full, map)) {
    report.add(file, "", "does not read as a Tiled map");
    return;
  }
  const tmx::ObjectGroup* group = map.objectGroup(rules::kObjectGroup);
  if (!group) {
    report.add(file, "", std::string("no object group \"") + rules::kObjectGroup + "\": no enemies and no way on");
    return;
  }
  // The width is handed over in pixels, the unit of the objects' x: 100 tiles of 32 make 3200.
  rules::StageMap stage{level, map.width * map.tileWidth, map.tileHeight, {}};
  for (const tmx::Object& object : group->objects) stage.objects.push_back(asStageObject(object));
  for (const rules::MapProblem& problem : rules::playabilityProblems(stage)) report.add(file, problem.where, problem.what);
  for (const rules::StageObject& object : stage.objects) {
    // Zero means the object brings no enemy. The set holds a kind shared by many maps once, so its
    // sheet is checked once.
    if (int kind = rules::spawnedKind(object)) kinds.insert(kind);
  }
}

std::set<int> checkMaps(Report& report) {
  std::set<int> kinds;
  for (int level : rules::battleLevels()) checkMap(level, report, kinds);
  return kinds;
}

// A sheet that is missing or unreadable ends the check, as there are no frames to compare; a bad
// texture does not, so one sheet can report both its picture and its frames.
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
  if (!plist::parseSpriteSheet(files->getStringFromFile(full), sheet, plistName)) {
    report.add(treePath(plistName), "", "does not read as a list of frames: " + what);
    return;
  }
  if (std::string problem = pictureProblem(textureName); !problem.empty()) {
    report.add(treePath(plistName), "", problem + ": the texture of " + what);
  }
  if (std::string missing = framesMissing(sheet, kind); !missing.empty()) {
    report.add(treePath(plistName), "", "frames the kind plays are missing: " + missing);
  }
}

}  // namespace asset_check
