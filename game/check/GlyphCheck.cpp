// The font files the game ships, and every text the game can show has each of its characters in
// the font it is drawn in: the game's own font table and its fallback, never the system's fonts,
// so the check says what a player of this tree will see on any machine.
#include <cstdio>

#include "check/AssetCheck.h"
#include "engine/platform/FontRenderer.h"
#include "engine/storage/FileUtils.h"
#include "rules/Fonts.h"
#include "texts/Languages.h"
#include "texts/PictureTexts.h"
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

// The file a text in `font` is drawn from: the font's own row of the table, or the default's.
const char* fileFor(const std::string& font) {
  for (const rules::FontFace& face : rules::kFontFaces) {
    if (font == face.name) return face.file;
  }
  return rules::kFontFaces[0].file;
}

void checkFontFile(const std::string& file, const std::string& usedFor, Report& report, std::set<std::string>& broken) {
  std::string name = rules::fontPath(file);
  std::string full = engine::FileUtils::getInstance()->fullPathForFilename(name);
  std::string problem = full.empty() ? "missing" : engine::fontFileProblem(full);
  if (problem.empty() || !broken.insert(file).second) return;
  report.add(name, "", problem + ": " + usedFor + " comes from it; the glyphs of its texts are not checked");
}

}  // namespace

std::set<std::string> checkFonts(Report& report) {
  std::set<std::string> broken;
  for (const rules::FontFace& face : rules::kFontFaces) checkFontFile(face.file, fontLabel(face.name), report, broken);
  checkFontFile(rules::kFallbackFontFile, "every character the other fonts lack", report, broken);
  return broken;
}

std::vector<ShownText> gameTexts() {
  std::vector<ShownText> shown;
  for (const texts::Shown& text : texts::all()) shown.push_back({"game/texts/Texts.h", text.name, text.font, text.text});
  // The generator paints these in the shipped bold face (the Chinese from the fallback).
  for (const texts::PictureText& text : texts::pictureTexts()) {
    shown.push_back({"game/texts/PictureTexts.h", text.name, fonts::kStoreTab, text.text, true, text.context});
  }
  for (const texts::Language& language : texts::kLanguages) {
    shown.push_back({"game/texts/Languages.h", std::string("kLanguages ") + language.code, fonts::kPlain, language.name, false});
  }
  return shown;
}

void checkGlyphs(const std::vector<ShownText>& texts, const std::set<std::string>& brokenFonts, Report& report) {
  if (brokenFonts.count(rules::kFallbackFontFile)) return;  // every Chinese character would be missing
  for (const ShownText& text : texts) {
    if (text.text.empty() || brokenFonts.count(fileFor(text.font))) continue;
    std::u32string missing = engine::missingGlyphs(text.font, text.text);
    if (!missing.empty()) report.add(text.file, text.where, fontLabel(text.font) + " lacks " + listed(missing));
  }
}

}  // namespace asset_check
