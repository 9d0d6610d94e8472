#pragma once
// The painted look shared by the backgrounds, the UI pictures and the icons: one palette of
// lacquer, gold and parchment, the shapes of panels and buttons, and a brush grain that keeps
// flat cairo fills from looking like vector art.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/common/Canvas.h"
#include "tools/assetgen/common/Noise.h"
#include "tools/assetgen/common/Text.h"

namespace assetgen {

namespace palette {
constexpr Rgb kLacquer{0.66, 0.12, 0.09};
constexpr Rgb kLacquerDeep{0.34, 0.05, 0.04};
constexpr Rgb kLacquerNight{0.20, 0.06, 0.05};
constexpr Rgb kGold{0.93, 0.73, 0.30};
constexpr Rgb kGoldLight{1.00, 0.93, 0.64};
constexpr Rgb kGoldDark{0.52, 0.33, 0.09};
constexpr Rgb kParchment{0.95, 0.88, 0.71};
constexpr Rgb kParchmentDark{0.80, 0.67, 0.46};
constexpr Rgb kInk{0.15, 0.08, 0.05};
constexpr Rgb kJade{0.20, 0.56, 0.42};
constexpr Rgb kAzure{0.18, 0.40, 0.72};
constexpr Rgb kWhite{1, 1, 1};
}  // namespace palette

constexpr double kPi = 3.14159265358979323846;

// Path helpers; they only add to the current path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// Adds light, mid and dark colour stops at 0, `midAt` and 1 to a gradient.
void addStops(cairo_pattern_t* pattern, Rgb light, Rgb mid, Rgb dark, double midAt = 0.5);
// Sets a vertical linear gradient from `top` (at y0) to `bottom` (at y1) as the source.
void setVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alphaTop = 1,
                 double alphaBottom = 1);
// Sets a radial gradient that fades `color` at `alpha` from the centre to nothing at `radius`.
void setGlow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha);
void fillGlow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha);

// A soft drop shadow under a rounded box.
void dropShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha);
// A red lacquer face: darker at the foot, with a sheen along the top.
void lacquerFace(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base);
// A gold rim of `width` along a rounded box, bright on top and dark at the foot.
void goldRim(cairo_t* cr, double x, double y, double w, double h, double r, double width);
// Aged paper with fibres and a darker edge; `seed` varies the fibres.
void parchmentFace(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t seed);
// The auspicious cloud curl used as corner ornament, about `size` wide, pointing right.
void cloudCurl(cairo_t* cr, double cx, double cy, double size, Rgb color, double alpha, bool mirrored);
// Four small gold corner brackets inside a box.
void cornerBrackets(cairo_t* cr, double x, double y, double w, double h, double size);

// A whole framed panel: shadow, lacquer or parchment face, gold rim and corner ornaments.
enum class PanelFace { Lacquer, DarkLacquer, Parchment };
void framedPanel(cairo_t* cr, double x, double y, double w, double h, PanelFace face, uint32_t seed);

// A lacquer band with a gold rim and a cloud curl at each end, holding a caption ("" for none):
// the title of a page or a panel.
void titleBand(cairo_t* cr, double x, double y, double w, double h, const std::string& caption);

// Caption in the house style: gold with a dark outline, centred on (x, y); with a `maxWidth`, a
// caption wider than that (a translation's longer words) is drawn in a smaller size that fits.
void goldCaption(cairo_t* cr, const std::string& text, double x, double y, double size, double maxWidth = 0);
// Text filled with a vertical gradient from `top` to `bottom`, with a dark outline.
void gradientText(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb top,
                  Rgb bottom, double outline, Rgb outlineColor, const std::string& family = kDefaultFamily);

// A button picture filling the canvas: a lacquer plaque with a gold rim and a caption, which is
// drawn smaller when it is wider than `captionRoom` (by default the plaque's face).
// The pressed state sits lower, darker and with a shallower shadow.
void captionButton(Canvas& canvas, const std::string& caption, bool pressed, Rgb base = palette::kLacquer,
                   double captionSize = 0, double captionRoom = 0);
// The round lacquer disc of a round button, ringed in gold; the emblem goes on top.
void roundButtonBase(cairo_t* cr, double cx, double cy, double radius, bool pressed, Rgb base);

// PNG bytes of an image, filtered and packed for speed over size; opaque images are stored
// without their alpha channel.
std::vector<uint8_t> encodePngQuickly(const engine::Image& image);

// Draws a picture of w × h with `draw`, gives it the brush grain (seeded by its path) and
// writes it to the pictures' folder as `name`.
void paintPicture(const Context& context, const std::string& name, int w, int h,
                  const std::function<void(Canvas&)>& draw, double grain = 0.05);

// A character map of the digits "0" … "9" in one row of w × h cells, each written in gradient text
// of `size` centred across its cell, with its middle `middle` from the top.
struct DigitStyle {
  double size, middle;
  Rgb top, bottom;
  double outline;
  Rgb outlineColor;
};
void paintDigits(const Context& context, const std::string& name, int w, int h, const DigitStyle& style);

// Per-pixel brush grain: light and dark specks of at most `amount` that keep transparency.
void addGrain(const Canvas& canvas, double amount, uint32_t seed);
// Multiplies every colour by `factor` and pulls it toward grey by `desaturate` (0 … 1).
void dim(const Canvas& canvas, double factor, double desaturate);

}  // namespace assetgen
