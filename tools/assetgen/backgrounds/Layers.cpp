/*
 * Paints layered landscape scenery with cairo: skies, ridges, water, trees, buildings and small
 * props. A Ridge is built once from a seed and then only read, and the painters query its height
 * so that slopes, snow, strokes and trees follow the same skyline. The painters draw on the cairo
 * context they are given and cover what is already there, so scenes are composed back to front.
 * Randomness comes from seeded Dice, which ties a picture to its seeds and to the order of the
 * draws. Many shapes go through wrapped(), which repeats them across the left and right edges so
 * the picture can tile sideways.
 */
#include "tools/assetgen/backgrounds/Layers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen::scenery {

// Samples one period of the skyline every kStep pixels: a weighted sum of sines, mixed with noise
// and then normalised. Since y grows downward, the highest peak ends at base - amplitude and the
// deepest valley at base + amplitude.
Ridge::Ridge(uint32_t seed, double base, double amplitude, double jagged, double sharpness, int firstCycle) {
  int samples = kWidth / kStep;
  heights_.resize(samples);
  Dice dice(seed);
  // Whole cycles over the width keep the ridge periodic; a few low ones shape the skyline,
  // noise in cells that divide the width roughens it.
  struct Wave {
    // Must stay a whole number, or the sine would not meet itself at the right edge.
    int cycles;
    double weight, phase;
  };
  std::vector<Wave> waves;
  for (int k = firstCycle; k < firstCycle + 5; ++k) {
    // Higher waves weigh less: the first is divided by 1, the fifth by 5^0.9, about 4.3. The
    // braces evaluate from left to right, so cycles, weight and phase take their draws in a fixed
    // order; reordering them changes the skyline for a given seed.
    waves.push_back({k + dice.below(2), dice.range(0.6, 1.0) / std::pow(k - firstCycle + 1, 0.9),
                     dice.range(0, 2 * kPi)});
  }
  double total = 0;
  for (const Wave& w : waves) total += w.weight;
  for (int i = 0; i < samples; ++i) {
    double x = i * kStep, v = 0;
    for (const Wave& w : waves) v += w.weight * (0.5 + 0.5 * std::sin(2 * kPi * w.cycles * x / kWidth + w.phase));
    // Each sine is shifted into 0..1, so dividing by the sum of the weights keeps v in 0..1 as
    // well, whatever weights were drawn.
    v /= total;
    // Three cell sizes, with shares that add up to 1, give coarse to fine roughness. The differing
    // seeds stop the three from repeating one another's pattern.
    double rough = 0.5 * periodicNoise(x, 0, 60, 60, seed + 1, kWidth) + 0.3 * periodicNoise(x, 0, 24, 24, seed + 2, kWidth) +
                   0.2 * periodicNoise(x, 0, 8, 8, seed + 3, kWidth);
    // Even at jagged = 1 the sines keep 55% of the height and the noise gets 45%; at jagged = 0
    // the noise vanishes.
    heights_[i] = v * (1 - 0.45 * jagged) + rough * 0.45 * jagged;
  }
  // Stretch to the full range, so `amplitude` is what the eye sees.
  auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
  // Both values are copied out before the loop below, because low and high point into the very
  // array it overwrites. The floor on span avoids a division by zero on a flat ridge, whose
  // samples then all land at base + amplitude.
  double lo = *low, span = std::max(1e-6, *high - *low);
  // A sharpness above 1 pulls middle heights down and leaves narrow peaks. With sharpness 2, a
  // sample halfway up becomes 0.25 and lands at base + 0.5 * amplitude, while the extremes stay
  // put.
  for (double& h : heights_) h = base - amplitude * (std::pow((h - lo) / span, sharpness) - 0.5) * 2;
}

// Interpolates linearly between the two nearest samples. Any finite x works, so callers may ask
// for points outside the picture.
double Ridge::at(double x) const {
  // fmod keeps the sign of x, so the width is added and the remainder taken again: x = -8 becomes
  // kWidth - 8.
  double fx = std::fmod(std::fmod(x, kWidth) + kWidth, kWidth) / kStep;
  int i = static_cast<int>(fx);
  double t = fx - i;
  int n = static_cast<int>(heights_.size());
  // The modulo joins the last sample to the first, which closes the period.
  return heights_[i % n] * (1 - t) + heights_[(i + 1) % n] * t;
}

// Calls draw once for each copy that can touch the picture, with the origin moved to that copy, so
// draw must place its shape around x = 0 while y stays absolute. reach is the furthest the shape
// extends to either side; if it is too small, a copy that should show at the far edge is skipped.
// With x = 10 and reach = 30, copies appear at 10 and at kWidth + 10.
void wrapped(cairo_t* cr, double x, double reach, const std::function<void()>& draw) {
  for (double shift : {0.0, -1.0 * kWidth, 1.0 * kWidth}) {
    double at = x + shift;
    if (at + reach < 0 || at - reach > kWidth) continue;
    cairo_save(cr);
    cairo_translate(cr, at, 0);
    draw();
    cairo_restore(cr);
  }
}

namespace {

// One box-blur pass over a premultiplied ARGB surface, along rows (wrapping) or columns (clamped).
void boxPass(uint32_t* pixels, int width, int height, int stride, int radius, bool alongRows) {
  int length = alongRows ? width : height, lines = alongRows ? height : width;
  // Holds the unblurred line, since the results are written back over the pixels the window still
  // has to read.
  std::vector<uint32_t> line(length);
  for (int l = 0; l < lines; ++l) {
    // The stride is counted in pixels here, not in bytes.
    auto at = [&](int i) -> uint32_t& { return alongRows ? pixels[l * stride + i] : pixels[i * stride + l]; };
    for (int i = 0; i < length; ++i) line[i] = at(i);
    // Rows wrap so the blur runs across the left and right seam; columns repeat their end pixel,
    // since top and bottom do not join. The double modulo handles negative indices.
    auto sample = [&](int i) {
      if (alongRows) return line[((i % length) + length) % length];
      return line[std::clamp(i, 0, length - 1)];
    };
    int sum[4] = {0, 0, 0, 0};
    // Fills the window for pixel 0, from -radius to +radius. After that it only slides, so the
    // cost per pixel does not grow with the radius.
    for (int i = -radius; i <= radius; ++i) {
      uint32_t p = sample(i);
      for (int c = 0; c < 4; ++c) sum[c] += (p >> (c * 8)) & 0xff;
    }
    int span = 2 * radius + 1;
    for (int i = 0; i < length; ++i) {
      uint32_t out = 0;
      // All four channels are averaged over the same window and rounded down alike, so no colour
      // exceeds its alpha and the pixel stays validly premultiplied.
      for (int c = 0; c < 4; ++c) out |= static_cast<uint32_t>(sum[c] / span) << (c * 8);
      at(i) = out;
      // Moves the window on after the pixel is written. With radius 1, pixel 0 averages -1..1;
      // then 2 is added and -1 dropped for pixel 1.
      uint32_t add = sample(i + radius + 1), drop = sample(i - radius);
      for (int c = 0; c < 4; ++c) sum[c] += static_cast<int>((add >> (c * 8)) & 0xff) - static_cast<int>((drop >> (c * 8)) & 0xff);
    }
  }
}

}  // namespace

