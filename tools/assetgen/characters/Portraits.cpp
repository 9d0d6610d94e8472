// Portraits for the battle HUD: "head0.png" for the hero, "head8.png" … "head17.png" for the
// boss of each big kind, and a face of its own for the boss of every city ("cityhead<i>.png"):
// the general of the city's boss kind, dressed in its own helmet, beard and colours. A bust of
// the same figure the sprite sheets use, on a round backdrop that sits inside the HUD's ring
// frame; the hero looks right, the bosses look left, toward the middle of the screen.
#include <string>

#include "game/rules/AssetFolders.h"
#include "game/rules/BattlePictures.h"
#include "game/rules/EnemyKinds.h"
#include "game/rules/Stages.h"
#include "tools/assetgen/characters/Bust.h"
#include "tools/assetgen/characters/Roster.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"
#include "tools/assetgen/maps/Playability.h"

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

// What tells the city bosses apart. Each list's length and the stride a city steps through it
// are co-prime with the others', so no two of the cities wear the same helmet, beard and colours.
struct Colours {
  Rgb plate, gear, plume, tunic;
};
const Headgear kCityHelmets[] = {Headgear::PlumedHelmet, Headgear::WingedHelmet, Headgear::BrimmedHelmet,
                                 Headgear::PheasantCrown, Headgear::TaoistCrown,  Headgear::KingCrown,
                                 Headgear::IronCap,       Headgear::Headband,     Headgear::Turban,
                                 Headgear::MaskHelm};
const Beard kCityBeards[] = {Beard::None, Beard::Stubble, Beard::Goatee, Beard::Long, Beard::Bristle, Beard::White};
const Colours kCityColours[] = {
    {{0.82, 0.66, 0.30}, {0.70, 0.56, 0.26}, {0.80, 0.10, 0.08}, {0.60, 0.12, 0.10}},  // gold and red
    {{0.24, 0.26, 0.32}, {0.30, 0.32, 0.38}, {0.92, 0.90, 0.86}, {0.16, 0.18, 0.24}},  // black iron
    {{0.46, 0.56, 0.66}, {0.54, 0.62, 0.70}, {0.20, 0.36, 0.80}, {0.16, 0.30, 0.56}},  // steel and blue
    {{0.30, 0.48, 0.30}, {0.62, 0.52, 0.24}, {0.95, 0.80, 0.20}, {0.20, 0.40, 0.24}},  // green and gold
    {{0.60, 0.20, 0.14}, {0.50, 0.16, 0.12}, {0.12, 0.10, 0.10}, {0.40, 0.10, 0.08}},  // red lacquer
    {{0.76, 0.74, 0.70}, {0.84, 0.82, 0.78}, {0.56, 0.16, 0.60}, {0.42, 0.20, 0.46}},  // silver and purple
    {{0.52, 0.34, 0.20}, {0.44, 0.28, 0.16}, {0.90, 0.50, 0.12}, {0.56, 0.38, 0.18}},  // bronze and leather
    {{0.86, 0.80, 0.56}, {0.90, 0.84, 0.60}, {0.14, 0.50, 0.48}, {0.82, 0.72, 0.40}},  // pale gold and teal
};
const Rgb kCitySkins[] = {{0.95, 0.78, 0.62}, {0.86, 0.64, 0.48}, {0.74, 0.52, 0.38}};
const Rgb kCityBackdrops[] = {{0.50, 0.16, 0.14}, {0.20, 0.30, 0.52}, {0.24, 0.40, 0.28},
                              {0.44, 0.32, 0.16}, {0.34, 0.22, 0.44}, {0.30, 0.30, 0.34}};

template <class T, size_t N>
const T& pick(const T (&list)[N], int city, int stride, int offset) {
  return list[static_cast<size_t>(city * stride + offset) % N];
}

// The general of the city's boss kind, in the city's own helmet, beard and colours.
Fighter cityBoss(int city, Rgb& backdrop) {
  int kind = scheduledBoss(rules::kFirstCityLevel + city);
  const EnemyKind& row = enemyKinds()[static_cast<size_t>(kind - 1)];
  Fighter boss = row.fighter();
  Look& l = boss.look;
  const Colours& colours = pick(kCityColours, city, 7, 2);
  l.headgear = pick(kCityHelmets, city, 3, 0);
  l.beard = pick(kCityBeards, city, 5, 1);
  l.plate = colours.plate;
  l.gear = colours.gear;
  l.plume = colours.plume;
  l.tunic = colours.tunic;
  l.capeColor = shade(colours.plume, 0.8);
  l.skin = pick(kCitySkins, city, 1, 0);
  l.fierce = city % 2 == 1;
  backdrop = pick(kCityBackdrops, city, 5, 0);
  return boss;
}

// The big kinds have a portrait on the backdrop of their row, picked to set off their colours.
void writePortraits(const Context& context) {
  paintPortrait(context, rules::kHeroPortrait, heroFighter(), {0.22, 0.32, 0.55}, false);
  for (const EnemyKind& row : enemyKinds()) {
    if (!rules::isBigKind(row.kind)) continue;
    paintPortrait(context, "head" + std::to_string(row.kind) + ".png", row.fighter(), row.backdrop, true);
  }
  for (int city = 0; city < rules::kCities; ++city) {
    Rgb backdrop;
    Fighter boss = cityBoss(city, backdrop);
    paintPortrait(context, rules::cityBossPortrait(city), boss, backdrop, true);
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
