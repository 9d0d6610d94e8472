// The twelve battle backgrounds "map0.png" … "map11.png", 1920 × 640. The ground tiles of a
// stage cover roughly the lower 380 points, so each scene keeps its sky, horizon and
// landmarks in the upper part and fades into calm colours where the tiles sit.
#include <cmath>
#include <string>

#include "game/rules/AssetFolders.h"
#include "game/rules/Stages.h"
#include "tools/assetgen/backgrounds/Layers.h"

namespace assetgen {
namespace {

using namespace scenery;

// 0: river plain at dawn.
void riverPlain(cairo_t* cr) {
  // Stops are fractions of the picture height, so 0.45 is y 288 of 640. That is as deep as this
  // sky needs, since water and bank are painted over it from y 228 on.
  sky(cr, {{0, {0.30, 0.40, 0.68}}, {0.16, {0.78, 0.58, 0.64}}, {0.30, {1.0, 0.76, 0.56}}, {0.45, {1.0, 0.90, 0.72}}});
  // The x of 1240 is used again for the light path on the water below; move both together or the
  // reflection leaves its sun.
  sunDisc(cr, 1240, 178, 30, {1.0, 0.97, 0.84}, {1.0, 0.68, 0.38}, 460);
  clouds(cr, 11, 8, 30, 120, 1.4, {1.0, 0.80, 0.72}, 0.5);
  // The callback draws on the context it is handed, l, not on cr. Its shapes have to stay within
  // the upper kSoftDepth rows, and here the lowest fill ends at 240.
  softLayer(cr, 8, 1, [](cairo_t* l) {
    Ridge far(3, 140, 60, 0.4, 1.3);
    // The gradient starts at 80 because the ridge has mean 140 and amplitude 60, which puts its
    // highest crests near 140 - 60 = 80. Changing the ridge means moving this value too.
    fillRidge(l, far, {0.56, 0.52, 0.70}, {0.90, 0.74, 0.70}, 80, 240);
    mistBand(l, 200, 80, {1.0, 0.84, 0.72}, 0.7);
  });
  Ridge hills(5, 196, 28, 0.3);
  fillRidge(cr, hills, {0.44, 0.46, 0.52}, {0.74, 0.66, 0.62}, 160, 250);
  brushwork(cr, hills, 250, 6, {1.0, 0.82, 0.70}, {0.30, 0.30, 0.40});
  canopy(cr, hills, 7, 14, {0.40, 0.44, 0.46}, {1.0, 0.80, 0.64}, 8);
  mistBand(cr, 222, 40, {1.0, 0.88, 0.76}, 0.7);
  // The water starts at 228 while the hills are filled down to 250, so the straight lower edge of
  // that fill falls inside the water's span instead of showing as a cut.
  water(cr, 9, 228, 282, {0.98, 0.84, 0.70}, {0.56, 0.64, 0.72}, {1.0, 0.96, 0.84});
  // The sun's path on the river.
  wrapped(cr, 1240, 120, [cr] {
    // Fourteen dashes run from y 232 to 278.8, inside the water's 228 to 282. Widths grow from 24
    // to 141, so with the sideways shift of up to 8 the farthest edge is 78.5 from the centre,
    // within the reach of 120. Alpha falls from 0.6 to 0.145; many more dashes would take it below
    // zero.
    for (int i = 0; i < 14; ++i) {
      double y = 232 + i * 3.6, w = 24 + i * 9;
      cairo_rectangle(cr, -w / 2 + (i % 3) * 4, y, w, 1.8);
      cairo_set_source_rgba(cr, 1, 0.96, 0.82, 0.6 - i * 0.035);
      cairo_fill(cr);
    }
  });
  Ridge bank(13, 290, 8, 0.4, 1.0, 3);
  // The foot colour equals the top colour of the calm band, and the fill runs to 330 while the
  // band starts at 326. The overlap leaves no gap and the shared colour hides the join; several
  // later scenes end the same way.
  fillRidge(cr, bank, {0.40, 0.50, 0.28}, {0.48, 0.56, 0.32}, 276, 330);
  Dice dice(15);
  for (int i = 0; i < 9; ++i) {
    // Even slots of 1920 / 9, about 213 pixels, with up to 40 of jitter either way: neighbours
    // stay at least 133 apart, yet the row does not look ruled.
    double x = i * kWidth / 9.0 + dice.range(-40, 40);
    // The foot goes 6 pixels below the skyline so the trunk does not float where the bank slopes.
    // The seed varies with i to give each willow its own shape.
    tree(cr, Tree::Willow, x, bank.at(x) + 6, dice.range(120, 170), {0.32, 0.44, 0.22}, 40 + i);
  }
  calmBand(cr, 326, {0.48, 0.56, 0.32}, {0.42, 0.50, 0.28});
}

// 1: mountain pass.
void mountainPass(cairo_t* cr) {
  sky(cr, {{0, {0.30, 0.46, 0.70}}, {0.25, {0.66, 0.76, 0.86}}, {0.4, {0.88, 0.90, 0.90}}});
  clouds(cr, 21, 6, 20, 90, 1.2, {1, 1, 1}, 0.55);
  softLayer(cr, 6, 1, [](cairo_t* l) {
    Ridge far(23, 120, 95, 0.7, 1.7);
    fillRidge(l, far, {0.46, 0.52, 0.66}, {0.74, 0.78, 0.84}, 30, 250);
    brushwork(l, far, 250, 24, {0.85, 0.88, 0.95}, {0.30, 0.34, 0.46});
    // Smaller y is higher. With the ridge's mean at 120, a snow line of 80 whitens just the upper
    // peaks.
    snowCaps(l, far, 80, {0.96, 0.97, 1.0});
    mistBand(l, 200, 60, {0.90, 0.92, 0.94}, 0.6);
  });
  Ridge mid(25, 180, 70, 0.8, 1.4);
  fillRidge(cr, mid, {0.38, 0.42, 0.46}, {0.64, 0.66, 0.66}, 100, 270);
  brushwork(cr, mid, 270, 26, {0.80, 0.80, 0.78}, {0.22, 0.24, 0.28});
  rimLight(cr, mid, {1.0, 0.94, 0.82}, 2.5, 0.55);
  treeLine(cr, mid, Tree::Pine, 27, 22, 18, 30, {0.22, 0.30, 0.28}, 8);
  mistBand(cr, 228, 60, {0.88, 0.90, 0.90}, 0.7);
  // The pass: near cliffs with pines, a watchtower and a stretch of wall across the saddle.
  Ridge near(29, 230, 60, 0.9, 1.5, 3);
  fillRidge(cr, near, {0.30, 0.27, 0.24}, {0.46, 0.42, 0.36}, 160, 320);
  brushwork(cr, near, 320, 30, {0.80, 0.70, 0.52}, {0.14, 0.12, 0.10}, 1.6);
  rimLight(cr, near, {0.86, 0.78, 0.62}, 3, 0.6);
  treeLine(cr, near, Tree::Pine, 31, 46, 34, 60, {0.16, 0.24, 0.18}, 10);
  for (double x : {560.0, 1480.0}) {
    watchTower(cr, x, near.at(x) + 8, 90, {0.30, 0.20, 0.12}, {0.22, 0.16, 0.12});
    // The banner asks the ridge for its own height at x + 40. Reusing the tower's foot would leave
    // it hanging or buried on this steep, jagged ridge.
    banner(cr, x + 40, near.at(x + 40) + 8, 70, {0.75, 0.12, 0.08}, false);
  }
  mistBand(cr, 290, 40, {0.70, 0.66, 0.60}, 0.5);
  calmBand(cr, 312, {0.46, 0.42, 0.36}, {0.40, 0.36, 0.30});
}

// 2: fortress walls.
void fortressWalls(cairo_t* cr) {
  sky(cr, {{0, {0.50, 0.52, 0.60}}, {0.3, {0.82, 0.76, 0.66}}, {0.45, {0.90, 0.84, 0.70}}});
  clouds(cr, 41, 6, 30, 120, 1.3, {0.96, 0.92, 0.86}, 0.5);
  softLayer(cr, 5, 1, [](cairo_t* l) {
    fillRidge(l, Ridge(43, 150, 40, 0.4), {0.60, 0.60, 0.64}, {0.80, 0.76, 0.70}, 100, 260);
  });
  cityWall(cr, 168, 300, {0.58, 0.54, 0.48}, {0.36, 0.32, 0.28}, 12);
  // Amplitude 0 and jaggedness 0 make a flat ridge at y 168, the top of the wall. It serves only
  // to let the ridge brushwork texture the wall's face.
  brushwork(cr, Ridge(44, 168, 0, 0), 300, 45, {0.90, 0.84, 0.70}, {0.30, 0.28, 0.24}, 0.5);
  for (double x : {240.0, 900.0, 1560.0}) {
    gateTower(cr, x, 160, 190, {0.62, 0.20, 0.14}, {0.40, 0.10, 0.08}, {0.26, 0.26, 0.30});
  }
  // Gates in the wall under the towers.
  for (double x : {240.0, 900.0, 1560.0}) {
    wrapped(cr, x, 60, [cr] {
      cairo_move_to(cr, -28, 300);
      cairo_line_to(cr, -28, 232);
      // With y pointing down, the angles from pi to 2 pi run from the left over the top to the
      // right. The arc therefore begins where the left jamb ends, at (-28, 232), and the crown of
      // the gate lies at 232 - 28 = 204.
      cairo_arc(cr, 0, 232, 28, kPi, 2 * kPi);
      cairo_line_to(cr, 28, 300);
      cairo_close_path(cr);
      setColor(cr, {0.18, 0.12, 0.10});
      cairo_fill(cr);
    });
  }
  for (int i = 0; i < 16; ++i) {
    // The i % 3 term breaks the rhythm: x runs 60, 190, 320, 420, so gaps are 130, 130, 100. The
    // last banner stands at 1860, 120 before the first one of the next copy.
    double x = 60 + i * 120 + (i % 3) * 10;
    // An even number of banners keeps the two colours alternating across the seam: number 15 is
    // red and number 0 of the next copy is gold.
    banner(cr, x, 158, 50, i % 2 ? Rgb{0.72, 0.12, 0.08} : Rgb{0.90, 0.70, 0.20}, i % 2);
  }
  mistBand(cr, 292, 40, {0.86, 0.80, 0.70}, 0.6);
  calmBand(cr, 300, {0.56, 0.52, 0.46}, {0.48, 0.44, 0.40});
}

// 3: snowfield.
void snowfield(cairo_t* cr) {
  sky(cr, {{0, {0.46, 0.58, 0.80}}, {0.25, {0.76, 0.84, 0.94}}, {0.4, {0.92, 0.94, 0.98}}});
  clouds(cr, 51, 7, 20, 100, 1.3, {1, 1, 1}, 0.6);
  softLayer(cr, 6, 1, [](cairo_t* l) {
    Ridge far(53, 130, 90, 0.6, 1.6);
    fillRidge(l, far, {0.58, 0.66, 0.82}, {0.86, 0.90, 0.96}, 40, 260);
    brushwork(l, far, 260, 54, {0.95, 0.97, 1.0}, {0.36, 0.42, 0.58});
    // Here the snow line lies below the ridge's mean of 130, so even crests of average height turn
    // white.
    snowCaps(l, far, 160, {0.97, 0.98, 1.0});
    mistBand(l, 210, 70, {1, 1, 1}, 0.6);
  });
  Ridge mid(55, 205, 45, 0.5, 1.2);
  fillRidge(cr, mid, {0.84, 0.88, 0.96}, {0.94, 0.96, 1.0}, 150, 280);
  brushwork(cr, mid, 280, 56, {1, 1, 1}, {0.56, 0.62, 0.78});
  rimLight(cr, mid, {1, 1, 1}, 3, 0.8);
  treeLine(cr, mid, Tree::Pine, 57, 18, 22, 36, {0.30, 0.40, 0.46}, 8);
  mistBand(cr, 250, 50, {1, 1, 1}, 0.6);
  Ridge near(59, 282, 12, 0.3, 1.0, 3);
  fillRidge(cr, near, {0.94, 0.96, 1.0}, {0.86, 0.90, 0.96}, 262, 330);
  Dice dice(61);
  for (int i = 0; i < 22; ++i) {
    double x = i * kWidth / 22.0 + dice.range(-30, 30), h = dice.range(80, 150);
    tree(cr, Tree::Pine, x, near.at(x) + 8, h, {0.20, 0.30, 0.32}, 60 + i);
    // Snow settled on the tiers.
    for (int tier = 0; tier < 4; ++tier) {
      // y climbs the tree by a fifth of its height per tier while w shrinks. For h = 100 the
      // lowest patch lies 25 above the foot with w = 23.1, the highest 85 above it with w = 9.24.
      double y = near.at(x) + 8 - h * (0.15 + tier * 0.2) - h * 0.1, w = h * 0.42 * (1 - tier * 0.2) * 0.55;
      wrapped(cr, x, w, [&] {
        cairo_save(cr);
        cairo_translate(cr, 0, y);
        cairo_scale(cr, 1, 0.35);
        cairo_arc(cr, -w * 0.1, 0, w * 0.5, 0, 2 * kPi);
        // Restoring does not touch the path already built, so the ellipse stays flattened. The
        // colour is set afterwards because the restore would bring back the earlier source.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.96, 0.98, 1.0, 0.9);
        cairo_fill(cr);
      });
    }
  }
  calmBand(cr, 326, {0.86, 0.90, 0.96}, {0.78, 0.84, 0.92});
  Dice flakes(63);
  for (int i = 0; i < 1100; ++i) {
    // Declarators are evaluated from left to right, which fixes the order of the three draws.
    // Inside one argument list the order would be up to the compiler, and the snowfall could
    // differ between builds.
    double x = flakes.unit() * kWidth, y = flakes.unit() * 330, r = flakes.range(0.6, 2.4);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, flakes.range(0.4, 0.9));
    cairo_fill(cr);
  }
}

// 4: night camp with campfires.
void nightCamp(cairo_t* cr) {
  sky(cr, {{0, {0.04, 0.05, 0.14}}, {0.3, {0.12, 0.14, 0.30}}, {0.45, {0.22, 0.20, 0.32}}});
  stars(cr, 71, 420, 230);
  // The sun painter also gives the moon: a pale core with a wide bluish halo. It comes after the
  // stars so that none shows through the disc's place.
  sunDisc(cr, 420, 80, 22, {0.98, 0.96, 0.86}, {0.55, 0.60, 0.85}, 160);
  clouds(cr, 73, 5, 60, 140, 1.3, {0.40, 0.42, 0.60}, 0.35);
  softLayer(cr, 4, 1, [](cairo_t* l) {
    fillRidge(l, Ridge(75, 180, 50, 0.5, 1.3), {0.14, 0.16, 0.28}, {0.20, 0.20, 0.30}, 120, 270);
  });
  Ridge camp(77, 262, 12, 0.2, 1.0, 3);
  fillRidge(cr, camp, {0.12, 0.12, 0.18}, {0.18, 0.16, 0.20}, 240, 320);
  Dice dice(79);
  for (int i = 0; i < 14; ++i) {
    // Slots are about 137 wide and jitter can bring two centres within 97, so tents up to 120 wide
    // may overlap.
    double x = i * kWidth / 14.0 + dice.range(-20, 20), size = dice.range(70, 120);
    double baseY = camp.at(x) + 8;
    Rgb cloth = i % 3 == 0 ? Rgb{0.34, 0.14, 0.12} : Rgb{0.30, 0.28, 0.30};
    tent(cr, x, baseY, size, cloth, {0.06, 0.05, 0.08});
    // The banner's base is put up on the tent: for size 100 it is 55 above the foot and 10 right
    // of the centre.
    if (i % 2 == 0) banner(cr, x + size * 0.1, baseY - size * 0.55, 44, {0.60, 0.10, 0.08}, false);
  }
  for (int i = 0; i < 7; ++i) {
    // These draws continue the tents' dice, so changing the number of tents, or the draws made for
    // each, also moves the fires.
    double x = 130 + i * kWidth / 7.0 + dice.range(-30, 30);
    double baseY = camp.at(x) + 22;
    // Smoke goes first and starts 20 above the fire's foot, so the flames are painted over the
    // base of the plume.
    smoke(cr, 81 + i, x, baseY - 20, 160, {0.35, 0.32, 0.38}, 0.22);
    campfire(cr, x, baseY, 16);
  }
  embers(cr, 83, 120, 150, 300);
  calmBand(cr, 312, {0.18, 0.16, 0.20}, {0.14, 0.13, 0.16});
}

// 5: bamboo forest.
void bambooForest(cairo_t* cr) {
  sky(cr, {{0, {0.66, 0.80, 0.66}}, {0.3, {0.82, 0.90, 0.76}}, {0.45, {0.86, 0.92, 0.80}}});
  softLayer(cr, 6, 1, [](cairo_t* l) {
    Ridge far(91, 150, 40, 0.3);
    fillRidge(l, far, {0.56, 0.70, 0.58}, {0.74, 0.84, 0.70}, 100, 280);
    Dice d(92);
    for (int i = 0; i < 120; ++i) {
      double x = d.unit() * kWidth;
      // Three ranks of bamboo use seeds from 300, 500 and 700. The gaps exceed the number of
      // stalks in each rank, so no two stalks share a seed.
      tree(l, Tree::Bamboo, x, 300, d.range(260, 330), {0.52, 0.66, 0.50}, 300 + i);
    }
  });
  // Light shafts through the canopy.
  for (int i = 0; i < 6; ++i) {
    // Six steps of 320 make exactly one width, so the spacing carries on over the seam: the last
    // shaft is at 1750, the next copy's first at 2070.
    double x = 150 + i * 320;
    // The shaft leans right and widens from 70 at the top to 120 at the foot. Its farthest point
    // is 160 from x, so the reach of 200 covers it with room to spare.
    wrapped(cr, x, 200, [cr] {
      cairo_move_to(cr, -30, 0);
      cairo_line_to(cr, 40, 0);
      cairo_line_to(cr, 160, 320);
      cairo_line_to(cr, 40, 320);
      cairo_close_path(cr);
      setVertical(cr, 0, {1, 1, 0.85}, 320, {1, 1, 0.85}, 0.18, 0);
      cairo_fill(cr);
    });
  }
  mistBand(cr, 250, 90, {0.90, 0.96, 0.86}, 0.55);
  Dice dice(93);
  for (int i = 0; i < 60; ++i) {
    double x = dice.unit() * kWidth;
    tree(cr, Tree::Bamboo, x, 320, dice.range(300, 380), {0.30, 0.48, 0.24}, 500 + i);
  }
  for (int i = 0; i < 18; ++i) {
    double x = dice.unit() * kWidth;
    // The nearest stalks stand at 330 and are at least 360 tall, so all of them run off the top
    // edge. Their feet, like those of the rank before, are covered by the calm band from 318 down.
    tree(cr, Tree::Bamboo, x, 330, dice.range(360, 420), {0.20, 0.36, 0.16}, 700 + i);
  }
  calmBand(cr, 318, {0.32, 0.44, 0.22}, {0.26, 0.38, 0.18});
}

// 6: yellow-earth desert.
void desert(cairo_t* cr) {
  sky(cr, {{0, {0.58, 0.66, 0.78}}, {0.25, {0.92, 0.84, 0.66}}, {0.45, {0.98, 0.88, 0.62}}});
  sunDisc(cr, 700, 70, 30, {1.0, 1.0, 0.92}, {1.0, 0.90, 0.60}, 300);
  softLayer(cr, 5, 1, [](cairo_t* l) {
    // Loess mesas: flat-topped ridges.
    Ridge mesas(101, 170, 50, 0.5, 0.45);
    fillRidge(l, mesas, {0.82, 0.64, 0.44}, {0.92, 0.78, 0.56}, 120, 270);
  });
  // A sharpness above 1 narrows peaks, so 0.4 does the reverse and broadens them into the flat
  // tops of a mesa.
  Ridge mesa(103, 200, 55, 0.6, 0.4, 3);
  fillRidge(cr, mesa, {0.72, 0.50, 0.30}, {0.84, 0.64, 0.40}, 150, 280);
  brushwork(cr, mesa, 280, 104, {1.0, 0.86, 0.60}, {0.45, 0.28, 0.16}, 1.4);
  // Erosion gullies down the mesa faces.
  Dice dice(105);
  for (int i = 0; i < 140; ++i) {
    // Gullies begin 4 pixels under the skyline, so strokes up to 2.5 wide do not stick out above
    // the crest.
    double x = dice.unit() * kWidth, top = mesa.at(x) + 4, len = dice.range(10, 50);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + dice.range(-3, 3), top + len);
    cairo_set_source_rgba(cr, 0.50, 0.32, 0.18, 0.35);
    cairo_set_line_width(cr, dice.range(1, 2.5));
    cairo_stroke(cr);
  }
  rimLight(cr, mesa, {1.0, 0.92, 0.70}, 2, 0.6);
  watchTower(cr, 1350, mesa.at(1350) + 4, 60, {0.45, 0.30, 0.18}, {0.40, 0.26, 0.16});
  // The smoke rises from the tower's top: its foot is at the ridge height + 4 and it is 60 tall,
  // hence 4 - 60 = -56. Change the tower's height and this offset together.
  smoke(cr, 107, 1350, mesa.at(1350) - 56, 120, {0.80, 0.74, 0.66}, 0.3);
  mistBand(cr, 262, 50, {1.0, 0.90, 0.70}, 0.6);
  Ridge dunes(109, 288, 12, 0.1, 1.0, 4);
  fillRidge(cr, dunes, {0.92, 0.78, 0.50}, {0.86, 0.70, 0.44}, 270, 330);
  rimLight(cr, dunes, {1.0, 0.95, 0.80}, 2, 0.5);
  calmBand(cr, 326, {0.86, 0.70, 0.44}, {0.80, 0.64, 0.40});
}