// Paints into a separate layer, blurs that and lays it over cr, so the blur leaves alone what cr
// already holds. The layer is only kSoftDepth tall, and anything drawn below that is cut off.
void softLayer(cairo_t* cr, double radius, double alpha, const std::function<void(cairo_t*)>& draw) {
  Canvas layer(kWidth, kSoftDepth);
  draw(layer.cr());
  // cairo_get_target lends the surface without a new reference, so it must not be destroyed here.
  cairo_surface_t* surface = cairo_get_target(layer.cr());
  // Cairo may still hold pending drawing; it has to be flushed before the pixels are read
  // directly, and told of the change with mark_dirty before the surface is used again.
  cairo_surface_flush(surface);
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  // Cairo gives the stride in bytes, while boxPass steps in 4-byte pixels.
  int stride = cairo_image_surface_get_stride(surface) / 4;
  // Each pass uses half the radius, and two passes give a smoother falloff than a single box. A
  // radius of 7 becomes 3, a window of 7 pixels; the floor of 1 means even a tiny radius blurs a
  // little.
  int r = std::max(1, static_cast<int>(radius / 2));
  for (int pass = 0; pass < 2; ++pass) {
    boxPass(pixels, kWidth, kSoftDepth, stride, r, true);
    boxPass(pixels, kWidth, kSoftDepth, stride, r, false);
  }
  cairo_surface_mark_dirty(surface);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint_with_alpha(cr, alpha);
}

// Stop positions are fractions of kHeight, 0 at the top. The paint is opaque and fills the whole
// clip, so it hides anything drawn before it.
void sky(cairo_t* cr, const std::vector<Stop>& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kHeight);
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgb(p, s.at, s.color.r, s.color.g, s.color.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // The context keeps its own reference to the pattern, so ours can be released at once.
  cairo_pattern_destroy(p);
}

namespace {
// Leaves a closed path on the context for the caller to fill or clip. It runs 8 pixels past both
// edges, which keeps its vertical sides out of the picture.
void ridgePath(cairo_t* cr, const Ridge& ridge, double bottom) {
  cairo_move_to(cr, -8, bottom);
  for (int x = -8; x <= kWidth + 8; x += 4) cairo_line_to(cr, x, ridge.at(x));
  cairo_line_to(cr, kWidth + 8, bottom);
  cairo_close_path(cr);
}
}  // namespace

// The colour runs from top at fromY to foot at bottom, independent of the ridge's own height, so
// ridges given the same fromY and bottom share one gradient.
void fillRidge(cairo_t* cr, const Ridge& ridge, Rgb top, Rgb foot, double fromY, double bottom, double alpha) {
  ridgePath(cr, ridge, bottom);
  setVertical(cr, fromY, top, bottom, foot, alpha, alpha);
  cairo_fill(cr);
}

