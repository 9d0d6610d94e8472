// Skill pictures for the nine skills: "jn<N>_1.png" (round button, 72 × 72, sized for the
// HUD's arc of slots), "jn<N>_2.png" (pressed), "jn<N>_3.png" (the same picture darkened, laid
// over the button as the cooldown mask) and "s<N>_1.png" (120 × 120, the level panel's icon).
// The motif of each skill follows the words of its name and description in "skillsconfig.json".
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "game/rules/AssetFolders.h"
#include "game/rules/HudLayout.h"
#include "game/rules/Skills.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {
namespace {

// Paints four pictures for each skill number: a round button, its pressed and cooling variants,
// and a larger panel icon. The skill table is read once, and each skill's name and description are
// searched for cue characters that choose a motif, with a default by position when nothing
// matches. The motif then selects a row holding two colours and a painter function. The painters
// share one convention, drawing around (0, 0) with y pointing down, so the same painter serves
// both sizes: the caller moves the origin to the middle and sets the scale before calling it.
enum class Motif { Sweep, Cleave, Pierce, Quake, Dragon, Arrow, Thunder, Flame, Whirl };

// Motifs in skill order, used when the table does not name the skill.
const Motif kDefaultMotifs[rules::kSkillTypes] = {Motif::Sweep,  Motif::Cleave,  Motif::Pierce,
                                                  Motif::Quake,  Motif::Dragon,  Motif::Arrow,
                                                  Motif::Thunder, Motif::Flame, Motif::Whirl};

// Returns the motif of the first cue, in table order, that occurs anywhere in the words; where it
// stands in the text does not matter. Empty words match nothing and give the fallback.
Motif motifFromWords(const std::string& words, Motif fallback) {
  struct Cue {
    const char* word;
    Motif motif;
  };
  // Row order is priority. Text holding both 火 and 箭 gives Arrow, because 箭 is the first row, so
  // moving a row can change the picture of a skill whose text has several cues.
  static const Cue kCues[] = {{"箭", Motif::Arrow}, {"雷", Motif::Thunder}, {"焰", Motif::Flame}, {"火", Motif::Flame},
                              {"龙", Motif::Dragon}, {"旋", Motif::Whirl},  {"震", Motif::Quake}, {"贯", Motif::Pierce},
                              {"刺", Motif::Pierce}, {"横扫", Motif::Sweep}, {"劈", Motif::Cleave}, {"斩", Motif::Cleave}};
  for (const Cue& cue : kCues) {
    if (words.find(cue.word) != std::string::npos) return cue.motif;
  }
  return fallback;
}

// The ground colours the button or plate behind the motif, while the glow goes only to the
// painters. Pierce, Arrow and Flame ignore it and use colours of their own, so editing their glow
// changes nothing.
struct Look {
  Rgb ground, glow;
};

// The origin is where blade meets guard: the tip is at (0, -length), and the grip ends at y = 13.
// Callers translate to the hand's place and rotate, and the blade turns about the guard.
void bladeShape(cairo_t* cr, double length) {
  cairo_move_to(cr, -3, 0);
  cairo_line_to(cr, -3, -length + 5);
  cairo_line_to(cr, 0, -length);
  cairo_line_to(cr, 3, -length + 5);
  cairo_line_to(cr, 3, 0);
  cairo_close_path(cr);
  setVertical(cr, -length, {1, 1, 1}, 0, {0.62, 0.66, 0.74});
  cairo_fill(cr);
  cairo_rectangle(cr, -8, 0, 16, 4);
  cairo_rectangle(cr, -2, 4, 4, 9);
  setColor(cr, palette::kGold);
  cairo_fill(cr);
}

// A crescent of light, as left by a fast blade.
void slashArc(cairo_t* cr, double r, double from, double to, Rgb color, double width) {
  // Each pass is narrower, more opaque and nearer the centre, and the last is white. With r = 20
  // and width = 8 the radii are 20, 17.2 and 14.4, the widths 8, 5.6 and 3.2, and the alphas 0.45,
  // 0.70 and 0.95.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 0, 0, r - i * width * 0.35, from, to);
    setColor(cr, i == 2 ? palette::kWhite : color, 0.45 + i * 0.25);
    cairo_set_line_width(cr, width * (1 - i * 0.3));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Three tongues nest on one base line, outermost first so that the brighter ones stay visible.
// Each rises 1.5 times its own size: for size 30 the sizes are 30, 21.6 and 13.2, and the heights
// 45, 32.4 and 19.8.
void flame(cairo_t* cr, double x, double base, double size) {
  const Rgb layers[] = {{0.90, 0.20, 0.04}, {1.0, 0.56, 0.08}, {1.0, 0.92, 0.50}};
  for (int i = 0; i < 3; ++i) {
    double s = size * (1 - i * 0.28);
    cairo_move_to(cr, x - s * 0.5, base);
    cairo_curve_to(cr, x - s * 0.7, base - s * 0.6, x - s * 0.1, base - s * 0.9, x, base - s * 1.5);
    cairo_curve_to(cr, x + s * 0.2, base - s * 0.9, x + s * 0.7, base - s * 0.6, x + s * 0.5, base);
    cairo_close_path(cr);
    setColor(cr, layers[i]);
    cairo_fill(cr);
  }
}

void paintSweep(cairo_t* cr, const Look& look) {
  // Angles grow clockwise on the canvas, so this runs from 153° to 387°, over the top from lower
  // left to lower right.
  slashArc(cr, 20, kPi * 0.85, kPi * 2.15, look.glow, 8);
  cairo_save(cr);
  cairo_translate(cr, 12, 10);
  cairo_rotate(cr, kPi * 0.3);
  bladeShape(cr, 30);
  cairo_restore(cr);
}

void paintCleave(cairo_t* cr, const Look& look) {
  cairo_save(cr);
  // The arc is symmetric about angle 0, which points right; the quarter turn back makes it arch
  // over the top.
  cairo_rotate(cr, -kPi / 2);
  slashArc(cr, 22, -kPi * 0.45, kPi * 0.45, look.glow, 8);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 6, 16);
  cairo_rotate(cr, kPi * 0.1);
  bladeShape(cr, 40);
  cairo_restore(cr);
  // Five sparks fan out between two flattened ellipses, at angles from 27° to 149.4°. They gather
  // in one path and are stroked together after the loop.
  for (int i = 0; i < 5; ++i) {
    double a = kPi * (0.15 + i * 0.17);
    cairo_move_to(cr, std::cos(a) * 14, 22 - std::sin(a) * 6);
    cairo_line_to(cr, std::cos(a) * 24, 24 - std::sin(a) * 10);
  }
  setColor(cr, {1, 0.9, 0.5});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void paintPierce(cairo_t* cr, const Look&) {
  fillGlow(cr, 14, -14, 16, {1, 0.95, 0.6}, 0.9);
  const Rgb bands[] = {{1, 0.3, 0.3}, {1, 0.8, 0.3}, {0.4, 0.9, 0.5}, {0.4, 0.6, 1}};
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -26 + i * 2, 22 - i * 4);
    cairo_curve_to(cr, -10, 0, 0, -6, 14 + i, -14 - i * 2);
    setColor(cr, bands[i], 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, -18, 18);
  // An eighth of a turn makes the upright spear point to the upper right, along the coloured
  // bands.
  cairo_rotate(cr, kPi / 4);
  cairo_rectangle(cr, -2, -40, 4, 40);
  setColor(cr, {0.6, 0.14, 0.08});
  cairo_fill(cr);
  cairo_move_to(cr, -5, -40);
  cairo_line_to(cr, 0, -54);
  cairo_line_to(cr, 5, -40);
  setColor(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintQuake(cairo_t* cr, const Look& look) {
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0, 14);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, 10 + i * 8, 0, 2 * kPi);
    // The path keeps its squashed shape after the restore, but the pen follows the scale in force
    // when stroking. Restoring first therefore gives the ellipse an even line; otherwise it would
    // be thinner at top and bottom.
    cairo_restore(cr);
    setColor(cr, look.glow, 0.8 - i * 0.2);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -24, 14);
  cairo_line_to(cr, -10, 12);
  cairo_line_to(cr, -4, 20);
  cairo_line_to(cr, 6, 12);
  cairo_line_to(cr, 14, 22);
  cairo_line_to(cr, 24, 14);
  setColor(cr, {0.2, 0.08, 0.02});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A great hammer blow from above.
  roundedRect(cr, -12, -22, 24, 16, 3);
  setVertical(cr, -22, {0.95, 0.95, 1}, -6, {0.45, 0.48, 0.56});
  cairo_fill(cr);
  cairo_rectangle(cr, -2, -28, 4, 6);
  setColor(cr, {0.5, 0.25, 0.1});
  cairo_fill(cr);
  // Mirrored marks on both sides of the blow. They are stroked with the width of 3 set for the
  // crack above.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 8, 0);
    cairo_line_to(cr, side * 16, 6);
  }
  setColor(cr, {1, 0.9, 0.6});
  cairo_stroke(cr);
}

