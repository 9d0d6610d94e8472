// Equipment icons "zb<type>.png", 80 × 80, one for each wearable kind in "cloth.json". The
// slot ((type − 300) / 100) decides what is drawn, the kind within the slot (type mod 100)
// how it looks, and the stars (1 to 5) the colour of the frame.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/rules/AssetFolders.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {
namespace {

// Turns the wearable rows of the equipment table into icons, one for each row that passes the
// checks. drawEquipment filters the rows and hands them to equipmentIcon, which layers a frame,
// the item and the star pips on one canvas. The item comes from a table of painters indexed by
// slot, and each painter branches on the kind. Painters draw around the origin in a centred,
// enlarged space, so their numbers are not pixels. They build a cairo path and mostly pass it to
// fillMaterial, which uses it up. Path, colour and line width are shared state of the context, so
// the order of calls matters.
struct Material {
  Rgb light, mid, dark;
};

// Tones are given light, mid, dark, in the order of the struct's fields. The painters' tables hold
// pointers to these constants, so changing a tone here changes it in each icon that uses the
// material.
const Material kIron{{0.92, 0.94, 0.98}, {0.62, 0.65, 0.72}, {0.30, 0.32, 0.38}};
const Material kBronze{{0.98, 0.80, 0.52}, {0.74, 0.50, 0.26}, {0.38, 0.22, 0.08}};
const Material kGoldMetal{{1.0, 0.95, 0.62}, {0.95, 0.72, 0.22}, {0.55, 0.32, 0.04}};
const Material kSilver{{1.0, 1.0, 1.0}, {0.82, 0.85, 0.90}, {0.46, 0.50, 0.58}};
const Material kLeather{{0.78, 0.56, 0.34}, {0.55, 0.35, 0.18}, {0.28, 0.16, 0.07}};
const Material kCloth{{0.86, 0.80, 0.66}, {0.60, 0.54, 0.42}, {0.32, 0.28, 0.20}};
const Material kJadeStone{{0.80, 1.0, 0.86}, {0.40, 0.76, 0.56}, {0.12, 0.38, 0.24}};
const Material kCrimson{{1.0, 0.50, 0.40}, {0.78, 0.14, 0.10}, {0.38, 0.04, 0.03}};
const Material kViolet{{0.86, 0.70, 1.0}, {0.56, 0.30, 0.78}, {0.26, 0.10, 0.40}};
const Material kAzureCloth{{0.70, 0.84, 1.0}, {0.26, 0.46, 0.80}, {0.10, 0.18, 0.40}};

// Fills the current path with a diagonal sheen of the material and outlines it.
void fillMaterial(cairo_t* cr, const Material& m, double x0, double y0, double x1, double y1) {
  // The two points are in the caller's current coordinates, so the sheen turns and scales with the
  // item. Equal y values give a sheen across the shape, equal x values one from top to bottom.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStops(p, m.light, m.mid, m.dark);
  cairo_set_source(cr, p);
  // The path must survive the fill because the stroke below traces the same shape. That stroke
  // then clears it, so the next shape starts from an empty path and a caller that needs the
  // outline again has to rebuild it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, 0.8);
  // This width, the round joins and the dark outline colour stay set after the call. A painter
  // that strokes something of its own afterwards has to choose its colour again, and its width too
  // unless 1.4 suits it.
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// --- weapons, drawn along the diagonal from lower left to upper right ---------------------

void grip(cairo_t* cr, double length, const Material& guard) {
  // The grip runs from the origin toward positive y and the blade toward negative y, so the origin
  // is where they meet. The guard spans -3 to 2 and covers that joint; the blade is drawn after it
  // and lies on top.
  cairo_rectangle(cr, -3, 0, 6, length);
  fillMaterial(cr, kCrimson, -3, 0, 3, 0);
  roundedRect(cr, -9, -3, 18, 5, 2);
  fillMaterial(cr, guard, 0, -3, 0, 2);
}

void straightBlade(cairo_t* cr, double length, double width, const Material& m) {
  // The sides run straight up to one width short of the tip, then slant in. With length 42 and
  // width 8 the shoulders are at y = -34 and the point at -42, so the length must exceed the
  // width.
  cairo_move_to(cr, -width / 2, 0);
  cairo_line_to(cr, -width / 2, -length + width);
  cairo_line_to(cr, 0, -length);
  cairo_line_to(cr, width / 2, -length + width);
  cairo_line_to(cr, width / 2, 0);
  cairo_close_path(cr);
  // The sheen spans twice the blade's width, from -width to width, so the blade shows only its
  // middle half and avoids the extreme tones at either end.
  fillMaterial(cr, m, -width, 0, width, 0);
  cairo_move_to(cr, 0, -2);
  cairo_line_to(cr, 0, -length + width);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void saberBlade(cairo_t* cr, double length, double width, const Material& m) {
  // Both edges bend to the right and meet off the axis, at 0.6 of the width, which gives the
  // curve. A width of 9 puts the tip 5.4 to the right of the grip's line.
  cairo_move_to(cr, -width / 2, 0);
  cairo_curve_to(cr, -width / 2, -length * 0.5, -width * 0.2, -length * 0.8, width * 0.6, -length);
  cairo_curve_to(cr, width * 0.9, -length * 0.7, width * 0.8, -length * 0.4, width / 2, 0);
  cairo_close_path(cr);
  fillMaterial(cr, m, -width, 0, width, 0);
}

void shaftLine(cairo_t* cr, double from, double to, const Material& wood) {
  // Positions on a shaft are measured upward from the origin, while y grows downward, hence the
  // minus sign. From -18 to 30 the rectangle starts at y = -30 and is 48 high, so 18 of it lies
  // below the origin.
  cairo_rectangle(cr, -2.5, -to, 5, to - from);
  fillMaterial(cr, wood, -2.5, 0, 2.5, 0);
}

void spearHead(cairo_t* cr, double at, double length, bool wavy, const Material& m) {
  // The outline goes up the left side, over the tip and down the right. The position is counted
  // upward as in shaftLine, so a head given the shaft's end value sits exactly on it.
  cairo_move_to(cr, -4, -at);
  if (wavy) {
    // Both sides of the wavy head shift together, so the blade snakes without changing thickness.
    // At step 1 the edges are at -6 and 2, at step 2 at -2 and 6: 8 wide each time, with the
    // middle swinging from -2 to 2. The right side has to be walked from 4 down to 1 to keep the
    // outline in order.
    for (int i = 1; i <= 4; ++i) cairo_line_to(cr, (i % 2 ? -6 : -2), -at - length * i / 5);
  } else {
    cairo_curve_to(cr, -8, -at - length * 0.4, -3, -at - length * 0.8, 0, -at - length);
  }
  cairo_line_to(cr, 0, -at - length);
  if (wavy) {
    for (int i = 4; i >= 1; --i) cairo_line_to(cr, (i % 2 ? 2 : 6), -at - length * i / 5);
  } else {
    cairo_curve_to(cr, 3, -at - length * 0.8, 8, -at - length * 0.4, 4, -at);
  }
  cairo_line_to(cr, 4, -at);
  cairo_close_path(cr);
  fillMaterial(cr, m, -6, 0, 6, 0);
}

void tassel(cairo_t* cr, double at, Rgb color) {
  // Five strands leave one point and fan out as they fall back along the shaft. The added 3 at the
  // ends pushes them all to one side: they finish at x = -5, -1, 3, 7 and 11.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 0, -at);
    cairo_curve_to(cr, i * 2, -at + 4, i * 4, -at + 8, i * 4 + 3, -at + 12);
  }
  setColor(cr, color);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void weapon(cairo_t* cr, int kind) {
  cairo_save(cr);
  // The eighth turn makes local "up" point to the upper right, so the weapon parts can be built
  // upright. The shift comes after the turn and so runs along the weapon, moving the joint about
  // 14 left and 14 down. A 42 long sword then reaches from y = 34 at the grip's end to -22 at the
  // tip, roughly balanced about the centre.
  cairo_rotate(cr, kPi / 4);
  cairo_translate(cr, 0, 20);
  switch (kind) {
    case 0:  // iron sword
      grip(cr, 14, kIron);
      straightBlade(cr, 42, 8, kIron);
      break;
    case 1:  // ring-pommel saber
      grip(cr, 12, kBronze);
      // The ring's centre at 17 less its radius of 5 is 12, the length of the grip, so the two
      // just touch. Changing one of these numbers means changing the others.
      cairo_arc(cr, 0, 17, 5, 0, 2 * kPi);
      setColor(cr, kBronze.mid);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      saberBlade(cr, 44, 9, kIron);
      break;
    case 2:  // tiger-head spear
      // The shaft ends at 30, the gold disc covers 24 to 36 and the head starts at 34, so the disc
      // hides the shaft's end. The head and then the tassel are painted over it.
      shaftLine(cr, -18, 30, kLeather);
      cairo_arc(cr, 0, -30, 6, 0, 2 * kPi);
      fillMaterial(cr, kGoldMetal, -6, -36, 6, -24);
      spearHead(cr, 34, 20, false, kIron);
      tassel(cr, 34, {0.85, 0.10, 0.08});
      break;
    case 3:  // paired swords
      // Each sword turns about the guard, about 20 degrees to either side, so the pair crosses
      // there. The inner save and restore keep the second turn from adding to the first.
      for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_rotate(cr, side * 0.35);
        grip(cr, 12, kGoldMetal);
        straightBlade(cr, 38, 7, kSilver);
        cairo_restore(cr);
      }
      break;
    case 4:  // ancient broad blade
      grip(cr, 14, kGoldMetal);
      saberBlade(cr, 42, 14, kBronze);
      break;
    case 5:  // serpent spear
      shaftLine(cr, -18, 28, {{0.40, 0.30, 0.22}, {0.22, 0.16, 0.10}, {0.10, 0.06, 0.04}});
      spearHead(cr, 28, 28, true, kSilver);
      tassel(cr, 28, {0.20, 0.20, 0.20});
      break;
    case 6:  // green-dragon crescent blade
      shaftLine(cr, -18, 24, kCrimson);
      cairo_move_to(cr, -3, -22);
      cairo_curve_to(cr, -4, -34, 2, -46, 14, -52);
      cairo_curve_to(cr, 10, -40, 14, -30, 8, -22);
      cairo_close_path(cr);
      fillMaterial(cr, kJadeStone, -4, -50, 14, -22);
      cairo_arc(cr, 2, -26, 3, 0, 2 * kPi);
      setColor(cr, kGoldMetal.mid);
      cairo_fill(cr);
      break;
    default:  // painted halberd
      // The kind is limited to 0 to 7 before it gets here, so this branch serves kind 7. The side
      // blades are mirrored by multiplying x with the side, in the sheen as well as the outline.
      shaftLine(cr, -18, 28, kCrimson);
      spearHead(cr, 28, 24, false, kSilver);
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 3, -30);
        cairo_curve_to(cr, side * 18, -24, side * 20, -38, side * 12, -44);
        cairo_curve_to(cr, side * 14, -38, side * 10, -34, side * 3, -36);
        cairo_close_path(cr);
        fillMaterial(cr, kGoldMetal, side * 3, -44, side * 20, -28);
      }
      break;
  }
  cairo_restore(cr);
}

