// The options page: its parchment sheet, the gear button of the title and the town, the volume
// steps and bar, the plaques of a choice (normal, pressed, chosen) and the key caps of the key
// map (normal, pressed, waiting for a key). Captions that change are the game's button titles.
#include <cmath>

#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

constexpr Rgb kKeyCap{0.22, 0.10, 0.07};

// The sheet under the page: parchment in a lacquer frame, the sound and window settings on the
// left, the key map on the right, a gold line between them.
void sheet(const Context& context) {
  paintPicture(context, "optionsbg.png", 920, 600, [](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, 920, 600, PanelFace::Parchment, 29);
    cairo_move_to(cr, 470, 84);
    cairo_line_to(cr, 470, 536);
    setColor(cr, palette::kGoldDark, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y : {84.0, 536.0}) {
      cairo_arc(cr, 470, y, 4, 0, 2 * kPi);
      setColor(cr, palette::kGoldDark, 0.7);
      cairo_fill(cr);
    }
  });
}

// Eight teeth round a ring, the hole dark.
void gearPath(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth) {
  for (int i = 0; i < teeth * 2; ++i) {
    double a0 = kPi * i / teeth, a1 = kPi * (i + 1) / teeth;
    double r = i % 2 == 0 ? outer : inner;
    double inset = i % 2 == 0 ? 0.12 : 0;  // the teeth narrow at their tips
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a0 + inset), cy + r * std::sin(a0 + inset));
    cairo_arc(cr, cx, cy, r, a0 + inset, a1 - inset);
  }
  cairo_close_path(cr);
}

void gearButton(const Context& context, const std::string& name, bool pressed) {
  paintPicture(context, name, 72, 72, [pressed](Canvas& c) {
    cairo_t* cr = c.cr();
    roundButtonBase(cr, 36, 35, 33, pressed, palette::kLacquer);
    double cy = 35 + (pressed ? 1 : 0);
    for (int pass = 0; pass < 2; ++pass) {
      gearPath(cr, 36, cy, 19, 14, 8);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, 36, cy, 6.5, 2 * kPi, 0);
      if (pass == 0) {
        cairo_set_source_rgba(cr, 0.2, 0.05, 0.02, 0.9);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      } else {
        setVertical(cr, cy - 19, pressed ? palette::kGold : palette::kGoldLight, cy + 19, palette::kGoldDark);
        cairo_fill(cr);
      }
    }
  });
}

// A round step button with a minus or a plus.
void stepButton(const Context& context, const std::string& name, bool plus, bool pressed) {
  paintPicture(context, name, 48, 48, [plus, pressed](Canvas& c) {
    cairo_t* cr = c.cr();
    roundButtonBase(cr, 24, 23, 22, pressed, palette::kLacquer);
    double cy = 23 + (pressed ? 1 : 0);
    for (int pass = 0; pass < 2; ++pass) {
      double grow = pass == 0 ? 1.5 : 0;
      cairo_rectangle(cr, 14 - grow, cy - 2.5 - grow, 20 + 2 * grow, 5 + 2 * grow);
      if (plus) cairo_rectangle(cr, 21.5 - grow, cy - 10 - grow, 5 + 2 * grow, 20 + 2 * grow);
      if (pass == 0) cairo_set_source_rgba(cr, 0.2, 0.05, 0.02, 0.9);
      else setColor(cr, pressed ? palette::kGold : palette::kGoldLight);
      cairo_fill(cr);
    }
  });
}

// The volume bar: a sunk groove, and the gold that fills it (the page cuts it to the volume).
void volumeBar(const Context& context) {
  paintPicture(context, "optbar.png", 140, 24, [](Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 1, 2, 138, 20, 10);
    setVertical(cr, 2, {0.18, 0.08, 0.05}, 22, {0.36, 0.18, 0.10});
    cairo_fill_preserve(cr);
    setColor(cr, palette::kGoldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
  paintPicture(context, "optbarfill.png", 140, 24, [](Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 4, 134, 16, 8);
    setVertical(cr, 4, palette::kGoldLight, 20, palette::kGoldDark);
    cairo_fill(cr);
    roundedRect(cr, 7, 6, 126, 4, 2);
    setColor(cr, palette::kWhite, 0.35);
    cairo_fill(cr);
  }, 0);
}

// A soft gold light around a plaque, for the chosen one and the key that waits.
void glowAround(cairo_t* cr, double w, double h) {
  for (int i = 3; i >= 1; --i) {
    roundedRect(cr, 3 - i, 3 - i, w - 6 + 2 * i, h - 6 + 2 * i, h * 0.3 + i);
    setColor(cr, palette::kGoldLight, 0.16);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

void choicePlaques(const Context& context) {
  constexpr int w = 90, h = 46;
  paintPicture(context, "optchoice_1.png", w, h, [](Canvas& c) { captionButton(c, "", false); });
  paintPicture(context, "optchoice_2.png", w, h, [](Canvas& c) { captionButton(c, "", true); });
  paintPicture(context, "optchoice_3.png", w, h, [](Canvas& c) {
    captionButton(c, "", false, palette::kJade);
    glowAround(c.cr(), w, h);
  }, 0.03);
}

void keyCaps(const Context& context) {
  constexpr int w = 84, h = 44;
  paintPicture(context, "optkey_1.png", w, h, [](Canvas& c) { captionButton(c, "", false, kKeyCap); });
  paintPicture(context, "optkey_2.png", w, h, [](Canvas& c) { captionButton(c, "", true, kKeyCap); });
  paintPicture(context, "optkey_3.png", w, h, [](Canvas& c) {
    captionButton(c, "", false, palette::kLacquer);
    glowAround(c.cr(), w, h);
  }, 0.03);
}

void drawOptions(const Context& context) {
  sheet(context);
  gearButton(context, "setting_1.png", false);
  gearButton(context, "setting_2.png", true);
  for (bool pressed : {false, true}) {
    std::string state = pressed ? "_2.png" : "_1.png";
    stepButton(context, "optminus" + state, false, pressed);
    stepButton(context, "optplus" + state, true, pressed);
  }
  volumeBar(context);
  choicePlaques(context);
  keyCaps(context);
}

REGISTER_GENERATOR("ui-options", drawOptions);

}  // namespace
}  // namespace assetgen
