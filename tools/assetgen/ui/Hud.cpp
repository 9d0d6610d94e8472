// The battle HUD: the hero's status panel and bar, the portrait frame, the joystick, the
// attack, potion and pause buttons, the pointer to the go-on arrow, the enemy's small bar and the
// damage digits.
#include <cmath>

#include "game/rules/BattlePictures.h"
#include "game/rules/HudLayout.h"
#include "game/texts/PictureTexts.h"
#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {
namespace {

// The HUD lays its buttons out by these sides; the paintings below are drawn for them.
static_assert(rules::kStickBaseSide == 120 && rules::kPotionButtonSide == 80 && rules::kAttackButtonSide == 130 &&
                  rules::kPauseButtonSide == 64,
              "the HUD's buttons are painted at the sides it lays them out by");

// Status plaque, 250 × 64. The game lays its blue "LV" text over the upper half and the bar
// (150 × 16) centred 50 points below the top edge, so both areas are light or recessed.
void statusPanel(const Context& context) {
  paintPicture(context, "HeroState2.png", 250, 64, [](Canvas& c) {
    cairo_t* cr = c.cr();
    dropShadow(cr, 4, 5, 242, 55, 12, 3, 0.4);
    roundedRect(cr, 3, 3, 244, 56, 12);
    setColor(cr, palette::kLacquer);
    cairo_fill(cr);
    parchmentFace(cr, 7, 7, 236, 48, 9, 5);
    goldRim(cr, 3, 3, 244, 56, 12, 2.5);
    // Trough for the bar, under it: the game centres the bar on the plaque.
    roundedRect(cr, (250 - 158) / 2.0, 39, 158, 22, 6);
    setVertical(cr, 39, {0.12, 0.05, 0.03}, 61, {0.30, 0.14, 0.08});
    cairo_fill_preserve(cr);
    setColor(cr, palette::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

// The hit-point bar itself, 150 × 16: it is drawn cut off from the right as it empties.
void hitPointBar(const Context& context) {
  paintPicture(context, "HeroState3.png", 150, 16, [](Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 0, 1, 150, 14, 5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, 15);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.90, 0.12, 0.08);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.02, 0.02);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    roundedRect(cr, 3, 2, 144, 4, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    // Segment notches every 15 points make the loss readable at a glance.
    for (int x = 15; x < 150; x += 15) {
      cairo_rectangle(cr, x, 2, 1, 12);
      cairo_set_source_rgba(cr, 0.25, 0, 0, 0.35);
      cairo_fill(cr);
    }
  }, 0);
}

// Portrait frame, 120 × 110: a gold ring whose window (radius 40) is centred at (45, 45),
// where the game puts the 84 × 84 portrait, with a lacquer tassel knot trailing right-below.
void portraitFrame(const Context& context) {
  paintPicture(context, "HeroState4.png", 120, 110, [](Canvas& c) {
    cairo_t* cr = c.cr();
    // Tassel knot and ribbon behind the ring.
    cairo_move_to(cr, 70, 80);
    cairo_curve_to(cr, 90, 84, 100, 92, 112, 104);
    cairo_line_to(cr, 104, 108);
    cairo_curve_to(cr, 94, 98, 84, 92, 66, 90);
    cairo_close_path(cr);
    setColor(cr, palette::kLacquer);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 86, 86);
    cairo_rotate(cr, kPi / 4);
    roundedRect(cr, -9, -9, 18, 18, 3);
    cairo_restore(cr);
    setColor(cr, palette::kGold);
    cairo_fill(cr);
    // Shadowed ring.
    cairo_arc(cr, 46, 47, 46, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, 45, 45, 44, 0, 2 * kPi);
    cairo_arc_negative(cr, 45, 45, 40, 2 * kPi, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 1, 0, 89);
    addStops(g, palette::kGoldLight, palette::kGold, palette::kGoldDark);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Lacquer inner band with gold studs.
    cairo_arc(cr, 45, 45, 40.5, 0, 2 * kPi);
    setColor(cr, palette::kLacquerDeep);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
      double a = i * kPi / 4;
      cairo_arc(cr, 45 + 42 * std::cos(a), 45 + 42 * std::sin(a), 2.2, 0, 2 * kPi);
      setColor(cr, palette::kGoldLight);
      cairo_fill(cr);
    }
    // The window shows a dark backing where the portrait leaves gaps.
    cairo_arc(cr, 45, 45, 39, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.12, 0.06, 0.04, 0.85);
    cairo_fill(cr);
  });
}

void joystickBase(const Context& context) {
  paintPicture(context, "buttonbg.png", rules::kStickBaseSide, rules::kStickBaseSide, [](Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, 60, 60, 58, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.10, 0.05, 0.03, 0.55);
    cairo_fill(cr);
    cairo_arc(cr, 60, 60, 56, 0, 2 * kPi);
    setColor(cr, palette::kGold, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, 60, 60, 48, 0, 2 * kPi);
    setColor(cr, palette::kGoldDark, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Direction arrows at the four points.
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_translate(cr, 60, 60);
      cairo_rotate(cr, i * kPi / 2);
      cairo_move_to(cr, 52, 0);
      cairo_line_to(cr, 43, -7);
      cairo_line_to(cr, 43, 7);
      cairo_close_path(cr);
      setColor(cr, palette::kGoldLight, 0.9);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    cloudCurl(cr, 60, 60, 40, palette::kGold, 0.18, false);
  }, 0);
}

// The knob.
void joystickKnob(const Context& context) {
  paintPicture(context, "buttonup.png", 50, 50, [](Canvas& c) {
    cairo_t* cr = c.cr();
    roundButtonBase(cr, 25, 25, 23, false, palette::kLacquer);
    fillGlow(cr, 19, 17, 10, palette::kWhite, 0.45);
  }, 0);
}

// The stick from the centre of the base to the knob: a dark bronze shaft, stretched along its
// length as the knob goes out, so it is plain along that way.
void joystickStick(const Context& context) {
  paintPicture(context, "buttonstick.png", 40, 16, [](Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 3, 40, 10);
    setVertical(cr, 3, shade(palette::kGoldDark, 0.9), 13, shade(palette::kGoldDark, 0.45));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 4.5, 40, 2);
    setColor(cr, palette::kGoldLight, 0.55);
    cairo_fill(cr);
  }, 0);
}

