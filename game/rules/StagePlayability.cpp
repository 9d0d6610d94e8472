/*
 * Works out, from a map's numbers alone, where the hero can go, then tests the go-on arrow and the
 * enemy spawns against that area and words a message for each mismatch. playabilityProblems drives
 * it: it computes the reach once, hands it to the arrow and spawn checks, and these append to one
 * shared list. The map is never changed. Comparisons use heights measured up from the map's
 * bottom; they turn into Tiled's downward y only when a message is built, so mixing the two in a
 * comparison would give wrong answers.
 */
#include "StagePlayability.h"

#include <algorithm>
#include <cmath>

#include "EnemyKinds.h"
#include "GoOnArrow.h"
#include "HudLayout.h"
#include "StageObjects.h"
#include "WalkingBand.h"

namespace rules {

namespace {

std::string span(int from, int to) { return std::to_string(from) + ".." + std::to_string(to); }

// A height measured up from the map's bottom, as the battle measures it, as Tiled's y.
int tiledY(const StageMap& map, int up) { return map.height - up; }
// A span of such heights as Tiled's y, top first.
std::string tiledSpan(const StageMap& map, int low, int high) { return span(tiledY(map, high), tiledY(map, low)); }

// Heights here count up from the map's bottom, so top is the larger number; tiledSpan swaps them
// for messages.
struct Reach {
  int left, right, bottom, top;  // where the hero's feet may go, edges included
};

Reach heroReach(const StageMap& map) {
  return {kHeroLeftmost, map.width - kHeroRightMargin, kBandBottom, bandTopOf(map)};
}

// Where the player sees the arrow: inside the window and clear of every HUD button once the view
// has scrolled to the map's end (the map is one window high, so its y is the screen's).
void checkArrowInSight(const StageMap& map, const StageObject& arrow, int x, int y, const std::string& drawn,
                       std::vector<MapProblem>& problems) {
  // On a map 1920 wide the last window starts at x 960, so an arrow at x 1800 is centred at 840 on
  // the screen.
  Box onScreen = arrowOnScreenAtMapEnd(x, y, map.width);
  const int viewLeft = map.width - kDesignWidth;
  std::string view = " once the view reaches the map's end (it shows x " + span(viewLeft, map.width) + ")";
  // One problem at most: an arrow partly off the screen is not also tested against the buttons,
  // and only the first button it lies under is named.
  if (!onScreen.inside(kScreen)) {
    problems.push_back({describeObject(map, arrow), drawn + " is partly off the screen" + view});
  } else if (const HudButton* button = hudButtonUnder(onScreen)) {
    problems.push_back({describeObject(map, arrow), drawn + " lies under " + button->name + view});
  }
}

// Where a hero walking along the band meets the arrow: at every depth of it, or on a band deeper
// than his body and the arrow span, at as many as can.
void checkArrowMetAlongTheBand(const StageMap& map, const StageObject& arrow, int y, const Reach& reach,
                               std::vector<MapProblem>& problems) {
  // An arrow at height 300 meets feet from 84 to 350, a span of 266. A band 200 deep therefore
  // asks for all 200 points, one 400 deep for only 266.
  int met = bandDepthMeeting(y, reach.top), most = mostBandDepthMet(reach.top);
  if (met >= most) return;
  FeetSpan feet = feetMeetingArrow(y);
  std::string share = std::to_string(met) + " of the " + std::to_string(most) + " points of the walking band's depth";
  problems.push_back({describeObject(map, arrow), "the go-on arrow drawn about y " + std::to_string(tiledY(map, y)) +
                                                      " meets the hero only with his feet at y " +
                                                      tiledSpan(map, feet.low, feet.high) + ", " + share + " (y " +
                                                      tiledSpan(map, reach.bottom, reach.top) +
                                                      ") it could; drawn about y " +
                                                      std::to_string(tiledY(map, arrowHeightFor(reach.top))) +
                                                      " it meets them all"});
}

void checkArrows(const StageMap& map, const Reach& reach, std::vector<MapProblem>& problems) {
  // Pointers into map.objects, good only while that vector stays unchanged; the const map sees to
  // that here.
  std::vector<const StageObject*> arrows;
  for (const StageObject& object : map.objects) {
    if (object.name == kArrowObject) arrows.push_back(&object);
  }
  if (arrows.empty()) {
    problems.push_back({"", "no \"translate\" object: a cleared stage shows no go-on arrow"});
    return;
  }
  if (arrows.size() > 1) {
    problems.push_back({"", std::to_string(arrows.size()) + " \"translate\" objects: only the last one's arrow shows"});
  }
  // The hero goes on when his body meets the arrow as it is drawn.
  const StageObject& arrow = *arrows.back();
  // Half a tile is added to the object's y: with tiles 32 high, y 200 draws the arrow about 216.
  int x = arrow.x, y = spawnHeight(arrow.y, map.tileHeight);
  const int half = kArrowSide / 2;
  const std::string drawn = "the go-on arrow drawn at x " + span(x - half, x + half) + ", y " +
                            tiledSpan(map, y - half, y + half);
  if (!arrowWithinReach(x, y, map.width, reach.top)) {
    problems.push_back({describeObject(map, arrow), drawn + " is out of the hero's reach (x " +
                                                        span(reach.left, reach.right) + ", feet at y " +
                                                        tiledSpan(map, reach.bottom, reach.top) + ")"});
    // Sight and band depth are not checked for an arrow the hero cannot touch, so it yields this
    // one message.
    return;
  }
  checkArrowInSight(map, arrow, x, y, drawn, problems);
  checkArrowMetAlongTheBand(map, arrow, y, reach, problems);
}

// An object without a valid kind stops at that message, because the floor below depends on the
// kind. The later tests are independent, so one object can add several problems.
void checkSpawn(const StageMap& map, const StageObject& object, const Reach& reach, std::vector<MapProblem>& problems) {
  std::string where = describeObject(map, object);
  int kind = spawnedKind(object);
  if (kind == 0) {
    bool boss = object.name == kBossObject;
    std::string prefix = boss ? kBossTypePrefix : kEnemyTypePrefix;
    int first = boss ? kLastSoldierKind + 1 : 1;
    problems.push_back({where, "type \"" + object.type + "\" names no " + (boss ? "boss" : "enemy") + " kind (" +
                                   prefix + std::to_string(first) + " to " + prefix + std::to_string(kEnemyKinds) + ")"});
    return;
  }
  if (object.width < 1) {
    problems.push_back({where, "zero width (" + std::to_string(object.width) + "): its enemies have no room to appear"});
  }
  // Big kinds are held to a floor of their own instead of the band's bottom; the top limit is the
  // same for both.
  int floor = isBigKind(kind) ? kBigEnemyFloor : reach.bottom;
  // The scatter adds 0 to 99: an object at y 200 with tiles 32 high spawns from 216 to 315, and
  // both ends must fit.
  int lowest = spawnHeight(object.y, map.tileHeight), highest = lowest + kSpawnScatter - 1;
  if (lowest < floor) {
    problems.push_back({where, "below the walking band: its enemies stand as low as y " +
                                   std::to_string(tiledY(map, lowest)) + ", the band ends at y " +
                                   std::to_string(tiledY(map, floor))});
  }
  if (highest > reach.top) {
    problems.push_back({where, "above the walking band: its enemies stand as high as y " +
                                   std::to_string(tiledY(map, highest)) + ", the band begins at y " +
                                   std::to_string(tiledY(map, reach.top))});
  }
  // The last column is included, so x 300 with width 50 ends at 349. A width below 1 counts as one
  // column, which keeps right from falling left of x.
  int right = object.x + std::max(object.width, 1) - 1;
  if (object.x < reach.left || right > reach.right) {
    problems.push_back({where, "enemies appear at x " + span(object.x, right) + ", out of the hero's reach " +
                                   span(reach.left, reach.right)});
  }
}

}  // namespace

// Adding the height before flipping gives the top edge, since the object's own y is its bottom.
std::string describeObject(const StageMap& map, const StageObject& object) {
  int x = object.x, y = tiledY(map, object.y + object.height);
  // Floor, not integer division, so a point 5 pixels left of the map lies in tile -1 rather than
  // 0.
  auto cell = [](int at, int side) { return std::to_string(static_cast<int>(std::floor(double(at) / side))); };
  std::string tile = map.tileWidth > 0 && map.tileHeight > 0
                         ? " (tile " + cell(x, map.tileWidth) + ", " + cell(y, map.tileHeight) + ")"
                         : "";
  return "object \"" + (object.type.empty() ? object.name : object.type) + "\" #" + std::to_string(object.id) + " at x " +
         std::to_string(x) + ", y " + std::to_string(y) + tile;
}

bool isSpawnObject(const StageObject& object) { return isSpawnObjectName(object.name); }

// The name picks the prefix and range, so a "boss" object typed "enemy9" gives 0, as does
// "enemy03" with its leading zero.
int spawnedKind(const StageObject& object) {
  if (object.name == kEnemyObject) return kindNamed(object.type, kEnemyTypePrefix, 1, kEnemyKinds);
  if (object.name == kBossObject) return kindNamed(object.type, kBossTypePrefix, kLastSoldierKind + 1, kEnemyKinds);
  return 0;
}

// Only the presence of a "block" object counts: its position and size play no part, and several
// act as one.
int bandTopOf(const StageMap& map) {
  bool block = std::any_of(map.objects.begin(), map.objects.end(),
                           [](const StageObject& object) { return object.name == kBlockObject; });
  return walkingBandTop(levelPosY(map.level), block);
}

std::vector<MapProblem> playabilityProblems(const StageMap& map) {
  std::vector<MapProblem> problems;
  Reach reach = heroReach(map);
  checkArrows(map, reach, problems);
  int spawns = 0;
  for (const StageObject& object : map.objects) {
    if (!isSpawnObject(object)) continue;
    // Counted before the kind is checked, so a map whose spawn objects all have bad types is not
    // also reported as having nothing to fight.
    ++spawns;
    checkSpawn(map, object, reach, problems);
  }
  if (spawns == 0) problems.push_back({"", "no \"enemy\" or \"boss\" object: nothing to fight"});
  if (spawns > kMostSpawnObjects) {
    problems.push_back({"", std::to_string(spawns) + " \"enemy\" and \"boss\" objects, more than the " +
                                std::to_string(kMostSpawnObjects) + " a battle takes: it does not start"});
  }
  return problems;
}

}  // namespace rules
