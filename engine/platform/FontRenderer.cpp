/*
 * Turns a text request into a picture: the text is decoded to characters, a primary and a fallback
 * font are opened, lines are broken and measured, and glyph coverage is drawn into an alpha mask
 * that is then given one colour. Measuring and drawing both split a line into runs by font, so
 * their widths agree. One shared library object keeps the font files found and the fonts opened,
 * and the functions that set font files change what later requests find there. The check for
 * missing glyphs opens its fonts the same way as drawing does, so both choose the same files.
 */
#include "engine/platform/FontRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#if HERO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kFallbackFamily = "WenQuanYi Micro Hei";
constexpr int kMaxFontSize = 1024;
constexpr int kMaxSide = limits::kMaxImageSide;

// ---- fonts ----------------------------------------------------------------------------------

struct FontFile {
  std::string path;
  // Which face to open in a file that holds several.
  int index = 0;
  bool slanted = false;
};

#if HERO_FONTCONFIG
bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A name that is nothing but the suffix is kept, so the family never becomes empty.
void stripSuffix(std::string& text, const char* suffix) {
  if (endsWith(text, suffix) && text.size() > std::strlen(suffix)) text.resize(text.size() - std::strlen(suffix));
}

// "CourierNew" -> "Courier New".
std::string spacedWords(const std::string& camel) {
  std::string out;
  for (size_t i = 0; i < camel.size(); ++i) {
    // Only a capital right after a small letter gets a space, so "MSGothic" stays whole. The casts
    // matter because these functions are undefined for negative char values.
    if (i > 0 && std::isupper(static_cast<unsigned char>(camel[i])) &&
        std::islower(static_cast<unsigned char>(camel[i - 1]))) {
      out += ' ';
    }
    out += camel[i];
  }
  return out;
}

// A pattern for a family name, or for a PostScript name such as "CourierNewPS-BoldItalicMT"
// (family "Courier New", bold, italic), which fontconfig alone would not understand.
FcPattern* patternFor(const std::string& name) {
  FcPattern* pattern = FcPatternCreate();
  std::string family = name.empty() ? "sans-serif" : name;
  size_t dash = name.find('-');
  // Anything with a space or without a dash is taken whole as a family name.
  if (name.find(' ') == std::string::npos && dash != std::string::npos) {
    family = name.substr(0, dash);
    std::string style = name.substr(dash + 1);
    // "MT" has to go first: "ArialPSMT" becomes "ArialPS" and then "Arial", while in the other
    // order the "PS" would not be at the end yet.
    stripSuffix(family, "MT");
    stripSuffix(family, "PS");
    family = spacedWords(family);
    if (style.find("Bold") != std::string::npos) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    if (style.find("Italic") != std::string::npos || style.find("Oblique") != std::string::npos) {
      FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
    }
  }
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  return pattern;
}

FontFile matchFont(const std::string& name) {
  FontFile file;
  if (!FcInit()) return file;
  FcPattern* pattern = patternFor(name);
  // Both substitutions have to be done before the match, which expects a pattern already filled in
  // by the configuration and the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The string belongs to `match`, so it is copied before the pattern is destroyed.
    file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}
#else
// Without fontconfig (the browser) only the fonts the program ships are there.
FontFile matchFont(const std::string&) { return FontFile{}; }
#endif

// Font files found and fonts opened stay for the whole run; the library is shut down at exit
// so nothing it holds outlives it.
class FontLibrary {
 public:
  static FontLibrary& instance() {
    static FontLibrary library;
    return library;
  }

