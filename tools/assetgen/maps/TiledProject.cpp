// The Tiled project beside the stage maps ("map/hero.tiled-project"): every object the battle
// reads as a custom type of its own, coloured by what it is and with a note of what it spawns,
// and an object template of each ("map/templates/<type>.tx") at the size the maps give it, so a
// maker opens a map through the project and places objects from the templates' list instead of
// typing names and sizes.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/rules/EnemyKinds.h"
#include "game/rules/GoOnArrow.h"
#include "game/rules/StageObjects.h"
#include "game/rules/WalkingBand.h"
#include "tools/assetgen/Context.h"

namespace assetgen {

namespace {

using json = nlohmann::json;

constexpr const char* kProject = "map/hero.tiled-project";
constexpr const char* kTemplateFolder = "map/templates/";
constexpr int kSpawnHeight = 100;  // every spawn object of the maps; only its bottom edge counts
constexpr int kGroupWidth = 280, kSingleWidth = 150, kBossWidth = 160;  // as the maps mostly have them
constexpr int kBlockWidth = 960, kBlockHeight = 32;  // it marks the band's top; only its being there counts

// How each kind looks, for the notes: the roster's kinds 1 … 17 (tools/assetgen/characters).
constexpr const char* kLooks[rules::kEnemyKinds] = {
    "a Yellow Turban rebel with a spear",     "a regular with a shield and a sabre",
    "an archer (shoots)",                     "an axeman",
    "a crossbowman (shoots)",                 "a palace guard with a halberd",
    "a southern tribesman with a club",       "a red-faced general with a glaive",
    "a general with a serpent spear",         "a mounted warlord with a sky halberd",
    "a bronze giant with two hammers",        "a stone thrower (shoots)",
    "a southern king on a war elephant",      "a charioteer general",
    "a sorcerer",                             "an iron-clad giant with a great blade",
    "a fire cart (shoots)",
};

struct ObjectType {
  std::string type;  // the class Tiled shows
  std::string name;  // the object's name, which the battle reads
  int width, height;
  std::string colour;  // Tiled's #AARRGGBB
  std::string spawns;
};

std::string kindText(int kind) { return "kind " + std::to_string(kind) + ", " + kLooks[kind - 1]; }

std::vector<ObjectType> objectTypes() {
  const std::string scatter = " Enemies appear anywhere across its width, from half a tile to half a tile plus " +
                              std::to_string(rules::kSpawnScatter - 1) + " points above its bottom edge.";
  std::vector<ObjectType> types;
  for (int kind = 1; kind <= rules::kEnemyKinds; ++kind) {
    bool big = rules::isBigKind(kind);
    std::string spawns = big ? "One big enemy, " + kindText(kind) + ", at two thirds of the battle's level."
                             : "A group of " + kindText(kind) + ": 2 or 3 in the first stages, up to 7 later, at "
                               "the battle's level.";
    types.push_back({rules::kEnemyTypePrefix + std::to_string(kind), rules::kEnemyObject, big ? kSingleWidth : kGroupWidth,
                     kSpawnHeight, big ? "#ffd08020" : "#ff3070c0", spawns + scatter});
  }
  for (int kind = rules::kLastSoldierKind + 1; kind <= rules::kEnemyKinds; ++kind) {
    std::string panel = rules::hasBossPanel(kind) ? " Its bar shows in the boss panel."
                                                  : " This kind has no boss panel: the stage tables never make it a boss.";
    types.push_back({rules::kBossTypePrefix + std::to_string(kind), rules::kBossObject, kBossWidth, kSpawnHeight,
                     "#ffc02020", "The battle's boss, " + kindText(kind) + ", alone, at the battle's level." + panel + scatter});
  }
  types.push_back({rules::kArrowObject, rules::kArrowObject, rules::kArrowSide, rules::kArrowSide, "#ffe0c040",
                   "The go-on arrow, shown once the battle is won, centred on the object's left edge half a tile above "
                   "its bottom; the hero walks into it to go on. One a map, within his reach."});
  types.push_back({rules::kBlockObject, rules::kBlockObject, kBlockWidth, kBlockHeight, "#ff808080",
                   "Raises the top of the walking band from " + std::to_string(rules::kOpenBandTop) +
                       " to the level's posY - " + std::to_string(rules::kBlockDrop) +
                       " points above the map's bottom; where it lies and its size do not matter."});
  return types;
}

json project(const std::vector<ObjectType>& types) {
  json classes = json::array();
  int id = 1;
  for (const ObjectType& t : types) {
    classes.push_back({{"id", id++},
                       {"name", t.type},
                       {"type", "class"},
                       {"useAs", {"object"}},
                       {"color", t.colour},
                       {"drawFill", true},
                       {"members", {{{"name", "spawns"}, {"type", "string"}, {"value", t.spawns}}}}});
  }
  return {{"automappingRulesFile", ""}, {"commands", json::array()}, {"compatibilityVersion", 1100},
          {"extensionsPath", "extensions"}, {"folders", {"."}}, {"properties", json::array()},
          {"propertyTypes", classes}};
}

std::string objectTemplate(const ObjectType& t) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template>\n <object name=\"" + t.name + "\" type=\"" + t.type +
         "\" width=\"" + std::to_string(t.width) + "\" height=\"" + std::to_string(t.height) + "\"/>\n</template>\n";
}

void writeProject(const Context& context) {
  std::vector<ObjectType> types = objectTypes();
  context.writeText(kProject, project(types).dump(4) + "\n");
  for (const ObjectType& t : types) context.writeText(kTemplateFolder + t.type + ".tx", objectTemplate(t));
}

}  // namespace

REGISTER_GENERATOR("tiled-project", writeProject);

}  // namespace assetgen
