// The skills page: its backdrop with the skill bar along the top, the plates of the nine
// skills, and the panels of the slot list and of a skill's level. Like the role page it is
// placed 20 points below the screen's foot, so its backdrop is 660 high.
#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

constexpr int kPageW = 960, kPageH = 660;

double row(double pageY) { return kPageH - pageY; }

void skillsBackdrop(const Context& context) {
  paintPicture(context, "skillbg.png", kPageW, kPageH, [](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, kPageW, kPageH, PanelFace::DarkLacquer, 71);
    // The skill bar: a lacquer strip with a socket ring for each of the four slots.
    double top = row(585), h = 95;
    dropShadow(cr, 40, top + 3, 880, h, 16, 4, 0.5);
    lacquerFace(cr, 40, top, 880, h, 16, palette::kLacquer);
    goldRim(cr, 40, top, 880, h, 16, 3);
    for (double x : {330.0, 450.0, 570.0, 690.0}) {
      cairo_arc(cr, x, row(538), 42, 0, 2 * kPi);
      setColor(cr, {0.08, 0.02, 0.01}, 0.75);
      cairo_fill_preserve(cr);
      setColor(cr, palette::kGold);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, 760, top + 12);
    cairo_line_to(cr, 760, top + h - 12);
    setColor(cr, palette::kGoldLight, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The field of the nine skills.
    roundedRect(cr, 24, row(478), 912, 418, 16);
    setVertical(cr, row(478), {0.05, 0.02, 0.01}, row(60), {0.13, 0.05, 0.03}, 0.5, 0.5);
    cairo_fill_preserve(cr);
    setColor(cr, palette::kGoldDark, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
}

// The plate of one skill: a socket for its button on the left, room for its name and level.
void skillCell(const Context& context) {
  paintPicture(context, "skillcell.png", 290, 120, [](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, 290, 120, PanelFace::Lacquer, 73);
    cairo_arc(cr, 57, 60, 44, 0, 2 * kPi);
    setColor(cr, {0.10, 0.03, 0.02}, 0.85);
    cairo_fill_preserve(cr);
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, 116, 20, 160, 80, 10);
    setColor(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
  });
}

// A panel with a lacquer band across its top for the caption.
void bandedPanel(const Context& context, const std::string& name, int w, int h, uint32_t seed) {
  paintPicture(context, name, w, h, [w, h, seed](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, w, h, PanelFace::DarkLacquer, seed);
    lacquerFace(cr, 24, 22, w - 48, 46, 12, palette::kLacquer);
    goldRim(cr, 24, 22, w - 48, 46, 12, 2);
  });
}

void drawSkillsPage(const Context& context) {
  skillsBackdrop(context);
  skillCell(context);
  bandedPanel(context, "skillpanel.png", 460, 520, 75);
  bandedPanel(context, "uppanel.png", 600, 400, 77);
}

REGISTER_GENERATOR("ui-skills-page", drawSkillsPage);

}  // namespace
}  // namespace assetgen