// Scatters short strokes over the slope, clipped to the ridge. Light strokes go on ground that
// rises to the right, dark ones on ground that falls to the right, as if lit from the left.
void brushwork(cairo_t* cr, const Ridge& ridge, double bottom, uint32_t seed, Rgb light, Rgb dark, double density) {
  cairo_save(cr);
  ridgePath(cr, ridge, bottom);
  cairo_clip(cr);
  Dice dice(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Strokes are sorted into a few buckets of tone, strength and width, each stroked as one
  // path: thousands of separate strokes would cost more than the rest of the picture.
  constexpr int kStrengths = 4, kWidths = 3;
  // The index is tone * 12 + strength * 3 + width, 24 buckets in all. A lit stroke of strength 2
  // and width 1 goes to 12 + 6 + 1 = 19; the drawing loop takes that apart again as 19 >= 12, 19 %
  // 12 / 3 = 2 and 19 % 3 = 1. Change both places together.
  std::vector<std::vector<std::array<double, 4>>> buckets(2 * kStrengths * kWidths);
  int strokes = static_cast<int>(density * kWidth * 0.9);
  for (int i = 0; i < strokes; ++i) {
    double x = dice.unit() * kWidth, top = ridge.at(x);
    // The exponent crowds strokes towards the ridge line: a draw of 0.5 falls only 0.33 of the way
    // down.
    double fall = std::pow(dice.unit(), 1.6), y = top + fall * (bottom - top);
    double slope = (ridge.at(x + 6) - ridge.at(x - 6)) / 12;  // > 0: the ground falls to the right
    // Nearly level ground picks its tone by chance. That takes an extra draw, so a change in the
    // ridge also shifts the random values of the strokes that follow.
    bool lit = slope > 0.05 ? false : slope < -0.05 ? true : dice.unit() < 0.5;
    double len = dice.range(8, 34), a = std::atan(slope) * 0.8 + kPi / 2 + dice.range(-0.25, 0.25);
    // abs() makes the stroke run downwards from its start whatever the angle.
    double dx = std::cos(a) * len * (slope > 0 ? -0.3 : 0.3), dy = std::abs(std::sin(a)) * len;
    // Strokes weaken further down. At the crest all four strengths can occur; at the bottom the
    // factor is halved, so only 0 and 1 remain.
    int strength = std::min(kStrengths - 1, static_cast<int>(dice.unit() * kStrengths * (1 - fall * 0.5)));
    int width = dice.below(kWidths);
    buckets[(lit ? kStrengths * kWidths : 0) + strength * kWidths + width].push_back({x, y, dx, dy});
  }
  for (size_t b = 0; b < buckets.size(); ++b) {
    for (const auto& s : buckets[b]) {
      // Adds the wrapped copies to the shared path. The margin of 40 exceeds the longest stroke,
      // which is at most 34, so none is dropped while part of it would show.
      for (double shift : {0.0, -1.0 * kWidth, 1.0 * kWidth}) {
        if (s[0] + shift < -40 || s[0] + shift > kWidth + 40) continue;
        cairo_move_to(cr, s[0] + shift, s[1]);
        cairo_rel_line_to(cr, s[2], s[3]);
      }
    }
    bool lit = b >= static_cast<size_t>(kStrengths * kWidths);
    int strength = static_cast<int>(b % (kStrengths * kWidths)) / kWidths, width = static_cast<int>(b % kWidths);
    setColor(cr, lit ? light : dark, 0.07 + 0.05 * strength);
    cairo_set_line_width(cr, 1.5 + 1.5 * width);
    // Stroking a bucket as one path paints overlapping strokes of that bucket once, so their
    // opacity does not add up; it does between buckets.
    cairo_stroke(cr);
  }
  // Drops the clip and the round line cap set above.
  cairo_restore(cr);
}

// The line is lowered by half its width, so on level ground its upper edge meets the ridge instead
// of standing out against the sky.
void rimLight(cairo_t* cr, const Ridge& ridge, Rgb color, double width, double alpha) {
  for (int x = -8; x <= kWidth + 8; x += 4) {
    if (x == -8) cairo_move_to(cr, x, ridge.at(x) + width / 2);
    else cairo_line_to(cr, x, ridge.at(x) + width / 2);
  }
  setColor(cr, color, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Fills from the top of the picture down to a wavering edge; the clip to the ridge removes
// whatever would fall on the sky.
void snowCaps(cairo_t* cr, const Ridge& ridge, double snowLine, Rgb color) {
  cairo_save(cr);
  ridgePath(cr, ridge, kHeight);
  cairo_clip(cr);
  // The snow edge wavers below the line, lower on the steep flanks.
  cairo_move_to(cr, -8, 0);
  for (int x = -8; x <= kWidth + 8; x += 6) {
    double wobble = 10 * periodicNoise(x, 0, 30, 30, 77, kWidth) + 6 * std::sin(x * 0.21);
    // The smaller y, the higher of the two edges, wins. With snowLine = 200 and wobble = 5, a peak
    // at 120 gets snow down to 139, and ground at 195 down to 205. Ground at 300 gets none, as the
    // edge at 205 lies above it and is clipped away.
    cairo_line_to(cr, x, std::min(snowLine + wobble, ridge.at(x) + 14 + wobble));
  }
  cairo_line_to(cr, kWidth + 8, 0);
  cairo_close_path(cr);
  setVertical(cr, snowLine - 60, shade(color, 1.05), snowLine + 20, shade(color, 0.85));
  cairo_fill(cr);
  cairo_restore(cr);
}

// y is the middle of the band. The opacity fades to nothing at both borders, so the rectangle
// shows no edge.
void mistBand(cairo_t* cr, double y, double height, Rgb color, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - height / 2, 0, y + height / 2);
  cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, color.r, color.g, color.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
  cairo_rectangle(cr, 0, y - height / 2, kWidth, height);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void clouds(cairo_t* cr, uint32_t seed, int count, double y0, double y1, double scale, Rgb color, double alpha) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    // Each cloud gets its own slot of kWidth / count and starts within the first 80% of it, which
    // spreads the clouds evenly without a visible grid. A count of 0 never reaches the division.
    double x = (i + dice.unit() * 0.8) * kWidth / count, y = dice.range(y0, y1);
    double w = dice.range(120, 260) * scale;
    int puffs = 5 + dice.below(4);
    std::vector<double> px(puffs), py(puffs), pr(puffs);
    for (int k = 0; k < puffs; ++k) {
      px[k] = dice.range(-w / 2, w / 2);
      // Puffs shrink towards the ends of the cloud, to half size at px = ±w / 2.
      pr[k] = dice.range(0.18, 0.32) * w * (1 - std::abs(px[k]) / w);
      // Lifts each puff by part of its radius, so small and large puffs share a fairly level
      // underside.
      py[k] = -pr[k] * dice.range(0.2, 0.6);
    }
    // All random values are drawn before this call, so a cloud cut by one edge continues with the
    // same shape at the other.
    wrapped(cr, x, w, [&] {
      for (int k = 0; k < puffs; ++k) {
        cairo_save(cr);
        cairo_translate(cr, px[k], y + py[k]);
        // Comes after the translation, so it stretches the puff sideways but not its distance from
        // the centre.
        cairo_scale(cr, 1.6, 1);
        setGlow(cr, 0, 0, pr[k], color, alpha);
        cairo_arc(cr, 0, 0, pr[k], 0, 2 * kPi);
        cairo_fill(cr);
        cairo_restore(cr);
      }
    });
  }
}

// yMax must not be 0, as the fade divides by it. The exponent crowds stars towards the top, and
// their opacity drops to 40% of the drawn value at yMax.
void stars(cairo_t* cr, uint32_t seed, int count, double yMax) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    double x = dice.unit() * kWidth, y = std::pow(dice.unit(), 1.4) * yMax, r = dice.range(0.5, 1.6);
    double a = dice.range(0.3, 0.95) * (1 - y / yMax * 0.6);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.97, 0.88, a);
    cairo_fill(cr);
    // Only the largest stars, with radii between 1.4 and 1.6, get a halo.
    if (r > 1.4) fillGlow(cr, x, y, r * 5, {0.8, 0.85, 1.0}, 0.25);
  }
}

// Works from the outside in: wide halo, tighter glow, then the solid disc. haloRadius also serves
// as the wrapping reach, so it should be the largest extent, at least 2.2 * radius.
void sunDisc(cairo_t* cr, double x, double y, double radius, Rgb core, Rgb halo, double haloRadius) {
  wrapped(cr, x, haloRadius, [&] {
    fillGlow(cr, 0, y, haloRadius, halo, 0.55);
    fillGlow(cr, 0, y, radius * 2.2, core, 0.6);
    cairo_arc(cr, 0, y, radius, 0, 2 * kPi);
    setColor(cr, core);
    cairo_fill(cr);
  });
}

