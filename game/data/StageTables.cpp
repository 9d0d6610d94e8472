// The stage table ("map_0.json") and the city table ("map_1.json"), read from the assets.
#include "data/AssetTable.h"
#include "data/GameData.h"
#include "data/PlaceTables.h"

void GameData::readResult(const char* fileName) { readTable(fileName, stageTable); }

void GameData::readCountry() { readTable(kCityTableFile, cityTable); }

bool readPlaceTable(const std::string& fileName, std::vector<GameResult>& rows) {
  engine::json::Value document;
  if (!readAssetTable(fileName, document)) return false;
  for (const engine::json::Value& row : engine::json::dataArray(document)) {
    GameResult result;
    result.name = engine::json::getString(row, "name");
    result.xp = engine::json::getInt(row, "xp");
    result.coin = engine::json::getInt(row, "coin");
    result.sword = engine::json::getInt(row, "sword");
    result.card = engine::json::getInt(row, "card");
    result.chalevel = engine::json::getInt(row, "chalevel");
    result.boss = engine::json::getString(row, "boss");
    result.picture = engine::json::getString(row, "picture");
    rows.push_back(result);
  }
  return true;
}

// Rows are appended as they come; callers read a table only while it is empty.
void GameData::readTable(const char* fileName, std::vector<GameResult>& table) { readPlaceTable(fileName, table); }
