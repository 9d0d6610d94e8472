/*
 * Turns the XML text of a sprite sheet into a SheetInfo, whichever of the four layouts it uses.
 * parseSpriteSheet hands the text to readSheet, which reads the metadata first, because the format
 * found there picks the reader for the frames that follow. Each format reader fills one FrameInfo
 * with the same meaning of fields, and readFrame then checks its numbers against the image limit.
 * The first error ends the reading, and the caller's sheet is filled only after everything has
 * succeeded.
 */
#include "engine/resource/PlistParser.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"

namespace engine::plist {

namespace {

// The value element that follows <key>key</key> in a property-list dictionary.
pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
  for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
    if (std::strcmp(k.child_value(), key) == 0) return k.next_sibling();
  }
  // A missing key gives a null node, whose name and text are empty strings, so callers can compare
  // them without a check of their own.
  return {};
}

// The whole text must be one number, with white space allowed around it. `out` is written before
// the tail is checked, so "12px" stores 12 and still returns false.
bool parseFloat(const char* text, float& out) {
  char* end = nullptr;
  double value = std::strtod(text, &end);
  if (end == text || !std::isfinite(value)) return false;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  out = static_cast<float>(value);
  return *end == '\0';
}

// A number may also be stored as a string element. An absent value has an empty name and is
// refused here.
bool readNumber(pugi::xml_node value, float& out) {
  const char* kind = value.name();
  bool numeric = !std::strcmp(kind, "integer") || !std::strcmp(kind, "real") || !std::strcmp(kind, "string");
  return numeric && parseFloat(value.child_value(), out);
}

// Reads exactly `count` numbers from a string such as "{{1,2},{3,4}}" or "{5,6}".
bool readBraced(pugi::xml_node value, float* out, int count) {
  if (std::strcmp(value.name(), "string") != 0) return false;
  const char* p = value.child_value();
  int found = 0;
  while (*p) {
    // Braces and commas count as plain separators, so "{{1,2},{3,4}}" yields 1, 2, 3, 4 and the
    // nesting itself is not checked.
    if (std::strchr("{}, \t\r\n", *p)) {
      ++p;
      continue;
    }
    // Tested before the write, since `out` has room for `count` numbers only.
    if (found == count) return false;
    char* end = nullptr;
    double number = std::strtod(p, &end);
    if (end == p || !std::isfinite(number)) return false;
    out[found++] = static_cast<float>(number);
    p = end;
  }
  return found == count;
}

bool readRect(pugi::xml_node dict, const char* key, Rect& out) {
  float v[4];
  if (!readBraced(valueOf(dict, key), v, 4)) return false;
  out = Rect(v[0], v[1], v[2], v[3]);
  return true;
}

bool readVec2(pugi::xml_node dict, const char* key, Vec2& out) {
  float v[2];
  if (!readBraced(valueOf(dict, key), v, 2)) return false;
  out = Vec2(v[0], v[1]);
  return true;
}

bool readSize(pugi::xml_node dict, const char* key, Size& out) {
  Vec2 v;
  if (!readVec2(dict, key, v)) return false;
  out = Size(v.x, v.y);
  return true;
}

// Absent counts as false.
bool readBool(pugi::xml_node dict, const char* key) { return std::strcmp(valueOf(dict, key).name(), "true") == 0; }

// Needs rect, offset and sourceSize to be set already. The offset's y points up while the box's y
// points down, hence the minus. A 60 x 40 box in a 100 x 80 picture with offset (5, 10) starts at
// x = 20 + 5 = 25 and y = 20 - 10 = 10.
Rect colorRectFromOffset(const FrameInfo& f) {
  return Rect((f.sourceSize.width - f.rect.size.width) / 2 + f.offset.x,
              (f.sourceSize.height - f.rect.size.height) / 2 - f.offset.y, f.rect.size.width, f.rect.size.height);
}

// All eight numbers are required, and the order of `keys` must match the indices used below. This
// layout has no rotation, so `rotated` keeps its default.
bool readFormat0(pugi::xml_node dict, FrameInfo& f) {
  float v[8];
  const char* keys[8] = {"x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight"};
  for (int i = 0; i < 8; ++i) {
    if (!readNumber(valueOf(dict, keys[i]), v[i])) return false;
  }
  f.rect = Rect(v[0], v[1], v[2], v[3]);
  f.offset = Vec2(v[4], v[5]);
  f.sourceSize = Size(v[6], v[7]);
  f.sourceColorRect = colorRectFromOffset(f);
  return true;
}

bool readFormat1Or2(pugi::xml_node dict, FrameInfo& f) {
  if (!readRect(dict, "frame", f.rect) || !readVec2(dict, "offset", f.offset) ||
      !readSize(dict, "sourceSize", f.sourceSize)) {
    return false;
  }
  f.rotated = readBool(dict, "rotated");
  // An absent box is derived from the offset, but one that is present and unreadable makes the
  // frame malformed.
  if (!valueOf(dict, "sourceColorRect")) {
    f.sourceColorRect = colorRectFromOffset(f);
    return true;
  }
  return readRect(dict, "sourceColorRect", f.sourceColorRect);
}

