// The role and equipment page: its backdrop with the hero's pane and the bag's, the hero
// standing in the middle of the six body slots, the rings and dots around slots, cells and
// pages, the two item panels and their buttons. The page is placed 20 points below the screen's
// foot, so its backdrop is 660 high to reach the top of the screen.
#include "game/texts/PictureTexts.h"
#include "tools/assetgen/characters/Roster.h"
#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

constexpr int kPageW = 960, kPageH = 660;

// A well sunk into a panel: darker than the face, with a gold hairline.
void sunkWell(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  roundedRect(cr, x, y, w, h, r);
  setVertical(cr, y, {0.07, 0.03, 0.02}, y + h, {0.16, 0.07, 0.04}, alpha, alpha);
  cairo_fill_preserve(cr);
  setColor(cr, palette::kGoldDark, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A short lacquer plate with gold rim, as under a caption.
void plate(cairo_t* cr, double cx, double cy, double w, double h) {
  dropShadow(cr, cx - w / 2, cy - h / 2 + 2, w, h, h * 0.3, 3, 0.4);
  lacquerFace(cr, cx - w / 2, cy - h / 2, w, h, h * 0.3, palette::kLacquer);
  goldRim(cr, cx - w / 2, cy - h / 2, w, h, h * 0.3, 2.5);
}

// In the backdrop's canvas, page point y (up from the page's foot) is canvas row kPageH - y.
double row(double pageY) { return kPageH - pageY; }

void roleBackdrop(const Context& context) {
  paintPicture(context, "rolebg.png", kPageW, kPageH, [](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, kPageW, kPageH, PanelFace::DarkLacquer, 61);
    // The hero's pane: parchment, with a glow where the hero stands.
    framedPanel(cr, 22, row(570), 446, 530, PanelFace::Parchment, 62);
    fillGlow(cr, 245, row(330), 170, palette::kGoldLight, 0.35);
    plate(cr, 245, row(538), 150, 40);
    // The four totals sit on two ruled lines.
    for (double y : {138.0, 88.0}) {
      roundedRect(cr, 40, row(y) - 19, 410, 38, 8);
      setColor(cr, palette::kParchmentDark, 0.45);
      cairo_fill(cr);
    }
    cairo_move_to(cr, 245, row(160));
    cairo_line_to(cr, 245, row(66));
    setColor(cr, palette::kGoldDark, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The bag's pane: a dark well with the currencies along its top and the page dots below.
    sunkWell(cr, 490, row(568), 446, 528, 14, 0.55);
    roundedRect(cr, 506, row(556), 414, 36, 10);
    setColor(cr, {0, 0, 0}, 0.3);
    cairo_fill(cr);
    cloudCurl(cr, 640, row(68), 40, palette::kGold, 0.35, true);
    cloudCurl(cr, 790, row(68), 40, palette::kGold, 0.35, false);
  });
}

void heroFigure(const Context& context) {
  constexpr int w = 230, h = 300;
  constexpr double scale = 1.75;
  paintPicture(context, "herofigure.png", w, h, [](Canvas& c) {
    cairo_t* cr = c.cr();
    // A shadow on the ground under the feet.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h - 18);
    cairo_scale(cr, 1, 0.22);
    setGlow(cr, 0, 0, 80, {0.25, 0.15, 0.08}, 0.55);
    cairo_arc(cr, 0, 0, 80, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0 - 12, h - 16);
    cairo_scale(cr, scale, -scale);
    paintFighter(cr, heroFighter(), heroStance());
    cairo_restore(cr);
  });
}

// A ring of gold behind a body slot's cell.
void slotRing(const Context& context) {
  paintPicture(context, "slotring.png", 92, 92, [](Canvas& c) {
    cairo_t* cr = c.cr();
    dropShadow(cr, 3, 5, 86, 86, 14, 3, 0.45);
    roundedRect(cr, 2, 2, 88, 88, 14);
    setVertical(cr, 2, palette::kGoldLight, 90, palette::kGoldDark);
    cairo_fill(cr);
    roundedRect(cr, 5, 5, 82, 82, 11);
    setColor(cr, palette::kLacquerDeep);
    cairo_fill(cr);
    cornerBrackets(cr, 4, 4, 84, 84, 10);
  }, 0.03);
}

// A ring behind an item's or a skill's picture in a panel.
void pictureRing(const Context& context, const std::string& name, int size) {
  paintPicture(context, name, size, size, [size](Canvas& c) {
    cairo_t* cr = c.cr();
    double m = size / 2.0;
    fillGlow(cr, m, m, m, palette::kGoldLight, 0.45);
    cairo_arc(cr, m, m, m * 0.8, 0, 2 * kPi);
    setColor(cr, {0.10, 0.04, 0.03}, 0.85);
    cairo_fill_preserve(cr);
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }, 0.02);
}

void pageDots(const Context& context) {
  paintPicture(context, "pagedot_0.png", 20, 20, [](Canvas& c) {
    cairo_arc(c.cr(), 10, 10, 6, 0, 2 * kPi);
    setColor(c.cr(), {0.05, 0.02, 0.01}, 0.7);
    cairo_fill_preserve(c.cr());
    setColor(c.cr(), palette::kGoldDark);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_stroke(c.cr());
  }, 0);
  paintPicture(context, "pagedot_1.png", 20, 20, [](Canvas& c) {
    fillGlow(c.cr(), 10, 10, 10, palette::kGoldLight, 0.8);
    cairo_arc(c.cr(), 10, 10, 6, 0, 2 * kPi);
    setVertical(c.cr(), 4, palette::kGoldLight, 16, palette::kGold);
    cairo_fill(c.cr());
  }, 0);
}

// An item panel: dark lacquer with a rule under the name and stars.
void itemPanel(const Context& context, const std::string& name, int h, double ruleY) {
  paintPicture(context, name, 320, h, [h, ruleY](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, 320, h, PanelFace::DarkLacquer, static_cast<uint32_t>(h));
    cairo_move_to(cr, 40, h - ruleY);
    cairo_line_to(cr, 280, h - ruleY);
    setColor(cr, palette::kGold, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double y = ruleY - 42; y > 80; y -= 40) {
      roundedRect(cr, 40, h - y - 17, 240, 34, 8);
      setColor(cr, {0, 0, 0}, 0.22);
      cairo_fill(cr);
    }
  });
}

struct PanelButton {
  const char* stem;
  const char* caption;
  Rgb base;
};

const PanelButton kPanelButtons[] = {{"chuandai", texts::kPicWear, palette::kJade},
                                     {"chushou", texts::kPicSell, palette::kLacquer},
                                     {"shengji", texts::kPicUpgrade, palette::kAzure}};

void panelButtons(const Context& context) {
  for (const PanelButton& b : kPanelButtons) {
    for (bool pressed : {false, true}) {
      std::string name = std::string(b.stem) + (pressed ? "_2.png" : "_1.png");
      std::string caption = context.text(b.caption);
      paintPicture(context, name, 124, 54, [&b, &caption, pressed](Canvas& c) { captionButton(c, caption, pressed, b.base); });
    }
  }
}

void drawRolePage(const Context& context) {
  roleBackdrop(context);
  heroFigure(context);
  slotRing(context);
  pictureRing(context, "itemring.png", 104);
  pictureRing(context, "itemring_l.png", 150);
  pageDots(context);
  itemPanel(context, "itempanel.png", 430, 232);
  itemPanel(context, "wornpanel.png", 470, 272);
  panelButtons(context);
}

REGISTER_TRANSLATED_GENERATOR("ui-role-page", drawRolePage);

}  // namespace
}  // namespace assetgen
