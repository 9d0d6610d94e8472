/*
 * Pins down what the TMX parser reads from a map, what it refuses and how a map node behaves on
 * top of it. Fixture files go through load() to tmx::parseFile, while limits and bad numbers are
 * tried on XML built in memory and handed to tmx::parse with the same folder as base for relative
 * sources. A refusal has one shape in these tests: the call returns false and the MapInfo ends up
 * empty, whatever it held before. Only the last tests need a running engine, and their fixture
 * redirects the shared FileUtils to the fixture folder for as long as each one runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Limits.h"
#include "engine/resource/TmxParser.h"
#include "engine/scene/TMXTiledMap.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Keep the slash at the end: file names are appended as they are, and the expected image and
// source paths below are built from the same prefix.
const std::string kFolder = std::string(HERO_FIXTURE_DIR) + "/tmx/";

// The gids every encoding fixture holds: a horizontally flipped tile in row 1 and a
// vertically and diagonally flipped one at the end.
const std::vector<uint32_t> kGids = {1, 2, 3, 0, 0x80000001u, 5, 6, 7, 8, 0, 0, 0x60000004u};

// EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so need a void
// function. After a failed load the test therefore goes on with whatever the map holds, which is
// why callers assert sizes before they index.
tmx::MapInfo load(const std::string& name) {
  tmx::MapInfo map;
  EXPECT_TRUE(tmx::parseFile(kFolder + name, map)) << name;
  return map;
}

}  // namespace

// The tiles run row by row from the top left: in a map 4 wide, index 4 is the first tile of row 1
// and index 11 the last of row 2. One shared list checks the plain text, the packed and the
// element form alike, flip bits included.
TEST(TmxParser, EveryLayerEncodingGivesTheSameTiles) {
  for (const char* name : {"csv.tmx", "base64.tmx", "zlib.tmx", "gzip.tmx", "xml.tmx"}) {
    SCOPED_TRACE(name);
    tmx::MapInfo map = load(name);
    EXPECT_EQ(map.orientation, "orthogonal");
    EXPECT_EQ(map.width, 4);
    EXPECT_EQ(map.height, 3);
    EXPECT_EQ(map.tileWidth, 32);
    EXPECT_EQ(map.tileHeight, 32);
    // Fatal on purpose, since the next line takes a reference to the first layer.
    ASSERT_EQ(map.layers.size(), 1u);
    const tmx::TileLayer& layer = map.layers[0];
    EXPECT_EQ(layer.name, "Ground");
    EXPECT_EQ(layer.width, 4);
    EXPECT_EQ(layer.height, 3);
    EXPECT_FLOAT_EQ(layer.opacity, 0.5f);
    EXPECT_EQ(layer.offset, Vec2(3, -2));
    EXPECT_EQ(layer.properties.at("speed"), "0.25");
    EXPECT_EQ(layer.gids, kGids);
    ASSERT_EQ(map.tilesets.size(), 1u);
    const tmx::Tileset& tiles = map.tilesets[0];
    EXPECT_EQ(tiles.firstGid, 1u);
    EXPECT_EQ(tiles.spacing, 2);
    EXPECT_EQ(tiles.margin, 1);
    EXPECT_EQ(tiles.tileCount, 8);
    EXPECT_EQ(tiles.columns, 4);
    EXPECT_EQ(tiles.imageSource, "ground.png");
    EXPECT_EQ(tiles.imagePath, kFolder + "ground.png");
    // Four 32-pixel tiles with three gaps of 2 and a margin of 1 at both ends take 136 pixels, so
    // 137 leaves one over and the division behind the column count must round down.
    EXPECT_EQ(tiles.imageWidth, 137);
  }
}

TEST(TmxParser, FlagsAndTilesetLookUp) {
  tmx::MapInfo map = load("external.tmx");
  // The gid is kept raw, flip bits and all: 0x80000001 is tile 1 with the top bit set for the
  // horizontal flip.
  uint32_t flipped = map.layers[0].gids[4];
  EXPECT_TRUE(flipped & tmx::kFlippedHorizontally);
  EXPECT_FALSE(flipped & tmx::kFlippedVertically);
  EXPECT_EQ(tmx::tileGid(flipped), 1u);
  // Two flags at once must go as well: 0x60000004 without its vertical and diagonal bits is 4.
  EXPECT_EQ(tmx::tileGid(map.layers[0].gids[11]), 4u);
  // The raw value goes in, so the look-up has to drop the flags itself; compared as it stands,
  // 0x80000001 would lie far beyond the last tileset.
  EXPECT_EQ(map.tilesetForGid(flipped)->name, "ground");
  // Both edges of each range: the first tileset covers 1 to 8, the second starts at 9 and ends at
  // 12. Past the end, and for 0, the empty cell, there is no tileset and the answer is null.
  EXPECT_EQ(map.tilesetForGid(8)->name, "ground");
  EXPECT_EQ(map.tilesetForGid(9)->name, "extra");
  EXPECT_EQ(map.tilesetForGid(12)->name, "extra");
  EXPECT_EQ(map.tilesetForGid(13), nullptr);
  EXPECT_EQ(map.tilesetForGid(0), nullptr);
}

// The external tileset lies in a sub-folder; its image is named relative to it.
TEST(TmxParser, ExternalTilesetIsReadBesideTheMap) {
  tmx::MapInfo map = load("external.tmx");
  ASSERT_EQ(map.tilesets.size(), 2u);
  const tmx::Tileset& ground = map.tilesets[0];
  EXPECT_EQ(ground.firstGid, 1u);
  EXPECT_EQ(ground.name, "ground");
  EXPECT_EQ(ground.tileWidth, 32);
  EXPECT_EQ(ground.columns, 4);  // computed from the image: (137 - 2 + 2) / 34
  EXPECT_EQ(ground.imageSource, "tiles/ground.png");
  EXPECT_EQ(ground.imagePath, kFolder + "tiles/ground.png");
  EXPECT_EQ(ground.source, "tiles/ground.tsx");
  // Lists the outside files that were read for the map, with their full paths. The embedded second
  // tileset adds nothing to it.
  EXPECT_EQ(map.sources, std::vector<std::string>{kFolder + "tiles/ground.tsx"});
  EXPECT_EQ(map.tilesets[1].firstGid, 9u);
  EXPECT_EQ(map.tilesets[1].imageSource, "extra.png");
  EXPECT_EQ(map.tilesets[1].source, "") << "embedded";
}

// An instance of a Tiled object template has the template's values, but for those it names itself;
// the map is 640 high, and an instance's y turns to the bottom-left origin with the template's height.
TEST(TmxParser, TemplateInstancesTakeTheTemplatesValuesButTheirOwn) {
  tmx::MapInfo map = load("template.tmx");
  const tmx::ObjectGroup* group = map.objectGroup("Objects");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->objects.size(), 2u);
  const tmx::Object& plain = group->objects[0];
  EXPECT_EQ(plain.string("id"), "1");
  EXPECT_EQ(plain.string("name"), "enemy");
  EXPECT_EQ(plain.string("type"), "enemy4");
  EXPECT_EQ(plain.number("x"), 300);
  // 400 is the instance's own y, measured from the top, and 100 the height it takes from the
  // template, which gives 140. Turning y before the template is merged in would miss the height
  // and give 240.
  EXPECT_EQ(plain.number("y"), 640 - 400 - 100);
  EXPECT_EQ(plain.number("width"), 280);
  EXPECT_EQ(plain.string("spawns"), "a group");
  const tmx::Object& changed = group->objects[1];
  EXPECT_EQ(changed.string("name"), "enemy");
  EXPECT_EQ(changed.string("type"), "enemy6");
  EXPECT_EQ(changed.number("width"), 190);
  // Values merge one by one: this instance names its own width, yet still takes the height from
  // the template.
  EXPECT_EQ(changed.number("height"), 100);
  EXPECT_EQ(changed.string("spawns"), "another group");
  EXPECT_EQ(map.sources, std::vector<std::string>{kFolder + "templates/group.tx"}) << "read once, for both";
}

// Map height 3 x 32 = 96 pixels; "y" is each object's bottom edge measured from the bottom.
TEST(TmxParser, ObjectsReadAsKeyValueMapsWithYFromTheBottom) {
  tmx::MapInfo map = load("csv.tmx");
  EXPECT_EQ(map.properties.at("music"), "gamebg1.mp3");
  const tmx::ObjectGroup* group = map.objectGroup("Objects");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->objects.size(), 3u);

  const tmx::Object& area = group->objects[0];
  EXPECT_EQ(area.string("name"), "enemy");
  EXPECT_EQ(area.string("type"), "enemy3");
  EXPECT_FLOAT_EQ(area.number("x"), 10);
  // Tiled gives the top edge, 20 down, so the height of 40 comes off too: the bottom edge lies at
  // 36.
  EXPECT_FLOAT_EQ(area.number("y"), 96 - 20 - 40);
  EXPECT_FLOAT_EQ(area.number("width"), 30);
  EXPECT_FLOAT_EQ(area.number("height"), 40);

  const tmx::Object& tile = group->objects[1];  // Tiled's y is already the tile's bottom
  // Only the turn of the axis is left to do, 96 - 64 = 32; taking off the height as well would put
  // the tile too low.
  EXPECT_FLOAT_EQ(tile.number("y"), 96 - 64);
  EXPECT_FLOAT_EQ(tile.number("gid"), 1);

  const tmx::Object& point = group->objects[2];
  EXPECT_EQ(point.string("type"), "arrow");  // from "class"
  EXPECT_FLOAT_EQ(point.number("x"), 100.5f);  // the attribute, not the property of that name
  EXPECT_FLOAT_EQ(point.number("y"), 96 - 50);
  // A point has no size, and the key is left out instead of being stored as 0, so has() can tell
  // the two apart.
  EXPECT_FALSE(point.has("width"));
  EXPECT_FLOAT_EQ(point.number("speed"), 7);
  EXPECT_FLOAT_EQ(point.number("boss"), 1);
  EXPECT_EQ(point.string("note"), "two\nlines");
  // Text that is no number gives the caller's default, although the key exists.
  EXPECT_FLOAT_EQ(point.number("note", -1), -1);
  EXPECT_EQ(point.string("missing"), "");
}

TEST(TmxParser, MalformedOrHostileMapsGiveNothing) {
  for (const char* name : {"broken-count.tmx", "broken-zlib-count.tmx", "broken-zlib.tmx", "broken-base64.tmx",
                           "broken-climb.tmx", "broken-absolute.tmx", "broken-image-climb.tmx",
                           "broken-missing-tsx.tmx", "broken-isometric.tmx", "broken-infinite.tmx",
                           "broken-huge.tmx", "broken-truncated.tmx", "broken-zstd.tmx", "no-such-map.tmx"}) {
    SCOPED_TRACE(name);
    tmx::MapInfo map;
    // The map is filled beforehand, so the zero and the empty lists checked below can only come
    // from parseFile clearing its output on failure.
    map.width = 7;
    map.layers.resize(2);
    EXPECT_FALSE(tmx::parseFile(kFolder + name, map));
    EXPECT_EQ(map.width, 0);
    EXPECT_TRUE(map.layers.empty());
    EXPECT_TRUE(map.tilesets.empty());
    EXPECT_TRUE(map.objectGroups.empty());
  }
}

TEST(TmxParser, LayerAndTilesetCountsAreBounded) {
  // Repeats one element inside a 1 x 1 map and returns only whether it parsed. The limits are
  // inclusive: exactly the maximum loads and one more is refused. The repeated tilesets share
  // firstgid 1, so equal first gids must not be a reason to refuse.
  auto mapWith = [](size_t count, const std::string& element) {
    std::string xml = "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">";
    for (size_t i = 0; i < count; ++i) xml += element;
    tmx::MapInfo map;
    return tmx::parse(xml + "</map>", kFolder, map);
  };
  const std::string group = "<objectgroup name=\"g\"/>";
  const std::string tileset = "<tileset firstgid=\"1\" tilewidth=\"8\" tileheight=\"8\"><image source=\"a.png\"/></tileset>";
  EXPECT_TRUE(mapWith(limits::kMaxLayers, group));
  EXPECT_FALSE(mapWith(limits::kMaxLayers + 1, group));
  EXPECT_TRUE(mapWith(limits::kMaxTilesets, tileset));
  EXPECT_FALSE(mapWith(limits::kMaxTilesets + 1, tileset));
}

namespace {

// A small valid map with one spot to fill with hostile attributes or elements.
std::string mapXml(const std::string& mapAttributes, const std::string& body) {
  return "<map orientation=\"orthogonal\" " + mapAttributes + ">" + body + "</map>";
}
// The same 4 x 3 size that layer() uses by default, so a case built from both differs from a valid
// map only in the attribute it adds.
const std::string kMapSize = "width=\"4\" height=\"3\" tilewidth=\"32\" tileheight=\"32\"";
// Attributes for the tileset and for its image come in separately, so a case can spoil one and
// leave the other valid.
std::string tileset(const std::string& attributes, const std::string& image = "width=\"64\" height=\"64\"") {
  return "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\" " + attributes +
         "><image source=\"ground.png\" " + image + "/></tileset>";
}
// Writes exactly width x height zeros, with no leading comma, so that the data agrees with the
// declared size and an oversized layer isn't refused merely for a wrong count.
std::string layer(const std::string& attributes, int width = 4, int height = 3) {
  std::string csv;
  for (long i = 0; i < long(width) * height; ++i) csv += i ? ",0" : "0";
  return "<layer name=\"l\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" " +
         attributes + "><data encoding=\"csv\">" + csv + "</data></layer>";
}
std::string object(const std::string& attributes) {
  return "<objectgroup name=\"Objects\"><object name=\"enemy\" " + attributes + "/></objectgroup>";
}

}  // namespace

// Numbers of a map are checked before anything multiplies, casts or allocates with them.
TEST(TmxParser, HostileNumbersAreRefusedBeforeUse) {
  struct Case {
    const char* what;
    std::string xml;
  };
  // Each entry spoils a single thing. The first two differ in kind: 2147483647 x 2 no longer fits
  // an int, while 90000 x 4096 = 368640000 does fit and has to be caught by the pixel limit.
  // Likewise 1001 x 1000 has modest sides, and it is their product that is too large. NaN needs
  // its own cases because it compares false with both ends of a range.
  const Case cases[] = {
      {"map pixels overflow an int", mapXml("width=\"2147483647\" height=\"1\" tilewidth=\"2\" tileheight=\"2\"", "")},
      {"map wider than the pixel limit", mapXml("width=\"90000\" height=\"1\" tilewidth=\"4096\" tileheight=\"8\"", "")},
      {"tile side over the limit", mapXml("width=\"1\" height=\"1\" tilewidth=\"5000\" tileheight=\"8\"", "")},
      {"map of 1001 x 1000 tiles", mapXml("width=\"1001\" height=\"1000\" tilewidth=\"8\" tileheight=\"8\"", "")},
      {"layer offset NaN", mapXml(kMapSize, layer("offsetx=\"nan\""))},
      {"layer offset infinite", mapXml(kMapSize, layer("offsety=\"-inf\""))},
      {"layer offset huge", mapXml(kMapSize, layer("offsetx=\"1e30\""))},
      {"layer opacity NaN", mapXml(kMapSize, layer("opacity=\"nan\""))},
      {"layer larger than a layer may be", mapXml(kMapSize, layer("", 1001, 1000))},
      {"object x NaN", mapXml(kMapSize, object("x=\"nan\" y=\"0\""))},
      {"object x huge", mapXml(kMapSize, object("x=\"1e30\" y=\"0\""))},
      {"object y huge", mapXml(kMapSize, object("x=\"0\" y=\"-3e9\""))},
      {"object width infinite", mapXml(kMapSize, object("x=\"0\" y=\"0\" width=\"inf\""))},
      {"object x as a huge property",
       mapXml(kMapSize, "<objectgroup name=\"Objects\"><object name=\"enemy\"><properties><property name=\"x\" "
                        "value=\"9e20\"/></properties></object></objectgroup>")},
      {"margin overflows twice", mapXml(kMapSize, tileset("margin=\"2147483647\""))},
      {"spacing over the limit", mapXml(kMapSize, tileset("spacing=\"100000\""))},
      {"negative tile count", mapXml(kMapSize, tileset("tilecount=\"-1\""))},
      {"image wider than a texture", mapXml(kMapSize, tileset("", "width=\"100000\" height=\"64\""))},
      {"tileset source is the map's folder", mapXml(kMapSize, "<tileset firstgid=\"1\" source=\".\"/>")},
      {"tileset source is a folder", mapXml(kMapSize, "<tileset firstgid=\"1\" source=\"tiles\"/>")},
      {"template outside the tree", mapXml(kMapSize, object("template=\"../x.tx\" x=\"0\" y=\"0\""))},
      {"template missing", mapXml(kMapSize, object("template=\"templates/none.tx\" x=\"0\" y=\"0\""))},
      {"template that is a tileset", mapXml(kMapSize, object("template=\"tiles/ground.tsx\" x=\"0\" y=\"0\""))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tmx::MapInfo map;
    std::string why;
    EXPECT_FALSE(tmx::parse(c.xml, kFolder, map, c.what, &why));
    EXPECT_FALSE(why.empty()) << "the reason goes to the caller that asks for it";
    EXPECT_EQ(map.width, 0);
    EXPECT_TRUE(map.layers.empty() && map.tilesets.empty() && map.objectGroups.empty());
  }
  // The same shapes within the limits load.
  for (const std::string& xml : {mapXml(kMapSize, layer("offsetx=\"-12.5\" opacity=\"2\"")),
                                 mapXml(kMapSize, object("x=\"100.5\" y=\"8000000\" width=\"3\"")),
                                 mapXml(kMapSize, tileset("margin=\"1\" spacing=\"2\""))}) {
    // An opacity of 2 doesn't make a map invalid, nor does a y far outside it, so tightening these
    // checks would turn away maps that load today.
    tmx::MapInfo map;
    EXPECT_TRUE(tmx::parse(xml, kFolder, map)) << xml;
  }
}

// Many large layers: the map's tiles in all are bounded, not only each layer's.
TEST(TmxParser, TilesInAllLayersAreBounded) {
  const std::string size = "width=\"1000\" height=\"1000\" tilewidth=\"8\" tileheight=\"8\"";
  std::string body;
  // Each layer added here holds 1000 x 1000 = 1000000 tiles, so this many fill the map's allowance
  // to within less than one layer. The extra layer in the last check must then go over it,
  // whatever the limit is set to.
  long layers = limits::kMaxTilesPerMap / 1000000;
  for (long i = 0; i < layers; ++i) body += layer("", 1000, 1000);
  tmx::MapInfo map;
  EXPECT_TRUE(tmx::parse(mapXml(size, body), kFolder, map));
  EXPECT_FALSE(tmx::parse(mapXml(size, body + layer("", 1000, 1000)), kFolder, map));
}

namespace {

// Map nodes made from the fixture folder, on a director with the null device.
class TmxMapNode : public EngineFixture {
 protected:
  // The old values are saved before they are replaced, since FileUtils is one shared instance and
  // other tests in the process rely on its settings. With no search paths left, names are looked
  // up from the fixture folder alone.
  void SetUp() override {
    EngineFixture::SetUp();
    FileUtils* files = FileUtils::getInstance();
    oldRoot_ = files->getAssetRoot();
    oldPaths_ = files->getSearchPaths();
    files->setAssetRoot(kFolder);
    files->setSearchPaths({});
  }
  // Undoes SetUp in reverse: the file settings go back first, then the engine is taken down.
  void TearDown() override {
    FileUtils::getInstance()->setAssetRoot(oldRoot_);
    FileUtils::getInstance()->setSearchPaths(oldPaths_);
    EngineFixture::TearDown();
  }
  std::string oldRoot_;
  std::vector<std::string> oldPaths_;
};

}  // namespace

TEST_F(TmxMapNode, AMapThatCannotBeReadGivesNoNode) {
  for (const char* name : {"broken-huge.tmx", "broken-truncated.tmx", "no-such-map.tmx", "tiles"}) {
    EXPECT_EQ(TMXTiledMap::create(name), nullptr) << name;
  }
  // The good map is loaded after the failures and with the same settings, which shows that the
  // nulls came from the files and not from a wrong root. Its size is in tiles, not pixels.
  TMXTiledMap* map = TMXTiledMap::create("csv.tmx");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getMapSize(), Size(4, 3));
}

// A view squeezed to nothing or pushed far away draws no tile and reaches no undefined cast.
TEST_F(TmxMapNode, DegenerateViewsDrawNothingAndStaySafe) {
  TMXTiledMap* map = TMXTiledMap::create("csv.tmx");
  ASSERT_NE(map, nullptr);
  // drawFrame only reaches nodes that hang in the running scene, so without this the views below
  // would test nothing.
  scene->addChild(map);
  struct View {
    float scale, x;
  };
  // Scale 0 has no inverse, and that of 1e-30 is about 1e30, far beyond an int once turned into a
  // tile index. 3e38 lies just under the largest float, so a little more arithmetic can make it
  // infinite. The loop checks no value: a crash, or a report in a build with a sanitizer, is what
  // fails it.
  for (View view : {View{0, 0}, View{1e-30f, 0}, View{1, 3e38f}, View{1, -3e38f}, View{1e30f, 0}}) {
    map->setScale(view.scale);
    map->setPosition(view.x, 0);
    Director::getInstance()->drawFrame();
  }
  // One ordinary frame at the end, to show that the extreme transforms leave the node able to
  // draw.
  map->setScale(1);
  map->setPosition(0, 0);
  Director::getInstance()->drawFrame();
}