void paintDragon(cairo_t* cr, const Look& look) {
  // A coiling body ending in a head with a horn and a flaring eye.
  cairo_move_to(cr, -24, 20);
  // Each curve starts where the previous one ended, so the three segments form one continuous
  // body.
  cairo_curve_to(cr, -30, -4, -4, -4, -8, 10);
  cairo_curve_to(cr, -12, 26, 20, 24, 16, 4);
  cairo_curve_to(cr, 14, -10, 4, -14, 10, -22);
  setColor(cr, look.glow);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_move_to(cr, 4, -22);
  cairo_line_to(cr, 22, -26);
  cairo_line_to(cr, 16, -14);
  cairo_close_path(cr);
  setColor(cr, {0.3, 0.85, 0.6});
  cairo_fill(cr);
  cairo_arc(cr, 12, -21, 2, 0, 2 * kPi);
  setColor(cr, {1, 0.3, 0.1});
  cairo_fill(cr);
  cairo_move_to(cr, 8, -24);
  cairo_line_to(cr, 4, -32);
  setColor(cr, palette::kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void paintArrow(cairo_t* cr, const Look&) {
  for (int i = 0; i < 3; ++i) fillGlow(cr, -14 + i * 12, 6 - i * 5, 13, {1, 1, 1}, 0.7);
  cairo_save(cr);
  // The arrow is laid out along the x axis, and this turn tilts it 36° upwards to the right.
  cairo_rotate(cr, -kPi / 5);
  cairo_rectangle(cr, -26, -1.5, 44, 3);
  setColor(cr, palette::kGold);
  cairo_fill(cr);
  cairo_move_to(cr, 18, -6);
  cairo_line_to(cr, 30, 0);
  cairo_line_to(cr, 18, 6);
  setColor(cr, palette::kWhite);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, -18, 0);
    cairo_line_to(cr, -28, side * 6);
    cairo_line_to(cr, -22, 0);
  }
  setColor(cr, {0.9, 0.2, 0.1});
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintThunder(cairo_t* cr, const Look& look) {
  fillGlow(cr, 0, 0, 26, look.glow, 0.6);
  cairo_move_to(cr, 6, -28);
  cairo_line_to(cr, -12, 2);
  cairo_line_to(cr, 0, 2);
  cairo_line_to(cr, -8, 28);
  cairo_line_to(cr, 14, -6);
  cairo_line_to(cr, 2, -6);
  cairo_line_to(cr, 12, -28);
  cairo_close_path(cr);
  setVertical(cr, -28, {1, 1, 0.8}, 28, {1.0, 0.84, 0.2});
  cairo_fill_preserve(cr);
  setColor(cr, {0.4, 0.3, 0.8});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void paintFlame(cairo_t* cr, const Look&) {
  // The tall middle flame comes first, so the two smaller ones stand in front of it.
  flame(cr, 0, 24, 30);
  flame(cr, -14, 24, 16);
  flame(cr, 14, 24, 18);
}

void paintWhirl(cairo_t* cr, const Look& look) {
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // Three copies, 120° apart. The save and restore in each pass keep the turns and shifts from
    // adding up.
    cairo_rotate(cr, i * 2 * kPi / 3);
    slashArc(cr, 22, 0, kPi * 0.55, look.glow, 6);
    // Moves to the start of the arc just drawn; the half turn then points the blade the way the
    // arc runs. The scale makes it 13.5 long.
    cairo_translate(cr, 22, 0);
    cairo_rotate(cr, kPi);
    cairo_scale(cr, 0.45, 0.45);
    bladeShape(cr, 30);
    cairo_restore(cr);
  }
  cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
  setColor(cr, palette::kGoldLight);
  cairo_fill(cr);
}

// One row per motif: the ground of its button, the colour of its glow, and its painter, which
// draws around (0, 0) in a disc of radius about 28.
struct MotifStyle {
  Motif motif;
  Look look;
  void (*paint)(cairo_t* cr, const Look& look);
};

// Rows are found by their motif field, not by position, so their order is free except for the
// first, which is the fallback.
const MotifStyle kMotifs[] = {
    {Motif::Sweep, {{0.16, 0.30, 0.56}, {0.70, 0.90, 1.0}}, paintSweep},
    {Motif::Cleave, {{0.44, 0.10, 0.10}, {1.0, 0.80, 0.60}}, paintCleave},
    {Motif::Pierce, {{0.40, 0.24, 0.52}, {1.0, 0.90, 0.60}}, paintPierce},
    {Motif::Quake, {{0.40, 0.26, 0.12}, {1.0, 0.76, 0.36}}, paintQuake},
    {Motif::Dragon, {{0.10, 0.36, 0.30}, {0.60, 1.0, 0.80}}, paintDragon},
    {Motif::Arrow, {{0.20, 0.40, 0.62}, {1.0, 1.0, 0.90}}, paintArrow},
    {Motif::Thunder, {{0.22, 0.16, 0.44}, {0.80, 0.84, 1.0}}, paintThunder},
    {Motif::Flame, {{0.50, 0.12, 0.04}, {1.0, 0.70, 0.20}}, paintFlame},
    {Motif::Whirl, {{0.30, 0.30, 0.34}, {1.0, 0.94, 0.70}}, paintWhirl},
};

// A motif without a row gets the first one, Sweep, so a new enum value needs a row here to have
// its own picture.
const MotifStyle& styleOf(Motif m) {
  for (const MotifStyle& row : kMotifs) {
    if (row.motif == m) return row;
  }
  return kMotifs[0];
}

Look lookOf(Motif m) { return styleOf(m).look; }

// Painters rely on the round line cap set here. Both callers wrap the call in save and restore, so
// the cap does not outlast the motif.
void drawMotif(cairo_t* cr, Motif m, const Look& look) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  styleOf(m).paint(cr, look);
}

