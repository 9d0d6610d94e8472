/*
 * Paints the decorated pieces of the interface with cairo (lacquer and parchment faces, gold rims,
 * panels, buttons, captions, digit strips) and writes finished pictures as PNG files. The small
 * helpers leave a path or a colour source on the context for the caller to fill, stroke or clip;
 * the larger ones stack them from back to front: shadow, face, rim, then ornament or caption.
 * paintPicture drives a whole picture: it makes the canvas, runs the drawing callback, adds grain
 * to the finished pixels, encodes them and writes the file. Scattered detail comes from seeded
 * noise, and both pixel passes, grain and dimming, share one loop that keeps alpha as it was.
 */
#include "tools/assetgen/common/Paint.h"

#include <algorithm>
#include <zlib.h>

#include <cmath>

#include "game/rules/AssetFolders.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {

// Adds a closed box to the current path without painting it. The radius is cut to half the shorter
// side, so a 100 × 20 box asked for radius 18 gets 10 and ends in half circles.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min(r, std::min(w, h) / 2);
  // Without a new sub-path, cairo_arc would draw a line from the current point to the first
  // corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Walks points * 2 corners, starting straight up and alternating the outer and inner radius. Five
// points give ten corners 36 degrees apart. The path is left for the caller to paint.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < points * 2; ++i) {
    double a = -kPi / 2 + i * kPi / points;
    double r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The middle colour sits at `midAt`, a fraction of the gradient's length from 0 to 1; moving it
// off the centre widens the light or the dark part.
void addStops(cairo_pattern_t* pattern, Rgb light, Rgb mid, Rgb dark, double midAt) {
  cairo_pattern_add_color_stop_rgb(pattern, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(pattern, midAt, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1, dark.r, dark.g, dark.b);
}

// Sets the source and paints nothing. Beyond y0 and y1 cairo extends the end colours, so an end
// with alpha 0 stays clear past its edge.
void setVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alphaTop, double alphaBottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alphaTop);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alphaBottom);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so ours can be dropped as soon as the
  // source is set.
  cairo_pattern_destroy(p);
}

// The stop at 0.4 has 0.45 of the alpha where a straight fade would have 0.6, which gives a bright
// core with a long faint skirt that reaches 0 at `radius`.
void setGlow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.4, color.r, color.g, color.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void fillGlow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha) {
  setGlow(cr, cx, cy, radius, color, alpha);
  // The arc joins on to any current point, so the context should come with an empty path.
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_fill(cr);
}

void dropShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha) {
  // Stacked translucent boxes growing outward read as a soft blur at a fraction of its cost.
  const int steps = 6;
  // Each box adds a sixth of `alpha`, and the radius grows with the box to keep the corners
  // concentric. Layers composite rather than add: with alpha 0.45 each has 0.075, and the middle,
  // under all six, reaches 1 - 0.925^6, about 0.37.
  for (int i = steps; i >= 1; --i) {
    double grow = spread * i / steps;
    roundedRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
    cairo_fill(cr);
  }
}

