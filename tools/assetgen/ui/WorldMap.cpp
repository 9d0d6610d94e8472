// The world map: the realm "worldmap.png" as an old painted map (plains, mountains, the three
// great rivers, the sea to the east, the wall in the north), the walled town "mapcity.png" each
// city widget shows, and the conquest flag "qi4.png". The map is painted around the cities of
// "mapLayer_1.json", read from the source, so that no mountain or river covers one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/rules/AssetFolders.h"
#include "game/rules/WorldMap.h"
#include "game/texts/PictureTexts.h"
#include "tools/assetgen/backgrounds/Layers.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

using namespace scenery;

constexpr int kMap = rules::kMapWidth;
constexpr int kCityW = 140, kCityH = 110;  // the town picture, and so the city widget

struct Point {
  double x, y;  // cairo's: y down
};

// Map points are written as the game places them (origin bottom-left).
Point onMap(double x, double y) { return {x, kMap - y}; }

std::vector<Point> cityCentres(const Context& context) {
  std::vector<Point> cities;
  std::string text = context.readSource(rules::assetPath(rules::kUiFolder, "mapLayer_1.json"));
  const nlohmann::json map = nlohmann::json::parse(text, nullptr, false, true);
  if (!map.is_object() || !map.contains("children") || !map["children"].is_array()) {
    std::fprintf(stderr, "assetgen: mapLayer_1.json has no cities; the map is painted without them\n");
    return cities;
  }
  for (const auto& city : map["children"]) {
    if (city.is_object()) cities.push_back(onMap(city.value("x", 0.0), city.value("y", 0.0)));
  }
  return cities;
}

// True when (x, y) lies within `margin` of a town or its plate.
bool nearCity(const std::vector<Point>& cities, double x, double y, double margin) {
  for (const Point& c : cities) {
    if (std::fabs(x - c.x) < 52 + margin && y > c.y - 55 - margin && y < c.y + 38 + margin) return true;
  }
  return false;
}

void smoothPath(cairo_t* cr, const std::vector<Point>& points) {
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Point p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
    Point p3 = points[std::min(points.size() - 1, i + 2)];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
}

std::vector<Point> mapPoints(std::initializer_list<std::pair<double, double>> points) {
  std::vector<Point> out;
  for (const auto& [x, y] : points) out.push_back(onMap(x, y));
  return out;
}

const Rgb kWater{0.36, 0.56, 0.66};
const Rgb kWaterLight{0.62, 0.78, 0.82};
const Rgb kInk{0.24, 0.20, 0.16};

void river(cairo_t* cr, const std::vector<Point>& course, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  smoothPath(cr, course);
  setColor(cr, shade(kWater, 0.7), 0.5);
  cairo_set_line_width(cr, width + 3);
  cairo_stroke(cr);
  smoothPath(cr, course);
  setColor(cr, kWater);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  smoothPath(cr, course);
  setColor(cr, kWaterLight, 0.7);
  cairo_set_line_width(cr, width * 0.3);
  cairo_stroke(cr);
}

// The land: warm paper, greener in the south and west, sandier toward the north-west desert.
void land(const Canvas& canvas) {
  PixelPainter pixels(canvas);
  for (int y = 0; y < kMap; ++y) {
    for (int x = 0; x < kMap; ++x) {
      double south = y / static_cast<double>(kMap), west = 1 - x / static_cast<double>(kMap);
      double n = fractalNoise(x, y, 601, kMap, 128);
      Rgb paper = mix(palette::kParchment, {0.84, 0.78, 0.58}, n);
      Rgb green = mix(paper, {0.62, 0.70, 0.48}, 0.55 * smoothstep(0.45, 0.95, south) * (0.7 + 0.3 * n));
      Rgb sand = mix(green, {0.88, 0.76, 0.52}, 0.6 * smoothstep(0.65, 1.0, west) * smoothstep(0.75, 0.1, south));
      pixels.blend(x, y, sand, 1);
    }
  }
}

