// Every text the game can show has each of its characters in the font it is drawn in, as the
// engine's font renderer resolves the font and its fallback.
#include <cstdio>

#include "check/AssetCheck.h"
#include "engine/platform/FontRenderer.h"
#include "texts/Texts.h"

namespace asset_check {

namespace {

constexpr size_t kListedCharacters = 8;  // a line names this many, then counts the rest

std::string fontLabel(const std::string& font) { return font.empty() ? "the default font" : "the font \"" + font + "\""; }

std::string listed(const std::u32string& missing) {
  std::string out;
  for (size_t i = 0; i < missing.size() && i < kListedCharacters; ++i) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(missing[i]));
    if (!out.empty()) out += ", ";
    engine::appendUtf8(out, missing[i]);
    out += std::string(" (") + code + ")";
  }
  if (missing.size() > kListedCharacters) out += " and " + std::to_string(missing.size() - kListedCharacters) + " more";
  return out;
}

}  // namespace

std::vector<ShownText> gameTexts() {
  std::vector<ShownText> shown;
  for (const texts::Shown& text : texts::all()) shown.push_back({"game/texts/Texts.h", text.name, text.font, text.text});
  return shown;
}

void checkGlyphs(const std::vector<ShownText>& texts, Report& report) {
  for (const ShownText& text : texts) {
    if (text.text.empty()) continue;
    std::u32string missing = engine::missingGlyphs(text.font, text.text);
    if (!missing.empty()) report.add(text.file, text.where, fontLabel(text.font) + " lacks " + listed(missing));
  }
}

}  // namespace asset_check