// Fills the box from a lighter top through `base` at 45 % of the height to a dark foot, then lays
// the sheen inside a clip of the same outline. The save and restore pair ends that clip, so later
// drawing is not cut to this face.
void lacquerFace(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  Rgb top = shade(base, 1.18), mid = base, foot = shade(base, 0.55);
  addStops(p, top, mid, foot, 0.45);
  roundedRect(cr, x, y, w, h, r);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Sheen: a pale band over the upper third, as on polished lacquer.
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, r);
  cairo_clip(cr);
  setVertical(cr, y, palette::kWhite, y + h * 0.45, palette::kWhite, 0.28, 0);
  roundedRect(cr, x + r * 0.4, y + 2, w - r * 0.8, h * 0.42, r * 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Strokes a gold line that lies wholly inside the box, so it can be drawn over the edge of a face
// of the same size.
void goldRim(cairo_t* cr, double x, double y, double w, double h, double r, double width) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  addStops(p, palette::kGoldLight, palette::kGold, palette::kGoldDark);
  // A stroke is centred on its path, so moving the path in by half the width puts the outer edge
  // on the box; the radius shrinks by the same amount to keep the corners parallel.
  double inset = width / 2;
  roundedRect(cr, x + inset, y + inset, w - width, h - width, std::max(0.0, r - inset));
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  // A hairline of dark inside the rim separates it from the face.
  roundedRect(cr, x + width + 0.5, y + width + 0.5, w - 2 * width - 1, h - 2 * width - 1, std::max(0.0, r - width));
  cairo_set_source_rgba(cr, 0.2, 0.08, 0.02, 0.55);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void parchmentFace(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t seed) {
  roundedRect(cr, x, y, w, h, r);
  setVertical(cr, y, palette::kParchment, y + h, shade(palette::kParchment, 0.9));
  // The path is kept through the fill because the clip below uses it to hold fibres and edge
  // strokes inside the sheet.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Fibres: short faint strokes, mostly horizontal.
  Dice dice(seed);
  // One fibre for each 90 square pixels: a 300 × 180 sheet gets 600.
  int fibres = static_cast<int>(w * h / 90);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < fibres; ++i) {
    // Each fibre takes five numbers from the dice in a fixed order: x, y, length, angle, tone.
    // Adding or moving a draw changes all the fibres after it.
    double fx = x + dice.unit() * w, fy = y + dice.unit() * h, len = dice.range(4, 14);
    double a = dice.range(-0.3, 0.3);
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + len * std::cos(a), fy + len * std::sin(a));
    bool dark = dice.unit() < 0.6;
    cairo_set_source_rgba(cr, dark ? 0.55 : 1, dark ? 0.42 : 0.97, dark ? 0.25 : 0.88, dark ? 0.10 : 0.18);
    cairo_stroke(cr);
  }
  // Darkened, slightly burnt edge.
  double edge = std::min(w, h) * 0.18;
  // Four rings step inward, each one pixel wider than the step so that no gap shows between them.
  // With a shorter side of 200 the edge is 36: rings at 0, 9, 18 and 27, each 10 wide, the outer
  // half of the first cut off by the clip.
  for (int i = 0; i < 4; ++i) {
    double inset = edge * i / 4;
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, r - inset));
    cairo_set_source_rgba(cr, 0.45, 0.30, 0.14, 0.07);
    cairo_set_line_width(cr, edge / 4 + 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The curl is drawn in a space where `size` is 40 units, so line widths scale too: at size 30 the
// stroke is 2.4 pixels. Mirroring negates x, which moves the tail from the left to the right.
// `size` must not be 0, since cairo rejects a scale of zero and the context then stays in error.
void cloudCurl(cairo_t* cr, double cx, double cy, double size, Rgb color, double alpha, bool mirrored) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, mirrored ? -size / 40 : size / 40, size / 40);
  // A spiral head with a tail: two arcs and a sweeping stroke.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3.2);
  setColor(cr, color, alpha);
  cairo_arc(cr, 6, 0, 9, kPi * 0.9, kPi * 2.6);
  cairo_stroke(cr);
  cairo_arc(cr, 6, 0, 4, kPi * 1.2, kPi * 2.7);
  cairo_stroke(cr);
  cairo_move_to(cr, -3, 3);
  cairo_curve_to(cr, -10, 10, -18, 6, -20, -2);
  cairo_stroke(cr);
  cairo_arc(cr, -14, -4, 5, kPi * 0.2, kPi * 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void cornerBrackets(cairo_t* cr, double x, double y, double w, double h, double size) {
  cairo_set_line_width(cr, std::max(2.0, size / 6));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  setColor(cr, palette::kGold);
  const double cornersX[] = {x, x + w, x, x + w}, cornersY[] = {y, y, y + h, y + h};
  for (int i = 0; i < 4; ++i) {
    // sx and sy point from the corner into the box: i = 3 is bottom right, so both are -1. The
    // same strokes then serve all four corners, a long L on the corner and a short one nested
    // inside it.
    double sx = i % 2 ? -1 : 1, sy = i < 2 ? 1 : -1;
    double cx = cornersX[i], cy = cornersY[i];
    cairo_move_to(cr, cx, cy + sy * size);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + sx * size, cy);
    cairo_move_to(cr, cx + sx * size * 0.35, cy + sy * size * 0.6);
    cairo_line_to(cr, cx + sx * size * 0.35, cy + sy * size * 0.35);
    cairo_line_to(cr, cx + sx * size * 0.6, cy + sy * size * 0.35);
    cairo_stroke(cr);
  }
}