// 7: great river with war junks.
void greatRiver(cairo_t* cr) {
  sky(cr, {{0, {0.42, 0.56, 0.74}}, {0.25, {0.78, 0.82, 0.84}}, {0.38, {0.92, 0.86, 0.74}}});
  clouds(cr, 111, 6, 30, 110, 1.3, {1, 0.98, 0.94}, 0.5);
  // Red cliffs on the far bank.
  softLayer(cr, 4, 1, [](cairo_t* l) {
    Ridge cliffs(113, 150, 50, 0.8, 0.7);
    fillRidge(l, cliffs, {0.62, 0.32, 0.24}, {0.74, 0.56, 0.50}, 100, 220);
    brushwork(l, cliffs, 220, 114, {0.95, 0.70, 0.55}, {0.35, 0.14, 0.10}, 1.4);
  });
  mistBand(cr, 205, 40, {0.92, 0.88, 0.82}, 0.7);
  water(cr, 117, 206, 300, {0.70, 0.76, 0.78}, {0.36, 0.50, 0.56}, {1, 1, 0.94});
  Dice dice(119);
  for (int i = 0; i < 9; ++i) {
    double x = i * kWidth / 9.0 + dice.range(-40, 40), depth = dice.unit();
    // One number drives both position and size, so ships lower in the picture are larger. A depth
    // of 0.5 gives y 247 and scale 0.675.
    double y = 222 + depth * 50, scale = 0.45 + depth * 0.45;
    junk(cr, x, y, scale, {0.36, 0.24, 0.16}, i % 3 ? Rgb{0.80, 0.72, 0.58} : Rgb{0.72, 0.30, 0.20},
         {0.80, 0.10, 0.08});
  }
  Ridge bank(121, 306, 6, 0.4, 1.0, 4);
  fillRidge(cr, bank, {0.46, 0.44, 0.34}, {0.52, 0.50, 0.40}, 298, 340);
  treeLine(cr, bank, Tree::Broad, 123, 150, 10, 20, {0.38, 0.46, 0.26}, 3);
  calmBand(cr, 330, {0.52, 0.50, 0.40}, {0.46, 0.44, 0.36});
}

