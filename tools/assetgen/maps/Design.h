#pragma once
#include <string>
#include <vector>

namespace assetgen {

// One row of the level design table (assets/levels/levels.json).
struct EnemyGroup {
  std::string type;  // "enemy1" … "enemy17" for a group, "boss<k>" for a boss
  int x;             // left edge of the spawn area
  int y;             // bottom edge, measured up from the map's bottom as the game reads it
  int width;
};

struct LevelDesign {
  int level;    // battle level: stage s, or 100 + city index
  int theme;    // background picture, always the level's own (rules::backgroundOf)
  int columns;  // map length in tiles
  bool block;   // a "block" object raises the top of the walking band to posY − 50
  std::vector<EnemyGroup> groups;
};

// Reads the table: every stage 0 … 63 and city 0 … 30 exactly once, in order. Returns false
// with a message naming the row on any malformed or missing entry.
bool parseLevelTable(const std::string& json, std::vector<LevelDesign>& levels, std::string& error);

}  // namespace assetgen