  bool start() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
      log("font rendering unavailable: %s", TTF_GetError());
      return false;
    }
    return true;
  }

  // A shipped file under this very name wins, then the shipped default, then fontconfig's answer.
  // That answer is kept even when it is empty, so a name without a file is searched for and logged
  // once. Shipped names are looked at on every call, so one set later still takes over.
  const FontFile& fileFor(const std::string& name) {
    auto set = shipped_.find(name);
    if (set == shipped_.end()) set = shipped_.find("");
    if (set != shipped_.end()) return set->second;
    auto it = files_.find(name);
    if (it == files_.end()) {
      it = files_.emplace(name, matchFont(name)).first;
      if (it->second.path.empty()) log("font \"%s\": no font file is found for it", name.c_str());
    }
    return it->second;
  }

  // Without a fallback file the family goes through the normal lookup, so a shipped default
  // answers for it too; openFonts then sees the same font twice and drops the second.
  const FontFile& fallback() { return fallback_.path.empty() ? fileFor(kFallbackFamily) : fallback_; }

  void ship(const std::string& name, const std::string& path, bool slanted) { shipped_[name] = FontFile{path, 0, slanted}; }
  void shipFallback(const std::string& path) { fallback_ = FontFile{path, 0, false}; }

  // One per file, face, size and slant.
  TTF_Font* open(const FontFile& file, int size) {
    // The library owns what it returns, and callers must not close it. An empty path is the sign
    // for no file found.
    if (file.path.empty()) return nullptr;
    // The slant is part of the key because the style is set on the font object itself: an upright
    // and a slanted use of one file need two objects.
    std::string key = file.path + "#" + std::to_string(file.index) + "@" + std::to_string(size) + (file.slanted ? "/" : "");
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
    if (font) {
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
      if (file.slanted) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    } else {
      log("font %s: %s", file.path.c_str(), TTF_GetError());
    }
    // A failure is stored as null too, so a broken file is tried and logged once per size.
    fonts_[key] = font;
    return font;
  }

  // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes after the loop.
  ~FontLibrary() {
    for (auto& entry : fonts_) {
      if (entry.second) TTF_CloseFont(entry.second);
    }
    if (TTF_WasInit()) TTF_Quit();
#if HERO_FONTCONFIG
    FcFini();
#endif
  }

 private:
  std::map<std::string, FontFile> files_;    // found by fontconfig
  std::map<std::string, FontFile> shipped_;  // set by the program
  FontFile fallback_;
  std::map<std::string, TTF_Font*> fonts_;
};

// Borrowed from the library. After openFonts succeeds, `primary` is set and `fallback` is either
// null or a different font.
struct Fonts {
  TTF_Font* primary = nullptr;
  TTF_Font* fallback = nullptr;

  // A character that neither font has stays with the primary, which draws its own sign for a
  // missing glyph.
  TTF_Font* forChar(char32_t c) const {
    if (!fallback || TTF_GlyphIsProvided32(primary, c) || !TTF_GlyphIsProvided32(fallback, c)) return primary;
    return fallback;
  }
  bool provides(char32_t c) const {
    return TTF_GlyphIsProvided32(primary, c) || (fallback && TTF_GlyphIsProvided32(fallback, c));
  }
};

// ---- text -----------------------------------------------------------------------------------

using Chars = std::u32string;

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
  Chars out;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many bytes follow, -1 marking a byte that cannot lead.
    // For E4 B8 AD the lead gives 2 more bytes and the value 4, and six bits from each of them
    // make 0x4E2D.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    char32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    // A sequence cut off by the end of the text is refused here, before its bytes are read.
    bool valid = extra >= 0 && i + extra < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      // Only one byte is skipped, so decoding picks up again at the next byte that can lead, and a
      // good character after a broken one is not lost.
      out += U'\uFFFD';
      ++i;
      continue;
    }
    i += extra + 1;
    if (c == '\r') continue;
    out += c == '\t' ? U' ' : c;
  }
  return out;
}