// --- helmets ------------------------------------------------------------------------------

void plume(cairo_t* cr, double y, Rgb color, double height) {
  cairo_move_to(cr, 0, y);
  cairo_curve_to(cr, -10, y - height * 0.5, 8, y - height * 0.8, 4, y - height);
  cairo_curve_to(cr, 14, y - height * 0.6, 6, y - height * 0.3, 0, y);
  setColor(cr, color);
  cairo_fill(cr);
}

void helmet(cairo_t* cr, int kind) {
  // The table has exactly eight entries and is read without a check, so it relies on equipmentIcon
  // keeping the kind within 0 to 7. Kind 7 takes its dome from another material and uses this
  // entry for the cheek guards.
  static const Material* const kMaterials[] = {&kCloth, &kLeather, &kIron, &kBronze, &kGoldMetal, &kIron, &kSilver, &kGoldMetal};
  const Material& m = *kMaterials[kind];
  if (kind == 0) {  // cloth head wrap
    // With y growing downward, the angles from pi to 2 pi trace the upper half of the circle, so
    // this is a dome standing on y = 6. The band drawn next covers its flat lower edge.
    cairo_arc(cr, 0, 6, 20, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillMaterial(cr, kAzureCloth, -20, -14, 20, 6);
    cairo_rectangle(cr, -21, 2, 42, 8);
    fillMaterial(cr, kCloth, 0, 2, 0, 10);
    cairo_move_to(cr, 16, 6);
    cairo_curve_to(cr, 26, 10, 24, 22, 30, 26);
    setColor(cr, kAzureCloth.mid);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return;
  }
  if (kind >= 6) {  // wings (phoenix) or pheasant feathers (crown)
    // Wings and feathers come before the dome so that it covers their roots; drawn later, they
    // would lie across the front of the helmet.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, side * 12, -6);
      if (kind == 6) cairo_curve_to(cr, side * 30, -10, side * 34, -28, side * 28, -34);
      else cairo_curve_to(cr, side * 18, -26, side * 26, -40, side * 34, -44);
      cairo_curve_to(cr, side * 24, -24, side * 20, -12, side * 12, 0);
      cairo_close_path(cr);
      fillMaterial(cr, kind == 6 ? kSilver : kCrimson, side * 12, -30, side * 30, 0);
    }
  }
  // Dome and brim.
  cairo_move_to(cr, -20, 10);
  cairo_curve_to(cr, -22, -10, -12, -20, 0, -20);
  cairo_curve_to(cr, 12, -20, 22, -10, 20, 10);
  cairo_close_path(cr);
  fillMaterial(cr, kind == 7 ? kViolet : m, -20, -20, 20, 10);
  if (kind >= 2) {
    cairo_move_to(cr, -24, 10);
    cairo_curve_to(cr, -20, 16, 20, 16, 24, 10);
    cairo_line_to(cr, 20, 6);
    cairo_curve_to(cr, 10, 10, -10, 10, -20, 6);
    cairo_close_path(cr);
    fillMaterial(cr, kind == 7 ? kGoldMetal : m, -24, 6, 24, 16);
    // Cheek guards.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, side * 18, 12);
      cairo_line_to(cr, side * 20, 26);
      cairo_line_to(cr, side * 12, 22);
      cairo_close_path(cr);
      fillMaterial(cr, m, side * 12, 12, side * 20, 26);
    }
  }
  switch (kind) {
    case 1:  // leather cap: stitched seams
      cairo_move_to(cr, 0, -20);
      cairo_line_to(cr, 0, 10);
      cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.8);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    case 2: plume(cr, -20, {0.85, 0.10, 0.08}, 16); break;
    case 3:  // tiger: ears and stripes
    case 4:  // lion: a mane ring
    case 5:  // beast mask: eyes and fangs
      if (kind == 3) {
        for (int side = -1; side <= 1; side += 2) {
          cairo_arc(cr, side * 12, -18, 6, 0, 2 * kPi);
          fillMaterial(cr, kBronze, side * 12 - 6, -24, side * 12 + 6, -12);
        }
        for (int i = -1; i <= 1; ++i) {
          cairo_move_to(cr, i * 8, -18);
          cairo_line_to(cr, i * 10, -6);
        }
        setColor(cr, {0.15, 0.08, 0.02});
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
      } else if (kind == 4) {
        for (int i = 0; i < 9; ++i) {
          double a = kPi + i * kPi / 8;
          cairo_arc(cr, 22 * std::cos(a), 2 + 22 * std::sin(a), 5, 0, 2 * kPi);
        }
        setColor(cr, {0.85, 0.50, 0.12});
        cairo_fill(cr);
      } else {
        for (int side = -1; side <= 1; side += 2) {
          cairo_move_to(cr, side * 4, -6);
          cairo_line_to(cr, side * 13, -10);
          cairo_line_to(cr, side * 11, -4);
          cairo_close_path(cr);
          setColor(cr, {1.0, 0.30, 0.10});
          cairo_fill(cr);
          cairo_move_to(cr, side * 5, 8);
          cairo_line_to(cr, side * 7, 16);
          cairo_line_to(cr, side * 9, 8);
          setColor(cr, {1, 1, 0.95});
          cairo_fill(cr);
        }
      }
      // Kinds 3, 4 and 5 share one case so that this single call gives them all the same plume,
      // after their own details.
      plume(cr, -20, {0.85, 0.10, 0.08}, 14);
      break;
    case 6: plume(cr, -20, {0.95, 0.95, 1.0}, 18); break;
    case 7:  // crown jewel
      starPath(cr, 0, -6, 7, 3, 6);
      setColor(cr, {1.0, 0.3, 0.3});
      cairo_fill(cr);
      break;
    default: break;
  }
}

