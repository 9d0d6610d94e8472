#pragma once
// The battle levels: campaign stages and city battles, and the files each one loads.
#include <string>
#include <vector>

namespace rules {

constexpr int kStages = 64;  // campaign stages, battle levels 0 … 63
constexpr int kCities = 31;  // city battles, battle levels 100 … 130
constexpr int kFirstCityLevel = 100;
constexpr int kLastStage = kStages - 1;
constexpr int kLastCityLevel = kFirstCityLevel + kCities - 1;

constexpr bool isCityLevel(int level) { return level >= kFirstCityLevel; }
constexpr bool isBattleLevel(int level) {
  return (level >= 0 && level <= kLastStage) || (level >= kFirstCityLevel && level <= kLastCityLevel);
}

// Every battle level: the stages in order, then the cities.
inline std::vector<int> battleLevels() {
  std::vector<int> levels;
  for (int stage = 0; stage <= kLastStage; ++stage) levels.push_back(stage);
  for (int city = kFirstCityLevel; city <= kLastCityLevel; ++city) levels.push_back(city);
  return levels;
}

// "map<s>.tmx" for stage s, "level<c>.tmx" for city c.
inline std::string stageMapFile(int level) {
  return isCityLevel(level) ? "level" + std::to_string(level - kFirstCityLevel) + ".tmx"
                            : "map" + std::to_string(level) + ".tmx";
}

// Twelve backgrounds "map0.png" … "map11.png", taken in turn by the levels.
constexpr int kBackgrounds = 12;
constexpr int backgroundOf(int level) { return level % kBackgrounds; }
inline std::string backgroundPicture(int background) { return "map" + std::to_string(background) + ".png"; }

}  // namespace rules
