#include "tools/assetgen/characters/CharacterSheet.h"

#include <algorithm>

#include "game/rules/AssetFolders.h"
#include "game/rules/SheetNames.h"
#include "tools/assetgen/common/Canvas.h"
#include "tools/assetgen/common/SpriteSheet.h"

namespace assetgen {

namespace {

constexpr int kCountedAlpha = 24;  // fainter fringes (glow, swing trails) do not widen the box
constexpr int kFeather = 10;       // a clipped weapon fades out over this many points
constexpr int kBelowGround = 3;    // room under the ground line for soles and the shadow

struct Box {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  void add(const engine::Image& image) {
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.at(x, y)[3] < kCountedAlpha) continue;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
};

engine::Image crop(const engine::Image& source, int left, int top, int width, int height) {
  engine::Image out;
  out.width = width;
  out.height = height;
  out.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y) {
    int sy = top + y;
    if (sy < 0 || sy >= source.height) continue;
    for (int x = 0; x < width; ++x) {
      int sx = left + x;
      if (sx < 0 || sx >= source.width) continue;
      std::copy_n(source.at(sx, sy), 4, out.at(x, y));
    }
  }
  return out;
}

// Fades the outer columns (and the top rows) where the box cut something off.
void featherEdges(engine::Image& image, bool sides, bool top) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      double keep = 1;
      if (sides) keep = std::min(keep, std::min(x, image.width - 1 - x) / double(kFeather));
      if (top) keep = std::min(keep, y / double(kFeather));
      if (keep >= 1) continue;
      uint8_t* p = image.at(x, y);
      p[3] = static_cast<uint8_t>(p[3] * std::max(0.0, keep) + 0.5);
    }
  }
}

}  // namespace

void addAnimation(std::vector<CharacterFrame>& frames, const std::string& prefix, int count,
                  const std::function<void(cairo_t*, int, int)>& paint) {
  for (int i = 0; i < count; ++i) {
    frames.push_back({rules::frameName(prefix, i + 1), [paint, i, count](cairo_t* cr) { paint(cr, i, count); }});
  }
}

void writeCharacterSheet(const Context& context, const std::string& name, const SheetLayout& layout,
                         const std::vector<CharacterFrame>& frames) {
  // Scratch room around the figure; the ground line sits near the bottom.
  const int scratchW = layout.maxHalfWidth * 2 + 160, scratchH = layout.maxHeight + 120;
  const int originX = scratchW / 2, groundY = scratchH - 40;
  std::vector<engine::Image> drawn;
  drawn.reserve(frames.size());
  Box box;
  for (const CharacterFrame& frame : frames) {
    Canvas canvas(scratchW, scratchH);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, originX, groundY);
    cairo_scale(cr, layout.facesLeft ? -layout.scale : layout.scale, -layout.scale);
    frame.paint(cr);
    drawn.push_back(canvas.toImage());
    box.add(drawn.back());
  }
  if (box.maxX < 0) box = Box{originX - 1, groundY - 1, originX + 1, groundY};
  int reach = std::max(originX - box.minX, box.maxX + 1 - originX);
  int halfWidth = std::min(reach, layout.maxHalfWidth);
  // Feet stand on the frame's foot: what reaches into the ground (a weapon's tip) is cut off.
  int bottom = std::min(box.maxY + 1, groundY + kBelowGround);
  int height = std::min(bottom - box.minY, layout.maxHeight);
  bool clippedSides = reach > layout.maxHalfWidth, clippedTop = bottom - box.minY > layout.maxHeight;
  SheetBuilder sheet;
  for (size_t i = 0; i < frames.size(); ++i) {
    engine::Image image = crop(drawn[i], originX - halfWidth, bottom - height, halfWidth * 2, height);
    if (clippedSides || clippedTop) featherEdges(image, clippedSides, clippedTop);
    sheet.addFrame(frames[i].name, image);
  }
  sheet.write(context, rules::kCharacterFolder, rules::sheetPlist(name), rules::sheetTexture(name));
}

}  // namespace assetgen
