/*
 * Builds the text of a TMX document in memory and leaves the writing of the file to the caller.
 * writeTmx appends the header, the embedded tileset, the tile layers and the object group to one
 * stream, in that order, and its helpers add to the same stream. A layer's cells pass through
 * either compressedData or csvData, depending on its own flag.
 */
#include "tools/assetgen/maps/TmxWriter.h"

#include <zlib.h>

#include <sstream>

#include "game/rules/StageObjects.h"
#include "tools/assetgen/tiles/Painter.h"
#include "tools/assetgen/tiles/Theme.h"

namespace assetgen {

namespace {

std::string base64(const std::vector<uint8_t>& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Missing bytes of the last group count as zero and their digits become '='. The single byte
    // 0x4D gives the chunk 0x4D0000, digits 19 and 16, and so "TQ==".
    uint32_t chunk = bytes[i] << 16;
    if (i + 1 < bytes.size()) chunk |= bytes[i + 1] << 8;
    if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
    out += kDigits[(chunk >> 18) & 63];
    out += kDigits[(chunk >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(chunk >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[chunk & 63] : '=';
  }
  return out;
}

// Tiled's compressed layer: little-endian 32-bit gids, zlib-deflated, base64-encoded.
std::string compressedData(const std::vector<uint32_t>& gids) {
  std::vector<uint8_t> raw;
  raw.reserve(gids.size() * 4);
  for (uint32_t gid : gids) {
    // Shifting puts the low byte first whatever the machine's own byte order: gid 300 becomes 2C
    // 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) raw.push_back(static_cast<uint8_t>(gid >> shift));
  }
  // The buffer starts at zlib's worst case for this input. compress2 replaces size with the length
  // really used, and the resize then cuts off the unused end, which would otherwise be encoded
  // too.
  uLongf size = compressBound(raw.size());
  std::vector<uint8_t> packed(size);
  compress2(packed.data(), &size, raw.data(), raw.size(), Z_BEST_COMPRESSION);
  packed.resize(size);
  return base64(packed);
}

std::string csvData(const std::vector<uint32_t>& gids, int columns) {
  std::ostringstream out;
  for (size_t i = 0; i < gids.size(); ++i) {
    out << gids[i];
    // The comma comes before the line break, so a row ends in a comma as the list runs on into the
    // next; only the very last gid has none.
    if (i + 1 < gids.size()) out << ',';
    if ((i + 1) % columns == 0) out << '\n';
  }
  return out.str();
}

void writeLayer(std::ostringstream& out, const MapLayer& layer, int id, const TiledMap& map) {
  out << " <layer id=\"" << id << "\" name=\"" << layer.name << "\" width=\"" << map.columns << "\" height=\""
      << map.rows << "\">\n";
  if (layer.compressed) {
    out << "  <data encoding=\"base64\" compression=\"zlib\">\n   " << compressedData(layer.gids) << "\n  </data>\n";
  } else {
    out << "  <data encoding=\"csv\">\n" << csvData(layer.gids, map.columns) << "</data>\n";
  }
  out << " </layer>\n";
}

void writeObject(std::ostringstream& out, const MapObject& o) {
  out << "  <object id=\"" << o.id << "\" name=\"" << o.name << "\"";
  if (!o.type.empty()) out << " type=\"" << o.type << "\"";
  out << " x=\"" << o.x << "\" y=\"" << o.y << "\" width=\"" << o.width << "\" height=\"" << o.height << "\"/>\n";
}

}  // namespace

// Ids follow from the layer count: two layers take 1 and 2, the object group 3, and the next free
// one is 4. nextobjectid is the object count plus one, which fits object ids that run from 1
// without gaps. firstgid 1 matches gids stored as tile index plus one.
std::string writeTmx(const TiledMap& map) {
  const GroundTheme& theme = groundTheme(map.theme);
  int layers = static_cast<int>(map.layers.size());
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\""
      << " width=\"" << map.columns << "\" height=\"" << map.rows << "\" tilewidth=\"" << tile::kSize
      << "\" tileheight=\"" << tile::kSize << "\" infinite=\"0\" nextlayerid=\"" << layers + 2 << "\" nextobjectid=\""
      << map.objects.size() + 1 << "\">\n"
      << " <tileset firstgid=\"1\" name=\"ground_" << theme.name << "\" tilewidth=\"" << tile::kSize
      << "\" tileheight=\"" << tile::kSize << "\" tilecount=\"" << tile::kCount << "\" columns=\"" << tile::kColumns
      << "\">\n"
      << "  <image source=\"" << tilesetImage(theme) << "\" width=\"" << kTilesetWidth << "\" height=\""
      << kTilesetHeight << "\"/>\n"
      << " </tileset>\n";
  for (int i = 0; i < layers; ++i) writeLayer(out, map.layers[i], i + 1, map);
  out << " <objectgroup id=\"" << layers + 1 << "\" name=\"" << rules::kObjectGroup << "\">\n";
  for (const MapObject& o : map.objects) writeObject(out, o);
  out << " </objectgroup>\n</map>\n";
  return out.str();
}

}  // namespace assetgen
