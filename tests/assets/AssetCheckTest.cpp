// The built asset tree holds every file the game can ask for, in a form our own loaders read,
// and every map keeps the rules that make a stage playable.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/ImageDecoder.h"
#include "engine/resource/PlistParser.h"
#include "engine/resource/TmxParser.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"

using namespace engine;

namespace {

class AssetTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FileUtils::getInstance()->setAssetRoot(HERO_ASSET_DIR);
    FileUtils::getInstance()->setSearchPaths({"bg", "effect", "map", "ui", "music", "enemy"});
  }
  static std::string path(const std::string& name) { return FileUtils::getInstance()->fullPathForFilename(name); }
  static json::Value table(const std::string& name) {
    json::Value document;
    json::parse(FileUtils::getInstance()->getStringFromFile(path(name)), document, name);
    return document;
  }
  static bool decodes(const std::string& name) {
    Image image;
    return decodeImage(FileUtils::getInstance()->getDataFromFile(path(name)), image, name) && !image.empty();
  }
  // The sheet's frame names, or an empty set when it does not parse or its texture does not load.
  static std::set<std::string> frames(const std::string& plist, const std::string& texture) {
    plist::SheetInfo sheet;
    std::set<std::string> names;
    if (!plist::parseSpriteSheet(FileUtils::getInstance()->getStringFromFile(path(plist)), sheet, plist)) return names;
    if (!decodes(texture)) return names;
    for (const auto& frame : sheet.frames) names.insert(frame.name);
    return names;
  }
  static void expectFrames(const std::set<std::string>& sheet, const std::string& format, int first, int last,
                           const std::string& what) {
    char name[128];
    for (int i = first; i <= last; ++i) {
      std::snprintf(name, sizeof(name), format.c_str(), i);
      EXPECT_TRUE(sheet.count(name)) << what << " lacks " << name;
    }
  }
};

const char* const kPictures[] = {
    "mainbg.png", "start_1.png", "start_2.png", "zhan.png", "windows.png", "backs_1.png", "backs_2.png",
    "retry_1.png", "retry_2.png", "quit_1.png", "quit_2.png", "yuanbao1.png", "yuanbao2.png", "yuanbao3.png",
    "yuanbao4.png", "yuanbao5.png", "yuanbao6.png", "yingzi.png", "ui_coin.png", "icon_coin.png", "gong1.png",
    "gong2.png", "gong3.png", "gong4.png", "gong5.png", "blood.png", "fonts.png", "HeroState2.png",
    "HeroState3.png", "HeroState4.png", "head0.png", "buttonup.png", "buttonbg.png", "eat1.png", "eat2.png",
    "attackicon.png", "attackicon2.png", "mainscenebg.png", "b1.png", "b2.png", "b3.png", "b4.png", "b5.png",
    "b6.png", "shopbg.png", "back_1.png", "back_2.png", "button2.png", "qi4.png", "tilebg12.png", "window.png",
    "fight_1.png", "fight_2.png", "herotile.png", "bagitem.png", "onskill_1.png", "onskill_2.png", "cell.png",
    "zhuangbei_0.png", "zhuangbei_1.png", "zhuangbei_2.png", "chongzhi_1.png", "chongzhi_2.png", "shoptile.png",
    "sword2.png", "equipmentbg.png", "buy_1.png", "buy_2.png", "coinbg.png", "cellbg.png", "get_0.png",
    "get_1.png", "get_2.png", "pause_bg.png", "continue_1.png", "continue_2.png", "totown_1.png", "totown_2.png"};

const char* const kSounds[] = {"run.mp3",     "attack1.mp3", "attack2.mp3", "attack3.mp3", "attack4.mp3",
                               "attack5.mp3", "attack6.mp3", "attack7.mp3", "gamebg1.mp3", "gamebg2.mp3",
                               "gamebg3.mp3", "gamebg4.mp3", "music_chapter.mp3"};

}  // namespace

TEST_F(AssetTree, EveryNamedPictureAndSoundExists) {
  for (const char* name : kPictures) EXPECT_TRUE(decodes(name)) << name;
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(decodes("map" + std::to_string(i) + ".png")) << i;
  for (const char* name : kSounds) {
    std::string full = path(name);
    ASSERT_FALSE(full.empty()) << name;
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(full);
    // An MP3 starts with an ID3 tag or a frame sync.
    ASSERT_GT(bytes.size(), 1000u) << name;
    bool id3 = bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3';
    bool sync = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
    EXPECT_TRUE(id3 || sync) << name;
  }
}

TEST_F(AssetTree, EveryPictureTheDataTablesNameExists) {
  json::Value cloth = table("cloth.json"), shop = table("shop.json"), skills = table("skillsconfig.json");
  for (const auto& row : json::dataArray(cloth)) EXPECT_TRUE(decodes(json::getString(row, "picture"))) << row;
  for (const auto& row : json::dataArray(shop)) EXPECT_TRUE(decodes(json::getString(row, "picture"))) << row;
  for (const auto& row : json::dataArray(skills)) {
    std::string base = json::getString(row, "picture");
    for (const char* suffix : {"_1.png", "_2.png", "_3.png"}) EXPECT_TRUE(decodes(base + suffix)) << base << suffix;
    EXPECT_TRUE(decodes("s" + std::to_string(json::getInt(row, "type")) + "_1.png")) << row;
  }
  for (const char* file : {"map_0.json", "map_1.json"}) {
    json::Value places = table(file);
    for (const auto& row : json::dataArray(places)) {
      std::string picture = json::getString(row, "picture");
      if (!picture.empty()) EXPECT_TRUE(decodes(picture)) << file << " " << picture;
    }
  }
}

