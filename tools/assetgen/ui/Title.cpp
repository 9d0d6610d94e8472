// The title picture "mainbg.png" with the game's name, and the go-on arrow sheet "zhan.plist".
#include <cmath>

#include "game/rules/AssetFolders.h"
#include "game/rules/GoOnArrow.h"
#include "game/rules/Screen.h"
#include "game/texts/PictureTexts.h"
#include "tools/assetgen/backgrounds/Layers.h"
#include "tools/assetgen/common/SpriteSheet.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

using namespace scenery;

// A name board hung under the eaves of a palace: lacquer with a gold rim and cloud ends.
void nameBoard(cairo_t* cr, double x, double y, double w, double h) {
  // The shadow goes down before the lacquer because later fills cover earlier ones. It sits 6
  // pixels lower than the board, so it shows mainly along the bottom edge.
  dropShadow(cr, x, y + 6, w, h, 16, 10, 0.55);
  lacquerFace(cr, x, y, w, h, 16, palette::kLacquer);
  goldRim(cr, x, y, w, h, 16, 7);
  roundedRect(cr, x + 14, y + 14, w - 28, h - 28, 8);
  setColor(cr, palette::kGold, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cloudCurl(cr, x + 44, y + h / 2, 54, palette::kGold, 0.85, true);
  cloudCurl(cr, x + w - 44, y + h / 2, 54, palette::kGold, 0.85, false);
  // Cords it hangs by.
  for (double cx : {x + w * 0.25, x + w * 0.75}) {
    cairo_move_to(cr, cx, y);
    // The cords lean inward by 30 pixels as they rise. For the title board (x 170, width 620) they
    // start at 325 and 635 and end at 355 and 605.
    cairo_line_to(cr, cx + (cx < x + w / 2 ? 30 : -30), y - 70);
    setColor(cr, palette::kGoldDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// A red seal stamp with two characters.
void seal(cairo_t* cr, double cx, double cy, double size, const std::string& text) {
  cairo_save(cr);
  // Moving the origin to the stamp's centre first makes the tilt turn about that centre; the
  // remaining coordinates, the text's included, are relative to it.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.06);
  roundedRect(cr, -size / 2, -size / 2, size, size, size * 0.08);
  setColor(cr, {0.78, 0.10, 0.08}, 0.92);
  cairo_fill(cr);
  roundedRect(cr, -size / 2 + 4, -size / 2 + 4, size - 8, size - 8, size * 0.05);
  setColor(cr, palette::kParchment, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  TextStyle style;
  style.size = size * 0.4;
  style.bold = true;
  style.color = palette::kParchment;
  drawText(cr, text, 0, 0, style);
  cairo_restore(cr);
}

// Paints from the sky forward, so the order of calls decides what hides what. Coordinates are
// literal pixels of a 960 × 640 picture and do not follow the design size constants.
void titleScene(cairo_t* cr) {
  sky(cr, {{0, {0.22, 0.08, 0.12}}, {0.22, {0.58, 0.18, 0.12}}, {0.42, {0.96, 0.56, 0.22}}, {0.56, {1.0, 0.80, 0.46}},
           {1, {0.40, 0.20, 0.10}}});
  sunDisc(cr, 480, 330, 46, {1.0, 0.90, 0.62}, {1.0, 0.56, 0.20}, 520);
  clouds(cr, 201, 4, 250, 320, 1.6, {1.0, 0.70, 0.46}, 0.45);
  softLayer(cr, 6, 1, [](cairo_t* l) {
    Ridge far(203, 290, 70, 0.6, 1.4);
    fillRidge(l, far, {0.50, 0.24, 0.26}, {0.80, 0.46, 0.30}, 200, 360);
    mistBand(l, 340, 60, {1.0, 0.72, 0.42}, 0.7);
  });
  // A palace on its terrace, dark against the sun, with banners along the walls.
  Ridge hill(205, 400, 30, 0.3);
  // The fill, the brushwork, the rim light and the banners use the same Ridge object, which keeps
  // them on one outline.
  fillRidge(cr, hill, {0.24, 0.10, 0.08}, {0.14, 0.06, 0.05}, 360, 640);
  brushwork(cr, hill, 640, 206, {0.80, 0.40, 0.20}, {0.05, 0.02, 0.02});
  rimLight(cr, hill, {1.0, 0.72, 0.40}, 3, 0.7);
  cairo_rectangle(cr, 250, 360, 460, 46);
  setColor(cr, {0.22, 0.09, 0.07});
  cairo_fill(cr);
  hall(cr, 480, 364, 300, 130, {0.30, 0.10, 0.08}, {0.20, 0.06, 0.05}, {0.26, 0.12, 0.08}, {0.85, 0.60, 0.25});
  pagoda(cr, 250, 366, 60, 4, {0.24, 0.09, 0.07}, {0.22, 0.10, 0.08});
  pagoda(cr, 710, 366, 60, 4, {0.24, 0.09, 0.07}, {0.22, 0.10, 0.08});
  for (int i = 0; i < 9; ++i) {
    double x = 90 + i * 98;
    // The banner's foot goes 30 pixels below the ridge line at its own x, so it stands in the
    // hill. The last argument is true for x 90 to 384 and false from 482 on.
    banner(cr, x, hill.at(x) + 30, 90, i % 2 ? Rgb{0.70, 0.10, 0.06} : Rgb{0.86, 0.60, 0.16}, i < 4);
  }
  // Foreground ranks of spears in silhouette, leaving the middle clear for the start button.
  for (int i = 0; i < 46; ++i) {
    // The remainder term breaks up the even spacing: x runs 0, 26, 52, 63, 89 and so on.
    double x = i * 21 + (i % 3) * 5;
    // The test looks at the foot, while the tip leans 18 pixels to the right. The last spear on
    // the left has its foot at 278 and its tip at 296; the next one drawn starts at 682.
    if (x > 300 && x < 660) continue;
    double top = 470 + (i % 4) * 12;
    cairo_move_to(cr, x, 640);
    cairo_line_to(cr, x + 18, top);
    setColor(cr, {0.10, 0.04, 0.03});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The stroke has emptied the path, so the spearhead starts afresh at the shaft's end and is
    // painted over it.
    cairo_move_to(cr, x + 18, top);
    cairo_line_to(cr, x + 15, top + 16);
    cairo_line_to(cr, x + 22, top + 14);
    cairo_close_path(cr);
    setColor(cr, {0.55, 0.40, 0.30});
    cairo_fill(cr);
  }
  embers(cr, 207, 50, 380, 620);
  mistBand(cr, 600, 120, {0.10, 0.04, 0.03}, 0.6);
}

void titlePicture(const Context& context) {
  Canvas canvas(rules::kDesignWidth, rules::kDesignHeight);
  cairo_t* cr = canvas.cr();
  titleScene(cr);
  nameBoard(cr, 170, 86, 620, 170);
  // The name within the board's inner frame and clear of its cloud ends, on two lines if the
  // translation breaks it.
  std::string name = context.text(texts::kPicGameTitle);
  TextStyle board;
  board.size = 104;
  board.bold = true;
  double size = fittedSize(cr, name, board, 530, 138);
  gradientText(cr, name, 480, 171, size, {1.0, 0.96, 0.70}, {0.92, 0.62, 0.16}, 10 * size / 104, {0.25, 0.04, 0.02});
  seal(cr, 760, 262, 54, "英雄");  // the seal is the picture's own, in every language
  TextStyle sub;
  sub.size = 26;
  sub.bold = true;
  sub.color = palette::kParchment;
  sub.outline = 4;
  drawText(cr, context.text(texts::kPicGameMotto), 480, 300, sub);
  addGrain(canvas, 0.025, 209);
  context.writeFile(rules::assetPath(rules::kBackgroundFolder, "mainbg.png"), encodePngQuickly(canvas.toImage()));
}

// The go-on arrow, 100 × 100 a frame: a lacquer arrow with "前进" that nudges to the right
// and brightens over the three frames.
engine::Image arrowFrame(int frame, const std::string& caption) {
  Canvas canvas(100, 100);
  cairo_t* cr = canvas.cr();
  double dx = frame * 4;
  fillGlow(cr, 48 + dx, 52, 44, palette::kGoldLight, 0.25 + frame * 0.12);
  cairo_save(cr);
  cairo_translate(cr, dx, 0);
  cairo_move_to(cr, 4, 34);
  cairo_line_to(cr, 52, 34);
  cairo_line_to(cr, 52, 16);
  cairo_line_to(cr, 86, 52);
  cairo_line_to(cr, 52, 88);
  cairo_line_to(cr, 52, 70);
  cairo_line_to(cr, 4, 70);
  cairo_close_path(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  setVertical(cr, 16, shade(palette::kLacquer, 1.25), 88, palette::kLacquerDeep);
  cairo_fill(cr);
  cairo_append_path(cr, path);
  setColor(cr, palette::kGold);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  goldCaption(cr, caption, 36, 52, 22, 60);
  cairo_restore(cr);
  return canvas.toImage();
}

void goOnArrow(const Context& context) {
  SheetBuilder sheet;
  for (int frame = 1; frame <= rules::kArrowFrames; ++frame) {
    sheet.addFrame(rules::arrowFrame(frame), arrowFrame(frame - 1, context.text(texts::kPicGoOn)));
  }
  sheet.write(context, rules::kUiFolder, rules::arrowPlist(), rules::arrowTexture());
}

REGISTER_TRANSLATED_GENERATOR("ui-title", titlePicture);
REGISTER_TRANSLATED_GENERATOR("ui-arrow", goOnArrow);

}  // namespace
}  // namespace assetgen
