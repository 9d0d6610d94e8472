#pragma once
#include <string>
#include <vector>

#include "tools/assetgen/maps/Map.h"

namespace assetgen {

// The heights the hero's feet may take on a battle level, as the battle bounds them
// (game/rules/WalkingBand.h).
struct WalkingBand {
  int bottom;
  int top;
};
WalkingBand walkingBand(int level, bool hasBlock);

// The boss kind a level must carry (0 for none): every fourth campaign stage from stage 7 on and
// every city, taking the kinds with a boss panel in turn, as the stage and city tables give their
// bosses.
int scheduledBoss(int level);

// Everything that would make the map unplayable (game/rules/StagePlayability.h, as the battle
// will read the file) or unlike its table row, one message each. Empty when the map is sound.
std::vector<std::string> checkPlayable(const TiledMap& map);

}  // namespace assetgen