// A level ground or water band that always runs to the bottom of the picture.
void calmBand(cairo_t* cr, double y, Rgb top, Rgb foot) {
  cairo_rectangle(cr, 0, y, kWidth, kHeight - y);
  setVertical(cr, y, top, kHeight, foot);
  cairo_fill(cr);
}

// Lays a gradient and strews ripples on it; t runs from 0 at the far edge to 1 at the near one and
// drives position, length, width and brightness together.
void water(cairo_t* cr, uint32_t seed, double top, double bottom, Rgb far, Rgb near, Rgb light) {
  cairo_rectangle(cr, 0, top, kWidth, bottom - top);
  setVertical(cr, top, far, bottom, near);
  cairo_fill(cr);
  Dice dice(seed);
  // Scales with depth, so a taller band keeps its density: 100 pixels give 700 ripples.
  int ripples = static_cast<int>((bottom - top) * 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < ripples; ++i) {
    // Squaring t packs ripples towards the far edge, where they are also short and thin; near ones
    // reach a length of 58 and a width of 2.5.
    double t = dice.unit(), y = top + t * t * (bottom - top);
    double x = dice.unit() * kWidth, len = 8 + 50 * t * dice.unit();
    bool bright = dice.unit() < 0.5;
    wrapped(cr, x, len, [&] {
      cairo_move_to(cr, -len / 2, y);
      cairo_line_to(cr, len / 2, y);
      if (bright) setColor(cr, light, 0.18 + 0.25 * (1 - t));
      else setColor(cr, shade(near, 0.7), 0.25);
      cairo_set_line_width(cr, 1 + t * 1.5);
      cairo_stroke(cr);
    });
  }
}