// 8: palace courtyard.
void palaceCourtyard(cairo_t* cr) {
  sky(cr, {{0, {0.30, 0.48, 0.78}}, {0.3, {0.66, 0.78, 0.92}}, {0.45, {0.88, 0.90, 0.90}}});
  clouds(cr, 131, 5, 30, 90, 1.3, {1, 1, 1}, 0.6);
  softLayer(cr, 5, 1, [](cairo_t* l) {
    fillRidge(l, Ridge(133, 170, 30, 0.3), {0.62, 0.70, 0.80}, {0.82, 0.86, 0.88}, 130, 260);
    // Six steps of 320 fill the width, and the outer pagodas stand 160 from the edges, so the row
    // repeats evenly without being wrapped.
    for (int i = 0; i < 6; ++i) pagoda(l, 160 + i * 320, 220, 46, 5, {0.55, 0.40, 0.36}, {0.40, 0.36, 0.40});
  });
  // Halls behind a red wall, a great hall in the middle of each half.
  for (double x : {480.0, 1440.0}) {
    // The group's centres are 960 apart, half the width, so the same gap appears in the middle of
    // the picture and at the seam.
    wrapped(cr, x, 420, [cr] {
      hall(cr, 0, 238, 360, 150, {0.70, 0.18, 0.12}, {0.52, 0.08, 0.06}, {0.88, 0.66, 0.22}, {0.95, 0.80, 0.35});
      hall(cr, -330, 246, 220, 100, {0.66, 0.18, 0.12}, {0.50, 0.08, 0.06}, {0.82, 0.60, 0.20}, {0.95, 0.80, 0.35});
      hall(cr, 330, 246, 220, 100, {0.66, 0.18, 0.12}, {0.50, 0.08, 0.06}, {0.82, 0.60, 0.20}, {0.95, 0.80, 0.35});
    });
  }
  // Courtyard wall with a tiled coping.
  cairo_rectangle(cr, 0, 246, kWidth, 36);
  setVertical(cr, 246, {0.72, 0.20, 0.14}, 282, {0.52, 0.12, 0.08});
  cairo_fill(cr);
  // The coping spans 240 to 248 and the wall starts at 246, so they overlap by 2 pixels. It also
  // covers the feet of the side halls at 246.
  cairo_rectangle(cr, 0, 240, kWidth, 8);
  setColor(cr, {0.86, 0.64, 0.22});
  cairo_fill(cr);
  // White marble balustrade in front.
  cairo_rectangle(cr, 0, 284, kWidth, 20);
  setColor(cr, {0.92, 0.90, 0.86});
  cairo_fill(cr);
  // All posts and knobs gather in one path, filled once after the loop. Rectangle and arc run the
  // same way round, so under cairo's default winding rule their overlap stays solid. Each pair
  // covers x + 1 to x + 11, and 48 steps of 40 fill the width, so nothing crosses an edge.
  for (int x = 0; x < kWidth; x += 40) {
    cairo_rectangle(cr, x + 2, 276, 8, 30);
    cairo_arc(cr, x + 6, 276, 5, 0, 2 * kPi);
  }
  setColor(cr, {0.96, 0.95, 0.92});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 302, kWidth, 3);
  setColor(cr, {0.60, 0.58, 0.56});
  cairo_fill(cr);
  calmBand(cr, 305, {0.82, 0.80, 0.76}, {0.72, 0.70, 0.66});
}