// Radius, rim and shadow are taken from the shorter side of the full box, before the inset. For
// 300 × 200 that gives radius 18 (capped), rim 7 and spread 4. The seed affects the dark lacquer
// and parchment faces; plain lacquer ignores it.
void framedPanel(cairo_t* cr, double x, double y, double w, double h, PanelFace face, uint32_t seed) {
  double r = std::min(18.0, std::min(w, h) * 0.12);
  double rim = std::max(3.0, std::min(w, h) * 0.035);
  double s = std::min(w, h);
  // Keep the shadow inside the picture: the panel is inset by the shadow's spread.
  double spread = std::max(2.0, s * 0.02);
  x += spread;
  y += spread;
  w -= 2 * spread;
  h -= 2 * spread;
  dropShadow(cr, x, y + spread * 0.5, w, h, r, spread, 0.45);
  switch (face) {
    case PanelFace::Lacquer: lacquerFace(cr, x, y, w, h, r, palette::kLacquer); break;
    case PanelFace::DarkLacquer: {
      lacquerFace(cr, x, y, w, h, r, palette::kLacquerDeep);
      cairo_save(cr);
      roundedRect(cr, x, y, w, h, r);
      cairo_clip(cr);
      // Faint cloud pattern woven into the dark face.
      Dice dice(seed);
      for (double py = y + 30; py < y + h; py += 54) {
        // Truncating (py - y) / 54 gives the row number, and odd rows shift by 40, half the column
        // step of 80, so the curls are staggered.
        for (double px = x + 30 + (static_cast<int>((py - y) / 54) % 2) * 40; px < x + w; px += 80) {
          cloudCurl(cr, px + dice.range(-4, 4), py, 30, palette::kGold, 0.07, dice.unit() < 0.5);
        }
      }
      cairo_restore(cr);
      break;
    }
    // The lacquer underneath shows as a border around the sheet, which is inset by 2.2 rims: 15.4
    // pixels for a rim of 7.
    case PanelFace::Parchment:
      roundedRect(cr, x, y, w, h, r);
      setColor(cr, palette::kLacquer);
      cairo_fill(cr);
      parchmentFace(cr, x + rim * 2.2, y + rim * 2.2, w - rim * 4.4, h - rim * 4.4, r * 0.6, seed);
      break;
  }
  // The rim comes after the face so that it covers the face's edge. Boxes with a shorter side
  // under 60 go without brackets.
  goldRim(cr, x, y, w, h, r, rim);
  if (s >= 60) cornerBrackets(cr, x + rim * 2.6, y + rim * 2.6, w - rim * 5.2, h - rim * 5.2, s * 0.07);
}

// The curls mirror each other with their tails towards the caption. Each is centred 34 pixels from
// its end and reaches less than 20 from there, so keeping 62 pixels free per side (124 in all)
// leaves a gap beside the text.
void titleBand(cairo_t* cr, double x, double y, double w, double h, const std::string& caption) {
  lacquerFace(cr, x, y, w, h, h * 0.3, palette::kLacquer);
  goldRim(cr, x, y, w, h, h * 0.3, 3);
  cloudCurl(cr, x + 34, y + h / 2, 34, palette::kGold, 0.7, true);
  cloudCurl(cr, x + w - 34, y + h / 2, 34, palette::kGold, 0.7, false);
  // Between the curls.
  if (!caption.empty()) goldCaption(cr, caption, x + w / 2, y + h / 2, h * 0.55, w - 124);
}

// A `maxWidth` of 0 or less skips the fitting and keeps `size`. The measuring style is bold
// because gradientText draws bold, and the outline is worked out from the fitted size: 6.4 at size
// 40, never under 2.
void goldCaption(cairo_t* cr, const std::string& text, double x, double y, double size, double maxWidth) {
  if (maxWidth > 0) {
    TextStyle style;
    style.size = size;
    style.bold = true;
    size = fittedSize(cr, text, style, maxWidth);
  }
  gradientText(cr, text, x, y, size, palette::kGoldLight, palette::kGold, std::max(2.0, size * 0.16),
               {0.22, 0.05, 0.02});
}