// --- armour -------------------------------------------------------------------------------

void armour(cairo_t* cr, int kind) {
  static const Material* const kMaterials[] = {&kCloth, &kLeather, &kIron, &kBronze, &kIron, &kSilver, &kSilver, &kGoldMetal};
  const Material& m = *kMaterials[kind];
  // The outline is needed twice, once to fill and once to clip, and fillMaterial leaves no path
  // behind. Keeping it in one place makes sure the texture ends exactly at the edge of the filled
  // shape.
  auto torso = [cr] {
    cairo_move_to(cr, -12, -24);
    cairo_curve_to(cr, -20, -24, -28, -20, -28, -8);
    cairo_line_to(cr, -20, -4);
    cairo_line_to(cr, -18, 24);
    cairo_line_to(cr, 18, 24);
    cairo_line_to(cr, 20, -4);
    cairo_line_to(cr, 28, -8);
    cairo_curve_to(cr, 28, -20, 20, -24, 12, -24);
    cairo_curve_to(cr, 8, -18, -8, -18, -12, -24);
    cairo_close_path(cr);
  };
  torso();
  fillMaterial(cr, kind == 0 ? kAzureCloth : m, -28, -24, 28, 24);
  cairo_save(cr);
  torso();
  // The rows of texture below run past the torso on purpose and are cut here. Kinds 1, 5 and 7
  // have no texture and pass through the switch unchanged.
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  switch (kind) {
    case 0:  // robe: crossed collar
      cairo_move_to(cr, -12, -24);
      cairo_line_to(cr, 6, 4);
      cairo_move_to(cr, 12, -24);
      cairo_line_to(cr, -2, -6);
      setColor(cr, palette::kParchment);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    case 2:
    case 6:  // lamellae
      for (double y = -16; y < 24; y += 6) {
        for (double x = -28 + (static_cast<int>(y) % 12 == 0 ? 0 : 3); x < 28; x += 6) cairo_rectangle(cr, x, y, 5, 5);
      }
      cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.5);
      cairo_stroke(cr);
      break;
    case 3:  // fish scales
      for (double y = -16; y < 26; y += 5) {
        // Adding 16 makes the row count start at zero: rows give 0, 5, 10, 15, and the remainders
        // by 10 alternate between 0 and 5. Every second row is therefore moved by 3, half the
        // spacing of 6, so scales sit between those above.
        for (double x = -28 + (static_cast<int>(y + 16) % 10 ? 3 : 0); x < 30; x += 6) {
          // Without a new sub-path, cairo would draw a straight line from the end of one arc to
          // the start of the next. The arc from 0 to pi is the lower half of the circle, the
          // hanging edge of a scale.
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, 3, 0, kPi);
        }
      }
      cairo_set_source_rgba(cr, 0.25, 0.12, 0.02, 0.7);
      cairo_stroke(cr);
      break;
    case 4:  // chain rings
      for (double y = -16; y < 26; y += 4) {
        for (double x = -28; x < 30; x += 4) {
          cairo_new_sub_path(cr);
          // Rows step by 4, so y is a multiple of 8 on every second one. Negative rows work too:
          // -12 % 8 is -4, which still counts as true and shifts the row by 2, half the spacing.
          cairo_arc(cr, x + (static_cast<int>(y) % 8 ? 2 : 0), y, 1.6, 0, 2 * kPi);
        }
      }
      cairo_set_source_rgba(cr, 0.15, 0.15, 0.2, 0.6);
      cairo_stroke(cr);
      break;
    default: break;
  }
  // Ends the clip before the belt and mirrors are drawn, so their outlines are not cut at the
  // torso's edge.
  cairo_restore(cr);
  // Belt line and, on the bright armours, chest mirrors.
  cairo_rectangle(cr, -19, 8, 38, 5);
  fillMaterial(cr, kind >= 5 ? kGoldMetal : kLeather, 0, 8, 0, 13);
  if (kind == 5 || kind == 7) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_arc(cr, side * 9, -6, 7, 0, 2 * kPi);
      fillMaterial(cr, kind == 7 ? kSilver : kGoldMetal, side * 9 - 7, -13, side * 9 + 7, 1);
    }
  }
  if (kind == 7) {
    // Lion head on the belly.
    cairo_arc(cr, 0, 18, 6, 0, 2 * kPi);
    fillMaterial(cr, kBronze, -6, 12, 6, 24);
  }
}