namespace {

// A stretch of one line drawn with one font.
struct Run {
  TTF_Font* font = nullptr;
  std::string utf8;
  int width = 0;
};

// Neighbouring characters with the same font share a run. Widths are taken only once the runs are
// complete, since each is measured as a whole string.
std::vector<Run> runsOf(const Chars& chars, const Fonts& fonts) {
  std::vector<Run> runs;
  for (char32_t c : chars) {
    TTF_Font* font = fonts.forChar(c);
    if (runs.empty() || runs.back().font != font) runs.push_back(Run{font, {}, 0});
    appendUtf8(runs.back().utf8, c);
  }
  for (Run& run : runs) TTF_SizeUTF8(run.font, run.utf8.c_str(), &run.width, nullptr);
  return runs;
}

int widthOf(const Chars& chars, const Fonts& fonts) {
  int width = 0;
  for (const Run& run : runsOf(chars, fonts)) width += run.width;
  return width;
}

// Ideographs, kana, hangul and full-width forms may break anywhere.
bool breaksAnywhere(char32_t c) { return c >= 0x2E80; }

// Pieces a line may be broken between: a word with its trailing spaces, or one wide character.
std::vector<Chars> breakUnits(const Chars& line) {
  // "ab  cd中文" gives "ab  ", "cd", "中" and "文". Spaces always join what stands before them, so
  // only a line's own leading spaces can begin a unit.
  std::vector<Chars> units;
  for (char32_t c : line) {
    char32_t last = units.empty() ? 0 : units.back().back();
    bool joins = !units.empty() && (c == ' ' || (last != ' ' && !breaksAnywhere(last) && !breaksAnywhere(c)));
    if (!joins) units.emplace_back();
    units.back() += c;
  }
  return units;
}

Chars withoutTrailingSpaces(Chars chars) {
  while (!chars.empty() && chars.back() == ' ') chars.pop_back();
  return chars;
}

// Greedy wrapping at `maxWidth`: each line takes as many pieces as fit, and a piece wider than a
// whole line is split between characters. A line grows wider with every piece it takes, so the
// most that fit are found by halving, measuring a few candidates of each line rather than the
// line again for every piece.
void wrapLine(const Chars& line, int maxWidth, const Fonts& fonts, std::vector<Chars>& lines) {
  std::vector<Chars> pieces;
  for (const Chars& unit : breakUnits(line)) {
    // Trailing spaces do not count, so a word that fits by itself is not split because of the
    // space after it.
    if (widthOf(withoutTrailingSpaces(unit), fonts) <= maxWidth) {
      pieces.push_back(unit);
    } else {
      for (char32_t c : unit) pieces.emplace_back(1, c);
    }
  }
  auto joined = [&](size_t from, size_t to) {
    Chars text;
    for (size_t i = from; i < to; ++i) text += pieces[i];
    return withoutTrailingSpaces(text);
  };
  size_t first = 0;
  // The body runs at least once, so that an empty line, which has no pieces, still adds an empty
  // line to the result.
  do {
    // The line from `first` holds at least one piece, and at most the pieces up to `fits`.
    size_t fits = first + 1, beyond = pieces.size() + 1;
    // With 5 pieces the search starts at 1 and 6 and tries 3; if 3 fit it tries 4, and if those do
    // not, the line takes 3. `beyond` starts one past the last count, so all pieces can be chosen.
    // A single piece is taken unmeasured, which moves `first` on even when one character is wider
    // than the line.
    while (beyond - fits > 1) {
      size_t middle = fits + (beyond - fits) / 2;
      if (widthOf(joined(first, middle), fonts) <= maxWidth) fits = middle;
      else beyond = middle;
    }
    // Matters for the empty line alone, where `fits` is 1 but there is no piece to join.
    fits = std::min(fits, pieces.size());
    lines.push_back(joined(first, fits));
    first = fits;
  } while (first < pieces.size());
}

std::vector<Chars> layoutLines(const Chars& text, int wrapWidth, const Fonts& fonts) {
  std::vector<Chars> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find(U'\n', start);
    Chars line = text.substr(start, end == Chars::npos ? Chars::npos : end - start);
    if (wrapWidth > 0) {
      wrapLine(line, wrapWidth, fonts, lines);
    } else {
      lines.push_back(line);
    }
    // The part after the last line break always counts as a line, so "a\n" gives two and the
    // result is never empty.
    if (end == Chars::npos) return lines;
    start = end + 1;
  }
}

// ---- drawing --------------------------------------------------------------------------------

struct Metrics {
  int ascent = 0;
  int lineHeight = 0;
};

Metrics metricsOf(const std::vector<Chars>& lines, const Fonts& fonts) {
  // The fallback's metrics count only when a character really uses it; otherwise its mere presence
  // could spread the lines apart.
  bool usesFallback = false;
  for (const Chars& line : lines) {
    for (char32_t c : line) usesFallback = usesFallback || fonts.forChar(c) != fonts.primary;
  }
  Metrics m;
  int descent = 0, skip = 0;
  for (TTF_Font* font : {fonts.primary, usesFallback ? fonts.fallback : nullptr}) {
    if (!font) continue;
    m.ascent = std::max(m.ascent, TTF_FontAscent(font));
    // SDL_ttf reports the descent as a negative number below the baseline, hence the sign.
    descent = std::max(descent, -TTF_FontDescent(font));
    skip = std::max(skip, TTF_FontLineSkip(font));
  }
  // The tallest ascent and the deepest descent may come from different fonts: 20 over 7 and 23
  // over 5 need 30, more than either font alone.
  m.lineHeight = std::max(skip, m.ascent + descent);
  return m;
}

