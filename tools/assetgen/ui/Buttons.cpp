// Buttons of the screens, each in its normal and pressed state ("_1" and "_2").
#include <cmath>

#include "game/texts/PictureTexts.h"
#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

// Paints button pictures and one gift picture into PNG files. The entry at the end of the file
// walks the caption table, then calls the painters for the pictures that need their own size,
// colour or symbol. A painter hands a drawing function to paintPicture along with a file name and
// a size, and a pressed flag selects the state. Caption keys pass through context.text before they
// are drawn, so the table holds keys and not finished words. The painters share no state, only the
// palette and the drawing helpers.
struct CaptionButton {
  const char* stem;  // file names are stem + "_1.png" and stem + "_2.png"
  const char* caption;
  int width, height;
};

// The "backs" and "totown" rows have the same caption and size, so they give the same picture
// under two names; a change meant for both has to be made twice.
const CaptionButton kCaptionButtons[] = {
    {"start", texts::kPicStartGame, 260, 84}, {"backs", texts::kPicToTown, 180, 64},
    {"retry", texts::kPicRetry, 180, 64},     {"fight", texts::kPicFight, 180, 64},
    {"continue", texts::kPicContinue, 180, 64}, {"totown", texts::kPicToTown, 180, 64},
    {"buy", texts::kPicBuy, 100, 40},  // under a price in the shop and the coin store
    {"options", texts::kPicOptions, 180, 64},  // on the pause panel
    {"optreset", texts::kPicDefaultKeys, 180, 54},  // under the key map of the options
};

// Takes whole file names instead of a stem because the equip pair is numbered 0 and 1, not 1 and
// 2. Both states get the same size, so swapping them doesn't shift the layout.
void captionPair(const Context& context, const std::string& normal, const std::string& pressed,
                 const std::string& caption, int w, int h, Rgb base = palette::kLacquer) {
  paintPicture(context, normal, w, h, [&](Canvas& c) { captionButton(c, caption, false, base); });
  paintPicture(context, pressed, w, h, [&](Canvas& c) { captionButton(c, caption, true, base); });
}

void closeButton(const Context& context, const std::string& name, bool pressed) {
  paintPicture(context, name, 56, 56, [pressed](Canvas& c) {
    cairo_t* cr = c.cr();
    roundButtonBase(cr, 28, 27, 25, pressed, palette::kLacquer);
    double cy = 27 + (pressed ? 0.8 : 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The cross is stroked twice, dark at width 8 and then gold at 4.5, which leaves a dark rim of
    // 1.75 on each side. cairo_stroke clears the path, so each pass builds it again.
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, 19, cy - 9);
      cairo_line_to(cr, 37, cy + 9);
      cairo_move_to(cr, 37, cy - 9);
      cairo_line_to(cr, 19, cy + 9);
      if (pass == 0) cairo_set_source_rgba(cr, 0.2, 0.05, 0.02, 0.9);
      else setColor(cr, pressed ? shade(palette::kGoldLight, 0.8) : palette::kGoldLight);
      cairo_set_line_width(cr, pass == 0 ? 8 : 4.5);
      cairo_stroke(cr);
    }
  });
}

void backButton(const Context& context, const std::string& name, bool pressed) {
  std::string caption = context.text(texts::kPicBack);
  // The caption is captured by reference, so the drawing function is valid only until backButton
  // returns.
  paintPicture(context, name, 88, 88, [pressed, &caption](Canvas& c) {
    cairo_t* cr = c.cr();
    roundButtonBase(cr, 44, 43, 40, pressed, palette::kLacquer);
    double dy = pressed ? 1.2 : 0;
    // A curling arrow pointing back to the left.
    cairo_save(cr);
    // Moves the origin to the arrow's middle; the restore below must come before the caption,
    // which is placed in picture coordinates.
    cairo_translate(cr, 44, 36 + dy);
    cairo_move_to(cr, -20, 0);
    cairo_line_to(cr, -6, -12);
    cairo_line_to(cr, -6, -5);
    cairo_curve_to(cr, 8, -5, 18, 0, 18, 12);
    cairo_curve_to(cr, 13, 5, 6, 5, -6, 5);
    cairo_line_to(cr, -6, 12);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.2, 0.05, 0.02, 0.9);
    cairo_set_line_width(cr, 4);
    // Keeps the path for the gold fill, which covers the inner half of the 4-wide line and leaves
    // 2 of dark outline outside.
    cairo_stroke_preserve(cr);
    setVertical(cr, -12, palette::kGoldLight, 12, palette::kGold);
    cairo_fill(cr);
    cairo_restore(cr);
    goldCaption(cr, caption, 44, 62 + dy, 17, 66);
    if (pressed) dim(c, 0.85, 0);
  });
}

