// The desktop icon: the hero's helmeted head on a lacquer-red seal with a gold rim, drawn on a
// 256-point square and scaled to each size the icon theme holds, once more as an SVG drawing (its
// one difference: no paper grain, which is made of pixels), and as the window's picture in the
// game's tree (game/rules/AppIcon.h).
#include <cairo-svg.h>

#include <map>
#include <string>
#include <vector>

#include "game/rules/AppIcon.h"
#include "tools/assetgen/characters/Bust.h"
#include "tools/assetgen/characters/Roster.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {

constexpr int kSide = 256;
constexpr double kMargin = 14, kCorner = 30, kRim = 9;

// Warm light rising behind the head, with the faint sunburst of the portraits.
void backdrop(cairo_t* cr, double cx, double cy, double radius) {
  fillGlow(cr, cx, cy, radius, palette::kGoldLight, 0.55);
  for (int k = 0; k < 16; ++k) {
    double a = k * kPi / 8;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, radius * 1.6, a, a + kPi / 18);
    cairo_close_path(cr);
  }
  setColor(cr, palette::kGoldLight, 0.10);
  cairo_fill(cr);
}

// The seal, face and rim, on a kSide-point square at the origin.
void paintSeal(cairo_t* cr) {
  const double x = kMargin, y = kMargin, w = kSide - 2 * kMargin, h = kSide - 2 * kMargin;
  dropShadow(cr, x, y + 3, w, h, kCorner, kMargin * 0.7, 0.45);
  lacquerFace(cr, x, y, w, h, kCorner, palette::kLacquer);

  cairo_save(cr);
  roundedRect(cr, x + kRim, y + kRim, w - 2 * kRim, h - 2 * kRim, kCorner - kRim);
  cairo_clip(cr);
  backdrop(cr, kSide * 0.5, kSide * 0.44, kSide * 0.42);
  cairo_translate(cr, kSide * 0.53, kSide * 0.48);
  paintBust(cr, heroFighter(), 4.9, false);
  cairo_restore(cr);

  // An inner gold line and corner brackets, as on the seal of the title.
  roundedRect(cr, x + kRim + 6, y + kRim + 6, w - 2 * kRim - 12, h - 2 * kRim - 12, kCorner - kRim - 4);
  setColor(cr, palette::kGold, 0.75);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cornerBrackets(cr, x + kRim + 12, y + kRim + 12, w - 2 * kRim - 24, h - 2 * kRim - 24, 16);
  goldRim(cr, x, y, w, h, kCorner, kRim);
}

void savePicture(const Context& context, int side, const std::string& path) {
  Canvas canvas(side, side);
  cairo_scale(canvas.cr(), double(side) / kSide, double(side) / kSide);
  paintSeal(canvas.cr());
  addGrain(canvas, 0.04, 0x1c0a);
  canvas.savePng(context, path);
}

cairo_status_t appendSvg(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Cairo names an SVG's groups after its surfaces' serial numbers, which count every surface the
// process has made; renumbered from 1 in order of appearance, the same drawing gives the same bytes.
std::vector<uint8_t> renumberedSurfaces(const std::vector<uint8_t>& svg) {
  const std::string text(svg.begin(), svg.end()), word = "surface";
  std::map<std::string, std::string> renamed;
  std::string out;
  for (size_t at = 0; at < text.size();) {
    size_t found = text.find(word, at);
    size_t digits = found == std::string::npos ? found : text.find_first_not_of("0123456789", found + word.size());
    if (found == std::string::npos || digits == found + word.size()) {
      size_t end = found == std::string::npos ? text.size() : found + word.size();
      out += text.substr(at, end - at);
      at = end;
      continue;
    }
    std::string number = text.substr(found + word.size(), digits - found - word.size());
    auto it = renamed.emplace(number, std::to_string(renamed.size() + 1)).first;
    out += text.substr(at, found - at) + word + it->second;
    at = digits;
  }
  return std::vector<uint8_t>(out.begin(), out.end());
}

void saveDrawing(const Context& context) {
  std::vector<uint8_t> bytes;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(appendSvg, &bytes, kSide, kSide);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  cairo_t* cr = cairo_create(surface);
  paintSeal(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  context.writeFile(rules::scalableIcon(), renumberedSurfaces(bytes));
}

void paintIcon(const Context& context) {
  for (int side : rules::kIconSizes) savePicture(context, side, rules::themedIcon(side));
  savePicture(context, rules::kWindowIconSize, rules::windowIconPath());
  saveDrawing(context);
}

}  // namespace

REGISTER_GENERATOR("app-icon", paintIcon);

}  // namespace assetgen