// 9: autumn forest.
void autumnForest(cairo_t* cr) {
  sky(cr, {{0, {0.48, 0.58, 0.76}}, {0.28, {0.94, 0.80, 0.62}}, {0.45, {0.98, 0.84, 0.62}}});
  sunDisc(cr, 1500, 150, 24, {1.0, 0.95, 0.78}, {1.0, 0.72, 0.40}, 280);
  clouds(cr, 141, 6, 40, 120, 1.1, {1.0, 0.88, 0.78}, 0.45);
  softLayer(cr, 5, 1, [](cairo_t* l) {
    Ridge far(143, 170, 40, 0.4);
    fillRidge(l, far, {0.62, 0.50, 0.58}, {0.84, 0.70, 0.62}, 120, 270);
    treeLine(l, far, Tree::Broad, 144, 30, 20, 34, {0.72, 0.48, 0.44}, 6);
  });
  Ridge mid(145, 220, 24, 0.3);
  fillRidge(cr, mid, {0.66, 0.42, 0.22}, {0.78, 0.56, 0.32}, 180, 290);
  brushwork(cr, mid, 290, 146, {1.0, 0.80, 0.50}, {0.40, 0.22, 0.10});
  canopy(cr, mid, 147, 18, {0.80, 0.40, 0.16}, {1.0, 0.80, 0.40}, 6);
  // A second row of crowns on the same ridge, larger and sunk 22 instead of 6. It has to follow
  // the first row to stand in front of it.
  canopy(cr, mid, 148, 24, {0.90, 0.62, 0.20}, {1.0, 0.90, 0.50}, 22);
  mistBand(cr, 262, 50, {1.0, 0.88, 0.70}, 0.5);
  Ridge near(149, 290, 8, 0.2, 1.0, 3);
  fillRidge(cr, near, {0.70, 0.50, 0.24}, {0.72, 0.54, 0.26}, 280, 330);
  // This ridge is never filled; it only gives the crowns a line to follow, above the near ground
  // whose mean is 290.
  canopy(cr, Ridge(152, 262, 22, 0.5), 153, 26, {0.78, 0.26, 0.10}, {1.0, 0.62, 0.30}, 0);
  Dice leaves(153);
  for (int i = 0; i < 260; ++i) {
    double x = leaves.unit() * kWidth, y = leaves.unit() * 320;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, leaves.range(0, kPi));
    // Scaling after the rotation squashes the circle along the leaf's own axis. In the opposite
    // order the rotation would act on a plain circle and every leaf would lie flat. Half a turn of
    // angles is enough, since an ellipse looks the same after one.
    cairo_scale(cr, 1, 0.5);
    cairo_arc(cr, 0, 0, leaves.range(2, 4), 0, 2 * kPi);
    cairo_restore(cr);
    setColor(cr, leaves.unit() < 0.5 ? Rgb{0.90, 0.40, 0.12} : Rgb{0.96, 0.72, 0.22}, 0.85);
    cairo_fill(cr);
  }
  calmBand(cr, 326, {0.72, 0.54, 0.26}, {0.62, 0.46, 0.22});
}