// Potion button, 80 × 80: a gourd on a parchment medallion; the potion count is written in
// blue just below the centre, on the light lower half.
void potionButton(const Context& context, const std::string& name, bool pressed) {
  paintPicture(context, name, rules::kPotionButtonSide, rules::kPotionButtonSide, [pressed](Canvas& c) {
    cairo_t* cr = c.cr();
    double dy = pressed ? 1.5 : 0;
    for (int i = 4; i >= 1; --i) {
      cairo_arc(cr, 40, 42, 36 + i, 0, 2 * kPi);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.1);
      cairo_fill(cr);
    }
    cairo_arc(cr, 40, 40 + dy, 36, 0, 2 * kPi);
    setColor(cr, palette::kLacquer);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, 40, 40 + dy, 32, 0, 2 * kPi);
    cairo_clip(cr);
    parchmentFace(cr, 4, 4 + dy, 72, 72, 0, 31);
    cairo_restore(cr);
    cairo_arc(cr, 40, 40 + dy, 35, 0, 2 * kPi);
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Gourd: two bulbs, a stopper and a red cord, in the upper part.
    cairo_save(cr);
    cairo_translate(cr, 40, 10 + dy);
    cairo_arc(cr, 0, 26, 13, 0, 2 * kPi);
    cairo_arc(cr, 0, 11, 8, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(-4, 8, 1, 0, 20, 22);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.78, 0.40);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.36, 0.10);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, -3, 0, 6, 5);
    setColor(cr, {0.40, 0.22, 0.10});
    cairo_fill(cr);
    cairo_move_to(cr, -7, 17);
    cairo_curve_to(cr, -2, 20, 2, 20, 7, 17);
    setColor(cr, {0.85, 0.10, 0.08});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A red heart mark: it heals.
    cairo_move_to(cr, 0, 33);
    cairo_curve_to(cr, -9, 27, -6, 20, 0, 24);
    cairo_curve_to(cr, 6, 20, 9, 27, 0, 33);
    setColor(cr, {0.85, 0.10, 0.08});
    cairo_fill(cr);
    cairo_restore(cr);
    if (pressed) dim(c, 0.75, 0);
  });
}