namespace {

// Like the other tree painters, draws with the foot of the trunk at the origin and the tree
// growing towards negative y; tree() sets up that position.
void pine(cairo_t* cr, double height, Rgb color) {
  double w = height * 0.42;
  cairo_rectangle(cr, -height * 0.025, -height * 0.2, height * 0.05, height * 0.2);
  setColor(cr, shade(color, 0.7));
  cairo_fill(cr);
  // Tiers go from the bottom up, each narrower, a little lighter and overlapping the one below.
  // The lowest starts at 0.15 of the height and hides the trunk's top at 0.2; the tip ends at 0.75
  // + 0.34 = 1.09 of the height.
  for (int tier = 0; tier < 4; ++tier) {
    double y = -height * (0.15 + tier * 0.2), tw = w * (1 - tier * 0.2);
    cairo_move_to(cr, -tw / 2, y);
    cairo_curve_to(cr, -tw * 0.2, y - height * 0.08, -tw * 0.08, y - height * 0.22, 0, y - height * 0.34);
    cairo_curve_to(cr, tw * 0.08, y - height * 0.22, tw * 0.2, y - height * 0.08, tw / 2, y);
    cairo_close_path(cr);
    setColor(cr, shade(color, 1 + tier * 0.04));
    cairo_fill(cr);
  }
}

void broad(cairo_t* cr, double height, Rgb color, uint32_t seed) {
  cairo_move_to(cr, -height * 0.04, 0);
  cairo_line_to(cr, -height * 0.02, -height * 0.5);
  cairo_line_to(cr, height * 0.02, -height * 0.5);
  cairo_line_to(cr, height * 0.04, 0);
  setColor(cr, shade(color, 0.55));
  cairo_fill(cr);
  Dice dice(seed);
  // The discs scatter around 0.62 of the height, wider than tall, and cover the trunk's top at
  // 0.5. At most they reach 1.06 of the height and about 0.51 of it to each side.
  for (int i = 0; i < 9; ++i) {
    double a = dice.range(0, 2 * kPi), d = dice.range(0, height * 0.22);
    double cx = std::cos(a) * d * 1.3, cy = -height * 0.62 + std::sin(a) * d, r = height * dice.range(0.14, 0.22);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColor(cr, shade(color, dice.range(0.85, 1.12)));
    cairo_fill(cr);
  }
}

void bamboo(cairo_t* cr, double height, Rgb color, uint32_t seed) {
  Dice dice(seed);
  double w = std::max(2.0, height * 0.022), lean = dice.range(-0.05, 0.05) * height;
  cairo_move_to(cr, -w / 2, 0);
  cairo_line_to(cr, lean - w / 2, -height);
  cairo_line_to(cr, lean + w / 2, -height);
  cairo_line_to(cr, w / 2, 0);
  cairo_close_path(cr);
  setColor(cr, color);
  cairo_fill(cr);
  // Marks the joints at slightly uneven steps; x follows the lean so each joint sits on the
  // slanted stem.
  for (double y = height * 0.12; y < height; y += height * dice.range(0.09, 0.12)) {
    double x = lean * y / height;
    cairo_move_to(cr, x - w, -y);
    cairo_line_to(cr, x + w, -y);
    setColor(cr, shade(color, 0.6));
    cairo_set_line_width(cr, std::max(1.0, w * 0.35));
    cairo_stroke(cr);
    // Leaves grow only above 40% of the height.
    if (dice.unit() < 0.35 && y > height * 0.4) {
      // A spray of narrow leaves.
      double side = dice.unit() < 0.5 ? -1 : 1;
      for (int k = 0; k < 4; ++k) {
        // Giving the angle the sign of side makes sin(a) point the same way, so the whole spray
        // hangs to one side.
        double a = side * dice.range(0.2, 1.0), len = height * dice.range(0.06, 0.1);
        cairo_move_to(cr, x, -y);
        cairo_curve_to(cr, x + side * len * 0.4, -y - len * 0.3, x + std::sin(a) * len, -y + std::cos(a) * len * 0.3,
                       x + std::sin(a) * len * 1.1, -y + len * 0.25);
        setColor(cr, shade(color, 1.1));
        cairo_set_line_width(cr, std::max(1.5, w * 0.9));
        cairo_stroke(cr);
      }
    }
  }
}

void palm(cairo_t* cr, double height, Rgb color, uint32_t seed) {
  Dice dice(seed);
  double lean = dice.range(-0.25, 0.25) * height;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, lean * 0.2, -height * 0.4, lean * 0.8, -height * 0.7, lean, -height);
  setColor(cr, shade(color, 0.7));
  cairo_set_line_width(cr, height * 0.04);
  cairo_stroke(cr);
  for (int k = 0; k < 7; ++k) {
    // Seven fronds fan out around straight up, which is k = 3, to about 1.35 radians on either
    // side.
    double a = -kPi / 2 + (k - 3) * 0.45 + dice.range(-0.1, 0.1), len = height * dice.range(0.35, 0.5);
    // Halving the rise and adding 0.35 of the length makes the fronds droop: the middle one ends
    // 0.15 of its length above the crown, the outermost about 0.24 below it.
    double ex = lean + std::cos(a) * len, ey = -height + std::sin(a) * len * 0.5 + len * 0.35;
    cairo_move_to(cr, lean, -height);
    cairo_curve_to(cr, lean + std::cos(a) * len * 0.5, -height + std::sin(a) * len * 0.6, ex, ey - len * 0.1, ex, ey);
    setColor(cr, color);
    cairo_set_line_width(cr, height * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Grows a tree by recursion: every branch forks into two until level reaches 0, so depth 4 gives
// 31 segments and each further level about doubles that. Angles are measured from vertical.
void bare(cairo_t* cr, double height, Rgb color, uint32_t seed, double spread, int depth) {
  Dice dice(seed);
  // A std::function, because the lambda has to call itself by name.
  std::function<void(double, double, double, double, int)> branch = [&](double x, double y, double a, double len,
                                                                        int level) {
    double ex = x + std::sin(a) * len, ey = y - std::cos(a) * len;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_set_line_width(cr, std::max(0.8, len * 0.12));
    cairo_stroke(cr);
    if (level == 0) return;
    // The left subtree uses up its draws before the right one starts, so swapping these calls
    // gives another tree. Along the longer forks the lengths add up to 0.34 * (1 + 0.72 + ... +
    // 0.72^4), about 0.98 of the height.
    branch(ex, ey, a - spread * dice.range(0.5, 1.0), len * 0.72, level - 1);
    branch(ex, ey, a + spread * dice.range(0.5, 1.0), len * 0.68, level - 1);
  };
  setColor(cr, color);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  branch(0, 0, dice.range(-0.1, 0.1), height * 0.34, depth);
}

void willow(cairo_t* cr, double height, Rgb color, uint32_t seed) {
  // A shallow bare tree of 7 segments serves as the frame. It also leaves the round line cap set,
  // which the strands below use.
  bare(cr, height * 0.8, shade(color, 0.5), seed, 0.5, 2);
  Dice dice(seed + 1);
  for (int k = 0; k < 22; ++k) {
    // Strands start close to the trunk, at 0.4 of x, and spread out as they hang. The lowest
    // possible end is -0.6 + 0.55 = -0.05 of the height, still above the foot.
    double x = dice.range(-height * 0.35, height * 0.35), top = -height * dice.range(0.6, 0.85);
    double len = height * dice.range(0.3, 0.55);
    cairo_move_to(cr, x * 0.4, top - height * 0.05);
    cairo_curve_to(cr, x, top, x * 1.1, top + len * 0.5, x * 1.05, top + len);
    setColor(cr, shade(color, dice.range(0.9, 1.15)));
    cairo_set_line_width(cr, std::max(1.0, height * 0.025));
    cairo_stroke(cr);
  }
}

}  // namespace

// Moves the origin to the foot of the tree. Each painter that uses the seed makes its own Dice
// from it, so the copies at both edges are identical; pine takes no seed, and its shape depends on
// height alone.
void tree(cairo_t* cr, Tree kind, double x, double baseY, double height, Rgb color, uint32_t seed) {
  wrapped(cr, x, height * 0.6, [&] {
    cairo_save(cr);
    cairo_translate(cr, 0, baseY);
    switch (kind) {
      case Tree::Pine: pine(cr, height, color); break;
      case Tree::Broad: broad(cr, height, color, seed); break;
      case Tree::Bamboo: bamboo(cr, height, color, seed); break;
      case Tree::Palm: palm(cr, height, color, seed); break;
      case Tree::Bare: bare(cr, height, color, seed, 0.45, 4); break;
      case Tree::Willow: willow(cr, height, color, seed); break;
    }
    cairo_restore(cr);
  });
}

void treeLine(cairo_t* cr, const Ridge& ridge, Tree kind, uint32_t seed, double spacing, double hMin, double hMax,
              Rgb color, double sink) {
  Dice dice(seed);
  int count = static_cast<int>(kWidth / spacing);
  for (int i = 0; i < count; ++i) {
    // Jitter of 0.35 of the spacing either way leaves neighbours at least 0.3 apart: at spacing
    // 40, tree 2 stands between 66 and 94. spacing must be positive. The first x can be negative,
    // which both Ridge::at and tree() accept.
    double x = (i + dice.range(-0.35, 0.35)) * spacing;
    double h = dice.range(hMin, hMax);
    Rgb c = shade(color, dice.range(0.9, 1.1));
    // A positive sink sets the foot below the ridge line, so no gap shows on a slope. The seed
    // differs for each tree in the row, and its unsigned overflow wraps harmlessly.
    tree(cr, kind, x, ridge.at(x) + sink, h, c, seed * 31 + i);
  }
}

void canopy(cairo_t* cr, const Ridge& ridge, uint32_t seed, double crown, Rgb color, Rgb light, double sink) {
  Dice dice(seed);
  // Crowns stand about 0.7 of their nominal size apart, so they overlap into a closed row.
  int count = static_cast<int>(kWidth / (crown * 0.7));
  struct Crown {
    double x, y, r;
    Rgb c;
  };
  std::vector<Crown> crowns;
  for (int i = 0; i < count; ++i) {
    double x = (i + dice.unit()) * kWidth / count, r = crown * dice.range(0.6, 1.1);
    // The centre lies 0.2 to 0.9 of the radius above the sunken line, so every crown dips into the
    // mass below and none floats free.
    crowns.push_back({x, ridge.at(x) + sink - r * dice.range(0.2, 0.9), r, shade(color, dice.range(0.88, 1.08))});
  }
  // The mass of the wood under the crowns, then each crown with its lit upper-left, so the
  // row reads as round masses.
  cairo_move_to(cr, -8, kSoftDepth);
  // The mass reaches down to kSoftDepth, the full depth of the layer that softLayer provides.
  for (int x = -8; x <= kWidth + 8; x += 4) cairo_line_to(cr, x, ridge.at(x) + sink);
  cairo_line_to(cr, kWidth + 8, kSoftDepth);
  cairo_close_path(cr);
  setColor(cr, shade(color, 0.85));
  cairo_fill(cr);
  for (const Crown& k : crowns) {
    wrapped(cr, k.x, k.r, [&] {
      cairo_arc(cr, 0, k.y, k.r, 0, 2 * kPi);
      setColor(cr, k.c);
      cairo_fill(cr);
    });
  }
  // A second loop, so that no later crown covers the highlight of an earlier one. The highlight
  // stays inside its crown: its centre is 0.39 radii off and its own radius is 0.55, 0.94
  // together.
  for (const Crown& k : crowns) {
    wrapped(cr, k.x, k.r, [&] {
      cairo_arc(cr, -k.r * 0.25, k.y - k.r * 0.3, k.r * 0.55, 0, 2 * kPi);
      setColor(cr, light, 0.35);
      cairo_fill(cr);
    });
  }
}

void roof(cairo_t* cr, double cx, double eaveY, double width, double height, Rgb tile, Rgb trim) {
  double half = width / 2;
  // Upswept eaves and a straight ridge.
  cairo_move_to(cr, cx - half - width * 0.04, eaveY - height * 0.28);
  cairo_curve_to(cr, cx - half * 0.8, eaveY, cx - half * 0.6, eaveY, cx - half * 0.3, eaveY - height * 0.05);
  cairo_line_to(cr, cx + half * 0.3, eaveY - height * 0.05);
  cairo_curve_to(cr, cx + half * 0.6, eaveY, cx + half * 0.8, eaveY, cx + half + width * 0.04, eaveY - height * 0.28);
  cairo_curve_to(cr, cx + half * 0.7, eaveY - height * 0.4, cx + half * 0.45, eaveY - height * 0.8,
                 cx + half * 0.36, eaveY - height);
  cairo_line_to(cr, cx - half * 0.36, eaveY - height);
  cairo_curve_to(cr, cx - half * 0.45, eaveY - height * 0.8, cx - half * 0.7, eaveY - height * 0.4,
                 cx - half - width * 0.04, eaveY - height * 0.28);
  cairo_close_path(cr);
  setVertical(cr, eaveY - height, shade(tile, 1.15), eaveY, shade(tile, 0.75));
  cairo_fill(cr);
  // Ridge beam with end ornaments.
  cairo_rectangle(cr, cx - half * 0.4, eaveY - height - height * 0.1, half * 0.8, height * 0.12);
  setColor(cr, trim);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * half * 0.4, eaveY - height * 0.98);
    cairo_line_to(cr, cx + side * half * 0.46, eaveY - height * 1.22);
    cairo_line_to(cr, cx + side * half * 0.36, eaveY - height * 1.05);
    setColor(cr, trim);
    cairo_fill(cr);
  }
  // Tile rows.
  for (double x = cx - half * 0.7; x <= cx + half * 0.7; x += std::max(3.0, width / 28)) {
    cairo_move_to(cr, x + (x - cx) * 0.25, eaveY - height * 0.08);
    cairo_line_to(cr, cx + (x - cx) * 0.55, eaveY - height * 0.95);
  }
  setColor(cr, shade(tile, 0.6), 0.5);
  cairo_set_line_width(cr, std::max(0.7, width / 160));
  cairo_stroke(cr);
}

