// The built asset tree holds every file the game can ask for, in a form our own loaders read,
// and every map keeps the rules that make a stage playable.
#include <gtest/gtest.h>

#include <dirent.h>

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "check/AssetCheck.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/resource/PlistParser.h"
#include "engine/resource/TmxParser.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "rules/AssetFolders.h"
#include "rules/BattlePictures.h"
#include "rules/EffectSheets.h"
#include "rules/EnemyKinds.h"
#include "rules/GoOnArrow.h"
#include "rules/HeroSheet.h"
#include "rules/SheetNames.h"
#include "rules/Skills.h"
#include "rules/Sounds.h"
#include "rules/StageObjects.h"
#include "rules/StagePlayability.h"
#include "rules/Stages.h"

using namespace engine;

namespace {

// The tree's location is compiled in and set once for all the tests here, with the search folders
// of the game's own language. The helpers are static and take bare file names, so each look-up
// goes through those folders as the game's would.
class AssetTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FileUtils::getInstance()->setAssetRoot(HERO_ASSET_DIR);
    FileUtils::getInstance()->setSearchPaths(rules::searchFolders());
  }
  static std::string path(const std::string& name) { return FileUtils::getInstance()->fullPathForFilename(name); }
  // A failed parse is not reported here; a caller that must tell it apart has to look at the shape
  // of what comes back, as the walk over the UI descriptions does.
  static json::Value table(const std::string& name) {
    json::Value document;
    json::parse(FileUtils::getInstance()->getStringFromFile(path(name)), document, name);
    return document;
  }
  // Finding the file is not enough: its bytes must decode, and to a picture that has pixels.
  static bool decodes(const std::string& name) {
    Image image;
    return decodeImage(FileUtils::getInstance()->getDataFromFile(path(name)), image, name) && !image.empty();
  }
  // The sheet's frame names, or an empty set when it does not parse or its texture does not load.
  static std::set<std::string> frames(const std::string& plist, const std::string& texture) {
    plist::SheetInfo sheet;
    std::set<std::string> names;
    // Both failures return the empty set, so a broken sheet shows up in expectFrames as one
    // failure for each frame it should hold.
    if (!plist::parseSpriteSheet(FileUtils::getInstance()->getStringFromFile(path(plist)), sheet, plist)) return names;
    if (!decodes(texture)) return names;
    for (const auto& frame : sheet.frames) names.insert(frame.name);
    return names;
  }
  // Both ends are included, so the caller picks the numbering: 1 to n for sheets that count from
  // one, 0 to n - 1 for the effects. It uses EXPECT, so one run lists every missing frame and not
  // just the first.
  static void expectFrames(const std::set<std::string>& sheet, const std::string& prefix, int first, int last,
                           const std::string& what) {
    for (int i = first; i <= last; ++i) {
      std::string name = rules::frameName(prefix, i);
      EXPECT_TRUE(sheet.count(name)) << what << " lacks " << name;
    }
  }
};

// The names come in no fixed order and include "." and "..", and a folder that cannot be opened
// gives an empty list without a failure. Callers have to filter the names and must not take an
// empty result for a good one.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) names.push_back(entry->d_name);
    ::closedir(dir);
  }
  return names;
}

