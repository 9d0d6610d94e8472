/*
 * Sets up battles on a made-up asset folder instead of the game's own, and drives them frame by
 * frame. SetUp writes the tables, sprite sheets, pictures and sounds a battle looks up, then
 * starts a fresh director with an empty scene. A test may replace a map or a table after that,
 * starts a battle on the scene, steps it, and reads back the recorded sounds or the count of
 * advertisements. Names and most sizes come from the game's rules, so the files follow them when
 * they change. Writing a table discards the profile, so tables come before any change a test makes
 * to the profile.
 */
#include "game/battle/BattleFixture.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/AdBridge.h"
#include "app/SceneFlow.h"
#include "battle/GameLayer.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/TextureCodec.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"
#include "fight/Bullet.h"
#include "rules/AssetFolders.h"
#include "rules/BattlePictures.h"
#include "rules/EffectSheets.h"
#include "rules/EnemyKinds.h"
#include "rules/GoOnArrow.h"
#include "rules/HeroSheet.h"
#include "rules/Screen.h"
#include "rules/SheetNames.h"
#include "rules/Skills.h"
#include "rules/Sounds.h"
#include "rules/StageObjects.h"
#include "rules/Stages.h"

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Four bytes a pixel, each set to 200. The cast comes first so that the whole product is computed
// as size_t and not as int.
engine::Image blankImage(int width, int height) {
  engine::Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * height * 4, 200);
  return image;
}

// Both ends are included: 1 to 14 gives fourteen names, and a last below the first gives none.
std::vector<std::string> numberedFrames(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(rules::frameName(prefix, n));
  return names;
}

// The row SetUp repeats for each stage and city; a test that cares about particular rewards writes
// its own table.
GameResult plainRow() {
  GameResult row;
  row.name = "stage";
  row.xp = 100;
  row.coin = 500;
  row.sword = 305;
  row.card = -1;
  return row;
}

}  // namespace

// The order matters: the folders must exist before files are written, and the files before the
// caches load from them. The director is replaced last, so that the scene belongs to the new one.
void BattleFixture::SetUp() {
  DataFixture::SetUp();
  root = folder_ + "assets";
  ::mkdir(root.c_str(), 0755);
  // mkdir makes one level at a time, so the root has to come first.
  for (const std::string& folder : rules::searchFolders()) ::mkdir((root + "/" + folder).c_str(), 0755);
  engine::FileUtils::getInstance()->setAssetRoot(root);
  writeFile("ui/cloth.json", readWhole(HERO_FIXTURE_DIR "/data/ui/cloth.json"));
  nlohmann::json skills = nlohmann::json::array();
  // Types count from 1, and the picture is named after the type: type 3 gets jn3.
  for (int type = 1; type <= rules::kSkillTypes; ++type) {
    skills.push_back({{"type", type}, {"name", "skill"}, {"picture", "jn" + std::to_string(type)}, {"level", 1},
                      {"skillscd", 5}, {"skillscdg", 5}, {"ap", 100}});
  }
  writeFile("ui/skillsconfig.json", nlohmann::json{{"data", skills}}.dump());
  // A row for every stage and every city, so that a lookup by index finds one whichever battle a
  // test starts.
  writeStageTable(std::vector<GameResult>(rules::kStages, plainRow()));
  writeCityTable(std::vector<GameResult>(rules::kCities, plainRow()));
  writeArt();
  // audio() needs the engine in place after this to be a RecordingAudio, since it casts to that
  // type.
  engine::AudioEngine::install(nullptr);
  // A fixed seed makes the random choices the same from run to run.
  engine::seedRandom(1);
  engine::Director::destroy();
  scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  // What start-up loads before any battle.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::arrowPlist(), rules::arrowTexture());
  // Called when the arrow's sheet is in the cache but no battle has loaded its own, the same order
  // as at start-up.
  engine::keepCachedForGood();
  step();
}

// Replaces a file that is already there. The stream creates no folders, so the path has to lead
// into one that SetUp made.
void BattleFixture::writeFile(const std::string& relative, const std::string& text) const {
  std::ofstream(root + "/" + relative, std::ios::binary) << text;
}

void BattleFixture::writePicture(const std::string& relative, int width, int height) const {
  engine::savePng(blankImage(width, height), root + "/" + relative);
}