// 10: southern jungle.
void southernJungle(cairo_t* cr) {
  sky(cr, {{0, {0.50, 0.66, 0.64}}, {0.3, {0.76, 0.84, 0.74}}, {0.45, {0.82, 0.88, 0.76}}});
  clouds(cr, 161, 6, 30, 110, 1.4, {0.94, 0.98, 0.92}, 0.5);
  softLayer(cr, 6, 1, [](cairo_t* l) {
    Ridge far(163, 150, 60, 0.6, 1.6);
    fillRidge(l, far, {0.42, 0.58, 0.52}, {0.66, 0.78, 0.68}, 80, 270);
    treeLine(l, far, Tree::Broad, 164, 24, 16, 26, {0.40, 0.56, 0.48}, 6);
  });
  mistBand(cr, 200, 60, {0.88, 0.94, 0.86}, 0.5);
  Ridge mid(165, 230, 30, 0.5);
  fillRidge(cr, mid, {0.22, 0.38, 0.24}, {0.36, 0.50, 0.32}, 180, 290);
  brushwork(cr, mid, 290, 166, {0.60, 0.80, 0.50}, {0.08, 0.18, 0.10});
  canopy(cr, mid, 167, 22, {0.18, 0.36, 0.20}, {0.60, 0.80, 0.50}, 8);
  treeLine(cr, mid, Tree::Palm, 168, 90, 70, 110, {0.18, 0.36, 0.18}, 8);
  mistBand(cr, 268, 50, {0.80, 0.90, 0.78}, 0.5);
  Ridge near(169, 296, 10, 0.4, 1.0, 3);
  fillRidge(cr, near, {0.16, 0.28, 0.14}, {0.22, 0.32, 0.16}, 280, 330);
  treeLine(cr, near, Tree::Palm, 171, 160, 120, 170, {0.12, 0.28, 0.12}, 8);
  // Hanging vines from the top edge.
  Dice vines(173);
  for (int i = 0; i < 40; ++i) {
    double x = vines.unit() * kWidth, len = vines.range(40, 140);
    // The curve's control points stray 8 to either side and the tip's bud reaches x = 7, so a
    // reach of 20 holds the whole vine. The frame is moved in x only, so y 0 is the picture's top
    // edge.
    wrapped(cr, x, 20, [&] {
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, 8, len * 0.3, -8, len * 0.7, 3, len);
      setColor(cr, {0.14, 0.30, 0.12}, 0.9);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      cairo_arc(cr, 3, len, 4, 0, 2 * kPi);
      cairo_fill(cr);
    });
  }
  calmBand(cr, 326, {0.22, 0.32, 0.16}, {0.20, 0.26, 0.14});
}