TEST_F(AssetTree, SheetsHoldTheirFrames) {
  auto hero = frames("role.plist", "role.pvr.ccz");
  const std::pair<const char*, int> heroAnimations[] = {{"manrun-%d.png", 6},      {"manidle-%d.png", 6},
                                                        {"manattack1-%d.png", 9},  {"manattack2-%d.png", 14},
                                                        {"manattack3-%d.png", 11}, {"manattack4-%d.png", 10},
                                                        {"mandie-%d.png", 10}};
  for (const auto& [format, count] : heroAnimations) expectFrames(hero, format, 1, count, "role.plist");

  // idle, run, attack, die frames of the seventeen kinds.
  const int counts[17][4] = {{5, 6, 9, 9},   {2, 8, 13, 12}, {6, 6, 10, 10}, {5, 6, 9, 6},  {3, 6, 10, 8},
                             {5, 6, 11, 9},  {6, 6, 6, 5},   {3, 8, 9, 7},   {3, 6, 14, 8}, {6, 6, 12, 13},
                             {6, 8, 14, 8},  {5, 6, 10, 1},  {5, 6, 9, 1},   {8, 8, 12, 1}, {8, 8, 10, 1},
                             {2, 6, 9, 1},   {4, 2, 8, 1}};
  const char* const parts[4] = {"idle", "run", "attack", "die"};
  for (int kind = 1; kind <= 17; ++kind) {
    std::string name = "enemy" + std::to_string(kind);
    auto sheet = frames(name + ".plist", name + ".pvr.ccz");
    for (int p = 0; p < 4; ++p) expectFrames(sheet, name + parts[p] + "-%d.png", 1, counts[kind - 1][p], name);
  }

  const int effectFrames[19] = {6, 6, 7, 4, 5, 6, 8, 5, 14, 10, 3, 7, 6, 4, 4, 5, 3, 5, 4};
  for (int type = 1; type <= 19; ++type) {
    std::string plistName = "effect" + std::to_string(type) + ".plist";
    plist::SheetInfo sheet;
    ASSERT_TRUE(plist::parseSpriteSheet(FileUtils::getInstance()->getStringFromFile(path(plistName)), sheet, plistName))
        << plistName;
    std::set<std::string> names;
    for (const auto& frame : sheet.frames) names.insert(frame.name);
    EXPECT_TRUE(decodes(sheet.textureFileName)) << plistName << " texture " << sheet.textureFileName;
    // "100%d.png" for type 1 … "1000%d.png" for type 10, then "110%d.png" for type 11 …
    std::string format = std::to_string(type) + (type <= 10 ? "00%d.png" : "0%d.png");
    expectFrames(names, format, 0, effectFrames[type - 1] - 1, plistName);
  }

  expectFrames(frames("zhan.plist", "zhan.png"), "zhan%d.png", 1, 3, "zhan.plist");
}

namespace {

// The top of the hero's walking band on a level's map.
int bandTop(int level, const tmx::ObjectGroup& objects) {
  bool block = false;
  for (const auto& object : objects.objects) block = block || object.string("name") == "block";
  int r = level % 10;
  int posY = (r == 0 || r == 2 || r == 5 || r == 6) ? 400 : r == 8 ? 450 : 420;
  return block ? posY - 50 : 300;
}

int kindOf(const std::string& type) {
  for (const char* prefix : {"enemy", "boss"}) {
    std::string p = prefix;
    if (type.compare(0, p.size(), p) == 0) return std::atoi(type.c_str() + p.size());
  }
  return 0;
}

void checkMap(const std::string& file, int level) {
  SCOPED_TRACE(file);
  tmx::MapInfo map;
  ASSERT_TRUE(tmx::parseFile(FileUtils::getInstance()->fullPathForFilename(file), map));
  ASSERT_EQ(map.orientation, "orthogonal");
  const tmx::ObjectGroup* objects = map.objectGroup("Objects");
  ASSERT_NE(objects, nullptr);
  const int width = map.width * map.tileWidth;
  const int top = bandTop(level, *objects);
  const int halfTile = map.tileHeight / 2;
  EXPECT_GE(width, 1440);
  int arrows = 0, groups = 0;
  for (const auto& object : objects->objects) {
    std::string name = object.string("name");
    int x = static_cast<int>(object.number("x")), y0 = static_cast<int>(object.number("y"));
    int spawnY = static_cast<int>(map.tileHeight * 0.5f + y0);
    if (name == "translate") {
      ++arrows;
      // The hero walks into the 100 x 100 box above the arrow's corner.
      EXPECT_TRUE(x <= width - 30 && x + 100 >= 60 && spawnY <= top && spawnY + 100 >= 80) << "arrow out of reach";
    } else if (name == "enemy" || name == "boss") {
      ++groups;
      int w = static_cast<int>(object.number("width"));
      int kind = kindOf(object.string("type"));
      EXPECT_GE(w, 1) << object.string("type") << " at " << x;
      EXPECT_TRUE(kind >= 1 && kind <= 17) << object.string("type");
      EXPECT_GE(x, 60) << object.string("type");
      EXPECT_LE(x + w, width - 30) << object.string("type");
      EXPECT_GE(spawnY, kind > 7 ? 150 : 80) << object.string("type") << " at " << x;
      EXPECT_LE(spawnY + 99, top) << object.string("type") << " at " << x;
    }
  }
  EXPECT_EQ(arrows, 1);
  EXPECT_GE(groups, 1);
  EXPECT_GT(halfTile, 0);
}

}  // namespace

TEST_F(AssetTree, EveryMapLoadsAndIsPlayable) {
  for (int s = 0; s <= 63; ++s) checkMap("map" + std::to_string(s) + ".tmx", s);
  for (int c = 0; c <= 30; ++c) checkMap("level" + std::to_string(c) + ".tmx", 100 + c);
}
