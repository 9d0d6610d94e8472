#pragma once
// A head in its own frame: radius r, facing +x, y up. Head.cpp paints the face, its features
// and the hair; Headgear.cpp paints each headgear and says how it is worn.
#include <cairo.h>

#include <cmath>

#include "tools/assetgen/characters/Look.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

struct HeadPainter {
  cairo_t* cr;
  const Look& look;
  double r;
  double flow, phase;

  double flutter(double amount, double offset = 0) const {
    return std::sin((phase + offset) * 2 * kPi) * amount * (0.4 + flow);
  }

  void face();
  void features();
  void beard();
  // Hair over the crown and the back of the head, with a topknot when `topknot`.
  void hair(bool topknot);

  // One painter for each headgear but the bare head.
  void headband();
  void turban();
  void ironCap();
  void plumedHelmet();
  void wingedHelmet();
  void bambooHat();
  void brimmedHelmet();
  void featherCrown();
  void pheasantCrown();
  void taoistCrown();
  void maskHelm();
  void leatherCap();
  void kingCrown();

  // Parts that several headgear share.
  void plume(Vec2 base, double height, Rgb color);
  void domeHelmet(bool neckGuard, bool cheekFlaps);
  void ribbonTails(Vec2 from, Rgb color, double len);
};

// How a headgear is worn: whether the hair shows under it, with the topknot, whether it hides
// the face (no eyes, mouth or beard), and its painter (none for the bare head).
struct HeadgearStyle {
  Headgear headgear;
  bool showsHair, topknot, coversFace;
  void (HeadPainter::*paint)();
};
const HeadgearStyle& headgearStyle(Headgear headgear);

}  // namespace assetgen