// Coverage of one rendered run, added into the text's alpha mask at (left, top).
void addCoverage(SDL_Surface* glyphs, int left, int top, Image& mask) {
  // In this format the alpha is the top byte of each pixel, which is what the shift by 24 below
  // reads.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return;
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    int ty = top + y;
    if (ty < 0 || ty >= mask.height) continue;
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      int tx = left + x;
      if (tx < 0 || tx >= mask.width) continue;
      uint8_t& alpha = mask.at(tx, ty)[3];
      // Where runs overlap the stronger coverage stays: 100 and 180 give 180, while a sum could
      // overflow the byte.
      alpha = std::max<uint8_t>(alpha, row[x] >> 24);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
}

void drawLine(const Chars& line, const Fonts& fonts, int left, int top, int baseline, Image& image) {
  int x = left;
  for (const Run& run : runsOf(line, fonts)) {
    // White is only a placeholder, as addCoverage takes nothing but the alpha and draw fills in
    // the colour.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs) {
      // Puts every run on the line's common baseline: a font with ascent 18 in a line with ascent
      // 22 starts 4 pixels lower.
      addCoverage(glyphs, x, top + baseline - TTF_FontAscent(run.font), image);
      SDL_FreeSurface(glyphs);
    }
    // Moves on even if the run could not be rendered, so the following runs keep their measured
    // places.
    x += run.width;
  }
}

int clampSide(float side, const char* what) {
  // Written as a negation so that NaN is caught as well, before the conversion to int.
  if (!(side < kMaxSide)) {
    log("text box %s %.0f is too large, clipped to %d", what, side, kMaxSide);
    return kMaxSide;
  }
  // Rounded up so that a fraction of a pixel still gets room: 100.2 becomes 101.
  return static_cast<int>(std::ceil(side));
}

bool openFonts(const TextRequest& request, Fonts& fonts) {
  FontLibrary& library = FontLibrary::instance();
  if (!library.start()) return false;
  // 23.6 opens at 24; a size that is not finite counts as 0 and so becomes 1.
  int size = std::clamp(static_cast<int>(std::lround(std::isfinite(request.size) ? request.size : 0)), 1, kMaxFontSize);
  fonts.primary = library.open(library.fileFor(request.fontName), size);
  fonts.fallback = library.open(library.fallback(), size);
  // The fallback stands in for a primary that does not open. The next line then clears the
  // duplicate, so forChar has no second font to ask.
  if (!fonts.primary) fonts.primary = fonts.fallback;
  if (fonts.fallback == fonts.primary) fonts.fallback = nullptr;
  return fonts.primary != nullptr;
}

// Negative and non-finite sides become 0, which the layout reads as not set.
float boxSide(float side) { return std::isfinite(side) ? std::max(0.0f, side) : 0; }

// The lines of a request and the picture's size.
struct Layout {
  std::vector<Chars> lines;
  std::vector<int> widths;
  Metrics metrics;
  int textHeight = 0;
  int width = 0, height = 0;
};

Layout layOut(const Chars& text, const TextRequest& request, const Fonts& fonts) {
  Layout layout;
  float boxWidth = boxSide(request.dimensions.width), boxHeight = boxSide(request.dimensions.height);
  int wrapWidth = boxWidth > 0 ? clampSide(boxWidth, "width") : 0;
  layout.lines = layoutLines(text, wrapWidth, fonts);
  layout.metrics = metricsOf(layout.lines, fonts);
  for (const Chars& line : layout.lines) layout.widths.push_back(widthOf(line, fonts));
  layout.textHeight = layout.metrics.lineHeight * static_cast<int>(layout.lines.size());
  // Dereferencing is valid because layoutLines returns at least one line.
  int widest = *std::max_element(layout.widths.begin(), layout.widths.end());
  layout.width = wrapWidth > 0 ? wrapWidth : clampSide(float(widest), "width");
  layout.height = clampSide(boxHeight > 0 ? boxHeight : float(layout.textHeight), "height");
  return layout;
}

