/*
 * Reads Tiled maps in XML into a MapInfo and answers lookups on the result. parseFile loads the
 * text and parse runs a Reader over it, which takes the map's own attributes first and then its
 * tilesets, layers and object groups in document order, opening external tileset and template
 * files relative to the map's folder. Sizes and counts are checked against the limits before the
 * data that depends on them is decoded. The first failure stores a message and returns false
 * through every caller, and the caller's map is filled only on success.
 */
#include "engine/resource/TmxParser.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/storage/FileUtils.h"

namespace engine::tmx {

using namespace limits;

// ---- Object and MapInfo ---------------------------------------------------------------------

float Object::number(const std::string& key, float fallback) const {
  // Values are kept as text and converted at each call. Booleans read as 1 and 0. The entire text
  // has to be a finite number, so "12px", an empty text and "inf" all give the fallback.
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string& text = it->second;
  if (text == "true") return 1;
  if (text == "false") return 0;
  char* end = nullptr;
  float value = std::strtof(text.c_str(), &end);
  bool whole = end != text.c_str() && *end == '\0';
  return whole && std::isfinite(value) ? value : fallback;
}

std::string Object::string(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

// Stored as text like the values read from the file, so number() and string() both see the new
// value.
void Object::setNumber(const std::string& key, float value) {
  values_[key] = shortestText(value);
}

// Relies on the tilesets being sorted by firstGid, as Reader::read leaves them. The result points
// into `tilesets` and is valid only while that vector is unchanged.
const Tileset* MapInfo::tilesetForGid(uint32_t gid) const {
  uint32_t id = tileGid(gid);
  if (id == 0) return nullptr;
  const Tileset* found = nullptr;
  for (const Tileset& tileset : tilesets) {
    // The last tileset that starts at or below the id wins. With tilesets starting at 1 (10 tiles)
    // and 101, id 50 picks the first, and holdsGid then refuses it because 49 is not below 10, so
    // the result is null.
    if (tileset.firstGid <= id) found = &tileset;
  }
  return found && holdsGid(*found, id) ? found : nullptr;
}

// The image's path with the asset root cut off its front. A path that does not start with the root
// falls back to the name relative to the map.
std::string imageAssetName(const Tileset& tileset) {
  const std::string& root = FileUtils::getInstance()->getAssetRoot();
  return tileset.imagePath.compare(0, root.size(), root) == 0 ? tileset.imagePath.substr(root.size()) : tileset.imageSource;
}

// A stated tile count is taken as it is; otherwise the count is columns times rows, and 0 means
// that it is unknown. The division needs tileHeight + spacing above zero, which readTilesetBody
// ensures.
int tilesIn(const Tileset& tileset) {
  if (tileset.tileCount > 0) return tileset.tileCount;
  // There is one gap fewer than there are rows, so one spacing is added before dividing. An image
  // 136 high with margin 1, spacing 2 and tiles 32 high gives (136 - 2 + 2) / 34 = 4 rows.
  int rows = (tileset.imageHeight - 2 * tileset.margin + tileset.spacing) / (tileset.tileHeight + tileset.spacing);
  return std::max(0, tileset.columns) * std::max(0, rows);
}

// `id` must already be free of flag bits. With firstGid 1 and 100 tiles, ids 1 to 100 belong to
// the tileset. When the count is unknown, any id from firstGid up is accepted. The first
// comparison also keeps the unsigned subtraction from wrapping.
bool holdsGid(const Tileset& tileset, uint32_t id) {
  int tiles = tilesIn(tileset);
  return id >= tileset.firstGid && (tiles == 0 || id - tileset.firstGid < uint32_t(tiles));
}

// When names repeat, the first group in file order is returned; layer() below does the same. The
// pointer is into the map's own vector.
const ObjectGroup* MapInfo::objectGroup(const std::string& name) const {
  for (const ObjectGroup& group : objectGroups) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

const TileLayer* MapInfo::layer(const std::string& name) const {
  for (const TileLayer& layer : layers) {
    if (layer.name == name) return &layer;
  }
  return nullptr;
}

// ---- reading ----------------------------------------------------------------------------------

namespace {

// An empty folder stays empty, because adding a slash would turn relative names into absolute
// ones.
std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Keeps the trailing slash, so names can be appended directly: "maps/a/b.tmx" gives "maps/a/", and
// a bare file name gives an empty folder.
std::string folderPart(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Properties readProperties(pugi::xml_node owner) {
  Properties properties;
  for (pugi::xml_node p : owner.child("properties").children("property")) {
    pugi::xml_attribute value = p.attribute("value");
    // A property without a value attribute carries its value as element text. When a name repeats,
    // the last one wins.
    properties[p.attribute("name").value()] = value ? value.value() : p.child_value();
  }
  return properties;
}

// Decoded layer bytes to gids, four little-endian bytes each.
std::vector<uint32_t> gidsFromBytes(const std::vector<uint8_t>& bytes) {
  // One to three bytes left over would be dropped here, so decodeBase64Gids refuses such lengths
  // before calling.
  std::vector<uint32_t> gids(bytes.size() / 4);
  for (size_t i = 0; i < gids.size(); ++i) {
    const uint8_t* p = &bytes[i * 4];
    gids[i] = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  }
  return gids;
}

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Collects six bits per digit and emits a byte whenever eight are ready. "AQAAAA==" gives the
// bytes 1, 0, 0, 0, which gidsFromBytes turns into gid 1. Bits left over at the end are dropped.
bool decodeBase64(const char* text, std::vector<uint8_t>& out) {
  uint32_t bits = 0;
  int bitCount = 0;
  bool padding = false;
  for (const char* p = text; *p; ++p) {
    if (std::strchr(" \t\r\n", *p)) continue;
    if (*p == '=') {
      padding = true;
      continue;
    }
    int digit = base64Digit(*p);
    // After the first '=' only more '=' or white space may follow.
    if (digit < 0 || padding) return false;
    bits = (bits << 6) | uint32_t(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      // Old bits stay above the byte being taken; the cast cuts them off, and the shift pushes
      // them out of the 32 bits in time.
      out.push_back(static_cast<uint8_t>(bits >> bitCount));
    }
  }
  return true;
}

// Inflates a zlib or gzip stream that must produce exactly `expected` bytes.
bool inflateExactly(const std::vector<uint8_t>& packed, size_t expected, std::vector<uint8_t>& out) {
  out.assign(expected, 0);
  z_stream stream{};
  // 15 is the largest window, and adding 32 makes zlib detect from the header whether the stream
  // is zlib or gzip.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
  uint8_t spare = 0;
  stream.next_in = const_cast<uint8_t*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(expected);
  int status = inflate(&stream, Z_FINISH);
  // A full buffer does not prove that the stream is over. A second call with one spare byte lets
  // it reach its end; if it writes that byte instead, total_out becomes expected + 1 and the
  // result is refused. Bounding the output this way also keeps a small input from inflating
  // without limit.
  if (status == Z_BUF_ERROR && stream.avail_out == 0) {
    // The buffer is full; the stream must end without producing one more byte.
    stream.next_out = &spare;
    stream.avail_out = 1;
    status = inflate(&stream, Z_FINISH);
  }
  size_t produced = stream.total_out;
  inflateEnd(&stream);
  return status == Z_STREAM_END && produced == expected;
}

bool parseCsv(const char* text, size_t expected, std::vector<uint32_t>& gids) {
  const char* p = text;
  while (*p) {
    // Stops soon after the list has grown too long, so memory stays bounded by the layer's size. A
    // list that ends too short or just one too long is left for readLayerData's count check.
    if (gids.size() > expected) return false;
    if (std::strchr(", \t\r\n", *p)) {
      ++p;
      continue;
    }
    // Only a digit may start a number, because strtoull would also accept a sign and turn "-1"
    // into a huge value.
    if (*p < '0' || *p > '9') return false;
    char* end = nullptr;
    unsigned long long value = std::strtoull(p, &end, 10);
    // Numbers too large even for strtoull come back as its maximum, so they are refused here as
    // well.
    if (value > 0xFFFFFFFFull) return false;
    gids.push_back(static_cast<uint32_t>(value));
    p = end;
  }
  return true;
}

// Base64 layer data, inflated when `compressed` (zlib or gzip, told apart by the header).
bool decodeBase64Gids(const char* text, bool compressed, size_t expected, std::vector<uint32_t>& gids) {
  std::vector<uint8_t> bytes, raw;
  if (!decodeBase64(text, bytes)) return false;
  if (!compressed) {
    raw = std::move(bytes);
  } else if (!inflateExactly(bytes, expected * 4, raw)) {
    return false;
  }
  if (raw.size() % 4 != 0) return false;
  gids = gidsFromBytes(raw);
  return true;
}

// Holds the state of one parse: the folder that names are relative to, the map being filled, the
// first error, the running tile total and the templates already read. It keeps a reference to the
// map, which must outlive it.
class Reader {
 public:
  Reader(std::string folder, MapInfo& map) : folder_(withSlash(std::move(folder))), map_(map) {}
  bool read(const std::string& xml);
  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& message) {
    error_ = message;
    return false;
  }
  bool readMap(pugi::xml_node node);
  bool readTileset(pugi::xml_node node);
  bool readTilesetBody(pugi::xml_node node, const std::string& subFolder, Tileset& tileset);
  bool readLayer(pugi::xml_node node);
  bool readLayerData(pugi::xml_node data, TileLayer& layer);
  bool readObjectGroup(pugi::xml_node node);
  bool readObject(pugi::xml_node node, Object& object);
  bool readTemplate(const std::string& name, Object& object);
  bool countLayer();

  std::string folder_;
  MapInfo& map_;
  std::string error_;
  long tiles_ = 0;  // in all tile layers so far
  std::map<std::string, Object> templates_;  // read once each, by the name the map gives
};

bool within(int value, int low, int high) { return value >= low && value <= high; }

// A float attribute that must be finite and within ±limit; `fallback` when absent.
bool readCoordinate(pugi::xml_node node, const char* name, float fallback, float limit, float& out) {
  pugi::xml_attribute attribute = node.attribute(name);
  out = attribute ? attribute.as_float() : fallback;
  return std::isfinite(out) && std::fabs(out) <= limit;
}

bool Reader::read(const std::string& xml) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) return fail(std::string("not well-formed XML (") + parsed.description() + ")");
  pugi::xml_node root = doc.child("map");
  if (!root) return fail("no <map> element");
  // Must come before the children: layers take their default size from the map, and objects need
  // its pixel height to turn y around.
  if (!readMap(root)) return false;
  for (pugi::xml_node child : root.children()) {
    const char* name = child.name();
    // Elements of other kinds are passed over without an error.
    bool ok = !std::strcmp(name, "tileset")       ? readTileset(child)
              : !std::strcmp(name, "layer")       ? readLayer(child)
              : !std::strcmp(name, "objectgroup") ? readObjectGroup(child)
                                                  : true;
    if (!ok) return false;
  }
  // tilesetForGid needs this order. The sort is stable, so of two tilesets with the same firstGid
  // the later one in the file stays later and is the one found.
  std::stable_sort(map_.tilesets.begin(), map_.tilesets.end(),
                   [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
  return true;
}

bool Reader::readMap(pugi::xml_node node) {
  map_.orientation = node.attribute("orientation").value();
  if (map_.orientation != "orthogonal") return fail("orientation \"" + map_.orientation + "\" is not supported");
  // Such maps store their tiles in chunks, which readLayerData does not read.
  if (node.attribute("infinite").as_int() != 0) return fail("infinite maps are not supported");
  map_.width = node.attribute("width").as_int();
  map_.height = node.attribute("height").as_int();
  map_.tileWidth = node.attribute("tilewidth").as_int();
  map_.tileHeight = node.attribute("tileheight").as_int();
  // A missing or non-numeric attribute reads as 0 and therefore fails the lower bound of 1.
  if (!within(map_.width, 1, kMaxMapTiles) || !within(map_.height, 1, kMaxMapTiles) ||
      !within(map_.tileWidth, 1, kMaxTileSide) || !within(map_.tileHeight, 1, kMaxTileSide)) {
    return fail("map size or tile size missing, not positive or over the limits (" + std::to_string(kMaxMapTiles) +
                " tiles, " + std::to_string(kMaxTileSide) + " pixels)");
  }
  if (long(map_.width) * map_.tileWidth > kMaxMapPixels || long(map_.height) * map_.tileHeight > kMaxMapPixels) {
    return fail("map is over " + std::to_string(kMaxMapPixels) + " pixels across");
  }
  if (long(map_.width) * map_.height > kMaxTilesPerLayer) {
    return fail("map has more than " + std::to_string(kMaxTilesPerLayer) + " tiles a layer");
  }
  map_.properties = readProperties(node);
  return true;
}

// Reads a tileset written inside the map or one in a file of its own. The firstgid is taken from
// the map's element in both cases, since it depends on the map and not on the tileset.
bool Reader::readTileset(pugi::xml_node node) {
  if (map_.tilesets.size() == kMaxTilesets) return fail("too many tilesets");
  Tileset tileset;
  tileset.firstGid = node.attribute("firstgid").as_uint();
  // Zero stands for an empty cell, and ids share their 32 bits with the flags, so a firstgid must
  // lie between the two.
  if (tileset.firstGid == 0 || tileset.firstGid > ~kFlagBits) return fail("tileset without a valid firstgid");
  pugi::xml_attribute source = node.attribute("source");
  if (!source) {
    if (!readTilesetBody(node, "", tileset)) return false;
    map_.tilesets.push_back(std::move(tileset));
    return true;
  }
  std::string name = source.value();
  // The name comes from the map's text, so it is checked before it is joined to the folder and
  // opened.
  if (!FileUtils::isSafeAssetName(name)) return fail("tileset \"" + name + "\" lies outside the asset tree");
  std::string text = FileUtils::getInstance()->getStringFromFile(folder_ + name);
  if (text.empty()) return fail("tileset file \"" + name + "\" is missing, empty or unreadable");
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size()) || !doc.child("tileset")) {
    return fail("tileset file \"" + name + "\" is not a tileset");
  }
  if (!readTilesetBody(doc.child("tileset"), folderPart(name), tileset)) return false;
  tileset.source = name;
  // Files read on the map's behalf are listed in `sources`; the templates are added there too.
  map_.sources.push_back(folder_ + name);
  map_.tilesets.push_back(std::move(tileset));
  return true;
}

// `subFolder` is the tileset file's folder relative to the map's.
bool Reader::readTilesetBody(pugi::xml_node node, const std::string& subFolder, Tileset& tileset) {
  tileset.name = node.attribute("name").value();
  tileset.tileWidth = node.attribute("tilewidth").as_int();
  tileset.tileHeight = node.attribute("tileheight").as_int();
  tileset.spacing = node.attribute("spacing").as_int();
  tileset.margin = node.attribute("margin").as_int();
  tileset.tileCount = node.attribute("tilecount").as_int();
  tileset.columns = node.attribute("columns").as_int();
  std::string label = "tileset \"" + tileset.name + "\"";
  // A tile side of at least 1 and a spacing of at least 0 keep the divisor in the column count
  // below, and in tilesIn, above zero.
  if (!within(tileset.tileWidth, 1, kMaxTileSide) || !within(tileset.tileHeight, 1, kMaxTileSide)) {
    return fail(label + " has no tile size or one over " + std::to_string(kMaxTileSide) + " pixels");
  }
  if (!within(tileset.spacing, 0, kMaxTileSide) || !within(tileset.margin, 0, kMaxTileSide) ||
      !within(tileset.tileCount, 0, int(kMaxTilesPerMap)) || !within(tileset.columns, 0, kMaxImageSide)) {
    return fail(label + " has a negative or too large spacing, margin or count");
  }
  pugi::xml_node image = node.child("image");
  std::string source = image.attribute("source").value();
  if (source.empty()) return fail(label + " has no single image");
  if (!FileUtils::isSafeAssetName(source)) return fail(label + " image \"" + source + "\" lies outside the asset tree");
  // The image is named relative to the tileset file, so that file's folder goes in front. For
  // "tiles/ground.tsx" in a map under "maps/", the image "ground.png" becomes "tiles/ground.png"
  // as imageSource and "maps/tiles/ground.png" as imagePath.
  tileset.imageSource = subFolder + source;
  tileset.imagePath = folder_ + tileset.imageSource;
  tileset.imageWidth = image.attribute("width").as_int();
  tileset.imageHeight = image.attribute("height").as_int();
  if (!within(tileset.imageWidth, 0, kMaxImageSide) || !within(tileset.imageHeight, 0, kMaxImageSide)) {
    return fail(label + " has a negative image size or one over " + std::to_string(kMaxImageSide) + " pixels");
  }
  // Derived only when the column count is absent and the width is known. A width of 102 with
  // margin 1, spacing 2 and tiles 32 wide gives (102 - 2 + 2) / 34 = 3. An image narrower than its
  // margins could give a negative number, which is raised to 0.
  if (tileset.columns == 0 && tileset.imageWidth > 0) {
    tileset.columns = std::max(0, (tileset.imageWidth - 2 * tileset.margin + tileset.spacing) /
                                      (tileset.tileWidth + tileset.spacing));
  }
  return true;
}

// Tile layers and object groups share one limit. This is called before either is added, so
// comparing for equality is enough.
bool Reader::countLayer() {
  if (map_.layers.size() + map_.objectGroups.size() == kMaxLayers) return fail("too many layers");
  return true;
}

bool Reader::readLayer(pugi::xml_node node) {
  if (!countLayer()) return false;
  TileLayer layer;
  layer.name = node.attribute("name").value();
  layer.width = node.attribute("width").as_int(map_.width);
  layer.height = node.attribute("height").as_int(map_.height);
  layer.visible = node.attribute("visible").as_int(1) != 0;
  layer.properties = readProperties(node);
  std::string label = "layer \"" + layer.name + "\"";
  float opacity = 1;
  if (!readCoordinate(node, "opacity", 1, kMaxMapCoordinate, opacity)) return fail(label + " has an unreadable opacity");
  // A finite opacity outside the range is pulled into it rather than refused: 1.5 becomes 1.
  layer.opacity = std::clamp(opacity, 0.0f, 1.0f);
  if (!readCoordinate(node, "offsetx", 0, kMaxMapCoordinate, layer.offset.x) ||
      !readCoordinate(node, "offsety", 0, kMaxMapCoordinate, layer.offset.y)) {
    return fail(label + " has an offset that is not a number or is over " + std::to_string(long(kMaxMapCoordinate)));
  }
  if (!within(layer.width, 1, kMaxMapTiles) || !within(layer.height, 1, kMaxMapTiles) ||
      long(layer.width) * layer.height > kMaxTilesPerLayer) {
    return fail(label + " has a bad size or more than " + std::to_string(kMaxTilesPerLayer) + " tiles");
  }
  // The layer's size is counted before its data is decoded, so a map over the total is refused
  // without spending memory on that layer.
  tiles_ += long(layer.width) * layer.height;
  if (tiles_ > kMaxTilesPerMap) return fail("the map has more than " + std::to_string(kMaxTilesPerMap) + " tiles in all");
  if (!readLayerData(node.child("data"), layer)) return false;
  map_.layers.push_back(std::move(layer));
  return true;
}

bool Reader::readLayerData(pugi::xml_node data, TileLayer& layer) {
  std::string label = "layer \"" + layer.name + "\"";
  if (!data) return fail(label + " has no data");
  size_t expected = size_t(layer.width) * size_t(layer.height);
  std::string encoding = data.attribute("encoding").value();
  std::string compression = data.attribute("compression").value();
  bool ok = true;
  if (encoding == "base64" && (compression.empty() || compression == "zlib" || compression == "gzip")) {
    ok = decodeBase64Gids(data.child_value(), !compression.empty(), expected, layer.gids);
  } else if (encoding == "csv" && compression.empty()) {
    ok = parseCsv(data.child_value(), expected, layer.gids);
  } else if (encoding.empty() && compression.empty()) {
    for (pugi::xml_node tile : data.children("tile")) {
      // One tile too many is enough for the count check below to fail, so the rest need not be
      // read. A tile without a gid counts as an empty cell.
      if (layer.gids.size() > expected) break;
      layer.gids.push_back(tile.attribute("gid").as_uint());
    }
  } else {
    return fail(label + " uses unsupported encoding \"" + encoding + "\" / compression \"" + compression + "\"");
  }
  if (!ok) return fail(label + " data cannot be decoded or has the wrong size");
  // The common check for all encodings; code that indexes gids by row and column can rely on width
  // x height entries.
  if (layer.gids.size() != expected) {
    return fail(label + " holds " + std::to_string(layer.gids.size()) + " tiles where " +
                std::to_string(layer.width) + " x " + std::to_string(layer.height) + " were expected");
  }
  return true;
}

bool Reader::readObjectGroup(pugi::xml_node node) {
  if (!countLayer()) return false;
  ObjectGroup group;
  group.name = node.attribute("name").value();
  group.visible = node.attribute("visible").as_int(1) != 0;
  group.properties = readProperties(node);
  for (pugi::xml_node child : node.children("object")) {
    if (group.objects.size() == kMaxObjectsPerGroup) return fail("object group \"" + group.name + "\" is too large");
    // Starts empty for each object, so nothing carries over from the one before.
    Object object;
    if (!readObject(child, object)) return false;
    group.objects.push_back(std::move(object));
  }
  map_.objectGroups.push_back(std::move(group));
  return true;
}

// An object's own values over what it had: its custom properties, then its attributes.
void takeValues(pugi::xml_node node, Object& object) {
  // Properties and attributes share one set of keys. Attributes are written last, so a custom
  // property called "x" cannot replace the object's position. What the element does not mention
  // keeps the value it had from the template.
  for (const auto& property : readProperties(node)) object.set(property.first, property.second);
  for (const char* key : {"id", "name", "type", "x", "y", "width", "height", "gid", "rotation", "visible"}) {
    pugi::xml_attribute attribute = node.attribute(key);
    if (attribute) object.set(key, attribute.value());
  }
  // Some files give the type under the name "class"; it is used only when there is no type
  // attribute.
  if (!node.attribute("type") && node.attribute("class")) object.set("type", node.attribute("class").value());
}

// A Tiled object template (".tx", beside the map or below it): the object it describes, which an
// instance starts from and changes what it names itself.
bool Reader::readTemplate(const std::string& name, Object& object) {
  // Looked up before the limit is tested, so using a template again costs neither a file read nor
  // a place in the count.
  auto known = templates_.find(name);
  if (known != templates_.end()) {
    object = known->second;
    return true;
  }
  if (!FileUtils::isSafeAssetName(name)) return fail("template \"" + name + "\" lies outside the asset tree");
  if (templates_.size() == kMaxTemplates) return fail("too many templates");
  std::string text = FileUtils::getInstance()->getStringFromFile(folder_ + name);
  if (text.empty()) return fail("template file \"" + name + "\" is missing, empty or unreadable");
  pugi::xml_document doc;
  pugi::xml_node base = doc.load_buffer(text.data(), text.size()) ? doc.child("template").child("object") : pugi::xml_node();
  if (!base) return fail("template file \"" + name + "\" holds no object template");
  takeValues(base, object);
  object.set("id", "");  // an instance's own
  // The copy is stored before readObject applies an instance's values, so one instance cannot
  // change what the next one starts from. Its y is still measured downwards.
  templates_.emplace(name, object);
  map_.sources.push_back(folder_ + name);
  return true;
}

bool Reader::readObject(pugi::xml_node node, Object& object) {
  pugi::xml_attribute from = node.attribute("template");
  // The template goes first, so that the values of the instance overwrite it in takeValues.
  if (from && !readTemplate(from.value(), object)) return false;
  takeValues(node, object);
  for (const char* key : {"x", "y", "width", "height", "rotation"}) {
    float value = object.number(key, 0);
    // number() hides unreadable text behind its fallback, so it is asked again with NAN: "abc"
    // reads as 0 the first time and as NaN the second, and is refused. An absent key simply counts
    // as 0.
    if ((object.has(key) && !std::isfinite(object.number(key, NAN))) || std::fabs(value) > kMaxMapCoordinate) {
      return fail("object \"" + object.string("name") + "\" has a non-numeric or out-of-range " + key);
    }
  }
  // Tiled measures y down from the top; a tile object's y is already its bottom edge.
  float bottom = object.number("y") + (object.has("gid") ? 0 : object.number("height"));
  // From here on, y is the bottom edge measured upwards from the map's bottom. With a pixel height
  // of 320, a shape at y 64 and 32 high has its bottom at 96 and gets y 224; a tile object at y 96
  // gets the same. It must run once per object, as a second pass would flip y back.
  object.setNumber("y", map_.pixelHeight() - bottom);
  return true;
}

}  // namespace

namespace {

// Reports either to the caller or to the log, not to both, and returns false so that callers can
// return its result directly.
bool refuse(const std::string& what, const std::string& reason, std::string* why) {
  if (why) *why = reason;
  else log("%s: map ignored: %s", what.c_str(), reason.c_str());
  return false;
}

}  // namespace

bool parse(const std::string& xml, const std::string& folderOfFile, MapInfo& out, const std::string& what,
           std::string* why) {
  // The caller's map is emptied at once and replaced only after a full read, so a failure leaves
  // it empty instead of half filled.
  out = MapInfo();
  MapInfo map;
  Reader reader(folderOfFile, map);
  if (!reader.read(xml)) return refuse(what, reader.error(), why);
  out = std::move(map);
  return true;
}

bool parseFile(const std::string& fullPath, MapInfo& out, std::string* why) {
  std::string text = FileUtils::getInstance()->getStringFromFile(fullPath);
  if (text.empty()) {
    // parse, which would empty the map, is not reached on this path.
    out = MapInfo();
    return refuse(fullPath, "missing, empty or unreadable", why);
  }
  // The file's own folder becomes the base for tilesets, templates and images, and its path names
  // the map in the log.
  return parse(text, folderPart(fullPath), out, fullPath, why);
}

}  // namespace engine::tmx