// Writes a sheet as three files: the frame list, the encoded texture and a plain PNG. Every frame
// cuts the same 4 by 4 pixels but declares `size` as its original size, so a sprite can measure
// 100 by 150 on a tiny texture. Fractions of `size` are cut off.
void BattleFixture::writeSheet(const std::string& folder, const std::string& name,
                               const std::vector<std::string>& frames, engine::Size size) const {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
  std::string w = std::to_string(static_cast<int>(size.width)), h = std::to_string(static_cast<int>(size.height));
  for (const std::string& frame : frames) {
    xml += "<key>" + frame + "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{" + w + "," + h + "}</string></dict>\n";
  }
  xml += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
         "<key>textureFileName</key><string>" + name + ".png</string></dict></dict></plist>\n";
  writeFile(rules::assetPath(folder, rules::sheetPlist(name)), xml);
  // The encoded texture holds the same 4 by 4 image as the PNG that the frame list names, so the
  // frame rectangle fits either file.
  std::vector<uint8_t> packed = engine::texture_codec::encode(blankImage(4, 4));
  writeFile(rules::assetPath(folder, rules::sheetTexture(name)), std::string(packed.begin(), packed.end()));
  writePicture(rules::assetPath(folder, name + ".png"), 4, 4);
}

// The pictures are blank; what counts is that each name is found and that its size suits the
// layout. An asset that a battle newly asks for has to be added here.
void BattleFixture::writeArt() const {
  using rules::assetPath;
  std::vector<std::string> hero;
  // The frames of all the hero's motions go into one sheet, each motion numbered from 1.
  for (const rules::HeroMotion& motion : rules::kHeroMotions) {
    for (const std::string& frame : numberedFrames(motion.prefix, 1, motion.frames)) hero.push_back(frame);
  }
  writeSheet(rules::kCharacterFolder, rules::kHeroSheet, hero, engine::Size(100, 150));
  for (int kind = 1; kind <= rules::kEnemyKinds; ++kind) {
    std::vector<std::string> frames;
    // More frames of each motion than any kind plays: the game's own counts decide.
    for (rules::EnemyMotion motion : rules::kEnemyMotions) {
      for (const std::string& frame : numberedFrames(rules::enemyFramePrefix(kind, motion), 1, 14)) {
        frames.push_back(frame);
      }
    }
    writeSheet(rules::kCharacterFolder, rules::enemySheet(kind), frames,
               rules::isBigKind(kind) ? engine::Size(200, 220) : engine::Size(120, 140));
  }
  for (int type = 1; type <= rules::kEffectTypes; ++type) {
    // Effect frames are numbered from 0, unlike those of the characters, so 0 to 13 makes
    // fourteen.
    writeSheet(rules::kEffectFolder, rules::effectSheetName(type),
               numberedFrames(rules::effectSheet(type).framePrefix, 0, 13), engine::Size(100, 100));
  }
  writeSheet(rules::kUiFolder, rules::kArrowSheet, numberedFrames(rules::kArrowSheet, 1, rules::kArrowFrames),
             engine::Size(80, 80));
  writeSheet(rules::kEffectFolder, rules::kLevelUpSheet, numberedFrames(rules::kLevelUpSheet, 1, rules::kLevelUpFrames),
             engine::Size(rules::kLevelUpSide, rules::kLevelUpSide));
  writePicture(assetPath(rules::kUiFolder, rules::kLevelPlaque), rules::kLevelPlaqueWidth, rules::kLevelPlaqueHeight);
  writePicture(assetPath(rules::kUiFolder, rules::kLevelMark), rules::kLevelMarkWidth, rules::kLevelDigitHeight);
  // The digits 0 to 9 stand side by side in one strip, so it is ten digits wide; the damage digits
  // below are laid out the same way.
  writePicture(assetPath(rules::kUiFolder, rules::kLevelDigits), 10 * rules::kLevelDigitWidth, rules::kLevelDigitHeight);
  for (int n = 0; n < rules::kBackgrounds; ++n) {
    // Only the width is the game's; the height is cut to 4 pixels.
    writePicture(assetPath(rules::kBackgroundFolder, rules::backgroundPicture(n)), rules::kBackgroundWidth, 4);
  }
  writePicture(assetPath(rules::kUiFolder, rules::kEnemyHealthBar), 60, 8);
  writePicture(assetPath(rules::kUiFolder, rules::kDamageDigits), 10 * rules::kDigitWidth, rules::kDigitHeight);
  writePicture(assetPath(rules::kUiFolder, rules::kIngotPickup), 40, 30);
  writePicture(assetPath(rules::kUiFolder, rules::kSilverPickup), 40, 30);
  writePicture(assetPath(rules::kUiFolder, "coinbg.png"), 420, 130);  // the notices' plaque
  for (const char* shot : {rules::kArcherArrow, rules::kCrossbowBolt, rules::kHeroArrow, rules::kThrownStone,
                           rules::kFireBlast}) {
    writePicture(assetPath(rules::kUiFolder, shot), 60, 12);
  }
  for (const char* item : {"zb305.png", "zb350.png", "zb407.png", "zb502.png", "zb601.png", "zb704.png",
                           "zb805.png", "eat1.png"}) {
    writePicture(assetPath(rules::kUiFolder, item), 50, 50);
  }
  // The sound files are empty: they only have to exist under the right names, as the recorder
  // notes the calls without playing them.
  for (int n = 1; n <= rules::kStrikeSounds; ++n) writeFile(assetPath(rules::kMusicFolder, rules::strikeSound(n)), "");
  for (int n = 1; n <= rules::kBattleTunes; ++n) writeFile(assetPath(rules::kMusicFolder, rules::battleTune(n)), "");
  writeFile(assetPath(rules::kMusicFolder, rules::kRunSound), "");
  for (const char* cue : rules::kBattleCues) writeFile(assetPath(rules::kMusicFolder, cue), "");
}