void gradientText(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb top, Rgb bottom,
                  double outline, Rgb outlineColor, const std::string& family) {
  TextStyle style;
  style.family = family;
  style.size = size;
  style.bold = true;
  style.outline = outline;
  style.outlineColor = outlineColor;
  style.color = bottom;
  drawText(cr, text, x, y, style);
  // Lay the gradient over the solid fill, masked by the same glyphs.
  style.outline = 0;
  style.color = palette::kWhite;
  // The white text goes into a group of its own, and the group's alpha becomes the mask. Its
  // colour has no effect on the result.
  cairo_push_group(cr);
  drawText(cr, text, x, y, style);
  cairo_pattern_t* mask = cairo_pop_group(cr);
  // The source is set after the pop, because popping a group restores the state from before the
  // push. The ramp runs around y: for size 40 at y = 100 it goes from 80 to 118.
  setVertical(cr, y - size * 0.5, top, y + size * 0.45, bottom);
  cairo_mask(cr, mask);
  cairo_pattern_destroy(mask);
}

// A `captionSize` or `captionRoom` of 0 or less means a value derived from the button. Pressing
// moves the face down, darkens it and tightens the shadow, while the canvas and face sizes stay
// the same, so the two pictures can be swapped in place.
void captionButton(Canvas& canvas, const std::string& caption, bool pressed, Rgb base, double captionSize,
                   double captionRoom) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  double margin = std::max(3.0, h * 0.07), r = h * 0.28, drop = pressed ? margin * 0.35 : 0;
  // The face sits above the middle to leave room for the shadow below. With h = 100 the margin is
  // 7 and the raised face ends at 90.2; the shadow's offset of 3.5 and spread of 6.3 then end at
  // 100, the canvas edge.
  double bx = margin, by = margin * 0.6 + drop, bw = w - 2 * margin, bh = h - 2 * margin;
  dropShadow(cr, bx, by + (pressed ? 1 : margin * 0.5), bw, bh, r, margin * (pressed ? 0.5 : 0.9), 0.5);
  lacquerFace(cr, bx, by, bw, bh, r, pressed ? shade(base, 0.72) : base);
  goldRim(cr, bx, by, bw, bh, r, std::max(2.5, h * 0.06));
  double size = captionSize > 0 ? captionSize : bh * 0.52;
  cairo_save(cr);
  // The pressed caption is drawn into a group and faded as a whole; fading its layers one by one
  // would let the outline show through the letters.
  if (pressed) cairo_push_group(cr);
  goldCaption(cr, caption, w / 2, by + bh / 2, size, captionRoom > 0 ? captionRoom : bw - h * 0.4);
  if (pressed) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.82);
  }
  cairo_restore(cr);
  if (pressed) {
    // The pressed face sits in shadow from the rim above it.
    cairo_save(cr);
    roundedRect(cr, bx, by, bw, bh, r);
    cairo_clip(cr);
    setVertical(cr, by, {0, 0, 0}, by + bh * 0.4, {0, 0, 0}, 0.35, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

// The shadow reaches 1.11 radii below the given centre in both states, since the pressed one sinks
// by 0.03 but has 0.03 less offset. The canvas needs that much room.
void roundButtonBase(cairo_t* cr, double cx, double cy, double radius, bool pressed, Rgb base) {
  double drop = pressed ? radius * 0.03 : 0;
  cy += drop;
  for (int i = 5; i >= 1; --i) {
    cairo_arc(cr, cx, cy + radius * (pressed ? 0.02 : 0.05), radius + radius * 0.06 * i / 5, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.1);
    cairo_fill(cr);
  }
  Rgb face = pressed ? shade(base, 0.7) : base;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.4, radius * 0.1, cx, cy, radius);
  Rgb light = shade(face, 1.25), dark = shade(face, 0.5);
  addStops(p, light, face, dark, 0.6);
  cairo_arc(cr, cx, cy, radius * 0.9, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // For radius 100 the face reaches 90, the ring covers 86 to 98 and so hides the face's edge, and
  // the dark line at 85 lies just inside the ring.
  double ring = radius * 0.12;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - radius, 0, cy + radius);
  addStops(g, palette::kGoldLight, palette::kGold, palette::kGoldDark);
  cairo_arc(cr, cx, cy, radius - ring / 2 - radius * 0.02, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, ring);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, cx, cy, radius - ring - radius * 0.03, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0.2, 0.07, 0.02, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Draws 0 to 9 side by side in one picture, digit d in the cell starting at d * w. The clip keeps
// a wide glyph or outline out of its neighbour's cell, and the last argument turns grain off.
void paintDigits(const Context& context, const std::string& name, int w, int h, const DigitStyle& style) {
  paintPicture(context, name, 10 * w, h, [&](Canvas& c) {
    cairo_t* cr = c.cr();
    for (int d = 0; d < 10; ++d) {
      cairo_save(cr);
      cairo_rectangle(cr, d * w, 0, w, h);
      cairo_clip(cr);
      gradientText(cr, std::to_string(d), d * w + w / 2.0, style.middle, style.size, style.top, style.bottom,
                   style.outline, style.outlineColor, "DejaVu Sans");
      cairo_restore(cr);
    }
  }, 0);
}

namespace {

// Calls `visit` with each pixel's premultiplied channels (0 … 255) as doubles.
template <typename Visit>
void forEachPixel(const Canvas& canvas, Visit visit) {
  cairo_surface_t* surface = cairo_get_target(canvas.cr());
  // Cairo must finish pending drawing before the pixels are touched directly, and must be told
  // afterwards that they changed.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < canvas.height(); ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      uint32_t p = row[x];
      double a = p >> 24;
      if (a == 0) continue;
      double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      visit(x, y, a, r, g, b);
      // A premultiplied channel may not exceed its alpha, so results are clamped to it: with alpha
      // 128, a value of 150 becomes 128. Adding 0.5 rounds to the nearest whole number.
      auto put = [a](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, a) + 0.5); };
      row[x] = static_cast<uint32_t>(a) << 24 | put(r) << 16 | put(g) << 8 | put(b);
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

namespace {

// Writes a PNG chunk: length, type, data, checksum, with numbers high byte first. The length
// counts the data alone while the checksum also covers the type, so `start` is taken after the
// length is written.
void appendChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  auto put32 = [&out](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
  };
  put32(static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::vector<uint8_t> encodePngQuickly(const engine::Image& image) {
  bool opaque = true;
  // If no pixel is translucent the alpha channel is dropped, which saves a quarter of the raw
  // bytes.
  for (size_t i = 3; i < image.pixels.size(); i += 4) opaque = opaque && image.pixels[i] == 255;
  int channels = opaque ? 3 : 4;
  size_t rowBytes = static_cast<size_t>(image.width) * channels;
  // Every row with the Up filter: of the filters it is the quickest to undo, which the game does
  // each time it loads the picture (the Paeth filter took libpng 40 % longer on the title's
  // background); one fixed choice keeps encoding quick and the bytes stable.
  std::vector<uint8_t> filtered((rowBytes + 1) * image.height), previous(rowBytes, 0), row(rowBytes);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      for (int c = 0; c < channels; ++c) row[x * channels + c] = image.at(x, y)[c];
    }
    uint8_t* out = filtered.data() + y * (rowBytes + 1);
    out[0] = 2;
    // The difference wraps modulo 256, and the decoder's sum wraps back: 10 below 20 is stored as
    // 246, and 246 + 20 gives 10 again. The first row is measured against zeros.
    for (size_t i = 0; i < rowBytes; ++i) out[1 + i] = static_cast<uint8_t>(row[i] - previous[i]);
    // The swap saves a copy; the old row left in `row` is fully overwritten on the next pass.
    previous.swap(row);
  }
  // compressBound gives the largest size the result can have; compress2 then replaces it with the
  // real size, to which the buffer is cut.
  uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
  std::vector<uint8_t> packed(packedSize);
  compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 3);
  packed.resize(packedSize);
  std::vector<uint8_t> header(13, 0);
  for (int i = 0; i < 4; ++i) {
    header[i] = static_cast<uint8_t>(image.width >> (24 - 8 * i));
    header[4 + i] = static_cast<uint8_t>(image.height >> (24 - 8 * i));
  }
  // Eight bits per channel, then the colour type: 2 for RGB, 6 for RGBA. The last three header
  // bytes stay 0: standard compression, standard filtering, no interlacing.
  header[8] = 8;
  header[9] = opaque ? 2 : 6;
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});
  return png;
}

