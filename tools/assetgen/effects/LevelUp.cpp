// The level-up show (game/rules/BattlePictures.h): a burst of golden light the hero stands in,
// and the plaque, the "LV" mark and the gold digits of his new level that float over his head.
#include <cmath>
#include <string>

#include "game/rules/AssetFolders.h"
#include "game/rules/BattlePictures.h"
#include "game/rules/SheetNames.h"
#include "game/texts/PictureTexts.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/common/SpriteSheet.h"
#include "tools/assetgen/effects/EffectPaint.h"

namespace assetgen {
namespace {

const Glow kRisingGold{{1, 0.98, 0.86}, {1.0, 0.74, 0.24}, 1};

Glow withAlpha(Glow glow, double alpha) {
  glow.alpha = alpha;
  return glow;
}

// Frame `index` of the burst, `t` 0 … 1 over it, drawn about the centre with y up: a flash that
// swells and dims, a ring at the feet's height rolling outward, rays turning slowly, and sparks
// drifting up past his head.
void burstFrame(cairo_t* cr, int index, double t) {
  double fade = t < 0.3 ? 0.55 + 1.5 * t : 1 - 0.9 * (t - 0.3) / 0.7;
  glowDot(cr, {0, 0}, 60 + 50 * t, withAlpha(kRisingGold, 0.55 * fade));
  shockRing(cr, {0, -62}, 40 + 85 * t, 12 + 22 * t, 9 * (1.1 - t), withAlpha(kRisingGold, fade));
  const int rays = 12;
  for (int k = 0; k < rays; ++k) {
    double a = 2 * kPi * k / rays + 0.18 * t;
    double inner = 38 + 20 * t, outer = inner + 40 + 55 * std::sin(kPi * std::min(1.0, t * 1.4));
    beamStreak(cr, polar(a, inner), polar(a, outer), k % 2 ? 4 : 7, withAlpha(kRisingGold, 0.8 * fade));
  }
  Dice dice(71);
  for (int k = 0; k < 14; ++k) {
    double x = dice.range(-95, 95), start = dice.range(-90, 10), speed = dice.range(90, 150);
    double y = start + speed * t;
    double twinkle = 0.6 + 0.4 * std::sin(index * 1.7 + k);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    starPath(cr, x, y, 7 * twinkle, 2, 4);
    setColor(cr, palette::kGoldLight, fade * twinkle);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void levelUpBurst(const Context& context) {
  const int side = rules::kLevelUpSide;
  SheetBuilder sheet;
  for (int i = 0; i < rules::kLevelUpFrames; ++i) {
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, side / 2.0, side / 2.0);
    cairo_scale(cr, 1, -1);
    burstFrame(cr, i, double(i) / (rules::kLevelUpFrames - 1));
    sheet.addFrame(rules::frameName(rules::kLevelUpSheet, i + 1), canvas.toImage());
  }
  const std::string name = rules::kLevelUpSheet;
  sheet.write(context, rules::kEffectFolder, rules::sheetPlist(name), name + ".png");
}

// Bright gold to deep amber over a lacquer outline: the colours of a raised level, apart from
// the orange of the damage numbers.
constexpr Rgb kLevelTop{1.0, 0.99, 0.80}, kLevelBottom{0.96, 0.66, 0.12}, kLevelOutline{0.42, 0.05, 0.03};

// A dark lacquer plaque in a gold rim, "升级" on its left; the level's line goes on the right.
void levelPlaque(const Context& context) {
  constexpr int w = rules::kLevelPlaqueWidth, h = rules::kLevelPlaqueHeight;
  std::string caption = context.text(texts::kPicLevelUp, texts::kPicLevelUpContext);
  paintPicture(context, rules::kLevelPlaque, w, h, [&caption](Canvas& c) {
    cairo_t* cr = c.cr();
    dropShadow(cr, 4, 5, w - 8, h - 9, 14, 3, 0.45);
    lacquerFace(cr, 3, 3, w - 6, h - 8, 14, palette::kLacquerDeep);
    goldRim(cr, 3, 3, w - 6, h - 8, 14, 2.5);
    const double split = rules::kLevelLineMiddle - 66;
    cairo_move_to(cr, split, 12);
    cairo_line_to(cr, split, h - 17);
    setColor(cr, palette::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    goldCaption(cr, caption, split / 2 + 2, h / 2.0 - 2, 26, split - 14);
  });
}

void levelMark(const Context& context) {
  paintPicture(context, rules::kLevelMark, rules::kLevelMarkWidth, rules::kLevelDigitHeight, [](Canvas& c) {
    gradientText(c.cr(), "LV", rules::kLevelMarkWidth / 2.0, rules::kLevelDigitHeight / 2.0, 28, kLevelTop,
                 kLevelBottom, 5, kLevelOutline, "DejaVu Sans");
  }, 0);
}

void levelDigits(const Context& context) {
  paintDigits(context, rules::kLevelDigits, rules::kLevelDigitWidth, rules::kLevelDigitHeight,
              {34, rules::kLevelDigitHeight / 2.0, kLevelTop, kLevelBottom, 5, kLevelOutline});
}

void drawLevelUp(const Context& context) {
  levelUpBurst(context);
  levelPlaque(context);
  levelMark(context);
  levelDigits(context);
}

REGISTER_TRANSLATED_GENERATOR("effect-levelup", drawLevelUp);

}  // namespace
}  // namespace assetgen
