// Portraits for the battle HUD: "head0.png" for the hero and "head8.png" … "head17.png" for the
// boss of each big kind. A bust of the same figure the sprite sheets use, on a round backdrop
// that sits inside the HUD's ring frame; the hero looks right, the bosses look left, toward
// the middle of the screen.
#include <string>

#include "game/rules/AssetFolders.h"
#include "game/rules/BattlePictures.h"
#include "game/rules/EnemyKinds.h"
#include "tools/assetgen/characters/Bust.h"
#include "tools/assetgen/characters/Roster.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {

constexpr int kSize = 84;  // the disc
// The picture is as large as the HUD's ring frame, HeroState4.png, with the disc in its middle:
// the HUD places frame and portrait by their own sizes, so equal sizes keep them concentric.
constexpr int kPictureWidth = 120, kPictureHeight = 110;
constexpr double kScale = 2.5;

void paintPortrait(const Context& context, const std::string& name, const Fighter& fighter, Rgb backdrop,
                   bool facesLeft) {
  Canvas canvas(kPictureWidth, kPictureHeight);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, (kPictureWidth - kSize) / 2.0, (kPictureHeight - kSize) / 2.0);
  const double c = kSize / 2.0;
  cairo_arc(cr, c, c, c - 1, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(c * 0.8, c * 0.7, 4, c, c, c);
  Rgb light = shade(backdrop, 1.5), dark = shade(backdrop, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // A faint sunburst behind the head.
  for (int k = 0; k < 12; ++k) {
    double a = k * kPi / 6;
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, c, a, a + kPi / 14);
    cairo_close_path(cr);
  }
  setColor(cr, {1, 1, 1}, 0.07);
  cairo_fill(cr);

  cairo_save(cr);
  cairo_translate(cr, c, c + 8);
  paintBust(cr, fighter, kScale, facesLeft);
  cairo_restore(cr);
  // A soft vignette keeps the edge of the disc dark under the ring.
  cairo_pattern_t* v = cairo_pattern_create_radial(c, c, c * 0.7, c, c, c);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.35);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  canvas.savePng(context, rules::assetPath(rules::kUiFolder, name));
}

// The big kinds have a portrait on the backdrop of their row, picked to set off their colours.
void writePortraits(const Context& context) {
  paintPortrait(context, rules::kHeroPortrait, heroFighter(), {0.22, 0.32, 0.55}, false);
  for (const EnemyKind& row : enemyKinds()) {
    if (!rules::isBigKind(row.kind)) continue;
    paintPortrait(context, "head" + std::to_string(row.kind) + ".png", row.fighter(), row.backdrop, true);
  }
}

}  // namespace

void paintBust(cairo_t* cr, Fighter fighter, double scale, bool facesLeft) {
  fighter.look.weapon.kind = WeaponKind::None;
  fighter.look.shield = false;
  fighter.look.quiver = false;
  Pose bust;
  bust.lean = 0.04;
  bust.headTilt = -0.06;
  bust.nearOnWeapon = bust.farOnWeapon = 0;
  bust.handNear = {8, 40};
  bust.handFar = {-4, 40};
  bust.capeFlow = 0.1;
  Skeleton s = solvePose(fighter.build, bust, gripOf(fighter.look));
  cairo_save(cr);
  cairo_scale(cr, facesLeft ? -scale : scale, -scale);
  cairo_translate(cr, -s.head.x - fighter.build.headRadius * 0.3, -s.head.y);
  paintFigure(cr, fighter.build, fighter.look, bust);
  cairo_restore(cr);
}

REGISTER_GENERATOR("portraits", writePortraits);

}  // namespace assetgen