void paintPicture(const Context& context, const std::string& name, int w, int h,
                  const std::function<void(Canvas&)>& draw, double grain) {
  const std::string path = rules::assetPath(rules::kUiFolder, name);
  Canvas canvas(w, h);
  draw(canvas);
  uint32_t seed = 0;
  // The grain's seed is a hash of the path, so a picture keeps its grain from run to run and
  // differently named pictures get different seeds in general. The cast gives the same hash
  // whether char is signed or not.
  for (char c : path) seed = seed * 131 + static_cast<unsigned char>(c);
  if (grain > 0) addGrain(canvas, grain, seed);
  context.writeFile(path, encodePngQuickly(canvas.toImage()));
}

namespace {

// Smooth value noise over a canvas, from a lattice of random values computed once. When the
// cell width divides the canvas width the noise wraps across the sides, as the backgrounds need.
class WashNoise {
 public:
  // Without wrapping, the lattice needs a column past the last cell: width 100 with cells of 8
  // gives 14 columns, and x = 99 reads columns 12 and 13. With width 96 there are 12, and x = 95
  // reads 11 and 0. The stored values lie in [-0.5, 0.5).
  WashNoise(int width, int height, int cellX, int cellY, uint32_t seed)
      : cellX_(cellX), cellY_(cellY), columns_((width + cellX - 1) / cellX + 1), wraps_(width % cellX == 0) {
    if (wraps_) columns_ = width / cellX;
    rows_ = (height + cellY - 1) / cellY + 2;
    values_.resize(static_cast<size_t>(columns_) * rows_);
    for (int y = 0; y < rows_; ++y) {
      for (int x = 0; x < columns_; ++x) values_[y * columns_ + x] = hashUnit(x, y, cellX * 131 + cellY, seed) - 0.5;
    }
  }
  // Blends the four lattice values around the pixel. The curve on tx and ty flattens at both ends,
  // so cell borders show no crease. x and y must lie on the canvas, as the indices are not
  // checked.
  double at(int x, int y) const {
    int ix = x / cellX_, iy = y / cellY_;
    double tx = static_cast<double>(x % cellX_) / cellX_, ty = static_cast<double>(y % cellY_) / cellY_;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    int ix1 = wraps_ ? (ix + 1) % columns_ : ix + 1;
    const double* top = &values_[iy * columns_];
    const double* bottom = top + columns_;
    double a = top[ix] + (top[ix1] - top[ix]) * tx, b = bottom[ix] + (bottom[ix1] - bottom[ix]) * tx;
    return a + (b - a) * ty;
  }

