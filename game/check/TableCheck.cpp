// The data tables, read with the game's own readers: every row's references to the equipment
// table and to pictures, and the texts they give the screens.
#include <map>

#include "check/AssetCheck.h"
#include "data/Config.h"
#include "data/PlaceTables.h"
#include "progression/Shop.h"
#include "rules/Skills.h"
#include "rules/Stages.h"
#include "texts/Fonts.h"

namespace asset_check {

namespace {

using Equipment = std::map<int, ZhuangBeiType>;

// An empty picture name is a problem here too, so callers whose picture is optional must test it
// first.
void checkPicture(const std::string& file, const std::string& where, const std::string& picture, Report& report) {
  if (std::string problem = pictureProblem(picture); !problem.empty()) report.add(file, where, problem);
}

// The map's key is the equipment type, which is what the other tables refer to. Names go to
// `texts` even when the row's picture is bad, so the glyph check still sees them.
void checkEquipment(const Equipment& items, Report& report, std::vector<ShownText>& texts) {
  std::string file = treePath(kEquipmentTableFile);
  if (items.empty()) report.add(file, "", "no equipment: the table is missing, unreadable or empty");
  for (const auto& [type, item] : items) {
    std::string where = "type " + std::to_string(type);
    checkPicture(file, where, item.picture, report);
    texts.push_back({file, where + " \"name\"", fonts::kPlain, item.name});
  }
}

void checkSkills(Report& report, std::vector<ShownText>& texts) {
  std::string file = treePath(kSkillTableFile);
  std::map<int, tagServerSkillInfo> skills = Config::sharedConfig()->getSkills();
  // Counts through the types the game expects instead of the rows, so a type absent from the table
  // is noticed.
  for (int type = 1; type <= rules::kSkillTypes; ++type) {
    auto skill = skills.find(type);
    std::string where = "skill type " + std::to_string(type);
    if (skill == skills.end()) {
      report.add(file, where, "missing: the skills page and the skill bar have nothing for it");
      continue;
    }
    const std::string& stem = skill->second.picture;
    std::string problems;
    // Three pictures are named from the row's stem, the panel icon from the type number. Their
    // problems are joined into one line per skill.
    for (const std::string& picture :
         {rules::skillButton(stem), rules::skillPressed(stem), rules::skillCooling(stem), rules::skillPanelIcon(type)}) {
      std::string problem = pictureProblem(picture);
      if (!problem.empty()) problems += (problems.empty() ? "" : ", ") + problem;
    }
    if (!problems.empty()) report.add(file, where, problems);
    texts.push_back({file, where + " \"name\"", fonts::kPlain, skill->second.name});
    texts.push_back({file, where + " \"des\"", fonts::kPlain, skill->second.des});
  }
}

// The second reward of a place: ingots (−1), gold (0) or an item of the equipment table.
bool isCard(int card, const Equipment& items) { return card == -1 || card == 0 || items.count(card); }

// Serves the stage and city tables alike. A table that cannot be read ends the check; one that is
// too short is reported and the rows it has are still checked. Surplus rows are accepted and
// checked as well.
void checkPlaces(const char* table, int expected, const char* place, const Equipment& items, Report& report,
                 std::vector<ShownText>& texts) {
  std::string file = treePath(table);
  std::vector<GameResult> rows;
  if (!readPlaceTable(table, rows)) {
    report.add(file, "", "missing or unreadable");
    return;
  }
  if (static_cast<int>(rows.size()) < expected) {
    report.add(file, "", std::to_string(rows.size()) + " rows for " + std::to_string(expected) + " " + place + "s");
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const GameResult& row = rows[i];
    // Rows are numbered from 0 in the reports: the first row of the stage table is "stage 0".
    std::string where = std::string(place) + " " + std::to_string(i);
    if (!items.count(row.sword)) report.add(file, where, "\"sword\" " + std::to_string(row.sword) + " is no equipment kind");
    if (!isCard(row.card, items)) {
      report.add(file, where, "\"card\" " + std::to_string(row.card) + " is neither -1, 0 nor an equipment kind");
    }
    // A place may go without a picture; a name that is given must load.
    if (!row.picture.empty()) checkPicture(file, where + " \"picture\"", row.picture, report);
    texts.push_back({file, where + " \"name\"", fonts::kPlain, row.name});
    // The boss carries fonts::kStatus where the name carries fonts::kPlain, as the glyph check
    // looks up each text in its own font.
    texts.push_back({file, where + " \"boss\"", fonts::kStatus, row.boss});
  }
}

void checkShop(const Equipment& items, Report& report, std::vector<ShownText>& texts) {
  std::string file = treePath(progression::kShopFile);
  std::vector<progression::ShopShelf> shelves = progression::readShopShelves();
  if (shelves.empty()) report.add(file, "", "no shelves: the shop is missing, unreadable or empty");
  for (size_t i = 0; i < shelves.size(); ++i) {
    const progression::ShopShelf& shelf = shelves[i];
    std::string where = "item " + std::to_string(i);
    // The money pack is no equipment, so its type is let through before the lookup.
    if (shelf.type != progression::kMoneyPack && !items.count(shelf.type)) {
      report.add(file, where, "\"type\" " + std::to_string(shelf.type) + " is neither the money pack (" +
                                  std::to_string(progression::kMoneyPack) + ") nor an equipment kind");
    }
    checkPicture(file, where + " \"picture\"", shelf.picture, report);
    texts.push_back({file, where + " \"name\"", fonts::kPlain, shelf.name});
  }
}

}  // namespace

// The equipment map is loaded once and passed to the place and shop checks as the list of valid
// types. When it is empty, each place row's "sword" is reported as well, besides the line for the
// table itself.
void checkTables(Report& report, std::vector<ShownText>& texts) {
  Equipment items = Config::sharedConfig()->getZhuangBei();
  checkEquipment(items, report, texts);
  checkSkills(report, texts);
  checkPlaces(kStageTableFile, rules::kStages, "stage", items, report, texts);
  checkPlaces(kCityTableFile, rules::kCities, "city", items, report, texts);
  checkShop(items, report, texts);
}

}  // namespace asset_check