void hall(cairo_t* cr, double cx, double baseY, double width, double height, Rgb wall, Rgb column, Rgb tile,
          Rgb trim) {
  // The platform takes 0.1 of the height and the walls 0.45, hence 0.55.
  double bodyTop = baseY - height * 0.55;
  // Platform.
  cairo_rectangle(cr, cx - width * 0.56, baseY - height * 0.1, width * 1.12, height * 0.1);
  setColor(cr, shade(wall, 1.1));
  cairo_fill(cr);
  cairo_rectangle(cr, cx - width * 0.46, bodyTop, width * 0.92, height * 0.45);
  setColor(cr, wall);
  cairo_fill(cr);
  int columns = 6;
  // Counts both ends, so 6 intervals give 7 columns.
  for (int i = 0; i <= columns; ++i) {
    double x = cx - width * 0.44 + i * width * 0.88 / columns;
    cairo_rectangle(cr, x - width * 0.012, bodyTop, width * 0.024, height * 0.45);
    setColor(cr, column);
    cairo_fill(cr);
  }
  // Comes last and sits slightly below the top of the walls, covering the join.
  roof(cr, cx, bodyTop + height * 0.02, width * 1.1, height * 0.45, tile, trim);
}

void pagoda(cairo_t* cr, double cx, double baseY, double width, int storeys, Rgb body, Rgb tile) {
  double y = baseY;
  for (int s = 0; s < storeys; ++s) {
    // Each storey loses 12% of the base width but keeps its height. The width stays positive for
    // up to 9 storeys, where the top one has 4% left.
    double w = width * (1 - s * 0.12), h = width * 0.42;
    cairo_rectangle(cr, cx - w * 0.32, y - h, w * 0.64, h);
    setColor(cr, body);
    cairo_fill(cr);
    roof(cr, cx, y - h + h * 0.1, w, h * 0.55, tile, shade(tile, 1.3));
    // The roof spans 0.9 to 1.45 of h, while the next storey starts at 1.05 h, so its body is
    // drawn over the roof's upper part and seems to rise out of it.
    y -= h * 1.05;
  }
  cairo_move_to(cr, cx, y + 4);
  cairo_line_to(cr, cx, y - width * 0.35);
  setColor(cr, tile);
  cairo_set_line_width(cr, std::max(1.0, width * 0.04));
  cairo_stroke(cr);
}