 private:
  int cellX_, cellY_, columns_, rows_ = 0;
  bool wraps_;
  std::vector<double> values_;
};

}  // namespace

void addGrain(const Canvas& canvas, double amount, uint32_t seed) {
  // A wash of streaks a few pixels long, like dry brush on paper. Smooth noise rather than
  // per-pixel speckle, which would also make the pictures slow to compress.
  WashNoise wash(canvas.width(), canvas.height(), 8, 3, seed + 7);
  WashNoise fibre(canvas.width(), canvas.height(), 24, 6, seed + 9);
  forEachPixel(canvas, [&](int x, int y, double a, double& r, double& g, double& b) {
    // The two washes add up to at most 0.9 + 0.6 either way, so an amount of 0.1 keeps the factor
    // between 0.85 and 1.15. One factor for the three channels keeps the hue, except where the
    // clamp to alpha cuts a bright one.
    double k = 1 + amount * (wash.at(x, y) * 1.8 + fibre.at(x, y) * 1.2);
    r *= k;
    g *= k;
    b *= k;
  });
}

// Pulls the channels towards their grey by `desaturate` (0 keeps the colour, 1 leaves grey), then
// multiplies by `factor`. With 0.5 for both, an opaque 200, 100, 50 has grey 124.5, and its red
// becomes 81. The grey is a weighted sum, so this also holds for premultiplied values.
void dim(const Canvas& canvas, double factor, double desaturate) {
  forEachPixel(canvas, [&](int, int, double, double& r, double& g, double& b) {
    double grey = 0.3 * r + 0.59 * g + 0.11 * b;
    r = (r + (grey - r) * desaturate) * factor;
    g = (g + (grey - g) * desaturate) * factor;
    b = (b + (grey - b) * desaturate) * factor;
  });
}

}  // namespace assetgen
