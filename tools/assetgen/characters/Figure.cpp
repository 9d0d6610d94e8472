/*
 * Draws a fighter as layered Cairo shapes from a build, a look and a pose. paintFigure solves the
 * pose into a skeleton once, and the Painter's methods read their joints from it, so limbs,
 * clothes and weapon meet. It paints from back to front, so the order of its calls decides what
 * covers what, and the `parts` mask lets a caller paint only some of the layers. paintFighter is
 * the way in for a whole figure standing on the ground: it lays the shadow first, which
 * paintFigure itself does not draw.
 */
#include "tools/assetgen/characters/Figure.h"

#include <algorithm>

#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Paint.h"

namespace assetgen {

namespace {

constexpr double kFarShade = 0.72;  // the far side of the body sits in shadow

// Lives for one paintFigure call: build, look and pose are held by reference and must outlast it,
// while the solved skeleton is its own.
struct Painter {
  cairo_t* cr;
  const Build& b;
  const Look& look;
  const Pose& pose;
  Skeleton s;

  Rgb side(Rgb c, int i) const { return i == kFar ? shade(c, kFarShade) : c; }
  Vec2 spineUp() const { return polar(s.torsoAngle, 1); }
  // Upright, the spine points at π/2, so this is +x, the way the figure faces; it tips with the
  // torso.
  Vec2 forward() const { return polar(s.torsoAngle - kPi / 2, 1); }