// 11: burning battlefield at dusk.
void burningBattlefield(cairo_t* cr) {
  sky(cr, {{0, {0.24, 0.10, 0.14}}, {0.2, {0.60, 0.18, 0.10}}, {0.38, {0.96, 0.46, 0.16}}, {0.48, {0.98, 0.66, 0.30}}});
  sunDisc(cr, 960, 215, 34, {1.0, 0.82, 0.50}, {1.0, 0.40, 0.10}, 360);
  // These plumes come before the hills, whose fill runs down to 270, so their bases at 250 end up
  // behind the land.
  for (int i = 0; i < 6; ++i) smoke(cr, 181 + i, 100 + i * 320, 250, 230, {0.18, 0.10, 0.10}, 0.35);
  softLayer(cr, 4, 1, [](cairo_t* l) {
    Ridge hills(183, 200, 36, 0.4);
    fillRidge(l, hills, {0.36, 0.14, 0.12}, {0.56, 0.26, 0.16}, 160, 270);
    brushwork(l, hills, 270, 184, {1.0, 0.50, 0.20}, {0.15, 0.05, 0.05});
  });
  Ridge field(185, 262, 10, 0.3, 1.0, 3);
  fillRidge(cr, field, {0.16, 0.08, 0.06}, {0.22, 0.12, 0.08}, 250, 320);
  // Burning wrecks of towers and carts, and broken banners.
  Dice dice(187);
  for (int i = 0; i < 8; ++i) {
    double x = i * kWidth / 8.0 + dice.range(-40, 40), baseY = field.at(x) + 6;
    // Either branch takes exactly one number from the dice, so switching a wreck's kind leaves the
    // later placements as they are.
    if (i % 2 == 0) watchTower(cr, x, baseY, dice.range(60, 90), {0.10, 0.05, 0.04}, {0.08, 0.04, 0.03});
    else tent(cr, x, baseY, dice.range(60, 90), {0.14, 0.08, 0.06}, {0.04, 0.02, 0.02});
    campfire(cr, x + 6, baseY - 6, dice.range(18, 30));
  }
  for (int i = 0; i < 10; ++i) {
    double x = 90 + i * 190 + dice.range(-30, 30);
    banner(cr, x, field.at(x) + 6, dice.range(40, 60), {0.45, 0.06, 0.04}, i % 2);
  }
  embers(cr, 189, 260, 60, 310);
  calmBand(cr, 312, {0.22, 0.12, 0.08}, {0.18, 0.10, 0.08});
}