// A skill's round button, as big as the HUD's skill slots.
constexpr int kSide = rules::kSkillButtonSide;
// The centre and radii in roundSkill are fixed numbers for this size. If the HUD's slot size
// changes, the build stops here until they are adapted.
static_assert(kSide == 72, "the round skill button is painted 72 across");

void roundSkill(Canvas& c, Motif m, bool pressed) {
  cairo_t* cr = c.cr();
  Look look = lookOf(m);
  roundButtonBase(cr, 36, 35, 34, pressed, look.ground);
  cairo_save(cr);
  // Clip and motif both move down one pixel when pressed. At scale 0.92 a motif of radius 28
  // reaches 25.8, inside the clip of 28; parts that stick out further are cut off.
  cairo_arc(cr, 36, 35 + (pressed ? 1 : 0), 28, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_translate(cr, 36, 35 + (pressed ? 1 : 0));
  cairo_scale(cr, 0.92, 0.92);
  drawMotif(cr, m, look);
  cairo_restore(cr);
  // Comes after the motif so that the darkening covers it as well as the base.
  if (pressed) dim(c, 0.75, 0);
}

void panelSkill(Canvas& c, Motif m) {
  cairo_t* cr = c.cr();
  Look look = lookOf(m);
  dropShadow(cr, 6, 7, 108, 108, 16, 4, 0.5);
  roundedRect(cr, 6, 6, 108, 108, 16);
  // The light centre lies 8 above the middle. The outer radius of 76 nearly reaches the plate's
  // corners, which are about 76.4 away, so the shade darkens right out to them.
  cairo_pattern_t* p = cairo_pattern_create_radial(60, 52, 6, 60, 60, 76);
  Rgb light = shade(look.ground, 1.5), dark = shade(look.ground, 0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to its source, so this only gives up the one from
  // creation.
  cairo_pattern_destroy(p);
  goldRim(cr, 6, 6, 108, 108, 16, 5);
  cornerBrackets(cr, 16, 16, 88, 88, 9);
  cairo_save(cr);
  cairo_translate(cr, 60, 60);
  // A motif of radius 28 becomes 40.6, just inside the brackets, which stand 44 from the middle.
  // There is no clip here, so longer parts show in full.
  cairo_scale(cr, 1.45, 1.45);
  drawMotif(cr, m, look);
  cairo_restore(cr);
}

void drawSkills(const Context& context) {
  std::string text = context.readSource(rules::assetPath(rules::kUiFolder, "skillsconfig.json"));
  // The last two arguments turn off exceptions and allow comments. Malformed text gives a
  // discarded value that is not an object, so the check below fails and every skill keeps its
  // default motif.
  nlohmann::json table = nlohmann::json::parse(text, nullptr, false, true);
  for (int n = 1; n <= rules::kSkillTypes; ++n) {
    Motif motif = kDefaultMotifs[n - 1];
    if (table.is_object() && table.contains("data") && table["data"].is_array()) {
      for (const auto& row : table["data"]) {
        // The type must be a number equal to n; a string such as "1" does not match.
        if (!row.is_object() || !row.contains("type") || row["type"] != n) continue;
        std::string words;
        for (const char* key : {"name", "des"}) {
          if (row.contains(key) && row[key].is_string()) words += row[key].get<std::string>();
        }
        // The current motif is the fallback, so a row without a cue leaves it alone. The loop does
        // not stop at a match: if several rows share a type, the last one with a cue decides.
        motif = motifFromWords(words, motif);
      }
    }
    std::string stem = "jn" + std::to_string(n);
    paintPicture(context, rules::skillButton(stem), kSide, kSide, [&](Canvas& c) { roundSkill(c, motif, false); }, 0.03);
    paintPicture(context, rules::skillPressed(stem), kSide, kSide, [&](Canvas& c) { roundSkill(c, motif, true); }, 0.03);
    // Starts from the unpressed button, so the mask lines up with the picture beneath it.
    paintPicture(context, rules::skillCooling(stem), kSide, kSide, [&](Canvas& c) {
      roundSkill(c, motif, false);
      dim(c, 0.32, 0.7);
    }, 0.03);
    paintPicture(context, rules::skillPanelIcon(n), 120, 120, [&](Canvas& c) { panelSkill(c, motif); }, 0.03);
  }
}

// No captions are drawn here, so this uses the plain registration, as the skills page does; the
// generators that call context.text use the translated one.
REGISTER_GENERATOR("icons-skill", drawSkills);

}  // namespace
}  // namespace assetgen