void cityWall(cairo_t* cr, double top, double bottom, Rgb stone, Rgb shadow, double crenel) {
  cairo_rectangle(cr, 0, top, kWidth, bottom - top);
  setVertical(cr, top, shade(stone, 1.08), bottom, shadow);
  cairo_fill(cr);
  // Merlons along the top (the width is a whole number of them, so the row wraps).
  int count = static_cast<int>(kWidth / (crenel * 2));
  // Stretches the merlon spacing to fill the width exactly: at width 1000 and crenel 15, 33
  // merlons fit and stand 30.3 apart instead of 30. crenel must be positive, because the loops
  // below advance by it.
  double step = static_cast<double>(kWidth) / count;
  for (int i = 0; i < count; ++i) {
    cairo_rectangle(cr, i * step, top - crenel * 0.8, step * 0.55, crenel * 0.8);
  }
  setColor(cr, shade(stone, 1.05));
  cairo_fill(cr);
  // Courses of stone.
  for (double y = top + crenel * 0.9; y < bottom; y += crenel * 0.9) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kWidth, y);
  }
  setColor(cr, shadow, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  int row = 0;
  for (double y = top; y < bottom; y += crenel * 0.9, ++row) {
    // Every other row is shifted by half a stone, so the joints are staggered.
    for (double x = (row % 2) * crenel; x < kWidth; x += crenel * 2) {
      cairo_move_to(cr, x, y);
      // The last course may be cut short; min() keeps its joints inside the wall.
      cairo_line_to(cr, x, std::min(bottom, y + crenel * 0.9));
    }
  }
  setColor(cr, shadow, 0.25);
  cairo_stroke(cr);
}

// Stacks two storeys from the bottom up. The lower roof peaks at 1.23 h, and the upper body from
// 1.0 h to 1.3 h is drawn over it, so the order matters.
void gateTower(cairo_t* cr, double cx, double wallTop, double width, Rgb wall, Rgb column, Rgb tile) {
  wrapped(cr, cx, width, [&] {
    double h = width * 0.5;
    cairo_rectangle(cr, -width * 0.42, wallTop - h * 0.7, width * 0.84, h * 0.7);
    setColor(cr, wall);
    cairo_fill(cr);
    for (int i = -3; i <= 3; ++i) {
      cairo_rectangle(cr, i * width * 0.13 - width * 0.012, wallTop - h * 0.7, width * 0.024, h * 0.7);
      setColor(cr, column);
      cairo_fill(cr);
    }
    roof(cr, 0, wallTop - h * 0.68, width * 1.05, h * 0.55, tile, shade(tile, 1.4));
    cairo_rectangle(cr, -width * 0.3, wallTop - h * 1.3, width * 0.6, h * 0.3);
    setColor(cr, wall);
    cairo_fill(cr);
    roof(cr, 0, wallTop - h * 1.28, width * 0.75, h * 0.42, tile, shade(tile, 1.4));
  });
}

void banner(cairo_t* cr, double x, double baseY, double height, Rgb cloth, bool left) {
  wrapped(cr, x, height * 0.5, [&] {
    // Multiplying every horizontal offset by dir mirrors the cloth to the other side of the pole.
    double dir = left ? -1 : 1;
    cairo_move_to(cr, 0, baseY);
    cairo_line_to(cr, 0, baseY - height);
    setColor(cr, {0.25, 0.15, 0.08});
    cairo_set_line_width(cr, std::max(1.0, height * 0.025));
    cairo_stroke(cr);
    double top = baseY - height * 0.97, w = height * 0.32, h = height * 0.42;
    cairo_move_to(cr, 0, top);
    cairo_curve_to(cr, dir * w * 0.4, top - h * 0.05, dir * w * 0.7, top + h * 0.08, dir * w, top + h * 0.02);
    cairo_line_to(cr, dir * w * 0.92, top + h);
    cairo_curve_to(cr, dir * w * 0.6, top + h * 1.06, dir * w * 0.3, top + h * 0.94, 0, top + h);
    cairo_close_path(cr);
    setColor(cr, cloth);
    cairo_fill(cr);
    cairo_move_to(cr, 0, top + h * 0.08);
    cairo_line_to(cr, dir * w * 0.95, top + h * 0.1);
    setColor(cr, palette::kGold, 0.8);
    cairo_set_line_width(cr, std::max(0.8, height * 0.015));
    cairo_stroke(cr);
  });
}

void tent(cairo_t* cr, double cx, double baseY, double width, Rgb cloth, Rgb shadow) {
  wrapped(cr, cx, width, [&] {
    double h = width * 0.6;
    cairo_move_to(cr, -width / 2, baseY);
    cairo_curve_to(cr, -width * 0.3, baseY - h * 0.45, -width * 0.08, baseY - h * 0.8, 0, baseY - h);
    cairo_curve_to(cr, width * 0.08, baseY - h * 0.8, width * 0.3, baseY - h * 0.45, width / 2, baseY);
    cairo_close_path(cr);
    setVertical(cr, baseY - h, shade(cloth, 1.15), baseY, cloth);
    cairo_fill(cr);
    cairo_move_to(cr, 0, baseY - h);
    // Repeats the right-hand curve of the outline so the shaded side meets the tent's edge; change
    // both together.
    cairo_curve_to(cr, width * 0.08, baseY - h * 0.8, width * 0.3, baseY - h * 0.45, width / 2, baseY);
    cairo_line_to(cr, width * 0.05, baseY);
    cairo_close_path(cr);
    setColor(cr, shadow, 0.5);
    cairo_fill(cr);
    // Door flap.
    cairo_move_to(cr, -width * 0.1, baseY);
    cairo_line_to(cr, 0, baseY - h * 0.45);
    cairo_line_to(cr, width * 0.1, baseY);
    setColor(cr, shade(shadow, 0.6));
    cairo_fill(cr);
    cairo_move_to(cr, 0, baseY - h);
    cairo_line_to(cr, 0, baseY - h - width * 0.12);
    setColor(cr, {0.3, 0.2, 0.1});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

void campfire(cairo_t* cr, double cx, double baseY, double size) {
  wrapped(cr, cx, size * 4, [&] {
    fillGlow(cr, 0, baseY - size * 0.4, size * 4, {1.0, 0.55, 0.15}, 0.45);
    const Rgb layers[] = {{0.9, 0.2, 0.02}, {1.0, 0.55, 0.08}, {1.0, 0.9, 0.5}};
    // Nested flames at 1, 0.7 and 0.4 of the size, from red outside to pale yellow inside; the
    // largest has to come first or it would hide the others.
    for (int i = 0; i < 3; ++i) {
      double s = size * (1 - i * 0.3);
      cairo_move_to(cr, -s * 0.5, baseY);
      cairo_curve_to(cr, -s * 0.6, baseY - s * 0.6, -s * 0.1, baseY - s * 0.8, 0, baseY - s * 1.5);
      cairo_curve_to(cr, s * 0.15, baseY - s * 0.9, s * 0.6, baseY - s * 0.6, s * 0.5, baseY);
      cairo_close_path(cr);
      setColor(cr, layers[i]);
      cairo_fill(cr);
    }
    cairo_move_to(cr, -size * 0.7, baseY + 2);
    cairo_line_to(cr, size * 0.7, baseY - 2);
    cairo_move_to(cr, -size * 0.7, baseY - 2);
    cairo_line_to(cr, size * 0.7, baseY + 2);
    setColor(cr, {0.2, 0.1, 0.05});
    cairo_set_line_width(cr, size * 0.18);
    cairo_stroke(cr);
  });
}

void smoke(cairo_t* cr, uint32_t seed, double x, double baseY, double height, Rgb color, double alpha) {
  Dice dice(seed);
  wrapped(cr, x, height, [&] {
    double drift = 0;
    for (int i = 0; i < 14; ++i) {
      // Dividing by 13 lets the 14 puffs run from t = 0 to exactly 1. The radius grows from 0.06
      // to 0.22 of the height while the opacity falls to 40%.
      double t = i / 13.0, y = baseY - t * height, r = height * (0.06 + 0.16 * t);
      // Drift accumulates, so each puff builds on the one below and the plume bends to the right.
      drift += dice.range(0.0, 1.0) * height * 0.04;
      fillGlow(cr, drift, y, r * 1.4, color, alpha * (1 - t * 0.6));
    }
  });
}

void embers(cairo_t* cr, uint32_t seed, int count, double y0, double y1) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    double x = dice.unit() * kWidth, y = dice.range(y0, y1), r = dice.range(0.8, 2.2);
    fillGlow(cr, x, y, r * 4, {1.0, 0.6, 0.2}, 0.5);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.9);
    cairo_fill(cr);
  }
}