Image draw(const Layout& layout, const TextRequest& request, const Fonts& fonts) {
  Image image;
  image.width = layout.width;
  image.height = layout.height;
  // Must clear, not just resize: addCoverage keeps the larger of the old and new alpha, so unset
  // bytes would show up as ink.
  image.pixels.assign(size_t(layout.width) * layout.height * 4, 0);
  // Negative when the text is taller than the box: 80 in a box of 50 gives -30, so Center starts
  // at -15 and Bottom at -30. addCoverage skips the rows that fall outside.
  int slack = layout.height - layout.textHeight;
  int top = request.vAlign == TextRequest::VAlign::Top ? 0 : request.vAlign == TextRequest::VAlign::Center ? slack / 2 : slack;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    int room = layout.width - layout.widths[i];
    int left = request.hAlign == TextRequest::HAlign::Left ? 0 : request.hAlign == TextRequest::HAlign::Center ? room / 2 : room;
    drawLine(layout.lines[i], fonts, left, top + layout.metrics.lineHeight * int(i), layout.metrics.ascent, image);
  }
  // Clear pixels get the colour too, so smoothing the picture later does not mix black into the
  // glyphs' edges.
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    image.pixels[i] = request.color.r;
    image.pixels[i + 1] = request.color.g;
    image.pixels[i + 2] = request.color.b;
  }
  return image;
}

// The smallest part of the picture holding every pixel with ink; the picture itself when
// nothing is drawn (blank text keeps its line box).
Image trimmedToInk(const Image& image) {
  // The bounds start inside out, so the first inked pixel sets all four, and `right` still at -1
  // means there was none.
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y)[3] == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return image;
  Image ink;
  // Both bounds are inclusive: ink in columns 3 to 7 is 5 wide.
  ink.width = right - left + 1;
  ink.height = bottom - top + 1;
  ink.pixels.resize(size_t(ink.width) * ink.height * 4);
  for (int y = 0; y < ink.height; ++y) {
    std::memcpy(ink.at(0, y), image.at(left, top + y), size_t(ink.width) * 4);
  }
  return ink;
}

}  // namespace

// The inverse of decodeUtf8: 0x4E2D gives E4 B8 AD. Surrogates and values over 0x10FFFF are not
// checked here, so the caller must pass a valid character.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::u32string missingGlyphs(const std::string& fontName, const std::string& text) {
  TextRequest request;
  request.fontName = fontName;
  Fonts fonts;
  // The request's default size will do, since which glyphs a font file has does not depend on the
  // size.
  bool opened = openFonts(request, fonts);
  std::u32string missing;
  for (char32_t c : decodeUtf8(text)) {
    if (c < 0x20 || c == 0x7F || missing.find(c) != std::u32string::npos) continue;
    // `opened` is tested first because `provides` needs a primary font.
    if (!opened || !fonts.provides(c)) missing += c;
  }
  return missing;
}

bool renderText(const TextRequest& request, Image& out) {
  // Emptied before anything can fail, so every false return leaves `out` empty.
  out = Image();
  Fonts fonts;
  Chars text = decodeUtf8(request.text);
  if (text.empty() || !openFonts(request, fonts)) return false;
  Layout layout = layOut(text, request, fonts);
  // Reached for instance by a lone line break without a box: its lines have no width.
  if (layout.width <= 0 || layout.height <= 0) return false;
  out = draw(layout, request, fonts);
  bool boxed = boxSide(request.dimensions.width) > 0 || boxSide(request.dimensions.height) > 0;
  // A side set by the caller wins over trimming, so the picture keeps the box asked for.
  if (request.fitToInk && !boxed) out = trimmedToInk(out);
  return true;
}

// Setting a name again replaces its file for later requests. The path is not tested here;
// fontFileProblem does that.
void setFontFile(const std::string& name, const std::string& path, bool slanted) {
  FontLibrary::instance().ship(name, path, slanted);
}

void setFallbackFontFile(const std::string& path) { FontLibrary::instance().shipFallback(path); }

// Finds the file without opening it, so a path returned here may still fail to open as a font.
std::string fontFileFor(const std::string& name) { return FontLibrary::instance().fileFor(name).path; }

std::string fontFileProblem(const std::string& path) {
  FontLibrary& library = FontLibrary::instance();
  if (!library.start()) return "no font can be opened";
  // Opened outside the library's cache and closed again at once, so a check leaves nothing behind
  // for later requests.
  TTF_Font* font = TTF_OpenFont(path.c_str(), 12);
  if (!font) return std::string("it does not open as a font (") + TTF_GetError() + ")";
  TTF_CloseFont(font);
  return "";
}

}  // namespace engine
