// Windows, page backgrounds, plates and cells of the screens. Text laid on them by the game
// is yellow or white on the dark lacquer ones and red or black on the parchment ones.
#include <cmath>

#include "game/texts/PictureTexts.h"
#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

void panel(const Context& context, const std::string& name, int w, int h, PanelFace face, uint32_t seed) {
  paintPicture(context, name, w, h, [&](Canvas& c) { framedPanel(c.cr(), 0, 0, w, h, face, seed); });
}

void pausePanel(const Context& context) {
  // Three buttons under its title: continue, the options, back to town.
  std::string title = context.text(texts::kPicPaused);
  paintPicture(context, "pause_bg.png", 420, 400, [&title](Canvas& c) {
    framedPanel(c.cr(), 0, 0, 420, 400, PanelFace::DarkLacquer, 41);
    titleBand(c.cr(), 110, 26, 200, 58, title);
  });
}

void shopPage(const Context& context) {
  // 600 high: in the shop it reaches up under the tab headers and the first-purchase line,
  // which stands on the lacquer band along its top.
  paintPicture(context, "shopbg.png", 900, 600, [](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, 900, 600, PanelFace::Parchment, 7);
    lacquerFace(cr, 26, 22, 848, 52, 10, palette::kLacquerDeep);
    goldRim(cr, 26, 22, 848, 52, 10, 2);
    cairo_move_to(cr, 40, 574);
    cairo_line_to(cr, 860, 574);
    setColor(cr, palette::kGoldDark, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
}

// A shop card: the item's name on a band at the top (60 above the middle), its picture in the
// well, and its price in ingots on a band at the foot (60 below).
void equipmentCard(const Context& context) {
  paintPicture(context, "equipmentbg.png", 116, 156, [](Canvas& c) {
    cairo_t* cr = c.cr();
    framedPanel(cr, 0, 0, 116, 156, PanelFace::DarkLacquer, 3);
    for (double y : {6.0, 126.0}) {
      roundedRect(cr, 8, y + 2, 100, 20, 6);
      setColor(cr, {0, 0, 0}, 0.45);
      cairo_fill(cr);
    }
    roundedRect(cr, 16, 36, 84, 84, 8);
    setVertical(cr, 36, {0.30, 0.16, 0.10}, 120, {0.16, 0.07, 0.05});
    cairo_fill_preserve(cr);
    setColor(cr, palette::kGoldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
}

// An empty inventory cell, sunk into the page.
void emptyCell(const Context& context) {
  paintPicture(context, "bagitem.png", 80, 80, [](Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 3, 74, 74, 9);
    setVertical(cr, 3, {0.16, 0.09, 0.06}, 77, {0.30, 0.19, 0.12});
    cairo_fill(cr);
    roundedRect(cr, 3, 3, 74, 74, 9);
    setColor(cr, palette::kGoldDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, 8, 8, 64, 64, 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cloudCurl(cr, 40, 42, 36, palette::kGold, 0.10, false);
  });
}

void nameplate(const Context& context) {
  paintPicture(context, "tilebg12.png", 96, 38, [](Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 3, 92, 33, 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    roundedRect(cr, 1, 1, 92, 33, 6);
    setColor(cr, palette::kLacquer);
    cairo_fill(cr);
    parchmentFace(cr, 4, 4, 86, 27, 4, 12);
    roundedRect(cr, 1, 1, 92, 33, 6);
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

void titlePlate(const Context& context, const std::string& name, const char* original) {
  std::string caption = context.text(original);
  paintPicture(context, name, 300, 70, [&](Canvas& c) {
    cairo_t* cr = c.cr();
    dropShadow(cr, 10, 10, 280, 52, 14, 4, 0.45);
    titleBand(cr, 10, 6, 280, 54, caption);
  });
}

void captionPlaque(const Context& context) {
  paintPicture(context, "button2.png", 180, 50, [](Canvas& c) {
    cairo_t* cr = c.cr();
    dropShadow(cr, 6, 6, 168, 38, 10, 3, 0.45);
    titleBand(cr, 6, 4, 168, 40, "");
  });
}

// The selected mark of a shop tab: a glowing gold frame that leaves the header visible.
void tabMark(const Context& context, const std::string& name) {
  paintPicture(context, name, 160, 58, [](Canvas& c) {
    cairo_t* cr = c.cr();
    for (int i = 4; i >= 1; --i) {
      roundedRect(cr, 6 - i, 4 - i, 148 + 2 * i, 50 + 2 * i, 14 + i);
      setColor(cr, palette::kGoldLight, 0.12);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    // The chosen tab lights up under its rim.
    roundedRect(cr, 8, 6, 144, 46, 12);
    setVertical(cr, 6, palette::kGoldLight, 52, palette::kGold, 0.35, 0.08);
    cairo_fill(cr);
    goldRim(cr, 5, 3, 150, 52, 14, 5);
    cairo_move_to(cr, 64, 53);
    cairo_line_to(cr, 80, 57);
    cairo_line_to(cr, 96, 53);
    setColor(cr, palette::kGoldLight);
    cairo_fill(cr);
  }, 0);
}

void drawPanels(const Context& context) {
  panel(context, "windows.png", 520, 380, PanelFace::DarkLacquer, 11);
  // The store's packs stand one panel height apart: the panel keeps a margin to its neighbours.
  paintPicture(context, "coinbg.png", 420, 130, [](Canvas& c) { framedPanel(c.cr(), 4, 5, 412, 120, PanelFace::Parchment, 17); });
  panel(context, "cellbg.png", 680, 100, PanelFace::DarkLacquer, 19);
  panel(context, "cell.png", 380, 90, PanelFace::DarkLacquer, 23);
  pausePanel(context);
  shopPage(context);
  equipmentCard(context);
  emptyCell(context);
  nameplate(context);
  titlePlate(context, "herotile.png", texts::kPicHero);
  titlePlate(context, "shoptile.png", texts::kPicShop);
  titlePlate(context, "skilltile.png", texts::kPicSkills);
  titlePlate(context, "jianglitile.png", texts::kPicRewards);
  titlePlate(context, "optionstile.png", texts::kPicOptions);
  titlePlate(context, "shengli.png", texts::kPicVictory);  // the game-over panel, won
  titlePlate(context, "zhanbai.png", texts::kPicDefeat);   // and lost
  captionPlaque(context);
  tabMark(context, "zhuangbei_2.png");
  tabMark(context, "chongzhi_2.png");
}

REGISTER_TRANSLATED_GENERATOR("ui-panels", drawPanels);

}  // namespace
}  // namespace assetgen