// The pictures asked for by name, kept by hand: one missing from this list is not looked at by the
// test that reads it. Pictures named by the data tables, the UI descriptions and the sheets are
// covered by the tests further down.
const std::string kPictures[] = {
    "mainbg.png", "start_1.png", "start_2.png", rules::arrowTexture(), "windows.png", "backs_1.png", "backs_2.png",
    "retry_1.png", "retry_2.png", "quit_1.png", "quit_2.png", rules::kIngotPickup, "yuanbao2.png", "yuanbao3.png",
    "yuanbao4.png", "yuanbao5.png", "yuanbao6.png", rules::kSilverPickup, "ui_coin.png", "icon_coin.png",
    rules::kArcherArrow, rules::kCrossbowBolt, rules::kHeroArrow, rules::kThrownStone, rules::kFireBlast,
    rules::kEnemyHealthBar, rules::kDamageDigits, rules::kLevelPlaque, rules::kLevelMark, rules::kLevelDigits, "HeroState2.png", "HeroState3.png", "HeroState4.png",
    rules::kHeroPortrait, rules::kHudPause, rules::kHudPausePressed, rules::kGoOnHint, "buttonup.png", "buttonstick.png", "buttonbg.png", "eat1.png", "eat2.png",
    "attackicon.png", "attackicon2.png", "mainscenebg.png", "b1.png", "b2.png", "b3.png", "b4.png", "b5.png",
    "b6.png", "shopbg.png", "back_1.png", "back_2.png", "button2.png", "qi4.png", "tilebg12.png", "window.png",
    "fight_1.png", "fight_2.png", "herotile.png", "bagitem.png", "onskill_1.png", "onskill_2.png", "cell.png",
    "zhuangbei_0.png", "zhuangbei_1.png", "zhuangbei_2.png", "chongzhi_1.png", "chongzhi_2.png", "shoptile.png",
    "sword2.png", "equipmentbg.png", "buy_1.png", "buy_2.png", "coinbg.png", "cellbg.png", "get_0.png",
    "get_1.png", "get_2.png", "pause_bg.png", "continue_1.png", "continue_2.png", "totown_1.png", "totown_2.png",
    "fubenbg.png", "fubenpage.png", "fbbtn_1.png", "fbbtn_2.png", "fbbtn_3.png", "fubeninfobg.png", "fbvalue.png",
    "fbslot.png", "worldmap.png", "mapcity.png",
    "jianglitile.png", "setting_1.png", "setting_2.png", "options_1.png", "options_2.png", "optchoice_1.png",
    "optchoice_3.png", "optkey_1.png", "optkey_3.png", "shengli.png", "zhanbai.png", "endingbg.png"};

// Strike sounds and battle tunes are numbered from 1 up to and including their count, unlike the
// backgrounds, which are counted from 0.
std::vector<std::string> sounds() {
  std::vector<std::string> names = {rules::kRunSound, rules::kTownTune};
  for (int n = 1; n <= rules::kStrikeSounds; ++n) names.push_back(rules::strikeSound(n));
  for (int n = 1; n <= rules::kBattleTunes; ++n) names.push_back(rules::battleTune(n));
  for (const char* cue : rules::kBattleCues) names.push_back(cue);
  return names;
}

}  // namespace

TEST_F(AssetTree, EveryNamedPictureAndSoundExists) {
  for (const std::string& name : kPictures) EXPECT_TRUE(decodes(name)) << name;
  for (int i = 0; i < rules::kBackgrounds; ++i) EXPECT_TRUE(decodes(rules::backgroundPicture(i))) << i;
  for (const std::string& name : sounds()) {
    std::string full = path(name);
    // ASSERT ends the test at the first sound not found, as there would be no bytes to judge; the
    // pictures above use EXPECT and are all reported.
    ASSERT_FALSE(full.empty()) << name;
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(full);
    // An MP3 starts with an ID3 tag or a frame sync.
    ASSERT_GT(bytes.size(), 1000u) << name;
    // The size asked for above also covers the reading of these first three bytes.
    bool id3 = bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3';
    // A frame sync is eleven set bits: a first byte of 0xFF and the top three bits of the second.
    // For 0xFF 0xFB, 0xFB & 0xE0 is 0xE0, so it passes.
    bool sync = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
    EXPECT_TRUE(id3 || sync) << name;
  }
}

// Every picture and equipment kind the data tables name, checked as `hero --check` does.
TEST_F(AssetTree, EveryPictureTheDataTablesNameExists) {
  asset_check::Report report;
  std::vector<asset_check::ShownText> texts;
  asset_check::checkTables(report, texts);
  for (const asset_check::Problem& problem : report.problems()) ADD_FAILURE() << problem.line();
  // A report without problems could also come from tables that held nothing to check; some
  // gathered text shows that rows were read.
  EXPECT_FALSE(texts.empty());
}

