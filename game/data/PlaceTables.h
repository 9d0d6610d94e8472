#pragma once
#include <string>
#include <vector>

#include "data/Records.h"

// The places the hero fights: the campaign's stages and the world map's cities, a row each.
constexpr const char* kStageTableFile = "map_0.json";
constexpr const char* kCityTableFile = "map_1.json";

// Appends the rows of a place table to `rows` in file order. False (after one log line) when
// the file is missing or does not parse; `rows` is then left as it was.
bool readPlaceTable(const std::string& fileName, std::vector<GameResult>& rows);