  void cape();
  void quiver();
  void leg(int i);
  struct Segment {
    Vec2 a;
    double ra;
    Vec2 b;
    double rb;
    Rgb color;
    bool metal = false;
  };
  void fillSegment(const Segment& g);
  void footPath(int i);
  void fistPath(int i);
  Rgb gloveColor(int i) const;
  void arm(int i, bool withHand);
  void fist(int i);
  void pauldron(int i);
  void torso();
  void armourOnTorso(double chest, double waist);
  void skirt();
  void hem(double length, bool armoured);
  void neckAndHead();
};

// The cape hangs from the back of the shoulders and streams back with `capeFlow`.
void Painter::cape() {
  double flow = pose.capeFlow;
  Vec2 up = spineUp(), fwd = forward();
  Vec2 topBack = s.neck - fwd * (b.chest * 0.75) - up * 3;
  Vec2 topFront = s.neck + fwd * (b.chest * 0.1) - up * 2;
  double len = b.torso * 1.35;
  double hang = -kPi / 2 - flow * 1.05;  // straight down, swinging back
  Vec2 dir = polar(hang, 1);
  Vec2 across = polar(hang + kPi / 2, 1);  // toward the front edge when hanging
  // At flow 0 the cape hangs straight down; at flow 1 it has swung back 1.05 radians, about 60°.
  // The wave grows with it from 1.5 to 4.5 units, moves the two bottom corners apart and together
  // once a cycle, and is back at its start at phase 1.
  double wave = std::sin(pose.phase * 2 * kPi) * (1.5 + 3 * flow);
  Vec2 bottomFront = topFront + dir * len + across * (b.chest * 0.6 + 2 * flow) + polar(hang + kPi / 2, wave);
  Vec2 bottomBack = topBack + dir * (len * 1.02) - across * (b.chest * 0.5 + 4 * flow) - polar(hang + kPi / 2, wave);
  cairo_move_to(cr, topFront.x, topFront.y);
  Vec2 c1 = topFront + dir * (len * 0.5) + across * 2;
  cairo_curve_to(cr, c1.x, c1.y, c1.x, c1.y, bottomFront.x, bottomFront.y);
  // A hem with two folds.
  Vec2 m1 = lerp(bottomFront, bottomBack, 0.33) + dir * (3 + wave);
  Vec2 m2 = lerp(bottomFront, bottomBack, 0.66) - dir * 1;
  cairo_curve_to(cr, m1.x, m1.y, m2.x, m2.y, bottomBack.x, bottomBack.y);
  Vec2 c2 = topBack + dir * (len * 0.45) - across * (3 + 5 * flow);
  cairo_curve_to(cr, c2.x, c2.y, c2.x, c2.y, topBack.x, topBack.y);
  cairo_close_path(cr);
  Rgb color = shade(look.capeColor, 0.9);
  paintShape(cr, color, topFront, bottomBack, look.ink, 0.3);
  // Fold lines.
  for (double t : {0.35, 0.68}) {
    Vec2 top = lerp(topFront, topBack, t);
    Vec2 bottom = lerp(bottomFront, bottomBack, t + 0.05);
    cairo_move_to(cr, top.x, top.y);
    Vec2 mid = lerp(top, bottom, 0.5) + across * 1.5;
    cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, bottom.x, bottom.y);
    setColor(cr, shade(color, 0.6), 0.7);
    cairo_set_line_width(cr, look.ink.width * 0.8);
    cairo_stroke(cr);
  }
}

// A quiver slung across the back, the fletchings showing over the far shoulder.
void Painter::quiver() {
  // The torso's frame, y up the spine, turned another 0.35 radians so the top leans to the back.
  // The arrows go first: their shafts begin at 0.9 of the torso's height, inside the case, which
  // reaches 0.95 and hides the lower ends.
  enterFrame(cr, s.hip, s.torsoAngle - kPi / 2 + 0.35);
  double T = b.torso;
  for (int k = 0; k < 4; ++k) {
    double x = -b.chest - 1 + k * 2.2;
    cairo_move_to(cr, x, T * 0.9);
    cairo_line_to(cr, x + 0.5, T * 1.22);
    setColor(cr, {0.55, 0.40, 0.22});
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 0.5, T * 1.22);
    cairo_line_to(cr, x - 1.6, T * 1.12);
    cairo_line_to(cr, x + 2.4, T * 1.12);
    cairo_close_path(cr);
    setColor(cr, k % 2 ? look.weapon.accent : Rgb{0.92, 0.90, 0.84});
    cairo_fill(cr);
  }
  roundedRect(cr, -b.chest - 3, T * 0.25, 9, T * 0.7, 3);
  paintShape(cr, shade(look.belt, 1.2), {-b.chest, T}, {-b.chest + 9, T * 0.25}, look.ink);
  cairo_move_to(cr, -b.chest - 3, T * 0.8);
  cairo_line_to(cr, -b.chest + 6, T * 0.8);
  setColor(cr, look.trim);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Painter::footPath(int i) {
  // Only builds the path. Cairo keeps the current path outside the state that cairo_restore brings
  // back, with its points already transformed, so the caller can stroke or fill it in figure
  // space. The negated angle turns a positive toe downward, and the sole lies `ankle` below the
  // joint.
  enterFrame(cr, s.ankle[i], -s.toe[i]);
  double fl = b.footLength, h = b.ankle;
  cairo_move_to(cr, -h * 0.9, -h);
  cairo_line_to(cr, fl * 0.78, -h);
  cairo_curve_to(cr, fl * 0.95, -h, fl * 0.92, -h * 0.1, fl * 0.7, h * 0.05);
  cairo_curve_to(cr, fl * 0.45, h * 0.25, fl * 0.2, h * 0.9, 0, h * 1.2);
  cairo_line_to(cr, -h * 1.2, h * 0.9);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Thigh, shin, boot and foot share one outline, drawn first, so the joints show no seams.
void Painter::leg(int i) {
  double t = b.legThickness;
  Rgb trousers = side(look.trousers, i), boot = side(look.boots, i), shoe = side(look.shoes(), i);
  Vec2 bootTop = lerp(s.knee[i], s.ankle[i], 0.35);
  const Segment segments[] = {
      {s.hipJoint[i], t * 1.05, s.knee[i], t * 0.86, trousers},
      {s.knee[i], t * 0.84, s.ankle[i], t * 0.6, trousers},
      {bootTop, t * 0.74, s.ankle[i], t * 0.62, boot},
  };
  // All silhouettes are stroked before anything is filled. The fills then cover the inner half of
  // each outline, where stroking and filling piece by piece would leave ink across the knee and
  // ankle. The boot shaft is filled last, over the trouser leg and the top of the foot.
  for (const Segment& g : segments) {
    capsulePath(cr, g.a, g.ra, g.b, g.rb);
    strokeSilhouette(cr, g.color, look.ink);
  }
  footPath(i);
  strokeSilhouette(cr, shoe, look.ink);
  fillSegment(segments[0]);
  fillSegment(segments[1]);
  footPath(i);
  fillShaded(cr, shoe, s.ankle[i] + Vec2{0, b.ankle}, s.ankle[i] - Vec2{0, b.ankle});
  fillSegment(segments[2]);
  // Sole, boot cuff and a fold at the knee.
  enterFrame(cr, s.ankle[i], -s.toe[i]);
  cairo_rectangle(cr, -b.ankle * 0.9, -b.ankle, b.footLength * 0.82, 1.4);
  setColor(cr, shade(shoe, 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
  // For a shin hanging straight down `dir` is -π/2, which makes dir + π/2 point forward. The cuff
  // uses that normal both ways; the knee guard moves along it to sit slightly ahead of the joint.
  double dir = angleOf(s.ankle[i] - s.knee[i]);
  Vec2 n = polar(dir + kPi / 2, t * 0.78);
  cairo_move_to(cr, bootTop.x + n.x, bootTop.y + n.y);
  cairo_line_to(cr, bootTop.x - n.x, bootTop.y - n.y);
  setColor(cr, side(look.bootCuff(), i));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  Vec2 fold = lerp(s.hipJoint[i], s.knee[i], 0.8);
  Vec2 m = polar(angleOf(s.knee[i] - s.hipJoint[i]) + kPi / 2, t * 0.6);
  cairo_move_to(cr, fold.x + m.x, fold.y + m.y);
  cairo_line_to(cr, fold.x - m.x * 0.3, fold.y - m.y * 0.3);
  setColor(cr, shade(trousers, 0.6), 0.7);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  if (look.armour == ArmourStyle::Plate) {
    // Knee guard.
    Vec2 k = s.knee[i] + polar(dir + kPi / 2, t * 0.15);
    cairo_arc(cr, k.x, k.y, t * 0.5, 0, 2 * kPi);
    paintMetal(cr, side(look.plate, i), k + Vec2{0, t * 0.6}, k - Vec2{0, t * 0.6}, look.ink);
  }
}

void Painter::fillSegment(const Segment& g) {
  capsulePath(cr, g.a, g.ra, g.b, g.rb);
  Vec2 lit, shadow;
  litEdges(g.a, g.b, std::max(g.ra, g.rb), lit, shadow);
  if (g.metal) fillMetal(cr, g.color, lit, shadow);
  else fillShaded(cr, g.color, lit, shadow);
}

void Painter::fistPath(int i) {
  double dir = angleOf(s.wrist[i] - s.elbow[i]);
  // The fist's centre lies past the wrist along the forearm, so hand and arm turn together. Like
  // footPath, this leaves a path for its caller to paint.
  Vec2 c = s.wrist[i] + polar(dir, b.armThickness * 0.45);
  enterFrame(cr, c, dir);
  double r = b.armThickness * 0.82;
  roundedRect(cr, -r, -r, r * 2.1, r * 2, r * 0.8);
  cairo_restore(cr);
}

Rgb Painter::gloveColor(int i) const {
  // Gloves need both bracers and armour other than Bare or Cloth: a vest with bracers gets gloves,
  // a cloth tunic with bracers keeps bare hands.
  bool bareHands = !look.bracers || look.armour == ArmourStyle::Bare || look.armour == ArmourStyle::Cloth;
  return bareHands ? side(look.skin, i) : side(shade(look.boots, 1.2), i);
}

void Painter::fist(int i) {
  // Repaints a hand that arm() has already drawn, so that it closes over a weapon painted in
  // between.
  fistPath(i);
  strokeSilhouette(cr, gloveColor(i), look.ink);
  fistPath(i);
  Vec2 c = s.wrist[i];
  fillShaded(cr, gloveColor(i), c + Vec2{0, 4}, c - Vec2{0, 4});
}

void Painter::pauldron(int i) {
  Vec2 d = s.elbow[i] - s.shoulder[i];
  double dir = angleOf(d);
  double w = b.armThickness * 1.45;
  Rgb plate = side(look.plate, i), trim = side(look.trim, i);
  enterFrame(cr, s.shoulder[i], dir);
  // Three overlapping lames, the top one widest.
  for (int k = 1; k >= 0; --k) {
    // x runs down the upper arm. The loop counts down so that the lower lame, from x = 1 to 9, is
    // laid first and the wider upper one, from -4 to 4, covers its top edge.
    double x0 = -4 + k * 5, x1 = x0 + 8;
    double hw = w * (1 - k * 0.12);
    cairo_move_to(cr, x0, -hw);
    cairo_curve_to(cr, x0 - 3, 0, x0 - 3, 0, x0, hw);
    cairo_line_to(cr, x1, hw * 1.02);
    cairo_curve_to(cr, x1 + 3, 0, x1 + 3, 0, x1, -hw * 1.02);
    cairo_close_path(cr);
    paintMetal(cr, plate, {0, hw}, {0, -hw}, look.ink);
    cairo_move_to(cr, x1, hw * 1.02);
    cairo_curve_to(cr, x1 + 3, 0, x1 + 3, 0, x1, -hw * 1.02);
    setColor(cr, trim);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Sleeve, forearm, bracer and fist share one outline, like the leg.
void Painter::arm(int i, bool withHand) {
  double t = b.armThickness;
  bool armoured = look.armour == ArmourStyle::Lamellar || look.armour == ArmourStyle::Plate;
  bool bareArms = look.armour == ArmourStyle::Bare;
  Rgb sleeve = bareArms ? side(look.skin, i) : side(look.tunic, i);
  Rgb fore = bareArms || look.armour == ArmourStyle::Vest || look.rolledSleeves ? side(look.skin, i) : sleeve;
  Rgb bracer = armoured ? side(look.plate, i) : side(shade(look.belt, 1.3), i);
  std::vector<Segment> segments = {
      {s.shoulder[i], t * 1.12, s.elbow[i], t * 0.92, sleeve},
      {s.elbow[i], t * 0.88, s.wrist[i], t * 0.72, fore},
  };
  // Added after the forearm and a little thicker, 0.92 against 0.88, so it covers the forearm from
  // 30% of the way down to the wrist. It is the only arm segment that can be metal.
  if (look.bracers) segments.push_back({lerp(s.elbow[i], s.wrist[i], 0.3), t * 0.92, s.wrist[i], t * 0.8, bracer, armoured});
  for (const Segment& g : segments) {
    capsulePath(cr, g.a, g.ra, g.b, g.rb);
    strokeSilhouette(cr, g.color, look.ink);
  }
  if (withHand) {
    fistPath(i);
    strokeSilhouette(cr, gloveColor(i), look.ink);
  }
  for (const Segment& g : segments) fillSegment(g);
  if (withHand) {
    fistPath(i);
    fillShaded(cr, gloveColor(i), s.wrist[i] + Vec2{0, 4}, s.wrist[i] - Vec2{0, 4});
  }
  // Bare arms win when both conditions hold: the line is then a ring 55% of the way down the upper
  // arm, not a cuff at the elbow.
  if (look.rolledSleeves || bareArms) {
    // The sleeve's cuff, or an arm ring.
    Vec2 at = bareArms ? lerp(s.shoulder[i], s.elbow[i], 0.55) : s.elbow[i];
    Vec2 n = polar(angleOf(s.elbow[i] - s.shoulder[i]) + kPi / 2, t * 1.0);
    cairo_move_to(cr, at.x + n.x, at.y + n.y);
    cairo_line_to(cr, at.x - n.x, at.y - n.y);
    setColor(cr, bareArms ? side(look.trim, i) : side(shade(look.tunic, 1.2), i));
    cairo_set_line_width(cr, bareArms ? 2.0 : 3.0);
    cairo_stroke(cr);
  }
  if (look.pauldrons) pauldron(i);
}

// The armour laid over the torso, in the torso's frame (origin at the hips, y up the spine).
void Painter::armourOnTorso(double chest, double waist) {
  // Shapes here may run past the body, because torso() clips to its outline before the call and
  // inks that outline again afterwards.
  double T = b.torso;
  Rgb plate = look.plate, trim = look.trim;
  const Ink& ink = look.ink;
  switch (look.armour) {
    case ArmourStyle::Lamellar: {
      for (int row = 0; row < 8; ++row) {
        // Rows rise by 0.09 of the torso while the plates are 0.1 tall, so neighbours overlap and
        // no gap shows. The half width grows from the waist's and reaches the chest's at about
        // 0.77 of the height. Odd rows shift by 2.2, half of the 4.4 step, like brickwork.
        double y = T * 0.22 + row * T * 0.09;
        double half = waist + (chest - waist) * std::min(1.0, (y / T) * 1.3);
        double offset = (row % 2) * 2.2;
        for (double x = -half - 2 + offset; x < half + b.belly + 2; x += 4.4) {
          roundedRect(cr, x, y, 4.2, T * 0.1, 1.2);
          Rgb c = shade(plate, 0.9 + 0.1 * ((row + int(x)) % 3 == 0));
          setVertical(cr, y + T * 0.1, shade(c, 1.25), y, shade(c, 0.7));
          cairo_fill_preserve(cr);
          setColor(cr, inkOf(plate), 0.8);
          cairo_set_line_width(cr, 0.7);
          cairo_stroke(cr);
        }
      }
      break;
    }
    case ArmourStyle::Plate: {
      // Breast plate above, banded belly plates below.
      cairo_move_to(cr, -chest * 0.95, T * 0.5);
      cairo_curve_to(cr, -chest, T * 0.8, -chest * 0.6, T * 0.97, 0, T * 0.98);
      cairo_curve_to(cr, chest * 0.8, T * 0.97, chest * 1.1, T * 0.8, chest * 1.0, T * 0.5);
      cairo_close_path(cr);
      paintMetal(cr, plate, {chest * 0.4, T}, {-chest, T * 0.5}, ink);
      for (int band = 0; band < 3; ++band) {
        double y = T * 0.2 + band * T * 0.1;
        roundedRect(cr, -waist - 1, y, waist * 2 + b.belly + 2, T * 0.11, 2);
        paintMetal(cr, shade(plate, 0.92), {0, y + T * 0.11}, {0, y}, ink);
      }
      break;
    }
    case ArmourStyle::Vest: {
      cairo_move_to(cr, -chest * 0.9, T * 0.95);
      cairo_line_to(cr, -waist, T * 0.12);
      cairo_line_to(cr, waist + b.belly, T * 0.12);
      cairo_line_to(cr, chest * 0.75, T * 0.75);
      cairo_line_to(cr, chest * 0.15, T * 0.9);
      cairo_close_path(cr);
      paintShape(cr, plate, {0, T}, {-chest, T * 0.2}, ink);
      for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 3; ++j) {
          cairo_arc(cr, -chest * 0.5 + j * chest * 0.55, T * (0.3 + k * 0.18), 1.2, 0, 2 * kPi);
          setColor(cr, trim);
          cairo_fill(cr);
        }
      }
      break;
    }
    case ArmourStyle::Robe:
    case ArmourStyle::Cloth: {
      // The crossed collar: the right lapel over the left, down to the belt.
      cairo_move_to(cr, -chest * 0.1, T * 1.0);
      cairo_curve_to(cr, chest * 0.4, T * 0.75, chest * 0.6, T * 0.4, waist * 0.5, T * 0.15);
      setColor(cr, look.armour == ArmourStyle::Robe ? trim : shade(look.tunic, 1.35));
      cairo_set_line_width(cr, 2.6);
      cairo_stroke_preserve(cr);
      setColor(cr, inkOf(look.tunic), 0.6);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    }
    case ArmourStyle::Bare: {
      // Chest and belly lines, war paint.
      cairo_move_to(cr, chest * 0.1, T * 0.78);
      cairo_curve_to(cr, chest * 0.6, T * 0.68, chest * 0.9, T * 0.65, chest * 0.95, T * 0.6);
      setColor(cr, shade(look.skin, 0.6), 0.8);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
      if (look.warPaint) {
        for (int k = 0; k < 3; ++k) {
          double y = T * (0.45 + k * 0.12);
          cairo_move_to(cr, -chest * 0.6, y);
          cairo_curve_to(cr, -chest * 0.1, y + 3, chest * 0.3, y - 2, chest * 0.8, y + 1);
          setColor(cr, look.trim, 0.85);
          cairo_set_line_width(cr, 1.8);
          cairo_stroke(cr);
        }
      }
      break;
    }
  }
  if (look.armour == ArmourStyle::Plate || look.armour == ArmourStyle::Lamellar ||
      look.armour == ArmourStyle::Robe) {
    // The round breast mirror on its cords.
    double r = chest * 0.36;
    Vec2 c{chest * 0.38, T * 0.68};
    // The cords are stroked first so that the disc hides their lower ends.
    cairo_move_to(cr, c.x - r, c.y + r * 0.3);
    cairo_line_to(cr, -chest * 0.7, T * 0.95);
    cairo_move_to(cr, c.x + r * 0.3, c.y + r);
    cairo_line_to(cr, chest * 0.2, T * 1.0);
    setColor(cr, shade(trim, 0.7));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    paintMetal(cr, trim, c + Vec2{-r * 0.5, r}, c + Vec2{r * 0.5, -r}, ink);
    cairo_arc(cr, c.x, c.y, r * 0.62, 0, 2 * kPi);
    paintMetal(cr, shade(plate, 1.15), c + Vec2{-r * 0.4, r * 0.6}, c + Vec2{r * 0.4, -r * 0.6}, ink);
  }
}

void Painter::torso() {
  double T = b.torso;
  // A full breath widens the chest by 4%, so 25 becomes 26, while the waist stays as it is.
  double chest = b.chest * (1 + 0.04 * pose.breath), waist = b.waist;
  enterFrame(cr, s.hip, s.torsoAngle - kPi / 2);
  // Rebuilt for each use because cairo_clip and cairo_stroke consume the path. The last pass inks
  // the edge again over the armour, which may have covered the inner half of the first outline.
  auto outline = [&] {
    cairo_move_to(cr, -waist, -2);
    cairo_curve_to(cr, -waist * 1.05, T * 0.3, -chest * 1.02, T * 0.5, -chest * 0.9, T * 0.82);
    cairo_curve_to(cr, -chest * 0.8, T * 0.98, -chest * 0.4, T * 1.04, 0, T * 1.04);
    cairo_curve_to(cr, chest * 0.5, T * 1.04, chest * 1.02, T * 0.92, chest, T * 0.66);
    cairo_curve_to(cr, chest * 0.98, T * 0.45, waist + b.belly * 1.2, T * 0.35, waist + b.belly, T * 0.15);
    cairo_line_to(cr, waist * 0.95, -2);
    cairo_close_path(cr);
  };
  Rgb body = look.armour == ArmourStyle::Bare ? look.skin
             : look.armour == ArmourStyle::Robe ? look.robeColor
                                                : look.tunic;
  outline();
  paintShape(cr, body, {chest * 0.3, T}, {-chest, T * 0.2}, look.ink);
  cairo_save(cr);
  outline();
  cairo_clip(cr);
  armourOnTorso(chest, waist);
  cairo_restore(cr);
  outline();
  setColor(cr, inkOf(body));
  cairo_set_line_width(cr, look.ink.width);
  cairo_stroke(cr);
  // Belt with a beast-face buckle.
  double beltY = T * 0.06, beltH = T * 0.12;
  roundedRect(cr, -waist - 1.5, beltY, waist * 2 + b.belly + 3, beltH, 1.5);
  paintShape(cr, look.belt, {0, beltY + beltH}, {0, beltY}, look.ink);
  Vec2 buckle{waist * 0.55 + b.belly, beltY + beltH / 2};
  // The squash applies to the path alone: it is undone before paintMetal, so the buckle is an
  // ellipse while its outline keeps an even width.
  cairo_save(cr);
  cairo_translate(cr, buckle.x, buckle.y);
  cairo_scale(cr, 1, 0.8);
  cairo_arc(cr, 0, 0, beltH * 0.7, 0, 2 * kPi);
  cairo_restore(cr);
  paintMetal(cr, look.trim, buckle + Vec2{0, beltH}, buckle - Vec2{0, beltH}, look.ink);
  cairo_restore(cr);
}

// A skirt covers both thighs: from the belt to a hem `length` down each leg. A cloth robe
// is cut the same way, longer, and hangs under the armoured skirt.
void Painter::skirt() {
  if (look.robe > 0) hem(look.robe, false);
  if (look.skirt > 0) hem(look.skirt, true);
}

void Painter::hem(double len, bool armoured) {
  Vec2 fwd = forward(), up = spineUp();
  Vec2 waistBack = s.hip - fwd * (b.waist + 1.5) + up * (b.torso * 0.08);
  Vec2 waistFront = s.hip + fwd * (b.waist + b.belly + 1.5) + up * (b.torso * 0.08);
  // Finds the point `len` down a leg, past the knee onto the shin when needed and no further than
  // the ankle. With a thigh of 30 and a shin of 28, a length of 44 ends halfway down the shin.
  auto alongLeg = [&](int i) {
    if (len <= b.thigh) return lerp(s.hipJoint[i], s.knee[i], len / b.thigh);
    return lerp(s.knee[i], s.ankle[i], std::min(1.0, (len - b.thigh) / b.shin));
  };
  Vec2 a = alongLeg(kNear), c = alongLeg(kFar);
  // Picked by x, not by leg, since the near and far legs change places as the figure walks; fixed
  // sides would make the outline cross itself.
  Vec2 front = a.x > c.x ? a : c, back = a.x > c.x ? c : a;
  double flare = armoured ? 4 : 6;
  front = front + Vec2{flare, 0};
  // Subtracting a negative y lifts the corner: at capeFlow 1 the back of an armoured skirt moves
  // 10 back and 3 up.
  back = back - Vec2{flare + pose.capeFlow * 6, -pose.capeFlow * 3};
  double hemY = std::min(front.y, back.y);
  double sway = std::sin(pose.phase * 2 * kPi) * 1.5;
  // The two control points sway in opposite directions, so the hem ripples while its ends stay
  // with the legs.
  Vec2 h1{lerp(back, front, 0.33).x, hemY - 2 + sway}, h2{lerp(back, front, 0.66).x, hemY + 1 - sway};
  auto outline = [&] {
    cairo_move_to(cr, waistBack.x, waistBack.y);
    cairo_curve_to(cr, waistBack.x - 2, lerp(waistBack, back, 0.5).y, back.x, back.y + 4, back.x, back.y);
    cairo_curve_to(cr, h1.x, h1.y, h2.x, h2.y, front.x, front.y);
    cairo_curve_to(cr, front.x, front.y + 4, waistFront.x + 3, lerp(waistFront, front, 0.5).y, waistFront.x,
                   waistFront.y);
    cairo_close_path(cr);
  };
  Rgb cloth = armoured ? look.plate : look.robeColor;
  outline();
  if (armoured) paintMetal(cr, cloth, waistFront + up * 4, back, look.ink);
  else paintShape(cr, cloth, waistFront, back, look.ink, 0.2);
  cairo_save(cr);
  outline();
  cairo_clip(cr);
  if (armoured) {
    // Rows of small plates, each row overlapping the one below.
    int rows = std::max(2, int(len / 6));
    for (int k = 0; k < rows; ++k) {
      double t = (k + 0.15) / rows;
      Vec2 l = lerp(waistBack, back, t) - Vec2{3, 0}, r = lerp(waistFront, front, t) + Vec2{3, 0};
      Vec2 d = r - l;
      // At least three columns, so the division by `count` below holds even when the edges draw
      // together. Odd rows shift by half a column and run past the front edge, where the clip cuts
      // them.
      int count = std::max(3, int(length(d) / 4.5));
      for (int j = 0; j <= count; ++j) {
        Vec2 p = l + d * ((j + 0.5 * (k % 2)) / count);
        roundedRect(cr, p.x - 2.1, p.y - len / rows, 4.2, len / rows + 1, 1.2);
        setVertical(cr, p.y, shade(cloth, 1.2), p.y - len / rows, shade(cloth, 0.72));
        cairo_fill_preserve(cr);
        setColor(cr, inkOf(cloth), 0.7);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
      }
    }
    // Split between the thighs.
    Vec2 mid = lerp(a, c, 0.5);
    cairo_move_to(cr, s.hip.x, s.hip.y);
    cairo_line_to(cr, mid.x, mid.y - 3);
    setColor(cr, inkOf(cloth), 0.9);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  } else {
    for (double t : {0.3, 0.55, 0.8}) {
      Vec2 top = lerp(waistBack, waistFront, t), bottom = lerp(back, front, t);
      cairo_move_to(cr, top.x, top.y);
      cairo_line_to(cr, bottom.x, bottom.y);
      setColor(cr, shade(cloth, 0.7), 0.5);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  // Drawn outside the clip, so the trim keeps its full width along the hem's own curve; inside,
  // its lower half would be cut off.
  cairo_move_to(cr, back.x, back.y);
  cairo_curve_to(cr, h1.x, h1.y, h2.x, h2.y, front.x, front.y);
  setColor(cr, armoured ? look.trim : shade(look.trim, 0.9));
  cairo_set_line_width(cr, armoured ? 2.2 : 1.6);
  cairo_stroke(cr);
}

void Painter::neckAndHead() {
  // The neck follows the head's angle rather than the torso's, and the head then covers its upper
  // end.
  Vec2 neckTop = s.neck + polar(s.headAngle, b.neck);
  paintCapsule(cr, s.neck, b.armThickness * 1.05, neckTop, b.armThickness * 0.95, shade(look.skin, 0.9), look.ink);
  paintHead(cr, look, s.head, s.headAngle - kPi / 2, b.headRadius, pose.capeFlow, pose.phase);
}

}  // namespace

Grip gripOf(const Look& look) { return Grip{look.weapon.farGrip}; }

void paintFighter(cairo_t* cr, const Fighter& fighter, const Pose& pose) {
  // The shadow follows the stance. With feet at x = -42 and -62 and the hip at -52, it is centred
  // on -52, and the spread of 10 adds 8 to the size taken from the chest.
  double spread = std::fabs(pose.footNear.x - pose.footFar.x) * 0.5;
  double centre = (pose.footNear.x + pose.footFar.x + pose.hip.x) / 3;
  groundShadow(cr, centre, fighter.build.chest * 1.6 + spread * 0.8);
  paintFigure(cr, fighter.build, fighter.look, pose);
}

void paintFigure(cairo_t* cr, const Build& build, const Look& look, const Pose& pose, unsigned parts) {
  Painter p{cr, build, look, pose, solvePose(build, pose, gripOf(look))};
  const Skeleton& s = p.s;
  bool hasWeapon = look.weapon.kind != WeaponKind::None;
  // The weapon is either in front or behind, so a blended value passing 0.5 moves it from one
  // layer to the other at once.
  bool behind = pose.weaponBehind > 0.5;
  if ((parts & kCape) && look.cape) p.cape();
  if ((parts & kCape) && look.quiver) p.quiver();
  if ((parts & kWeapon) && hasWeapon && behind) paintWeapon(cr, look, s.weaponAt, s.weaponAngle);
  if (parts & kFarLeg) p.leg(kFar);
  if ((parts & kFarArm) && look.weapon.paired && !behind) {
    // The second weapon of a pair sits at the far wrist, beneath the far arm, and is turned 0.25
    // radians from the first so that the two do not run parallel.
    Vec2 pairAt = s.wrist[kFar];
    paintWeapon(cr, look, pairAt, s.weaponAngle + 0.25);
  }
  if (parts & kFarArm) p.arm(kFar, true);
  if (parts & kTorso) p.torso();
  if (parts & kNearLeg) p.leg(kNear);
  if (parts & kSkirt) p.skirt();
  if (parts & kHead) p.neckAndHead();
  // Painted after the body so the shield covers it, although the far arm that carries it lies
  // beneath.
  if ((parts & kFarArm) && look.shield) paintShield(cr, look, s.wrist[kFar]);
  if ((parts & kWeapon) && hasWeapon && !behind) {
    if (pose.smear > 0.01) paintSwingTrail(cr, look.weapon, s.weaponAt, pose.smearFrom, s.weaponAngle, pose.smear);
    paintWeapon(cr, look, s.weaponAt, s.weaponAngle, pose.nearOnWeapon);
    // The weapon now lies over the far arm painted earlier, so that hand is painted again on top
    // of the shaft. With a pair or a shield the far hand is busy with something else.
    if ((parts & kFarArm) && pose.farOnWeapon > 0.5 && !look.weapon.paired && !look.shield) p.fist(kFar);
  }
  // Last, so the near hand closes over the grip and the arm passes in front of everything.
  if (parts & kNearArm) p.arm(kNear, true);
}

}  // namespace assetgen
