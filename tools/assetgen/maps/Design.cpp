/*
 * Turns the JSON text of the level table into LevelDesign rows, checking the shape of the data on
 * the way down from section to row to enemy group. The first problem stops the reading and leaves
 * a message in `error`. Rows are appended to `levels` as they pass, so after a failure it may hold
 * part of the table. A row's level is its section's first level plus its position.
 */
#include "tools/assetgen/maps/Design.h"

#include <nlohmann/json.hpp>

#include "game/rules/Stages.h"

namespace assetgen {

namespace {

using nlohmann::json;

// A number written with a fraction, such as 3.0, does not count as an integer.
bool isInt(const json& value) { return value.is_number_integer(); }

bool readGroup(const json& entry, EnemyGroup& group) {
  // The size is tested before the elements are indexed, since reading past the end of a const
  // array is undefined.
  if (!entry.is_array() || entry.size() != 4 || !entry[0].is_string() || !isInt(entry[1]) || !isInt(entry[2]) ||
      !isInt(entry[3])) {
    return false;
  }
  group = {entry[0].get<std::string>(), entry[1].get<int>(), entry[2].get<int>(), entry[3].get<int>()};
  return true;
}

bool readRow(const json& row, const char* indexKey, int index, int level, LevelDesign& design, std::string& error) {
  std::string where = std::string(indexKey) + " " + std::to_string(index);
  // The row must carry its own position, so a missing or swapped row is caught instead of shifting
  // later levels.
  if (!row.is_object() || !row.contains(indexKey) || row[indexKey] != index) {
    error = "expected the row of " + where;
    return false;
  }
  // A missing key yields null, which fails the type test just as a wrong type does.
  if (!isInt(row.value("theme", json())) || !isInt(row.value("length", json())) ||
      !row.value("block", json()).is_boolean() || !row.value("groups", json()).is_array()) {
    error = where + ": needs an integer \"theme\" and \"length\", a boolean \"block\" and a \"groups\" array";
    return false;
  }
  design = {level, row["theme"].get<int>(), row["length"].get<int>(), row["block"].get<bool>(), {}};
  if (design.theme != rules::backgroundOf(level)) {
    error = where + ": theme " + std::to_string(design.theme) + " is not the background of level " +
            std::to_string(level) + " (" + std::to_string(rules::backgroundOf(level)) + ")";
    return false;
  }
  for (const json& entry : row["groups"]) {
    EnemyGroup group;
    if (!readGroup(entry, group)) {
      error = where + ": a group is not [type, x, y, width]: " + entry.dump();
      return false;
    }
    design.groups.push_back(group);
  }
  return true;
}

bool readSection(const json& root, const char* section, const char* indexKey, int count, int firstLevel,
                 std::vector<LevelDesign>& levels, std::string& error) {
  if (!root.contains(section) || !root[section].is_array() || root[section].size() != static_cast<size_t>(count)) {
    error = std::string("\"") + section + "\" must list " + std::to_string(count) + " rows";
    return false;
  }
  for (int i = 0; i < count; ++i) {
    LevelDesign design;
    if (!readRow(root[section][i], indexKey, i, firstLevel + i, design, error)) return false;
    levels.push_back(design);
  }
  return true;
}

}  // namespace

bool parseLevelTable(const std::string& text, std::vector<LevelDesign>& levels, std::string& error) {
  // The last two arguments turn exceptions off, so malformed text gives a discarded value, and
  // allow comments in the table.
  json root = json::parse(text, nullptr, false, true);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return false;
  }
  return readSection(root, "stages", "stage", rules::kStages, 0, levels, error) &&
         readSection(root, "cities", "city", rules::kCities, rules::kFirstCityLevel, levels, error);
}

}  // namespace assetgen
