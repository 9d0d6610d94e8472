// The stage select: its frame "fubenbg.png", the page "fubenpage.png" that five copies of
// "fuben1_1.json" lay side by side, the stage buttons, and the information panel's pictures.
// The page is painted to the places of the buttons in "fuben1_1.json", read from the source.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/rules/AssetFolders.h"
#include "game/rules/StageSelect.h"
#include "game/texts/PictureTexts.h"
#include "tools/assetgen/backgrounds/Layers.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

using namespace scenery;

constexpr int kPageW = static_cast<int>(rules::kStagePageWidth);
constexpr int kPageH = static_cast<int>(rules::kStagePageHeight);
constexpr int kButton = 84;  // the stage button's picture

struct Point {
  double x, y;  // cairo's: y down
};

// Where the game shows the buttons of one page, in the page picture's pixels, in stage order.
std::vector<Point> stageSlots(const Context& context) {
  std::vector<Point> slots;
  std::string text = context.readSource(rules::assetPath(rules::kUiFolder, "fuben1_1.json"));
  const nlohmann::json page = nlohmann::json::parse(text, nullptr, false, true);
  if (!page.is_object() || !page.contains("children") || !page["children"].is_array()) {
    std::fprintf(stderr, "assetgen: fuben1_1.json has no children; the stage page shows no places\n");
    return slots;
  }
  for (int k = 1; k <= rules::kStagesPerPage; ++k) {
    std::string name = "Button_level" + std::to_string(k);
    for (const auto& child : page["children"]) {
      if (!child.is_object() || child.value("name", "") != name) continue;
      double x = child.value("x", 0.0), y = child.value("y", 0.0) + rules::kStageButtonLift;
      slots.push_back({x, kPageH - y});
    }
  }
  return slots;
}

// Catmull-Rom through p1 … p2 with p0 and p3 as neighbours, as a cairo curve from p1.
void curveThrough(cairo_t* cr, Point p0, Point p1, Point p2, Point p3) {
  cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                 p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}