// An empty skill slot: a dark socket with a gold plus.
void emptySkillSlot(const Context& context, const std::string& name, bool pressed) {
  paintPicture(context, name, 72, 72, [pressed](Canvas& c) {
    cairo_t* cr = c.cr();
    roundButtonBase(cr, 36, 35, 33, pressed, {0.28, 0.16, 0.10});
    cairo_arc(cr, 36, 35 + (pressed ? 1 : 0), 21, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    double cy = 35 + (pressed ? 1 : 0);
    // Both bars go into one path and are filled once, so the translucent gold isn't doubled where
    // they cross.
    cairo_rectangle(cr, 33, cy - 13, 6, 26);
    cairo_rectangle(cr, 23, cy - 3, 26, 6);
    setColor(cr, pressed ? palette::kGold : palette::kGoldLight, 0.9);
    cairo_fill(cr);
  });
}

// The collect button in three states: locked (grey, with a lock), ready, pressed.
void collectButtons(const Context& context) {
  std::string caption = context.text(texts::kPicCollect);
  paintPicture(context, "get_0.png", 120, 54, [&caption](Canvas& c) {
    captionButton(c, caption, false, {0.40, 0.36, 0.33}, 0, 60);  // clear of the padlock
    // Dims before the padlock is drawn, so the lock keeps its own brighter greys.
    dim(c, 0.8, 0.8);
    cairo_t* cr = c.cr();
    // Padlock on the left end.
    cairo_arc(cr, 18, 22, 6, kPi, 2 * kPi);
    setColor(cr, {0.85, 0.85, 0.85});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The body starts at y 22, where the shackle's ends meet it at x 12 and 24, and is painted
    // afterwards to cover them.
    roundedRect(cr, 10, 22, 16, 13, 2);
    setColor(cr, {0.75, 0.73, 0.70});
    cairo_fill(cr);
  });
  paintPicture(context, "get_1.png", 120, 54, [&caption](Canvas& c) { captionButton(c, caption, false, palette::kJade); });
  paintPicture(context, "get_2.png", 120, 54, [&caption](Canvas& c) { captionButton(c, caption, true, palette::kJade); });
}

// The spear of the first-purchase gift, pointing right, drawn on a 150 × 48 plan. The shop
// shows it at half size between the offer's text and the ingots.
void giftSpear(const Context& context) {
  paintPicture(context, "sword2.png", 100, 32, [](Canvas& c) {
    cairo_t* cr = c.cr();
    // Both factors are 2/3, so shapes keep their proportions; the blade's tip at 146 lands near 97
    // of 100 pixels, and line widths shrink as well.
    cairo_scale(cr, 100 / 150.0, 32 / 48.0);
    fillGlow(cr, 110, 24, 40, palette::kGoldLight, 0.5);
    // Shaft.
    cairo_rectangle(cr, 6, 21, 104, 6);
    setVertical(cr, 21, {0.75, 0.20, 0.12}, 27, {0.35, 0.06, 0.04});
    cairo_fill(cr);
    // Gold bands at x 16, 34, 52, 70 and 88, each standing out 1 beyond the shaft above and below.
    for (int i = 0; i < 5; ++i) {
      cairo_rectangle(cr, 16 + i * 18, 20, 3, 8);
      setColor(cr, palette::kGold);
      cairo_fill(cr);
    }
    // Red tassel behind the head.
    for (int i = 0; i < 7; ++i) {
      // The strands share one root and fan out to the lower left, from an end at (90, 40) to one
      // at (72, 46).
      cairo_move_to(cr, 108, 26);
      cairo_curve_to(cr, 104, 32 + i, 96 - i * 2, 36 + i, 90 - i * 3, 40 + i);
      setColor(cr, {0.85, 0.12, 0.08});
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    // Blade.
    cairo_move_to(cr, 108, 17);
    cairo_line_to(cr, 120, 16);
    cairo_line_to(cr, 146, 24);
    cairo_line_to(cr, 120, 32);
    cairo_line_to(cr, 108, 31);
    cairo_close_path(cr);
    setVertical(cr, 16, {0.98, 0.98, 1.0}, 32, {0.55, 0.58, 0.66});
    cairo_fill_preserve(cr);
    setColor(cr, palette::kInk, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The collar comes last because it hides the tassel's root and the blade's base, both at x
    // 108.
    cairo_rectangle(cr, 104, 15, 5, 18);
    setColor(cr, palette::kGold);
    cairo_fill(cr);
  });
}

void drawButtons(const Context& context) {
  for (const CaptionButton& b : kCaptionButtons) {
    captionPair(context, std::string(b.stem) + "_1.png", std::string(b.stem) + "_2.png", context.text(b.caption),
                b.width, b.height);
  }
  // Here 0 is the normal state and 1 the pressed one, a step lower than in the table's names.
  captionPair(context, "zhuangbei_0.png", "zhuangbei_1.png", context.text(texts::kPicEquip), 150, 54);
  std::string topUp = context.text(texts::kPicTopUp);
  paintPicture(context, "chongzhi_1.png", 150, 54, [&topUp](Canvas& c) {
    captionButton(c, topUp, false, palette::kAzure);
  });
  closeButton(context, "quit_1.png", false);
  closeButton(context, "quit_2.png", true);
  backButton(context, "back_1.png", false);
  backButton(context, "back_2.png", true);
  emptySkillSlot(context, "onskill_1.png", false);
  emptySkillSlot(context, "onskill_2.png", true);
  collectButtons(context);
  giftSpear(context);
}

REGISTER_TRANSLATED_GENERATOR("ui-buttons", drawButtons);

}  // namespace
}  // namespace assetgen
