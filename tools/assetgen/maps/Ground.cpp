#include "tools/assetgen/maps/Ground.h"

#include <algorithm>

#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/tiles/Layout.h"

namespace assetgen {

namespace {

using namespace tile;

enum class Role { Sky, Fringe, Body, RoadEdge, RoadMiddle, Shore };

constexpr int kLowestRoadRow = kMapRows - 2;  // roads stay where the hero walks, above the bottom row

struct Grid {
  int columns;
  std::vector<int> ground, decor;  // tile indexes, −1 for none
  std::vector<Role> roles;

  explicit Grid(int c)
      : columns(c), ground(c * kMapRows, -1), decor(c * kMapRows, -1), roles(c * kMapRows, Role::Sky) {}
  int at(int x, int y) const { return y * columns + x; }
  void setGround(int x, int y, Role role, int tileIndex) {
    roles[at(x, y)] = role;
    ground[at(x, y)] = tileIndex;
  }
  bool freeBody(int x, int y) const {
    return x >= 0 && x < columns && y >= 0 && y < kMapRows && roles[at(x, y)] == Role::Body && decor[at(x, y)] < 0;
  }
};

// A variant differing from `avoid` (and from `alsoAvoid`), favouring the first `common` ones.
int pickVariant(Dice& dice, int count, int common, int avoid, int alsoAvoid = -1) {
  for (;;) {
    int v = dice.unit() < 0.75 ? dice.below(common) : dice.below(count);
    if ((v != avoid && v != alsoAvoid) || count <= 2) return v;
  }
}

void paintBody(Grid& g, int top, Dice& dice) {
  for (int x = 0; x < g.columns; ++x) {
    int left = x > 0 ? g.ground[g.at(x - 1, top)] - kFringe : -1;
    g.setGround(x, top, Role::Fringe, kFringe + pickVariant(dice, kFringeVariants, kFringeVariants, left));
    for (int y = top + 1; y < kMapRows; ++y) {
      int leftBody = x > 0 ? g.ground[g.at(x - 1, y)] - kBody : -1;
      int above = y > top + 1 ? g.ground[g.at(x, y - 1)] - kBody : -1;
      g.setGround(x, y, Role::Body, kBody + pickVariant(dice, kBodyVariants, 4, leftBody, above));
    }
  }
}

// Stretches of water along the bottom row, each closed by a shore end unless it runs off the map.
void paintShore(Grid& g, Dice& dice) {
  int y = kMapRows - 1;
  for (int x = 2 + dice.below(10); x < g.columns - 2; x += 8 + dice.below(16)) {
    int length = 4 + dice.below(9);
    bool runsOff = x + length >= g.columns - 1;
    if (runsOff) length = g.columns - x;
    for (int c = x; c < x + length; ++c) {
      int tileIndex = kShore + dice.below(kShoreVariants);
      if (c == x) tileIndex = kShoreLeft;
      if (c == x + length - 1 && !runsOff) tileIndex = kShoreRight;
      g.setGround(c, y, Role::Shore, tileIndex);
    }
    x += length;
  }
}

struct RoadBand {
  int top;   // row of the top edge
  int rows;  // 2 or 3
};

// Narrow roads twice as often as wide ones.
std::vector<RoadBand> roadBands(int fringe) {
  std::vector<RoadBand> bands;
  for (int top = fringe + 1; top < kLowestRoadRow; ++top) {
    bands.push_back({top, 2});
    bands.push_back({top, 2});
    if (top + 2 <= kLowestRoadRow) bands.push_back({top, 3});
  }
  return bands;
}

void paintRoadSegment(Grid& g, const RoadBand& band, int from, int length, Dice& dice) {
  int to = from + length;  // one past the last column
  for (int c = from; c < to; ++c) {
    for (int r = 0; r < band.rows; ++r) {
      RoadRow row = r == 0 ? kRoadTopRow : r == band.rows - 1 ? kRoadBottomRow : kRoadMidRow;
      int tileIndex = roadTile(row, dice.below(kRoadVariants));
      if (c == from && from > 0) tileIndex = kRoadCapLeft + row;
      if (c == to - 1 && to < g.columns) tileIndex = kRoadCapRight + row;
      g.setGround(c, band.top + r, row == kRoadMidRow ? Role::RoadMiddle : Role::RoadEdge, tileIndex);
    }
  }
}

// Road segments that change height between them, so the way through the map wanders.
void paintRoads(Grid& g, int fringe, Dice& dice) {
  std::vector<RoadBand> bands = roadBands(fringe);
  int previous = -1;
  for (int x = dice.unit() < 0.5 ? 0 : 1 + dice.below(4); x < g.columns - 3;) {
    int choice = dice.below(static_cast<int>(bands.size()));
    while (previous >= 0 && bands[choice].top == bands[previous].top) {
      choice = dice.below(static_cast<int>(bands.size()));
    }
    previous = choice;
    int length = std::min(8 + dice.below(21), g.columns - x);
    paintRoadSegment(g, bands[choice], x, length, dice);
    x += length + 2 + dice.below(6);
  }
}

void placePatches(Grid& g, int fringe, Dice& dice) {
  for (int attempt = 0; attempt < g.columns / 3; ++attempt) {
    int x = dice.below(g.columns - 1), y = fringe + 1 + dice.below(kMapRows - fringe - 2);
    if (g.freeBody(x, y) && g.freeBody(x + 1, y) && g.freeBody(x, y + 1) && g.freeBody(x + 1, y + 1)) {
      int first = dice.unit() < 0.5 ? kPatchDark : kPatchLight;
      g.decor[g.at(x, y)] = first;
      g.decor[g.at(x + 1, y)] = first + 1;
      g.decor[g.at(x, y + 1)] = first + 2;
      g.decor[g.at(x + 1, y + 1)] = first + 3;
    }
  }
}

struct Weighted {
  DecorSlot slot;
  double weight;
};
const Weighted kGroundDecor[] = {
    {kTuftA, 4},    {kTuftB, 3},    {kTuftC, 3},    {kPebbles, 3},          {kRock, 1.5},
    {kPlantA, 3},   {kPlantB, 2},   {kPuddle, 1},   {kPuddleWideLeft, 0.7}, {kRelicA, 0.6},
    {kRelicB, 0.6}, {kRelicC, 0.6}, {kLitter, 3.5},
};

DecorSlot pickGroundDecor(Dice& dice) {
  double total = 0;
  for (const Weighted& w : kGroundDecor) total += w.weight;
  double roll = dice.unit() * total;
  for (const Weighted& w : kGroundDecor) {
    if ((roll -= w.weight) < 0) return w.slot;
  }
  return kTuftA;
}

// Big rocks stand only at the front edge or just under the top edge, out of the fight's way.
bool fits(const Grid& g, DecorSlot slot, int x, int y, int fringe) {
  if (slot == kRock) return y == kMapRows - 1 || y == fringe + 1;
  if (slot == kPuddleWideLeft) return g.freeBody(x + 1, y);
  int left = x > 0 ? g.decor[g.at(x - 1, y)] : -1;
  return left != decorTile(slot);
}

void placeDecor(Grid& g, const GroundTheme& theme, int fringe, Dice& dice) {
  bool puddlesOnRoad = theme.road == RoadPattern::Dirt || theme.road == RoadPattern::Slush;
  for (int y = fringe + 1; y < kMapRows; ++y) {
    for (int x = 0; x < g.columns; ++x) {
      int cell = g.at(x, y);
      double roll = dice.unit();
      if (g.roles[cell] == Role::RoadMiddle) {
        if (roll < 0.12) {
          g.decor[cell] = decorTile(kMarks);
        } else if (roll < 0.16 && puddlesOnRoad) {
          g.decor[cell] = decorTile(kPuddle);
        }
      } else if (g.roles[cell] == Role::RoadEdge && g.ground[cell] < kRoadCapLeft) {
        if (roll < 0.08) g.decor[cell] = decorTile(kMarks);
      } else if (g.freeBody(x, y) && roll < theme.decorDensity) {
        DecorSlot slot = pickGroundDecor(dice);
        if (!fits(g, slot, x, y, fringe)) continue;
        g.decor[cell] = decorTile(slot);
        if (slot == kPuddleWideLeft) g.decor[g.at(x + 1, y)] = decorTile(kPuddleWideRight);
      }
    }
  }
}

std::vector<uint32_t> gidsOf(const std::vector<int>& tiles) {
  std::vector<uint32_t> gids(tiles.size());
  std::transform(tiles.begin(), tiles.end(), gids.begin(),
                 [](int t) { return t < 0 ? 0u : static_cast<uint32_t>(t + 1); });
  return gids;
}

}  // namespace

int fringeRow(int bandTop) {
  // The visible edge lies 28 pixels into the fringe row; keep it 20 points or more above
  // the highest feet so that nobody stands on the sky, and no higher than it needs to be,
  // so that the background keeps its scenery.
  constexpr int kEdgeDepth = 28, kHeadroom = 20;
  return (kMapRows * kSize - kEdgeDepth - kHeadroom - bandTop) / kSize;
}

std::vector<MapLayer> paintGround(int columns, int bandTop, const GroundTheme& theme, uint32_t seed) {
  Grid grid(columns);
  Dice dice(seed);
  int fringe = fringeRow(bandTop);
  paintBody(grid, fringe, dice);
  if (theme.shore) paintShore(grid, dice);
  paintRoads(grid, fringe, dice);
  placePatches(grid, fringe, dice);
  placeDecor(grid, theme, fringe, dice);
  return {{"ground", gidsOf(grid.ground)}, {"decor", gidsOf(grid.decor)}};
}

}  // namespace assetgen