// Every UI description file (a JSON file of the ui folder whose root has a "kind") parses, and
// every picture a widget of it names is there.
TEST_F(AssetTree, EveryPictureTheUiDescriptionsNameExists) {
  // A std::function, because the lambda has to call itself for the children; it captures by
  // reference, so it sees itself once assigned.
  std::function<void(const json::Value&, const std::string&)> walk = [&](const json::Value& widget,
                                                                          const std::string& file) {
    if (!widget.is_object()) return;
    // A widget need not have all four keys: one that yields an empty name is skipped, and only a
    // picture really named has to decode.
    for (const char* key : {"image", "normal", "pressed", "disabled"}) {
      std::string picture = json::getString(widget, key);
      if (!picture.empty()) { EXPECT_TRUE(decodes(picture)) << file << " names " << picture; }
    }
    auto children = widget.find("children");
    if (children == widget.end() || !children->is_array()) return;
    for (const json::Value& child : *children) walk(child, file);
  };
  for (const std::string& file : filesIn(std::string(HERO_ASSET_DIR) + "/" + rules::kUiFolder)) {
    // The length is tested first because size() - 5 would wrap round for names as short as "." and
    // "..".
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) continue;
    // The folder listing gives only the name; table finds the file again through the search
    // folders, so the UI folder has to be among them.
    json::Value root = table(file);
    if (!root.is_object() || !root.contains("kind")) continue;
    walk(root, file);
  }
  // The loop above passes silently over files without a "kind", and over everything if the folder
  // cannot be listed. These five are named outright so that the test cannot succeed by checking
  // nothing.
  for (const char* file : {"heroInfoLayer_1.json", "Page_bag_1.json", "skillsLayer_1.json", "skillChange_1.json",
                           "skillsUp_1.json"}) {
    EXPECT_TRUE(table(file).contains("kind")) << file;
  }
}

TEST_F(AssetTree, SheetsHoldTheirFrames) {
  // Every frame the game plays, by the game's own names and counts.
  const std::string heroSheet = rules::kHeroSheet;
  auto hero = frames(rules::sheetPlist(heroSheet), rules::sheetTexture(heroSheet));
  for (const rules::HeroMotion& motion : rules::kHeroMotions) {
    expectFrames(hero, motion.prefix, 1, motion.frames, rules::sheetPlist(heroSheet));
  }

  asset_check::Report report;
  // The checks write into one shared report, so the problems of all kinds are listed together
  // after the loop.
  for (int kind = 1; kind <= rules::kEnemyKinds; ++kind) asset_check::checkEnemySheet(kind, report);
  for (const asset_check::Problem& problem : report.problems()) ADD_FAILURE() << problem.line();

  for (int type = 1; type <= rules::kEffectTypes; ++type) {
    // An effect's texture is the one its plist names, not one derived from the sheet's name, so
    // the plist is parsed here instead of through frames, which wants the texture beforehand.
    std::string plistName = rules::sheetPlist(rules::effectSheetName(type));
    plist::SheetInfo sheet;
    ASSERT_TRUE(plist::parseSpriteSheet(FileUtils::getInstance()->getStringFromFile(path(plistName)), sheet, plistName))
        << plistName;
    std::set<std::string> names;
    for (const auto& frame : sheet.frames) names.insert(frame.name);
    EXPECT_TRUE(decodes(sheet.textureFileName)) << plistName << " texture " << sheet.textureFileName;
    const rules::EffectSheet& effect = rules::effectSheet(type);
    // Effect frames count from 0: a sheet of 6 has to hold 0 to 5, hence the - 1.
    expectFrames(names, effect.framePrefix, 0, effect.frames - 1, plistName);
  }

  expectFrames(frames(rules::arrowPlist(), rules::arrowTexture()), rules::kArrowSheet, 1, rules::kArrowFrames,
               rules::arrowPlist());
  const std::string levelUp = rules::kLevelUpSheet;
  // The level-up texture is named here as the sheet's name plus ".png", not through sheetTexture.
  expectFrames(frames(rules::sheetPlist(levelUp), levelUp + ".png"), levelUp, 1, rules::kLevelUpFrames,
               rules::sheetPlist(levelUp));
}