// --- belts --------------------------------------------------------------------------------

void belt(cairo_t* cr, int kind) {
  static const Material* const kBands[] = {&kCloth, &kLeather, &kLeather, &kJadeStone, &kLeather, &kCrimson, &kCrimson, &kGoldMetal};
  const Material& band = *kBands[kind];
  // The upper and lower edges bend alike, 12 apart at the ends and between, which makes the strap
  // look wrapped around a waist. The lower edge is traced from right to left to close the shape.
  cairo_move_to(cr, -30, -6);
  cairo_curve_to(cr, -10, -12, 10, -12, 30, -6);
  cairo_line_to(cr, 30, 6);
  cairo_curve_to(cr, 10, 0, -10, 0, -30, 6);
  cairo_close_path(cr);
  fillMaterial(cr, band, 0, -12, 0, 6);
  if (kind == 3) {  // jade plaques along the band
    for (int i = -2; i <= 2; ++i) {
      roundedRect(cr, i * 11 - 4, -8, 8, 8, 2);
      fillMaterial(cr, kJadeStone, i * 11 - 4, -8, i * 11 + 4, 0);
    }
  }
  if (kind == 4) {  // gems
    for (int i = -2; i <= 2; i += 2) {
      cairo_arc(cr, i * 10, -4, 3, 0, 2 * kPi);
      setColor(cr, i == 0 ? Rgb{0.3, 0.6, 1.0} : Rgb{1.0, 0.25, 0.25});
      cairo_fill(cr);
    }
  }
  // Buckle and hanging ends.
  const Material& metal = kind < 2 ? kLeather : kind == 2 ? kBronze : kind == 6 ? kSilver : kGoldMetal;
  if (kind >= 5) {
    cairo_arc(cr, 0, -2, 10, 0, 2 * kPi);
    fillMaterial(cr, metal, -10, -12, 10, 8);
    for (int side = -1; side <= 1; side += 2) {
      cairo_arc(cr, side * 4, -4, 1.6, 0, 2 * kPi);
      setColor(cr, palette::kInk);
      cairo_fill(cr);
    }
  } else {
    roundedRect(cr, -7, -10, 14, 14, 2);
    fillMaterial(cr, metal, -7, -10, 7, 4);
  }
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 4, 6);
    cairo_curve_to(cr, side * 8, 14, side * 4, 20, side * 8, 28);
    setColor(cr, band.mid);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

