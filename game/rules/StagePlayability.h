#pragma once
// Whether a battle map can be played the way the battle reads it: the go-on arrow within the
// hero's reach, and every "enemy" and "boss" object naming a kind and putting its enemies
// inside the walking band. The asset generator checks the maps it is about to write with it,
// the game's asset check the maps it reads back.
#include <string>
#include <vector>

namespace rules {

// A map object as the battle sees it.
struct StageObject {
  int id = 0;
  std::string name;  // "translate", "enemy", "boss", "block" …
  std::string type;  // the kind of an "enemy" or "boss" object
  int x = 0, y = 0;  // bottom-left corner, y measured up from the map's bottom
  int width = 0, height = 0;
};

struct StageMap {
  int level = 0;                     // battle level: stage s, or 100 + city index
  int width = 0, height = 0;         // in pixels
  int tileWidth = 0, tileHeight = 0; // in pixels
  std::vector<StageObject> objects;
};

// Problems speak of places as the map's maker sees them in Tiled: x right and y down from the
// map's top-left corner, in pixels, with the tile a point lies in.
struct MapProblem {
  std::string where;  // `object "enemy3" #4 at x 300, y 476 (tile 9, 7)`, or empty for the map as a whole
  std::string what;
};

// How problems name an object: by its type, or its name when it has none, its id, and where its
// top-left corner stands.
std::string describeObject(const StageMap& map, const StageObject& object);

// The kind an "enemy" or "boss" object spawns, read from its type as the battle reads it: a
// group names any kind ("enemy<k>"), a boss only the big ones ("boss<k>"). 0 for none, and
// for an object of another name.
int spawnedKind(const StageObject& object);
bool isSpawnObject(const StageObject& object);

// The top of the band the hero's feet keep to on this map (a "block" object lowers it).
int bandTopOf(const StageMap& map);

// Every reason the map cannot be played as it stands; empty when it is sound.
std::vector<MapProblem> playabilityProblems(const StageMap& map);

}  // namespace rules
