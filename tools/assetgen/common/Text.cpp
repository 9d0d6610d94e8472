/*
 * Lays out and draws text through Pango on a cairo context. Measuring and drawing both build their
 * layout in makeLayout, so a size found by fittedSize is judged with the same family and weight
 * that drawText uses. The font map and the translation switch are per thread, so a
 * TranslationFamily changes only texts laid out on its own thread.
 */
#include "tools/assetgen/common/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace assetgen {

namespace {

thread_local bool t_translation = false;

// The result may point into `style.family`, so the style must outlive its use.
const char* familyOf(const TextStyle& style) {
  return t_translation && style.family == kDefaultFamily ? kTranslationFamily : style.family.c_str();
}

// Pango font maps are not shared across threads; each generator thread gets its own.
PangoFontMap* threadFontMap() {
  thread_local PangoFontMap* map = pango_cairo_font_map_new();
  return map;
}

// The caller owns the returned layout and must unref it.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
  PangoContext* context = pango_font_map_create_context(threadFontMap());
  pango_cairo_update_context(cr, context);
  PangoLayout* layout = pango_layout_new(context);
  g_object_unref(context);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, familyOf(style));
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.c_str(), -1);
  pango_layout_set_alignment(layout, style.align == Align::Left    ? PANGO_ALIGN_LEFT
                                     : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                   : PANGO_ALIGN_CENTER);
  return layout;
}

}  // namespace

bool isLatinText(const std::string& text) {
  // Bytes of multi-byte UTF-8 characters are negative where char is signed, and isalpha is
  // undefined for those, hence the cast.
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

TranslationFamily::TranslationFamily() { t_translation = true; }
TranslationFamily::~TranslationFamily() { t_translation = false; }

double fittedSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth, double maxHeight) {
  double asked = style.size, width = 0, height = 0;
  for (int step = 0; step < 3; ++step) {
    measureText(cr, text, style, width, height);
    double scale = width > maxWidth ? maxWidth / width : 1;
    if (maxHeight > 0 && height > maxHeight) scale = std::min(scale, maxHeight / height);
    if (scale >= 1 || width <= 0) break;
    // Rounds down to a tenth so the result errs small: size 24 at 210 wide with room for 150 gives
    // 17.14, so 17.1. Glyph widths need not shrink in exact proportion, so the loop measures
    // again.
    style.size = std::floor(style.size * scale * 10) / 10;
  }
  return std::min(asked, style.size);
}

void measureText(cairo_t* cr, const std::string& text, const TextStyle& style, double& width, double& height) {
  PangoLayout* layout = makeLayout(cr, text, style);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // The logical box, not the ink, matches what drawText aligns by.
  width = logical.width;
  height = logical.height;
  g_object_unref(layout);
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
  PangoLayout* layout = makeLayout(cr, text, style);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  double left = style.align == Align::Left ? x : style.align == Align::Right ? x - logical.width : x - logical.width / 2.0;
  double top = y - logical.height / 2.0;
  cairo_save(cr);
  cairo_move_to(cr, left, top);
  if (style.outline > 0) {
    // The stroke straddles the glyph edges and the fill then covers its inner half, so an outline
    // of 4 shows about 2 outside.
    pango_cairo_layout_path(cr, layout);
    setColor(cr, style.outlineColor);
    cairo_set_line_width(cr, style.outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Stroking cleared the path and with it the current point, where show_layout starts.
    cairo_move_to(cr, left, top);
  }
  setColor(cr, style.color);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

}  // namespace assetgen