// The big attack button, 130 × 130: a disc of radius 60 with a crossed sword and halberd.
void attackButton(const Context& context, const std::string& name, bool pressed) {
  std::string caption = context.text(texts::kPicAttack);
  paintPicture(context, name, rules::kAttackButtonSide, rules::kAttackButtonSide, [pressed, &caption](Canvas& c) {
    cairo_t* cr = c.cr();
    roundButtonBase(cr, 65, 64, 61, pressed, palette::kLacquer);
    cairo_save(cr);
    cairo_translate(cr, 65, 64 + (pressed ? 2 : 0));
    cairo_arc(cr, 0, 0, 44, 0, 2 * kPi);
    setColor(cr, palette::kLacquerDeep, 0.55);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_rotate(cr, side * kPi / 4);
      // Blade.
      cairo_move_to(cr, 0, -42);
      cairo_line_to(cr, 6, -32);
      cairo_line_to(cr, 5, 14);
      cairo_line_to(cr, -5, 14);
      cairo_line_to(cr, -6, -32);
      cairo_close_path(cr);
      setVertical(cr, -42, {1, 1, 1}, 14, {0.62, 0.66, 0.74});
      cairo_fill_preserve(cr);
      setColor(cr, palette::kInk, 0.7);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      cairo_move_to(cr, 0, -36);
      cairo_line_to(cr, 0, 12);
      cairo_set_source_rgba(cr, 0.4, 0.45, 0.55, 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      // Guard and grip.
      roundedRect(cr, -13, 14, 26, 6, 2);
      setColor(cr, palette::kGold);
      cairo_fill(cr);
      cairo_rectangle(cr, -3, 20, 6, 18);
      setColor(cr, {0.35, 0.12, 0.06});
      cairo_fill(cr);
      cairo_arc(cr, 0, 40, 4, 0, 2 * kPi);
      setColor(cr, palette::kGold);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    cairo_restore(cr);
    goldCaption(cr, caption, 65, 104 + (pressed ? 2 : 0), 20, 64);
    if (pressed) dim(c, 0.78, 0);
  });
}

// The hint to the go-on arrow, 72 × 56: two gold chevrons pointing right in a soft glow, a
// pointer and no plaque, so that it never reads as the arrow itself.
void goOnHint(const Context& context) {
  paintPicture(context, rules::kGoOnHint, 72, 56, [](Canvas& c) {
    cairo_t* cr = c.cr();
    fillGlow(cr, 38, 28, 30, palette::kGoldLight, 0.45);
    for (double x : {10.0, 30.0}) {
      cairo_move_to(cr, x, 8);
      cairo_line_to(cr, x + 28, 28);
      cairo_line_to(cr, x, 48);
      cairo_line_to(cr, x + 9, 28);
      cairo_close_path(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      setColor(cr, palette::kLacquerDeep);
      cairo_set_line_width(cr, 4);
      cairo_stroke_preserve(cr);
      setVertical(cr, 8, palette::kGoldLight, 48, palette::kGold);
      cairo_fill(cr);
    }
  }, 0);
}

// The pause button, 64 × 64: a lacquer disc with two gold bars.
void pauseButton(const Context& context, const std::string& name, bool pressed) {
  paintPicture(context, name, rules::kPauseButtonSide, rules::kPauseButtonSide, [pressed](Canvas& c) {
    cairo_t* cr = c.cr();
    roundButtonBase(cr, 32, 31, 28, pressed, palette::kLacquer);
    double dy = pressed ? 1.5 : 0;
    for (double x : {23.0, 36.0}) {
      roundedRect(cr, x, 19 + dy, 6, 24, 2);
      setVertical(cr, 19 + dy, palette::kGoldLight, 43 + dy, palette::kGoldDark);
      cairo_fill(cr);
    }
    if (pressed) dim(c, 0.78, 0);
  });
}

void enemyBar(const Context& context) {
  paintPicture(context, rules::kEnemyHealthBar, 80, 8, [](Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 0, 0, 80, 8, 3);
    setColor(cr, {0.15, 0.02, 0.02});
    cairo_fill(cr);
    roundedRect(cr, 1, 1, 78, 6, 2.5);
    setVertical(cr, 1, {1.0, 0.45, 0.35}, 7, {0.70, 0.04, 0.03});
    cairo_fill(cr);
  }, 0);
}

// Damage digits: ten cells of the size the game's digit labels read, "0" to "9", bright
// gold-orange with a thick dark outline.
void damageDigits(const Context& context) {
  static_assert(rules::kFirstDigit == '0', "the cells start at 0");
  paintDigits(context, rules::kDamageDigits, rules::kDigitWidth, rules::kDigitHeight,
              {50, 31, {1.0, 0.98, 0.70}, {1.0, 0.45, 0.05}, 7, {0.35, 0.02, 0.0}});
}

void drawHud(const Context& context) {
  statusPanel(context);
  hitPointBar(context);
  portraitFrame(context);
  joystickBase(context);
  joystickKnob(context);
  joystickStick(context);
  potionButton(context, "eat1.png", false);
  potionButton(context, "eat2.png", true);
  attackButton(context, "attackicon.png", false);
  attackButton(context, "attackicon2.png", true);
  goOnHint(context);
  pauseButton(context, rules::kHudPause, false);
  pauseButton(context, rules::kHudPausePressed, true);
  enemyBar(context);
  damageDigits(context);
}

REGISTER_TRANSLATED_GENERATOR("ui-hud", drawHud);

}  // namespace
}  // namespace assetgen
