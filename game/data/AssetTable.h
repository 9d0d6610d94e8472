#pragma once
#include <string>

#include "engine/storage/Json.h"

// Reads a JSON data table shipped with the game, found through the asset search folders.
// False (after one log line) when the file is missing or does not parse; `document` is then
// null, so the caller's table keeps the rows it had.
bool readAssetTable(const std::string& name, engine::json::Value& document);