// Writes the map of one stage, replacing any earlier one, so it has to run before the battle that
// should read it is started. Names and types go into the XML as given and must not contain
// characters that need escaping.
void BattleFixture::writeMap(int level, const std::vector<MapObject>& objects, int tilesAcross) {
  // The tile size is also written as 64 in the header below, so kTile has to agree with it for the
  // map's height to come out right.
  const int rows = rules::kDesignHeight / kTile;  // one window high
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
                    "renderorder=\"right-down\" width=\"" + std::to_string(tilesAcross) + "\" height=\"" +
                    std::to_string(rows) + "\" tilewidth=\"64\" tileheight=\"64\" infinite=\"0\">\n"
                    " <objectgroup name=\"" + rules::kObjectGroup + "\">\n";
  int id = 1;
  for (const MapObject& object : objects) {
    const int height = 100;
    // Turns a bottom edge measured upwards into a top edge measured downwards. On a map 640 high,
    // an object at y 64 and 100 high gets 640 - 64 - 100 = 476.
    int top = rows * kTile - object.y - height;  // Tiled measures from the top
    xml += "  <object id=\"" + std::to_string(id++) + "\" name=\"" + object.name + "\"";
    if (!object.type.empty()) xml += " type=\"" + object.type + "\"";
    xml += " x=\"" + std::to_string(object.x) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
           std::to_string(object.width) + "\" height=\"" + std::to_string(height) + "\"/>\n";
  }
  xml += " </objectgroup>\n</map>\n";
  writeFile(rules::assetPath(rules::kMapFolder, rules::stageMapFile(level)), xml);
}

// Replaces the whole table, in the order of the rows. Because the profile is dropped at the end, a
// pointer taken from it earlier must not be used afterwards, and the next request for the profile
// reads the new table.
void BattleFixture::writeTable(const std::string& file, const std::vector<GameResult>& rows) {
  nlohmann::json data = nlohmann::json::array();
  for (const GameResult& row : rows) {
    data.push_back({{"name", row.name}, {"xp", row.xp}, {"coin", row.coin}, {"sword", row.sword},
                    {"card", row.card}, {"chalevel", row.chalevel}, {"boss", row.boss}, {"picture", row.picture}});
  }
  writeFile(rules::assetPath(rules::kMapFolder, file), nlohmann::json{{"data", data}}.dump());
  GameData::destroyInstance();  // the profile reads the tables when it is made
}

// The two tables share one format and differ only in file: map_0.json is for the stages,
// map_1.json for the cities.
void BattleFixture::writeStageTable(const std::vector<GameResult>& rows) { writeTable("map_0.json", rows); }
void BattleFixture::writeCityTable(const std::vector<GameResult>& rows) { writeTable("map_1.json", rows); }

// Adds the layer to the fixture's scene but runs no frame, so a test steps before looking at what
// the battle does. A layer that could not be created comes back as null and is not added.
GameLayer* BattleFixture::startBattle(int level) {
  Config::sharedConfig();
  GameLayer* layer = GameLayer::create(level, SceneFlow::shared());
  if (layer) scene->addChild(layer, 10);
  return layer;
}

// Advances the game's logic without waiting for real time, so long stretches of a battle pass
// quickly.
void BattleFixture::step(int frames) {
  for (int i = 0; i < frames; ++i) engine::Director::getInstance()->stepLogic();
}

// Null if another kind of engine was installed; sounds() and clearSounds() use the result
// unchecked, so they need the recorder in place.
engine::RecordingAudio* BattleFixture::audio() const {
  return dynamic_cast<engine::RecordingAudio*>(engine::AudioEngine::getInstance());
}

// Effects only, in the order played and with repeats kept; music calls are left out.
std::vector<std::string> BattleFixture::sounds() const {
  std::vector<std::string> files;
  for (const engine::AudioCall& call : audio()->calls()) {
    if (call.method == "playEffect") files.push_back(call.file);
  }
  return files;
}

void BattleFixture::clearSounds() const { audio()->clear(); }

void BattleFixture::watchAds() {
  engine::JavaClass activity;
  activity.addStaticObjectMethod("MyActivity", "()Ljava/lang/Object;",
                                 [] { return engine::JavaObject{kActivityClass, ""}; });
  activity.addVoidStringMethod("showInterstitial", "(Ljava/lang/String;)V",
                               [this](const engine::JavaObject&, const std::string&) { ++adsShown; });
  engine::JavaBridge::getInstance()->registerClass(kActivityClass, activity);
}
