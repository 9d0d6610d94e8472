#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"

namespace engine {

struct TextRequest {
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Center, Bottom };

  std::string text;      // UTF-8; "\n" starts a new line
  std::string fontName;  // a family ("Arial"), a PostScript name ("CourierNewPS-BoldItalicMT") or "" for the default
  float size = 24;       // pixels
  Size dimensions;       // (0, 0): fit the text; a width wraps lines at it; a height fixes the box and clips
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  Color3B color = Color3B::white();
  // Without `dimensions`: trim the picture to the pixels the glyphs cover (their ink box), so
  // that whoever places it places the glyphs, not the font's line height.
  bool fitToInk = false;
};

// Renders anti-aliased text into `out`: straight-alpha RGBA, the glyphs in the request's colour
// on transparent. The image is the text's size, or the box of `dimensions` (a zero height
// grows with the wrapped lines). Font names are drawn from the files set below; names not set
// resolve through fontconfig. Characters the font lacks (Chinese above all) come from the
// fallback file, or WenQuanYi Micro Hei through fontconfig. False, with `out` empty, when there
// is nothing to draw or no font can be opened. Needs no window.
bool renderText(const TextRequest& request, Image& out);

// The characters of `text` (UTF-8) that a text in `fontName` would draw without a glyph: those
// neither the font nor the fallback provides, each once, in order of first appearance. Line
// breaks and other control characters are not drawn and never missing. With no font to open
// at all every drawable character is missing.
std::u32string missingGlyphs(const std::string& fontName, const std::string& text);

// The characters of UTF-8 text: malformed bytes read as U+FFFD, tabs as spaces, carriage
// returns dropped.
std::u32string decodeUtf8(const std::string& text);

// Appends the UTF-8 bytes of one character.
void appendUtf8(std::string& out, char32_t c);

// Fonts a program ships itself. A name set here is drawn from that file, whatever the system
// has installed; once "" (the default) is set, every name not set is drawn from the default's
// file, so the system's font matching is never asked. `slanted` leans an upright face for a
// name that asks for italics the file lacks.
void setFontFile(const std::string& name, const std::string& path, bool slanted = false);
void setFallbackFontFile(const std::string& path);
// The file a name is drawn from ("" when there is none).
std::string fontFileFor(const std::string& name);
// "" when the file at `path` opens as a font, otherwise why it does not.
std::string fontFileProblem(const std::string& path);

}  // namespace engine
