/*
 * Crops animation frames to their visible pixels, packs them into one texture and describes the
 * result in a property list. addFrame stores a cropped copy of each picture along with where it
 * sat in the source. write then sorts a copy of those frames, gives each a place on the sheet,
 * copies the pixels there and records the same places in the list. The stored frames stay
 * unchanged, so write can be called again with other names.
 */
#include "tools/assetgen/common/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/platform/TextureCodec.h"
#include "tools/assetgen/common/Canvas.h"

namespace assetgen {

namespace {

// Gap between neighbouring frames, so that filtered sampling at one frame's edge does not pick up
// colour from the next.
constexpr int kPadding = 2;
constexpr int kMaxSheetWidth = 2048;

// Quotes pass through unchanged, because the results are only placed between tags and not in
// attributes.
std::string xmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// The size test comes first because the unsigned subtraction would wrap for a text shorter than
// the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// The bounds start inside out, so the first pixel with any alpha sets all four. The name becomes a
// dictionary key in the list and has to be unique within a sheet.
void SheetBuilder::addFrame(const std::string& name, const engine::Image& source) {
  int minX = source.width, minY = source.height, maxX = -1, maxY = -1;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (source.at(x, y)[3] == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) minX = minY = maxX = maxY = 0;  // an empty frame keeps one transparent pixel
  Frame frame;
  frame.name = name;
  frame.trimX = minX;
  frame.trimY = minY;
  frame.sourceWidth = source.width;
  frame.sourceHeight = source.height;
  // Both bounds are inclusive, hence the added one: visible columns 10 to 19 give a width of 10.
  frame.trimmed.width = maxX - minX + 1;
  frame.trimmed.height = maxY - minY + 1;
  frame.trimmed.pixels.resize(static_cast<size_t>(frame.trimmed.width) * frame.trimmed.height * 4);
  for (int y = 0; y < frame.trimmed.height; ++y) {
    std::copy_n(source.at(minX, minY + y), frame.trimmed.width * 4, frame.trimmed.at(0, y));
  }
  frames_.push_back(std::move(frame));
}

bool SheetBuilder::write(const Context& context, const std::string& folder, const std::string& plistName,
                         const std::string& textureName) const {
  // Shelf packing, tallest first; ties broken by name so the layout never depends on order.
  std::vector<Frame> frames = frames_;
  // With the tallest first, the frame that opens a shelf sets its height and later ones fit under
  // it.
  std::stable_sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
    if (a.trimmed.height != b.trimmed.height) return a.trimmed.height > b.trimmed.height;
    return a.name < b.name;
  });
  long area = 0;
  int widest = 0;
  for (const Frame& f : frames) {
    area += long(f.trimmed.width + kPadding) * (f.trimmed.height + kPadding);
    widest = std::max(widest, f.trimmed.width + kPadding);
  }
  // Aims for a roughly square sheet, with a fifth more width to absorb unused shelf space. Ten
  // frames of 100 × 100 take 104040 pixels with padding; the root is about 322.6, which gives a
  // width of 388. Three frames fit on a shelf, and the fourth starts the next one at y = 102.
  int sheetWidth = std::min(kMaxSheetWidth, std::max(widest, int(std::sqrt(double(area)) * 1.2) + 1));
  int x = 0, y = 0, shelfHeight = 0;
  for (Frame& f : frames) {
    // Trailing padding is left out of the test, so a frame may end exactly at the right edge.
    if (x + f.trimmed.width > sheetWidth) {
      x = 0;
      y += shelfHeight + kPadding;
      shelfHeight = 0;
    }
    f.sheetX = x;
    f.sheetY = y;
    x += f.trimmed.width + kPadding;
    shelfHeight = std::max(shelfHeight, f.trimmed.height);
  }
  engine::Image sheet;
  sheet.width = sheetWidth;
  // Without frames the sheet is still a valid image of one transparent pixel.
  sheet.height = std::max(1, y + shelfHeight);
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
  for (const Frame& f : frames) {
    for (int row = 0; row < f.trimmed.height; ++row) {
      std::copy_n(f.trimmed.at(0, row), f.trimmed.width * 4, sheet.at(f.sheetX, f.sheetY + row));
    }
  }

  std::ostringstream plist;
  plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
  std::vector<const Frame*> byName;
  for (const Frame& f : frames) byName.push_back(&f);
  std::sort(byName.begin(), byName.end(), [](const Frame* a, const Frame* b) { return a->name < b->name; });
  for (const Frame* f : byName) {
    // A 20 × 30 box at (10, 5) in a 100 × 80 source gives the offset (-30, 20). The y terms are
    // swapped because image rows count downwards.
    double offsetX = f->trimX + f->trimmed.width / 2.0 - f->sourceWidth / 2.0;
    double offsetY = f->sourceHeight / 2.0 - (f->trimY + f->trimmed.height / 2.0);
    plist << "    <key>" << xmlEscape(f->name) << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << f->sheetX << "," << f->sheetY << "},{" << f->trimmed.width << ","
          << f->trimmed.height << "}}</string>\n"
          << "      <key>offset</key><string>{" << offsetX << "," << offsetY << "}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceColorRect</key><string>{{" << f->trimX << "," << f->trimY << "},{" << f->trimmed.width
          << "," << f->trimmed.height << "}}</string>\n"
          << "      <key>sourceSize</key><string>{" << f->sourceWidth << "," << f->sourceHeight << "}</string>\n"
          << "    </dict>\n";
  }
  plist << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>realTextureFileName</key><string>" << xmlEscape(textureName) << "</string>\n"
        << "    <key>size</key><string>{" << sheet.width << "," << sheet.height << "}</string>\n"
        << "    <key>textureFileName</key><string>" << xmlEscape(textureName) << "</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";

  std::vector<uint8_t> texture =
      endsWith(textureName, ".pvr.ccz") ? engine::texture_codec::encode(sheet) : encodePng(sheet);
  // The texture goes first; if that fails, no list is written that would point to it.
  return context.writeFile(folder + "/" + textureName, texture) &&
         context.writeText(folder + "/" + plistName, plist.str());
}

}  // namespace assetgen