// The road through the page's stages and on into the neighbouring pages' first and last,
// which are the same places one page over: the copies meet without a seam.
void road(cairo_t* cr, const std::vector<Point>& slots) {
  if (slots.size() < 2) return;
  std::vector<Point> path;
  for (size_t i = slots.size() - 2; i < slots.size(); ++i) path.push_back({slots[i].x - kPageW, slots[i].y});
  path.insert(path.end(), slots.begin(), slots.end());
  for (size_t i = 0; i < 2; ++i) path.push_back({slots[i].x + kPageW, slots[i].y});
  auto trace = [&] {
    cairo_move_to(cr, path[1].x, path[1].y);
    for (size_t i = 1; i + 2 < path.size(); ++i) curveThrough(cr, path[i - 1], path[i], path[i + 1], path[i + 2]);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  trace();
  cairo_set_source_rgba(cr, 0.42, 0.30, 0.16, 0.35);
  cairo_set_line_width(cr, 26);
  cairo_stroke(cr);
  trace();
  cairo_set_source_rgba(cr, 0.86, 0.76, 0.56, 1);
  cairo_set_line_width(cr, 18);
  cairo_stroke(cr);
  // Footprints of the march: a dashed ink line down the middle of the road.
  trace();
  const double dash[] = {10, 12};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgba(cr, 0.55, 0.18, 0.10, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Ink-wash hills on the parchment, far and faint.
void inkHills(cairo_t* cr, uint32_t seed, double base, double amplitude, Rgb ink, double alpha) {
  Ridge ridge(seed, base, amplitude, 0.35, 1.6);
  cairo_move_to(cr, 0, kPageH);
  for (int x = 0; x <= kPageW; x += 4) cairo_line_to(cr, x, ridge.at(x));
  cairo_line_to(cr, kPageW, kPageH);
  cairo_close_path(cr);
  setVertical(cr, base - amplitude, ink, base + 90, ink, alpha, 0);
  cairo_fill(cr);
}

// Old paper that meets itself across the page's sides: a warm wash mottled by periodic noise.
void seamlessPaper(const Canvas& canvas, uint32_t seed) {
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, kPageW, kPageH);
  setVertical(cr, 0, shade(palette::kParchment, 1.02), kPageH, shade(palette::kParchment, 0.88));
  cairo_fill(cr);
  PixelPainter pixels(canvas);
  for (int y = 0; y < kPageH; ++y) {
    for (int x = 0; x < kPageW; ++x) {
      double n = fractalNoise(x, y, seed, kPageW, 64);
      pixels.blend(x, y, {0.55, 0.40, 0.22}, std::max(0.0, n - 0.45) * 0.35);
    }
  }
}

// Where a stage stands: the dark ribbon its stars are written on, and over its end the paper
// slip for its name, hanging by a cord.
void stagePlace(cairo_t* cr, Point at) {
  double ribbonY = at.y - rules::kStageStarsDy;
  cairo_move_to(cr, at.x - 50, ribbonY - 14);
  cairo_line_to(cr, at.x + 50, ribbonY - 14);
  cairo_line_to(cr, at.x + 42, ribbonY);
  cairo_line_to(cr, at.x + 50, ribbonY + 14);
  cairo_line_to(cr, at.x - 50, ribbonY + 14);
  cairo_close_path(cr);
  setVertical(cr, ribbonY - 14, palette::kLacquerDeep, ribbonY + 14, palette::kLacquerNight);
  cairo_fill_preserve(cr);
  setColor(cr, palette::kGoldDark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  double slipX = at.x + rules::kStageNameDx - rules::kStageNameWidth / 2 - 3;
  double slipTop = at.y - rules::kStageSlipAbove, slipW = rules::kStageSlipWidth, slipH = rules::kStageSlipLength;
  dropShadow(cr, slipX, slipTop + 2, slipW, slipH, 3, 3, 0.25);
  parchmentFace(cr, slipX, slipTop, slipW, slipH, 3, static_cast<uint32_t>(at.x * 7 + at.y));
  roundedRect(cr, slipX, slipTop, slipW, slipH, 3);
  setColor(cr, palette::kLacquer, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, slipX + slipW / 2, slipTop);
  cairo_line_to(cr, slipX + slipW / 2, slipTop - 10);
  setColor(cr, palette::kLacquer);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A little scene in a gap between two columns of stages, above or below the road that
// crosses it; `kind` picks one of a few.
void vignette(cairo_t* cr, int kind, double x, double baseY, uint32_t seed) {
  const Rgb pineGreen{0.26, 0.40, 0.28}, leafGreen{0.34, 0.46, 0.26};
  switch (kind % 5) {
    case 0:
      tree(cr, Tree::Pine, x - 18, baseY, 62, pineGreen, seed);
      tree(cr, Tree::Pine, x + 14, baseY + 6, 48, shade(pineGreen, 1.15), seed + 1);
      break;
    case 1: pagoda(cr, x, baseY, 46, 3, {0.62, 0.20, 0.12}, {0.26, 0.26, 0.30}); break;
    case 2:
      tent(cr, x - 14, baseY, 48, {0.82, 0.74, 0.58}, {0.52, 0.42, 0.30});
      banner(cr, x + 26, baseY, 58, palette::kLacquer, false);
      break;
    case 3:
      tree(cr, Tree::Broad, x, baseY, 64, leafGreen, seed);
      tree(cr, Tree::Bamboo, x + 30, baseY + 4, 54, {0.40, 0.52, 0.28}, seed + 2);
      break;
    default: watchTower(cr, x, baseY, 78, {0.45, 0.30, 0.18}, {0.28, 0.26, 0.28}); break;
  }
}

// The empty place after the last stage of a page: a fortress on a hill, where a chapter ends.
void chapterFort(cairo_t* cr, double x, double baseY) {
  cairo_move_to(cr, x - 110, baseY + 20);
  cairo_curve_to(cr, x - 60, baseY - 40, x + 60, baseY - 40, x + 110, baseY + 20);
  cairo_close_path(cr);
  setVertical(cr, baseY - 40, {0.62, 0.58, 0.40}, baseY + 20, {0.78, 0.70, 0.50}, 0.9, 0.2);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 62, baseY - 44, 124, 30);
  setVertical(cr, baseY - 44, {0.70, 0.64, 0.56}, baseY - 14, {0.46, 0.40, 0.34});
  cairo_fill(cr);
  for (double cx = x - 62; cx < x + 62; cx += 14) cairo_rectangle(cr, cx, baseY - 52, 8, 8);
  setColor(cr, {0.66, 0.60, 0.52});
  cairo_fill(cr);
  gateTower(cr, x, baseY - 44, 74, palette::kLacquer, {0.40, 0.10, 0.06}, {0.24, 0.24, 0.28});
  banner(cr, x - 56, baseY - 50, 56, palette::kLacquer, false);
  banner(cr, x + 56, baseY - 50, 56, palette::kLacquer, true);
}

void stagePage(const Context& context) {
  std::vector<Point> slots = stageSlots(context);
  Canvas canvas(kPageW, kPageH);
  cairo_t* cr = canvas.cr();
  seamlessPaper(canvas, 907);
  inkHills(cr, 911, 260, 110, {0.34, 0.40, 0.38}, 0.30);
  inkHills(cr, 913, 480, 80, {0.30, 0.38, 0.30}, 0.32);
  road(cr, slots);
  // In each gap between two columns the road climbs from the lower stage to the upper one:
  // a scene above it on the left, another below it on the right.
  for (size_t i = 1; i + 1 < slots.size(); i += 2) {
    const Point& lower = slots[i];
    int n = static_cast<int>(i / 2);
    vignette(cr, n, lower.x + 92, slots[i - 1].y + 96, 931 + n);
    vignette(cr, n + 2, lower.x + 146, lower.y + 150, 941 + n);
  }
  for (const Point& s : slots) stagePlace(cr, s);
  if (slots.size() >= 2) chapterFort(cr, slots.back().x, slots[slots.size() - 2].y + 60);
  finish(canvas, 929);
  context.writeFile(rules::assetPath(rules::kUiFolder, "fubenpage.png"), encodePngQuickly(canvas.toImage()));
}

// A stage button: a bronze-rimmed lacquer seal with crossed halberds behind the number the
// game writes on it. Pressed it sinks; locked it is grey stone with a padlock.
void stageButton(const Context& context, const std::string& name, bool pressed, bool locked) {
  paintPicture(context, name, kButton, kButton, [&](Canvas& c) {
    cairo_t* cr = c.cr();
    double mid = kButton / 2.0;
    Rgb face = locked ? Rgb{0.42, 0.40, 0.38} : palette::kLacquer;
    roundButtonBase(cr, mid, mid - 1, mid - 3, pressed, face);
    cairo_save(cr);
    cairo_translate(cr, mid, mid - 1 + (pressed ? 1.2 : 0));
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_rotate(cr, side * 0.75);
      cairo_rectangle(cr, -1.5, -26, 3, 52);
      setColor(cr, locked ? Rgb{0.30, 0.29, 0.28} : palette::kLacquerNight, 0.75);
      cairo_fill(cr);
      cairo_move_to(cr, 0, -30);
      cairo_line_to(cr, 5, -22);
      cairo_line_to(cr, -5, -22);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, 20, 0, 2 * kPi);
    setColor(cr, locked ? Rgb{0.25, 0.24, 0.23} : palette::kLacquerNight, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    if (locked) {
      double lx = mid + 20, ly = mid + 18;
      cairo_arc(cr, lx, ly - 6, 6, kPi, 2 * kPi);
      setColor(cr, {0.85, 0.84, 0.80});
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      roundedRect(cr, lx - 9, ly - 6, 18, 15, 3);
      setVertical(cr, ly - 6, {0.95, 0.80, 0.40}, ly + 9, {0.60, 0.42, 0.12});
      cairo_fill(cr);
      cairo_arc(cr, lx, ly + 1, 2, 0, 2 * kPi);
      setColor(cr, palette::kInk);
      cairo_fill(cr);
    }
    if (pressed) dim(c, 0.85, 0);
  });
}

void stageFrame(const Context& context) {
  std::string title = context.text(texts::kPicChooseStage);
  paintPicture(context, "fubenbg.png", 960, 640, [&title](Canvas& c) {
    cairo_t* cr = c.cr();
    // The window the strip of pages shows through (the scroll view of "FuBen_1.json").
    const double wx = 22, wy = 84, ww = 916, wh = 534;
    lacquerFace(cr, 0, 0, 960, 640, 0, palette::kLacquerDeep);
    cairo_rectangle(cr, wx, wy, ww, wh);
    setColor(cr, {0.20, 0.12, 0.08});
    cairo_fill(cr);
    goldRim(cr, 2, 2, 956, 636, 14, 5);
    goldRim(cr, wx - 6, wy - 6, ww + 12, wh + 12, 6, 5);
    for (int side = 0; side < 2; ++side) {
      double x = side == 0 ? 200 : 760;
      cloudCurl(cr, x, 44, 60, palette::kGold, 0.55, side == 1);
    }
    dropShadow(cr, 318, 12, 324, 60, 16, 4, 0.5);
    titleBand(cr, 318, 10, 324, 60, title);
  });
}

void insetBox(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom) {
  roundedRect(cr, x, y, w, h, r);
  setVertical(cr, y, top, y + h, bottom);
  cairo_fill_preserve(cr);
  setColor(cr, palette::kGoldDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void infoPanel(const Context& context) {
  const int w = 560, h = 360;
  paintPicture(context, "fubeninfobg.png", w, h, [&](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, w, h, PanelFace::DarkLacquer, 31);
    // The band the stage's name is written on.
    dropShadow(cr, 120, 14, 320, 50, 14, 3, 0.45);
    titleBand(cr, 120, 12, 320, 50, "");
    // Rules between the amounts, the rewards and the play button.
    cairo_move_to(cr, 50, 226);
    cairo_line_to(cr, w - 50, 226);
    cairo_move_to(cr, 345, 82);
    cairo_line_to(cr, 345, 210);
    setColor(cr, palette::kGoldDark, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
  // The sunken box a number is written in, and the slot a reward picture sits in.
  paintPicture(context, "fbvalue.png", 200, 44, [](Canvas& c) {
    insetBox(c.cr(), 2, 2, 196, 40, 10, {0.10, 0.04, 0.03}, {0.24, 0.10, 0.06});
  });
  paintPicture(context, "fbslot.png", 88, 88, [](Canvas& c) {
    cairo_t* cr = c.cr();
    insetBox(cr, 3, 3, 82, 82, 11, {0.30, 0.18, 0.10}, {0.14, 0.06, 0.04});
    fillGlow(cr, 44, 44, 40, palette::kGoldLight, 0.18);
    goldRim(cr, 3, 3, 82, 82, 11, 3.5);
  });
}

void drawStageSelect(const Context& context) {
  stagePage(context);
  stageButton(context, "fbbtn_1.png", false, false);
  stageButton(context, "fbbtn_2.png", true, false);
  stageButton(context, "fbbtn_3.png", false, true);
  stageFrame(context);
  infoPanel(context);
}

REGISTER_TRANSLATED_GENERATOR("ui-stage-select", drawStageSelect);

}  // namespace
}  // namespace assetgen