// Every map, judged as `hero --check` and the asset generator judge it.
TEST_F(AssetTree, EveryMapLoadsAndIsPlayable) {
  asset_check::Report report;
  // Filled by checkMap across all the maps; being a set, it counts a kind once however many maps
  // hold it.
  std::set<int> kinds;
  for (int level : rules::battleLevels()) asset_check::checkMap(level, report, kinds);
  for (const asset_check::Problem& problem : report.problems()) ADD_FAILURE() << problem.line();
  EXPECT_EQ(kinds.size(), static_cast<size_t>(rules::kEnemyKinds)) << "every kind appears on some map";
}

// The Tiled project beside the maps knows every type the maps' objects have, and a template of
// each type places an object the battle reads as that type: a map opened through it shows no
// type it does not know, and a maker places objects from its templates.
TEST_F(AssetTree, TheTiledProjectKnowsEveryObjectTheMapsHoldAndItsTemplatesPlaceThem) {
  json::Value project = table("map/hero.tiled-project");
  std::set<std::string> classes;
  for (const json::Value& type : project.value("propertyTypes", json::Value::array())) {
    // Compares the compact JSON text, so only a type used for objects and nothing else counts; one
    // listing a further use beside "object" would be left out.
    if (type.value("useAs", json::Value::array()).dump() == "[\"object\"]") classes.insert(json::getString(type, "name"));
  }
  std::set<std::string> used;
  for (int level : rules::battleLevels()) {
    tmx::MapInfo map;
    ASSERT_TRUE(tmx::parseFile(path(rules::stageMapFile(level)), map)) << level;
    for (const tmx::Object& object : map.objectGroup(rules::kObjectGroup)->objects) {
      std::string type = object.string("type");
      if (!type.empty()) used.insert(type);
      // Objects without a type pass, as there is nothing for the project to know; a typed one must
      // be among the project's classes.
      EXPECT_TRUE(type.empty() || classes.count(type)) << rules::stageMapFile(level) << ": " << type;
    }
  }
  // Counts distinct type names over all the maps. A new enemy kind or panel boss therefore has to
  // be placed on some map before this holds again.
  EXPECT_EQ(used.size(), rules::kEnemyKinds + std::size(rules::kPanelBossKinds)) << "every kind, every boss with a panel";

  // A map of one object a template places, read as the battle reads it.
  for (const std::string& type : classes) {
    // The object gives only its id, template and position, so its name, type and size can come
    // from nowhere but the template. The map is 40 by 10 tiles of 64, that is 2560 by 640, and
    // 300, 400 lies inside it.
    std::string xml = "<map orientation=\"orthogonal\" width=\"40\" height=\"10\" tilewidth=\"64\" tileheight=\"64\">"
                      "<objectgroup name=\"Objects\"><object id=\"1\" template=\"templates/" + type +
                      ".tx\" x=\"300\" y=\"400\"/></objectgroup></map>";
    tmx::MapInfo map;
    // The folder passed in is what the relative "templates/" path is resolved against, since this
    // map has no file of its own.
    ASSERT_TRUE(tmx::parse(xml, std::string(HERO_ASSET_DIR) + "/map/", map, type)) << type;
    // at throws when the group is empty, which fails the test instead of reading past the end.
    const tmx::Object& placed = map.objectGroup(rules::kObjectGroup)->objects.at(0);
    rules::StageObject object{1, placed.string("name"), placed.string("type"), 300, 0,
                              static_cast<int>(placed.number("width")), static_cast<int>(placed.number("height"))};
    EXPECT_EQ(object.type, type);
    EXPECT_GT(object.width, 0) << type;
    bool spawns = rules::isSpawnObject(object);
    // A spawn object's name must lead to an enemy kind, and kinds start at 1, so 0 fails. Any
    // other object is known by its name, which then has to equal its type.
    EXPECT_TRUE(spawns ? rules::spawnedKind(object) > 0 : object.name == type) << type << " placed as " << object.name;
  }
}