// --- boots --------------------------------------------------------------------------------

void boots(cairo_t* cr, int kind) {
  static const Material* const kMaterials[] = {&kCloth, &kCloth, &kLeather, &kIron, &kBronze, &kAzureCloth, &kSilver, &kGoldMetal};
  const Material& m = *kMaterials[kind];
  // Counts down so that the far boot, at (4, -4), is painted first and the near one, at (-8, 0),
  // overlaps it. Counting up would put the far boot in front.
  for (int pair = 1; pair >= 0; --pair) {
    cairo_save(cr);
    cairo_translate(cr, pair * 12 - 8, pair * -4);
    if (kind == 0) {  // straw sandal: sole and straps
      cairo_save(cr);
      cairo_scale(cr, 1.6, 0.5);
      cairo_arc(cr, 0, 40, 12, 0, 2 * kPi);
      // The scale is undone before filling because cairo keeps the path already built but would
      // stretch the outline's thickness too. The circle has become an ellipse around (0, 20), 19.2
      // by 6 in radius, with an even line around it.
      cairo_restore(cr);
      fillMaterial(cr, {{0.95, 0.86, 0.50}, {0.80, 0.66, 0.30}, {0.50, 0.38, 0.14}}, -18, 14, 18, 26);
      cairo_move_to(cr, -8, 18);
      cairo_line_to(cr, 4, 8);
      cairo_line_to(cr, 12, 18);
      setColor(cr, {0.45, 0.30, 0.12});
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    } else {
      cairo_move_to(cr, -8, -24);
      cairo_line_to(cr, 6, -24);
      cairo_line_to(cr, 6, 10);
      cairo_curve_to(cr, 14, 12, 22, 14, 22, 22);
      cairo_line_to(cr, -10, 22);
      cairo_close_path(cr);
      fillMaterial(cr, m, -10, -24, 22, 22);
      // The sole and the cuff are painted over the finished boot, so they hide the outline at its
      // foot and top.
      cairo_rectangle(cr, -10, 20, 32, 4);
      setColor(cr, {0.2, 0.12, 0.06});
      cairo_fill(cr);
      cairo_rectangle(cr, -9, -26, 16, 5);
      fillMaterial(cr, kind >= 6 ? kGoldMetal : kind == 5 ? kSilver : kLeather, 0, -26, 0, -21);
      if (kind == 4) {  // tiger stripes
        for (int i = 0; i < 4; ++i) {
          cairo_move_to(cr, -8, -16 + i * 8);
          cairo_line_to(cr, 0, -13 + i * 8);
        }
        setColor(cr, {0.15, 0.08, 0.02});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      if (kind == 5) cloudCurl(cr, 0, 0, 14, palette::kWhite, 0.9, false);
      if (kind == 6) {  // small wings at the heel
        cairo_move_to(cr, -8, -10);
        cairo_curve_to(cr, -20, -16, -24, -26, -20, -30);
        cairo_curve_to(cr, -16, -22, -12, -20, -8, -18);
        fillMaterial(cr, kSilver, -24, -30, -8, -10);
      }
      if (kind == 7) {  // wind streaks
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(cr, -26, -8 + i * 8);
          cairo_line_to(cr, -14, -8 + i * 8);
        }
        setColor(cr, {1, 1, 0.9}, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
    }
    cairo_restore(cr);
  }
}

// --- ornaments ----------------------------------------------------------------------------

void ornament(cairo_t* cr, int kind) {
  switch (kind) {
    case 0:  // wooden talisman on a cord
      cairo_move_to(cr, 0, -26);
      cairo_line_to(cr, 0, -16);
      setColor(cr, {0.8, 0.1, 0.08});
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      roundedRect(cr, -12, -16, 24, 40, 3);
      fillMaterial(cr, kLeather, -12, -16, 12, 24);
      cairo_move_to(cr, -6, -6);
      cairo_line_to(cr, 6, -2);
      cairo_line_to(cr, -6, 6);
      cairo_line_to(cr, 6, 12);
      setColor(cr, {0.85, 0.12, 0.08});
      // No width is set here, so this stroke uses the 1.4 that fillMaterial left, not the 2 chosen
      // for the cord.
      cairo_stroke(cr);
      break;
    case 1:  // bronze mirror
      cairo_arc(cr, 0, 0, 24, 0, 2 * kPi);
      fillMaterial(cr, kBronze, -24, -24, 24, 24);
      cairo_arc(cr, 0, 0, 16, 0, 2 * kPi);
      setColor(cr, kBronze.dark, 0.8);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
      fillMaterial(cr, kGoldMetal, -5, -5, 5, 5);
      break;
    case 2:  // jade disc pendant
      cairo_arc(cr, 0, 4, 20, 0, 2 * kPi);
      // The inner circle runs the opposite way to the outer one. Under cairo's default winding
      // rule the two cancel inside it, which leaves the hole open so the frame's background shows
      // through.
      cairo_arc_negative(cr, 0, 4, 7, 2 * kPi, 0);
      fillMaterial(cr, kJadeStone, -20, -16, 20, 24);
      cairo_move_to(cr, 0, -16);
      cairo_line_to(cr, 0, -28);
      setColor(cr, {0.85, 0.12, 0.08});
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
    case 3:  // tiger tally: a crouching tiger split down the middle
      cairo_move_to(cr, -26, 10);
      cairo_curve_to(cr, -26, -6, -14, -14, 4, -12);
      cairo_curve_to(cr, 14, -20, 26, -14, 26, -4);
      cairo_curve_to(cr, 24, 6, 18, 12, 10, 12);
      cairo_close_path(cr);
      fillMaterial(cr, kBronze, -26, -20, 26, 12);
      cairo_move_to(cr, 0, -14);
      cairo_line_to(cr, 0, 12);
      setColor(cr, kGoldMetal.light, 0.9);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    case 4:  // bamboo slips of a treatise on war
    case 5:  // the blue bag of a physician's book
    case 6:  // a yellow Taoist scroll
      if (kind == 4) {
        // Seven slips, each 6 wide and 7 apart, leave a gap of 1 and span -24 to 24. The cords
        // drawn across them afterwards reach 2 further on both sides.
        for (int i = -3; i <= 3; ++i) {
          roundedRect(cr, i * 7 - 3, -22, 6, 44, 2);
          fillMaterial(cr, {{0.98, 0.90, 0.60}, {0.84, 0.70, 0.38}, {0.50, 0.38, 0.16}}, i * 7 - 3, 0, i * 7 + 3, 0);
        }
        cairo_move_to(cr, -26, -12);
        cairo_line_to(cr, 26, -12);
        cairo_move_to(cr, -26, 12);
        cairo_line_to(cr, 26, 12);
        setColor(cr, {0.5, 0.1, 0.06});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      } else if (kind == 5) {
        cairo_move_to(cr, -18, -12);
        cairo_curve_to(cr, -22, 10, -18, 24, 0, 24);
        cairo_curve_to(cr, 18, 24, 22, 10, 18, -12);
        cairo_close_path(cr);
        fillMaterial(cr, kAzureCloth, -20, -12, 20, 24);
        cairo_move_to(cr, -16, -14);
        cairo_curve_to(cr, -8, -22, 8, -22, 16, -14);
        setColor(cr, palette::kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      } else {
        roundedRect(cr, -16, -20, 32, 40, 2);
        fillMaterial(cr, {{1.0, 0.96, 0.66}, {0.94, 0.80, 0.36}, {0.60, 0.44, 0.12}}, -16, -20, 16, 20);
        for (int side = -1; side <= 1; side += 2) {
          // The rollers lie at 19 to 25 from the middle, while the sheet ends at 20, so each
          // covers an edge of the paper.
          roundedRect(cr, -20, side * 22 - 3, 40, 6, 3);
          fillMaterial(cr, kCrimson, 0, side * 22 - 3, 0, side * 22 + 3);
        }
        cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);
        setColor(cr, palette::kInk, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      break;
    default:  // the imperial jade seal
      roundedRect(cr, -20, 0, 40, 20, 3);
      fillMaterial(cr, kJadeStone, -20, 0, 20, 20);
      cairo_move_to(cr, -14, 0);
      cairo_curve_to(cr, -16, -16, -6, -24, 0, -24);
      cairo_curve_to(cr, 6, -24, 16, -16, 14, 0);
      cairo_close_path(cr);
      fillMaterial(cr, kJadeStone, -14, -24, 14, 0);
      cairo_arc(cr, 0, -12, 4, 0, 2 * kPi);
      fillMaterial(cr, kGoldMetal, -4, -16, 4, -8);
      cairo_rectangle(cr, -20, 16, 40, 4);
      setColor(cr, kGoldMetal.mid);
      cairo_fill(cr);
      break;
  }
}

// Frame colours by stars: iron, jade, azure, violet, gold.
const Rgb kStarColours[5] = {{0.62, 0.60, 0.56}, {0.30, 0.70, 0.42}, {0.30, 0.56, 0.96}, {0.68, 0.40, 0.92}, {1.0, 0.68, 0.16}};

void iconFrame(cairo_t* cr, int stars) {
  // The clamp keeps the index within the five colours whatever the table says: 0 stars gives the
  // first colour, 9 the last.
  Rgb c = kStarColours[std::clamp(stars, 1, 5) - 1];
  roundedRect(cr, 2, 2, 76, 76, 10);
  cairo_pattern_t* bg = cairo_pattern_create_radial(40, 36, 4, 40, 40, 52);
  Rgb inner = mix({0.16, 0.09, 0.06}, c, 0.35), outer = {0.10, 0.05, 0.04};
  cairo_pattern_add_color_stop_rgb(bg, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(bg, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, bg);
  cairo_fill(cr);
  cairo_pattern_destroy(bg);
  // The line is 3 wide, centred 3.5 from the edge, so its outer side lies at 2, level with the
  // background filled above.
  roundedRect(cr, 3.5, 3.5, 73, 73, 9);
  setVertical(cr, 2, shade(c, 1.3), 78, shade(c, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void starPips(cairo_t* cr, int stars) {
  for (int i = 0; i < stars; ++i) {
    // Centres the row on x = 40 for any count, 11 apart. Three stars stand at 29, 40 and 51; four
    // at 23.5, 34.5, 45.5 and 56.5. The division by 2.0 keeps the half step that even counts need.
    double x = 40 + (i - (stars - 1) / 2.0) * 11;
    starPath(cr, x, 69, 5, 2.2, 5);
    setColor(cr, {1.0, 0.86, 0.22});
    cairo_fill_preserve(cr);
    setColor(cr, {0.35, 0.15, 0.02});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

using ItemPainter = void (*)(cairo_t*, int);
// The position in this list is the slot number, so the order is part of the data format. Types 300
// to 399 go to the first painter, 800 to 899 to the last.
const ItemPainter kPainters[6] = {weapon, helmet, armour, belt, boots, ornament};

void equipmentIcon(const Context& context, const std::string& picture, int type, int stars) {
  // Kinds are numbered from 1 in the table but from 0 in the painters. Type 503 gives slot 2 and
  // kind 2, the third armour; 300 is raised to kind 0, and 509 or above within its hundred stays
  // at 7. The slot is not limited here, so callers must have checked it.
  int slot = (type - 300) / 100, kind = std::clamp(type % 100 - 1, 0, 7);
  paintPicture(context, picture, 80, 80, [&](Canvas& c) {
    cairo_t* cr = c.cr();
    iconFrame(cr, stars);
    cairo_save(cr);
    // The centre sits at 35 rather than 40 to leave room for the stars below. The pips are drawn
    // last, outside this scale, because a long item can reach into their row: y = 28 lands at
    // about 67, while the stars start at 64.
    cairo_translate(cr, 40, 35);
    cairo_scale(cr, 1.15, 1.15);
    kPainters[slot](cr, kind);
    cairo_restore(cr);
    starPips(cr, std::clamp(stars, 1, 5));
  }, 0.03);
}

void drawEquipment(const Context& context) {
  std::string text = context.readSource(rules::assetPath(rules::kUiFolder, "cloth.json"));
  if (text.empty()) return;  // nothing to draw for
  // The last two arguments turn off exceptions and allow comments in the file. Text that cannot be
  // parsed yields a discarded value, which is not an object, so it ends in the message below.
  const nlohmann::json table = nlohmann::json::parse(text, nullptr, false, true);
  if (!table.is_object() || !table.contains("data") || !table["data"].is_array()) {
    std::fprintf(stderr, "assetgen: cloth.json has no \"data\" list; no equipment icons\n");
    return;
  }
  auto has = [](const nlohmann::json& row, const char* key, bool text) {
    // The key is tested before it is read because indexing a constant object with a missing key is
    // undefined in this library. The type test then keeps the conversions below from throwing; a
    // number written as 3.0 does not count as an integer.
    return row.contains(key) && (text ? row[key].is_string() : row[key].is_number_integer());
  };
  for (const auto& row : table["data"]) {
    if (!row.is_object() || !has(row, "picture", true) || !has(row, "type", false)) continue;
    std::string picture = row["picture"];
    int type = row["type"];
    // Integer division drops toward zero, so type 250 would also give slot 0; that is why the
    // check below tests for 300 as well as for the upper slot. Type 899 gives 5 and passes, 900
    // gives 6 and is skipped. The name must match the number too, so type 301 is drawn only as
    // "zb301.png".
    int slot = (type - 300) / 100;
    // Only the wearable kinds are drawn here; other pictures (the starter ration) come from elsewhere.
    if (type < 300 || slot > 5 || picture != "zb" + std::to_string(type) + ".png") continue;
    // A missing or non-integer star count falls back to 1 instead of dropping the row. Values out
    // of range are kept here and limited later, for both the frame and the pips.
    int stars = has(row, "star", false) ? row["star"].get<int>() : 1;
    equipmentIcon(context, picture, type, stars);
  }
}

REGISTER_GENERATOR("icons-gear", drawEquipment);

}  // namespace
}  // namespace assetgen