// The coast runs down the east side; the gulf in the north-east reaches in between the
// peninsulas. Everything right of it is sea.
void sea(cairo_t* cr) {
  std::vector<Point> coast = mapPoints({{1000, 1024}, {985, 960}, {1000, 900}, {960, 860}, {870, 850},
                                        {820, 820}, {860, 790}, {930, 790}, {990, 770}, {975, 700},
                                        {990, 640}, {975, 560}, {990, 500}, {980, 420}, {1000, 360},
                                        {985, 290}, {995, 200}, {980, 120}, {1000, 40}, {995, 0}});
  auto outline = [&] {
    smoothPath(cr, coast);
    cairo_line_to(cr, kMap + 10, kMap + 10);
    cairo_line_to(cr, kMap + 10, -10);
    cairo_close_path(cr);
  };
  outline();
  setColor(cr, {0.46, 0.64, 0.72});
  cairo_fill(cr);
  // Waves drawn as rows of little arcs, and the shore lines echoing the coast.
  cairo_save(cr);
  outline();
  cairo_clip(cr);
  Dice dice(607);
  for (int i = 0; i < 70; ++i) {
    double x = dice.range(800, kMap), y = dice.range(0, kMap);
    for (int k = 0; k < 3; ++k) cairo_arc(cr, x + k * 9, y, 4.5, kPi, 2 * kPi);
    setColor(cr, kWaterLight, 0.6);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  for (int ring = 0; ring < 3; ++ring) {
    cairo_save(cr);
    cairo_translate(cr, 6 + ring * 7, 0);
    smoothPath(cr, coast);
    setColor(cr, kWaterLight, 0.5 - ring * 0.14);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  smoothPath(cr, coast);
  setColor(cr, {0.42, 0.34, 0.22}, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// An ink mountain: a peak with a lit and a shaded flank and a few brush strokes.
void mountain(cairo_t* cr, double x, double baseY, double w, double h, bool snow) {
  cairo_move_to(cr, x - w / 2, baseY);
  cairo_curve_to(cr, x - w * 0.25, baseY - h * 0.5, x - w * 0.1, baseY - h, x, baseY - h);
  cairo_curve_to(cr, x + w * 0.12, baseY - h, x + w * 0.3, baseY - h * 0.45, x + w / 2, baseY);
  cairo_close_path(cr);
  setVertical(cr, baseY - h, {0.52, 0.54, 0.44}, baseY, {0.70, 0.68, 0.52});
  cairo_fill(cr);
  cairo_move_to(cr, x, baseY - h);
  cairo_curve_to(cr, x + w * 0.12, baseY - h, x + w * 0.3, baseY - h * 0.45, x + w / 2, baseY);
  cairo_line_to(cr, x + w * 0.05, baseY);
  cairo_curve_to(cr, x + w * 0.1, baseY - h * 0.4, x + w * 0.02, baseY - h * 0.7, x, baseY - h);
  cairo_close_path(cr);
  setColor(cr, {0.30, 0.32, 0.28}, 0.45);
  cairo_fill(cr);
  if (snow) {
    cairo_move_to(cr, x - w * 0.14, baseY - h * 0.72);
    cairo_curve_to(cr, x - w * 0.08, baseY - h * 0.95, x + w * 0.06, baseY - h * 1.0, x + w * 0.13, baseY - h * 0.7);
    cairo_line_to(cr, x, baseY - h * 0.78);
    cairo_close_path(cr);
    setColor(cr, {0.97, 0.97, 0.94});
    cairo_fill(cr);
  }
  cairo_move_to(cr, x - w / 2, baseY);
  cairo_curve_to(cr, x - w * 0.25, baseY - h * 0.5, x - w * 0.1, baseY - h, x, baseY - h);
  cairo_curve_to(cr, x + w * 0.12, baseY - h, x + w * 0.3, baseY - h * 0.45, x + w / 2, baseY);
  setColor(cr, kInk, 0.75);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// Ranges: a band of peaks from one map point to another, left out where a city stands.
void range(cairo_t* cr, const std::vector<Point>& cities, Point from, Point to, int peaks, double size,
           bool snow, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < peaks; ++i) {
    double t = (i + 0.5) / peaks;
    double x = from.x + (to.x - from.x) * t + dice.range(-12, 12);
    double y = from.y + (to.y - from.y) * t + dice.range(-10, 10);
    double w = size * dice.range(0.8, 1.2), h = w * dice.range(0.55, 0.75);
    if (nearCity(cities, x, y - h / 2, w / 2)) continue;
    mountain(cr, x, y, w, h, snow && dice.unit() < 0.6);
  }
}

void forest(cairo_t* cr, const std::vector<Point>& cities, Point centre, double radius, int trees, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < trees; ++i) {
    double a = dice.range(0, 2 * kPi), r = radius * std::sqrt(dice.unit());
    double x = centre.x + r * std::cos(a), y = centre.y + r * std::sin(a) * 0.7;
    if (nearCity(cities, x, y, 8)) continue;
    cairo_arc(cr, x, y - 6, 6, 0, 2 * kPi);
    setColor(cr, {0.34, 0.48, 0.30}, 0.9);
    cairo_fill_preserve(cr);
    setColor(cr, kInk, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 3);
    cairo_stroke(cr);
  }
}

// Low hills and tufts of grass over the open land, as an old map fills its plains; none on a
// city or out at sea.
void countryside(cairo_t* cr, const std::vector<Point>& cities) {
  Dice dice(661);
  for (double gy = 40; gy < kMap - 60; gy += 56) {
    for (double gx = 30; gx < 930; gx += 64) {
      double x = gx + dice.range(-18, 18), y = gy + dice.range(-16, 16);
      double roll = dice.unit();
      if (nearCity(cities, x, y, 14)) continue;
      if (roll < 0.30) {
        double w = dice.range(24, 40);
        cairo_move_to(cr, x - w / 2, y);
        cairo_curve_to(cr, x - w / 4, y - w * 0.45, x + w / 4, y - w * 0.45, x + w / 2, y);
        setColor(cr, {0.50, 0.46, 0.30}, 0.28);
        cairo_fill_preserve(cr);
        setColor(cr, kInk, 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      } else if (roll < 0.55) {
        for (int blade = -2; blade <= 2; ++blade) {
          cairo_move_to(cr, x + blade * 2, y);
          cairo_line_to(cr, x + blade * 3.5, y - 6 + std::abs(blade));
        }
        setColor(cr, {0.34, 0.44, 0.26}, 0.55);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
    }
  }
}

// The long wall across the north, crenellated.
void greatWall(cairo_t* cr) {
  std::vector<Point> wall = mapPoints({{150, 975}, {260, 990}, {380, 970}, {500, 985}, {640, 975}, {760, 990}, {880, 960},
                                       {940, 975}});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  smoothPath(cr, wall);
  setColor(cr, {0.45, 0.38, 0.30});
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  smoothPath(cr, wall);
  const double dash[] = {4, 4};
  cairo_set_dash(cr, dash, 2, 0);
  setColor(cr, {0.86, 0.80, 0.66});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void compass(cairo_t* cr, double x, double y, const std::string& north) {
  cairo_arc(cr, x, y, 40, 0, 2 * kPi);
  setColor(cr, palette::kParchment, 0.8);
  cairo_fill_preserve(cr);
  setColor(cr, kInk, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2 - kPi / 2;
    cairo_move_to(cr, x + 36 * std::cos(a), y + 36 * std::sin(a));
    cairo_line_to(cr, x + 8 * std::cos(a + kPi / 4), y + 8 * std::sin(a + kPi / 4));
    cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    setColor(cr, i == 0 ? palette::kLacquer : kInk, 0.85);
    cairo_fill(cr);
  }
  TextStyle style;
  style.size = 16;
  style.bold = true;
  style.color = palette::kLacquerDeep;
  drawText(cr, north, x, y - 52, style);
}

// A great faint character naming a part of the realm.
void regionName(cairo_t* cr, const std::string& name, Point at) {
  TextStyle style;
  style.family = "WenQuanYi Micro Hei";
  style.size = 76;
  style.bold = true;
  cairo_push_group(cr);
  style.color = palette::kLacquerDeep;
  drawText(cr, name, at.x, at.y, style);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.16);
}

void worldMap(const Context& context) {
  std::vector<Point> cities = cityCentres(context);
  Canvas canvas(kMap, kMap);
  cairo_t* cr = canvas.cr();
  land(canvas);
  countryside(cr, cities);
  regionName(cr, context.text(texts::kPicWei), onMap(605, 585));
  regionName(cr, context.text(texts::kPicShu), onMap(55, 465));
  regionName(cr, context.text(texts::kPicWu), onMap(790, 120));
  // The western highlands, the Qinling between the Wei and the Han, the Taihang west of the
  // northern plain, the hills of the south, the mountains that ring the Sichuan basin.
  range(cr, cities, onMap(10, 1000), onMap(230, 900), 7, 60, true, 611);
  range(cr, cities, onMap(0, 760), onMap(60, 560), 4, 54, true, 613);
  range(cr, cities, onMap(80, 540), onMap(330, 530), 7, 46, false, 617);
  range(cr, cities, onMap(440, 900), onMap(460, 800), 3, 44, false, 619);
  range(cr, cities, onMap(230, 140), onMap(480, 90), 6, 48, false, 623);
  range(cr, cities, onMap(600, 70), onMap(960, 130), 6, 40, false, 627);
  range(cr, cities, onMap(20, 250), onMap(120, 120), 3, 50, false, 629);
  range(cr, cities, onMap(250, 380), onMap(250, 200), 2, 44, false, 631);
  forest(cr, cities, onMap(620, 380), 50, 18, 641);
  forest(cr, cities, onMap(300, 130), 60, 16, 643);
  forest(cr, cities, onMap(860, 170), 60, 18, 647);
  forest(cr, cities, onMap(150, 280), 50, 12, 653);
  greatWall(cr);
  // The Yellow River: out of the west, round the great bend in the north, between Luoyang and
  // Henei, then north-east to the gulf.
  river(cr, mapPoints({{0, 745}, {120, 742}, {210, 790}, {250, 900}, {320, 940}, {330, 860}, {318, 770},
                       {330, 672}, {420, 668}, {500, 670}, {560, 742}, {680, 745}, {760, 770}, {820, 820}}),
        7);
  // The Yangtze: from the west past Jiangzhou, below Yiling, Nanjun and Jiangxia, between
  // Poyang and Jianye, out to the sea past Guangling.
  river(cr, mapPoints({{0, 265}, {100, 262}, {200, 252}, {320, 248}, {400, 248}, {470, 272}, {540, 278},
                       {620, 300}, {700, 306}, {790, 306}, {880, 330}, {940, 392}, {1000, 405}}),
        9);
  // The Han: from Hanzhong east between Jingzhou and Xinye, down to the Yangtze at Jiangxia.
  river(cr, mapPoints({{60, 418}, {170, 412}, {250, 416}, {330, 430}, {365, 438}, {440, 396}, {470, 330},
                       {478, 276}}),
        5);
  // The Huai: past Runan and Shouchun to the sea between Xiapi and Guangling.
  river(cr, mapPoints({{470, 430}, {560, 425}, {640, 440}, {740, 442}, {800, 500}, {900, 530}, {990, 540}}), 5);
  sea(cr);
  compass(cr, 70, kMap - 70, context.text(texts::kPicNorth));
  // A dark edge, as of old paper, where the map meets the end of the scroll.
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, i * 3, i * 3, kMap - i * 6, kMap - i * 6);
    setColor(cr, {0.35, 0.22, 0.10}, 0.09);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  addGrain(canvas, 0.03, 659);
  context.writeFile(rules::assetPath(rules::kUiFolder, "worldmap.png"), encodePngQuickly(canvas.toImage()));
}

// A walled town on the top half of the widget; the game lays the name plate over its foot.
void cityPicture(const Context& context) {
  paintPicture(context, "mapcity.png", kCityW, kCityH, [](Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 70, 57);
    cairo_scale(cr, 1, 0.18);
    cairo_arc(cr, 0, 0, 54, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.05, 0.35);
    cairo_fill(cr);
    const Rgb stone{0.72, 0.66, 0.56}, stoneDark{0.46, 0.40, 0.34};
    cairo_rectangle(cr, 24, 30, 92, 26);
    setVertical(cr, 30, stone, 56, stoneDark);
    cairo_fill(cr);
    for (double x = 24; x < 116; x += 10) cairo_rectangle(cr, x, 25, 6, 6);
    setColor(cr, stone);
    cairo_fill(cr);
    cairo_rectangle(cr, 24, 30, 92, 26);
    setColor(cr, kInk, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The gate and the tower over it, with a corner tower at each end.
    cairo_move_to(cr, 62, 56);
    cairo_line_to(cr, 62, 46);
    cairo_arc(cr, 70, 46, 8, kPi, 2 * kPi);
    cairo_line_to(cr, 78, 56);
    setColor(cr, {0.18, 0.10, 0.08});
    cairo_fill(cr);
    for (double x : {30.0, 110.0}) {
      cairo_rectangle(cr, x - 7, 20, 14, 12);
      setColor(cr, palette::kLacquer);
      cairo_fill(cr);
      roof(cr, x, 21, 22, 10, {0.26, 0.26, 0.30}, {0.62, 0.52, 0.40});
    }
    cairo_rectangle(cr, 52, 13, 36, 13);
    setColor(cr, palette::kLacquer);
    cairo_fill(cr);
    for (int i = 0; i <= 4; ++i) cairo_rectangle(cr, 53 + i * 8, 13, 2, 13);
    setColor(cr, {0.36, 0.08, 0.05});
    cairo_fill(cr);
    roof(cr, 70, 14, 52, 13, {0.24, 0.24, 0.28}, {0.70, 0.58, 0.42});
  });
}

// The conquest flag. The map plants it at a city widget's bottom-left corner, so the pole's
// foot is the picture's centre: the pole rises beside the name plate and the banner flies from
// its top over the town's corner tower.
void conquestFlag(const Context& context) {
  const int w = 80, h = 184;
  std::string held = context.text(texts::kPicHeld);
  paintPicture(context, "qi4.png", w, h, [&](Canvas& c) {
    cairo_t* cr = c.cr();
    double footX = w / 2.0, footY = h / 2.0, top = 6;
    cairo_rectangle(cr, footX - 2, top, 4, footY - top);
    setVertical(cr, top, {0.55, 0.35, 0.18}, footY, {0.30, 0.18, 0.08});
    cairo_fill(cr);
    cairo_arc(cr, footX, top, 4, 0, 2 * kPi);
    setColor(cr, palette::kGold);
    cairo_fill(cr);
    cairo_move_to(cr, footX + 2, top + 4);
    cairo_curve_to(cr, footX + 13, top, footX + 26, top + 8, footX + 37, top + 4);
    cairo_line_to(cr, footX + 32, top + 21);
    cairo_line_to(cr, footX + 37, top + 38);
    cairo_curve_to(cr, footX + 26, top + 42, footX + 13, top + 34, footX + 2, top + 38);
    cairo_close_path(cr);
    setVertical(cr, top, shade(palette::kLacquer, 1.2), top + 42, palette::kLacquerDeep);
    cairo_fill_preserve(cr);
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    TextStyle style;
    style.size = 18;
    style.bold = true;
    style.color = palette::kGoldLight;
    style.outline = 2;
    style.size = fittedSize(cr, held, style, 30);
    drawText(cr, held, footX + 18, top + 21, style);
    // A little mound where the pole stands.
    cairo_save(cr);
    cairo_translate(cr, footX, footY);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, 7, kPi, 2 * kPi);
    cairo_restore(cr);
    setColor(cr, {0.40, 0.30, 0.18});
    cairo_fill(cr);
  });
}

// The city popup's frame: a dark lacquer panel with a band across its top for the city's name.
void popupFrame(const Context& context) {
  const int w = 460, h = 440;
  paintPicture(context, "window.png", w, h, [&](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, w, h, PanelFace::DarkLacquer, 13);
    dropShadow(cr, 130, 16, 200, 44, 12, 3, 0.45);
    titleBand(cr, 130, 14, 200, 44, "");
    // A soft light behind the commander's picture.
    fillGlow(cr, w / 2.0, h / 2.0 - 100, 90, palette::kGoldLight, 0.22);
  });
}

void drawWorldMap(const Context& context) {
  worldMap(context);
  popupFrame(context);
  cityPicture(context);
  conquestFlag(context);
}

REGISTER_TRANSLATED_GENERATOR("ui-world-map", drawWorldMap);

}  // namespace
}  // namespace assetgen