bool readFormat3(pugi::xml_node dict, FrameInfo& f) {
  Rect textureRect;
  Size spriteSize;
  if (!readRect(dict, "textureRect", textureRect) || !readSize(dict, "spriteSize", spriteSize) ||
      !readVec2(dict, "spriteOffset", f.offset) || !readSize(dict, "spriteSourceSize", f.sourceSize)) {
    return false;
  }
  // Only the origin is taken from textureRect; the size comes from spriteSize. The textureRect
  // must still hold four numbers.
  f.rect = Rect(textureRect.origin.x, textureRect.origin.y, spriteSize.width, spriteSize.height);
  f.rotated = readBool(dict, "textureRotated");
  f.sourceColorRect = colorRectFromOffset(f);
  return true;
}

// Written so that NaN fails both comparisons and is refused.
bool inPicture(float value) { return value >= 0 && value <= float(limits::kMaxImageSide); }
bool offsetInPicture(float value) { return std::fabs(value) <= float(limits::kMaxImageSide); }

// Every number of a frame lies inside the largest picture a texture may be.
bool readFrame(int format, pugi::xml_node dict, FrameInfo& f) {
  bool ok = format == 0 ? readFormat0(dict, f) : format == 3 ? readFormat3(dict, f) : readFormat1Or2(dict, f);
  const Rect& c = f.sourceColorRect;
  return ok && inPicture(f.rect.origin.x) && inPicture(f.rect.origin.y) && inPicture(f.rect.size.width) &&
         inPicture(f.rect.size.height) && inPicture(f.sourceSize.width) && inPicture(f.sourceSize.height) &&
         offsetInPicture(f.offset.x) && offsetInPicture(f.offset.y) && offsetInPicture(c.origin.x) &&
         offsetInPicture(c.origin.y) && inPicture(c.size.width) && inPicture(c.size.height);
}

bool readMetadata(pugi::xml_node metadata, SheetInfo& sheet, std::string& error) {
  if (!metadata) return true;  // format 0 sheets may carry none
  float format = 0;
  pugi::xml_node formatValue = valueOf(metadata, "format");
  if (formatValue && !readNumber(formatValue, format)) {
    error = "unreadable metadata format";
    return false;
  }
  // The exact float comparison also refuses fractions such as 1.5, which the cast below would
  // otherwise cut down to 1. Metadata without a format counts as format 0.
  if (format != 0 && format != 1 && format != 2 && format != 3) {
    error = "unsupported sheet format " + std::string(formatValue.child_value());
    return false;
  }
  sheet.format = static_cast<int>(format);
  pugi::xml_node name = valueOf(metadata, "textureFileName");
  if (!name) name = valueOf(metadata, "realTextureFileName");
  sheet.textureFileName = name.child_value();
  if (valueOf(metadata, "size") && !readSize(metadata, "size", sheet.textureSize)) {
    error = "unreadable texture size";
    return false;
  }
  return true;
}

bool readSheet(const std::string& xml, SheetInfo& sheet, std::string& error) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    error = std::string("not well-formed XML (") + parsed.description() + ")";
    return false;
  }
  pugi::xml_node root = doc.child("plist").child("dict");
  pugi::xml_node frames = valueOf(root, "frames");
  if (!root || std::strcmp(frames.name(), "dict") != 0) {
    error = "no frames dictionary";
    return false;
  }
  if (!readMetadata(valueOf(root, "metadata"), sheet, error)) return false;
  for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
    // Checked before the frame is read, so a sheet with exactly the limit passes and the next key
    // is refused.
    if (sheet.frames.size() == limits::kMaxFramesPerSheet) {
      error = "more than " + std::to_string(limits::kMaxFramesPerSheet) + " frames";
      return false;
    }
    FrameInfo frame;
    frame.name = key.child_value();
    pugi::xml_node dict = key.next_sibling();
    if (std::strcmp(dict.name(), "dict") != 0 || !readFrame(sheet.format, dict, frame)) {
      error = "frame \"" + frame.name + "\" is malformed";
      return false;
    }
    sheet.frames.push_back(std::move(frame));
  }
  return true;
}

}  // namespace

bool parseSpriteSheet(const std::string& xml, SheetInfo& out, const std::string& what, std::string* why) {
  // Emptied first, so that a failure never leaves the caller with an earlier sheet or half of this
  // one.
  out = SheetInfo();
  SheetInfo sheet;
  std::string error;
  if (!readSheet(xml, sheet, error)) {
    if (why) *why = error;
    else log("%s: sprite sheet ignored: %s", what.c_str(), error.c_str());
    return false;
  }
  out = std::move(sheet);
  return true;
}

}  // namespace engine::plist