// The ship is drawn in fixed units with the waterline at y = 0 and then scaled, line widths
// included. The hull spans -70 to 78, well within the reach of 120.
void junk(cairo_t* cr, double cx, double waterY, double scale, Rgb hull, Rgb sail, Rgb flag) {
  wrapped(cr, cx, 120 * scale, [&] {
    cairo_save(cr);
    cairo_translate(cr, 0, waterY);
    cairo_scale(cr, scale, scale);
    // Hull with a high stern on the left.
    cairo_move_to(cr, -70, -22);
    cairo_line_to(cr, -52, -14);
    cairo_line_to(cr, 60, -14);
    cairo_line_to(cr, 78, -24);
    cairo_curve_to(cr, 70, -4, 56, 4, 40, 6);
    cairo_line_to(cr, -44, 6);
    cairo_curve_to(cr, -58, 2, -66, -8, -70, -22);
    cairo_close_path(cr);
    setVertical(cr, -24, shade(hull, 1.2), 6, shade(hull, 0.6));
    cairo_fill(cr);
    cairo_rectangle(cr, -60, -24, 28, 10);
    setColor(cr, shade(hull, 0.8));
    cairo_fill(cr);
    // Two masts with battened sails.
    const double masts[][3] = {{-10, 96, 46}, {34, 74, 36}};
    for (const auto& m : masts) {
      double mx = m[0], mh = m[1], sw = m[2];
      cairo_move_to(cr, mx, -14);
      cairo_line_to(cr, mx, -14 - mh);
      setColor(cr, {0.25, 0.16, 0.08});
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      double top = -14 - mh + 6, bottom = -24;
      cairo_move_to(cr, mx - sw * 0.15, top);
      cairo_curve_to(cr, mx + sw * 0.5, top - 4, mx + sw * 0.9, top + 10, mx + sw * 0.85, bottom);
      cairo_line_to(cr, mx - sw * 0.2, bottom);
      cairo_close_path(cr);
      setVertical(cr, top, shade(sail, 1.1), bottom, shade(sail, 0.8));
      cairo_fill(cr);
      for (double y = top + 10; y < bottom; y += 10) {
        cairo_move_to(cr, mx - sw * 0.18, y);
        cairo_line_to(cr, mx + sw * 0.86, y + 2);
      }
      setColor(cr, shade(sail, 0.55), 0.7);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      cairo_move_to(cr, mx, -14 - mh);
      cairo_line_to(cr, mx - 14, -14 - mh + 3);
      cairo_line_to(cr, mx, -14 - mh + 8);
      setColor(cr, flag);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  });
}

void watchTower(cairo_t* cr, double cx, double baseY, double height, Rgb wood, Rgb roofColor) {
  wrapped(cr, cx, height * 0.4, [&] {
    double w = height * 0.28;
    // The legs and cross braces gather in one path and are stroked together; both pairs lean
    // inwards to meet the narrower platform.
    cairo_move_to(cr, -w * 0.5, baseY);
    cairo_line_to(cr, -w * 0.3, baseY - height * 0.75);
    cairo_move_to(cr, w * 0.5, baseY);
    cairo_line_to(cr, w * 0.3, baseY - height * 0.75);
    cairo_move_to(cr, -w * 0.45, baseY - height * 0.2);
    cairo_line_to(cr, w * 0.38, baseY - height * 0.55);
    cairo_move_to(cr, w * 0.45, baseY - height * 0.2);
    cairo_line_to(cr, -w * 0.38, baseY - height * 0.55);
    setColor(cr, wood);
    cairo_set_line_width(cr, std::max(1.5, height * 0.03));
    cairo_stroke(cr);
    cairo_rectangle(cr, -w * 0.4, baseY - height * 0.86, w * 0.8, height * 0.12);
    setColor(cr, wood);
    cairo_fill(cr);
    roof(cr, 0, baseY - height * 0.86, w * 1.1, height * 0.16, roofColor, roofColor);
  });
}

// Grain can only affect what has been painted already, so this belongs after the last layer.
void finish(const Canvas& canvas, uint32_t seed) { addGrain(canvas, 0.022, seed); }

}  // namespace assetgen::scenery
