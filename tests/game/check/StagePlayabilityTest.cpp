// The playability rules the asset generator and `hero --check` share, at the edges where the
// battle's own clamps and box test put them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/StageObjects.h"
#include "rules/StagePlayability.h"

using rules::StageMap;
using rules::StageObject;

namespace {

// Level 1: posY 420, so the band runs from 80 to 300 without a block and to 370 with one,
// measured up from the map's bottom; the problems give Tiled's y, down from the top of the
// 640-high map (the band from y 340 to 560). The map is 2000 wide: the hero's feet keep to
// x 60 … 1970. Objects sit half a 32-point tile below where their enemies (and the arrow's box)
// begin.
constexpr int kLevel = 1, kWidth = 2000, kHeight = 640, kTile = 32;

StageObject arrowAt(int x, int y) { return {9, "translate", "", x, y, 100, 100}; }
StageObject group(const std::string& type, int x, int y, int width = 200) { return {4, "enemy", type, x, y, width, 100}; }

// `count` copies of `spawn`, and the arrow.
std::vector<StageObject> crowd(int count, const StageObject& spawn, const StageObject& arrow) {
  std::vector<StageObject> objects(static_cast<size_t>(count), spawn);
  objects.push_back(arrow);
  return objects;
}

std::vector<std::string> problemsOf(std::vector<StageObject> objects) {
  std::vector<std::string> lines;
  for (const rules::MapProblem& p : rules::playabilityProblems(StageMap{kLevel, kWidth, kHeight, kTile, kTile, std::move(objects)})) {
    lines.push_back(p.where.empty() ? p.what : p.where + ": " + p.what);
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

TEST(StagePlayability, EdgesOfTheBandAndTheReach) {
  struct Case {
    const char* what;
    std::vector<StageObject> objects;
    std::vector<const char*> expected;  // a piece of each problem expected, in order
  };
  const StageObject soldier = group("enemy1", 300, 64);  // enemies at 80 … 179
  // Drawn about 273 up (Tiled's y 367), 140 before the map's end: the view at the end shows it at
  // x 770 … 870 of the screen.
  const StageObject arrow = arrowAt(1860, 257);
  const StageObject block = {7, "block", "", 0, 370, kWidth, 32};
  const Case cases[] = {
      {"a sound map", {soldier, arrow}, {}},
      {"a soldier group on the band's floor", {group("enemy1", 300, 64), arrow}, {}},
      {"a point lower", {group("enemy1", 300, 63), arrow},
       {"object \"enemy1\" #4 at x 300, y 477 (tile 9, 14): below the walking band: its enemies stand as low as "
        "y 561, the band ends at y 560"}},
      {"a big kind keeps above 150", {group("enemy9", 300, 133), arrow},
       {"its enemies stand as low as y 491, the band ends at y 490"}},
      {"scattered up to the top", {group("enemy1", 300, 185), arrow}, {}},
      {"a point higher", {group("enemy1", 300, 186), arrow},
       {"above the walking band: its enemies stand as high as y 339, the band begins at y 340"}},
      {"a block lowers the top", {group("enemy1", 300, 255), arrowAt(1860, 292), block}, {}},
      {"zero width", {group("enemy1", 300, 64, 0), arrow}, {"zero width (0)"}},
      {"left of the reach", {group("enemy1", 59, 64), arrow}, {"enemies appear at x 59..258"}},
      {"to the right edge", {group("enemy1", 1771, 64), arrow}, {}},
      {"past it", {group("enemy1", 1772, 64), arrow}, {"out of the hero's reach 60..1970"}},
      {"a type of no kind", {group("enemy18", 300, 64), arrow}, {"type \"enemy18\" names no enemy kind"}},
      {"a soldier as a boss", {{4, "boss", "boss3", 300, 64, 200, 100}, arrow}, {"names no boss kind (boss8 to boss17)"}},
      // The arrow is drawn 100 × 100 about its position; the hero's body (136 × 166) meets it.
      // Within his reach, the next rules decide.
      {"the drawn arrow touching the reach's right edge", {soldier, arrowAt(2020, 257)},
       {"the go-on arrow drawn at x 1970..2070, y 317..417 is partly off the screen once the view reaches the map's "
        "end (it shows x 1040..2000)"}},
      {"beyond it", {soldier, arrowAt(2021, 257)}, {"the go-on arrow drawn at x 1971..2071, y 317..417 is out of"}},
      {"its top touching the floor", {soldier, arrowAt(1860, 14)},
       {"y 560..660 is partly off the screen", "feet at y 560..826, 0 of the 220 points"}},
      {"below it", {soldier, arrowAt(1860, 13)}, {"is out of the hero's reach (x 60..1970, feet at y 340..560)"}},
      {"its bottom touching the top of his head", {soldier, arrowAt(1860, 500)},
       {"meets the hero only with his feet at y 74..340, 0 of the 220 points"}},
      {"above it", {soldier, arrowAt(1860, 501)}, {"the go-on arrow drawn at x 1810..1910, y 73..173"}},
      // Where the HUD's buttons lie once the view has reached the map's end.
      {"down among the skill buttons", {soldier, arrowAt(1860, 124)},
       {"drawn at x 1810..1910, y 450..550 lies under the attack button", "feet at y 450..716"}},
      {"over the stick", {soldier, arrowAt(1160, 200)}, {"lies under the stick", "186 of the 220 points"}},
      {"at the band's height above the stick", {soldier, arrowAt(1160, 257)}, {}},
      // His feet meet the arrow over 266 points of depth: on this band all of it, on a deep one
      // as much.
      {"a little low for the band", {soldier, arrowAt(1860, 233)},
       {"drawn about y 391 meets the hero only with his feet at y 341..607, 219 of the 220 points of the walking "
        "band's depth (y 340..560) it could; drawn about y 367 it meets them all"}},
      {"a little high", {soldier, arrowAt(1860, 281)}, {"feet at y 293..559, 219 of the 220"}},
      {"the open band's height on a deep band", {group("enemy1", 300, 255), arrow, block},
       {"243 of the 266 points of the walking band's depth (y 270..560) it could; drawn about y 332"}},
      {"no arrow", {soldier}, {"no \"translate\" object"}},
      {"two arrows", {soldier, arrow, arrow}, {"2 \"translate\" objects"}},
      {"nothing to fight", {arrow}, {"no \"enemy\" or \"boss\" object"}},
      {"as many groups as a battle takes", crowd(rules::kMostSpawnObjects, soldier, arrow), {}},
      {"one more", crowd(rules::kMostSpawnObjects + 1, soldier, arrow),
       {"129 \"enemy\" and \"boss\" objects, more than the 128 a battle takes"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found = problemsOf(c.objects);
    ASSERT_EQ(found.size(), c.expected.size()) << c.what << ":\n" << joined(found);
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_NE(found[i].find(c.expected[i]), std::string::npos) << c.what << ": " << found[i];
    }
  }
}

TEST(StagePlayability, KindsAsTheBattleReadsThem) {
  struct Case {
    const char* name;
    const char* type;
    int kind;
  };
  const Case cases[] = {
      {"enemy", "enemy1", 1},  {"enemy", "enemy17", 17}, {"enemy", "enemy0", 0},  {"enemy", "enemy07", 0},
      {"enemy", "boss9", 0},   {"boss", "boss8", 8},     {"boss", "boss7", 0},    {"boss", "enemy9", 0},
      {"translate", "enemy1", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::spawnedKind({1, c.name, c.type, 0, 0, 1, 1}), c.kind) << c.name << " " << c.type;
  }
}