using Scene = void (*)(cairo_t*);
// The position in this table is the background's number. Surplus entries fail to compile, but a
// shortfall leaves null pointers that crash when called, so the table must grow along with
// kBackgrounds.
const Scene kScenes[rules::kBackgrounds] = {riverPlain,    mountainPass,    fortressWalls, snowfield,
                                            nightCamp,     bambooForest,    desert,        greatRiver,
                                            palaceCourtyard, autumnForest, southernJungle, burningBattlefield};

// The index is not checked here; callers must pass 0 to kBackgrounds - 1.
void paintBackground(const Context& context, int index) {
  Canvas canvas(kWidth, kHeight);
  kScenes[index](canvas.cr());
  // The finishing pass must come after the scene, since it works over the painted picture. Its
  // seed differs per index so the backgrounds do not share one grain pattern.
  finish(canvas, 1000 + index);
  context.writeFile(rules::assetPath(rules::kBackgroundFolder, rules::backgroundPicture(index)),
                    encodePngQuickly(canvas.toImage()));
}

void registerScenes() {
  for (int i = 0; i < rules::kBackgrounds; ++i) {
    // i is captured by value, because a generator may run after this loop has ended, when a
    // reference to i would dangle. The names run "bg0", "bg1" and so on.
    registerGenerator("bg" + std::to_string(i), [i](const Context& c) { paintBackground(c, i); });
  }
}

// Everything above sits in an unnamed namespace and cannot be called by name from elsewhere, so
// the scenes are reached through this registration.
REGISTER_GENERATORS(registerScenes);

}  // namespace
}  // namespace assetgen
