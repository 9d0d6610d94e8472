// Every translation the game ships, held against the texts the tree and the code show: an entry
// for each that a player of that language will read, confirmed, taking a format's arguments,
// in glyphs its font holds; and the translation's own copy of every picture that carries a text.
#include <map>
#include <optional>

#include "check/AssetCheck.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/PoFile.h"
#include "rules/AssetFolders.h"
#include "texts/Languages.h"
#include "texts/PictureTexts.h"
#include "texts/Translation.h"

namespace asset_check {

namespace {

constexpr size_t kQuotedLength = 40;  // bytes of a text a line quotes

std::string quotedText(const std::string& text) {
  std::string shown;
  for (char c : text.substr(0, kQuotedLength)) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  // A cut inside a character would not print: back to its first byte.
  while (!shown.empty() && text.size() > kQuotedLength && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) {
    shown.pop_back();
  }
  if (!shown.empty() && text.size() > kQuotedLength && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
  return "msgid \"" + shown + (text.size() > kQuotedLength ? "...\"" : "\"");
}

bool readCatalog(const std::string& language, engine::po::Catalog& catalog, Report& report) {
  std::string problem = texts::readCatalog(language, catalog);
  if (problem.empty()) return true;
  report.add(rules::translationFile(language), "", problem + ": the game is shown in its own language instead");
  return false;
}

std::string counted(size_t n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); }

// How a format's translation fails to take its arguments.
std::string argumentsProblem(const std::string& original, const std::string& translation) {
  std::optional<std::vector<int>> wanted = texts::formatArguments(original), given = texts::formatArguments(translation);
  if (!given) return "the translation does not read as a format (a lone '%', or a conversion other than %s and %d)";
  if (given->size() != wanted->size()) {
    return "the translation takes " + counted(given->size()) + " where the original takes " + std::to_string(wanted->size());
  }
  return "the translation takes other arguments than the original's";
}

// The problem of the translation of `shown`, "" when there is none.
std::string problemOf(const ShownText& shown, const engine::po::Entry* entry) {
  std::string place = shown.file + (shown.where.empty() ? "" : " " + shown.where);
  if (!entry) return "no translation: " + place + " shows it";
  if (entry->translation.empty()) return "not translated: " + place + " shows it";
  if (entry->hasFlag("fuzzy")) return "marked fuzzy, so not shown: " + place + " shows it";
  if (texts::formatArguments(shown.text) && !texts::sameArguments(shown.text, entry->translation)) {
    return argumentsProblem(shown.text, entry->translation) + ", so the original is shown";
  }
  return "";
}

// The translation's copy of each picture that carries a text, where the game looks for it.
void checkPictures(const std::string& language, Report& report) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::vector<std::string> names(std::begin(texts::kCaptionedPictures), std::end(texts::kCaptionedPictures));
  for (const texts::CaptionedSheet& sheet : texts::captionedSheets()) names.push_back(sheet.texture);
  for (const std::string& name : names) {
    std::string own = files->treePath(name);
    size_t slash = own.rfind('/');
    if (slash == std::string::npos) continue;  // the game's own is missing: the other checks say so
    std::string copy = rules::assetPath(rules::translatedFolder(language, own.substr(0, slash)), name);
    if (std::string problem = pictureProblem(copy); !problem.empty()) {
      report.add(copy, "", problem + ": the " + language + " texts of " + own + " are not shown");
    }
  }
  for (const texts::CaptionedSheet& sheet : texts::captionedSheets()) {
    std::string copy = rules::assetPath(rules::translatedFolder(language, rules::kUiFolder), sheet.plist);
    if (files->fullPathForFilename(copy).empty()) report.add(copy, "", "missing: the " + language + " sheet is not shown");
  }
}

}  // namespace

void checkTranslations(const std::vector<ShownText>& shown, const std::set<std::string>& brokenFonts, Report& report) {
  for (const texts::Language& language : texts::kLanguages) {
    if (!texts::isTranslation(language.code)) continue;
    std::string file = rules::translationFile(language.code);
    engine::po::Catalog catalog;
    if (!readCatalog(language.code, catalog, report)) continue;
    std::set<std::pair<std::string, std::string>> told;
    std::vector<ShownText> translated;
    for (const ShownText& text : shown) {
      if (!text.translated || !texts::isTranslatable(text.text) || !told.insert({text.context, text.text}).second) continue;
      const engine::po::Entry* found = catalog.entry(text.text, text.context);
      std::string where = (found ? "line " + std::to_string(found->line) + ": " : "") + quotedText(text.text);
      if (std::string problem = problemOf(text, found); !problem.empty()) {
        report.add(file, where, problem);
      } else {
        translated.push_back({file, where, text.font, found->translation});
      }
    }
    checkGlyphs(translated, brokenFonts, report);
    checkPictures(language.code, report);
  }
}

std::vector<ShownText> translatedTexts(const std::vector<ShownText>& shown) {
  std::vector<ShownText> translated;
  for (const texts::Language& language : texts::kLanguages) {
    if (!texts::isTranslation(language.code)) continue;
    engine::po::Catalog catalog;
    if (!texts::readCatalog(language.code, catalog).empty()) continue;
    for (const ShownText& text : shown) {
      const std::string* translation = text.translated ? catalog.find(text.text, text.context) : nullptr;
      if (translation) translated.push_back({text.file, text.where, text.font, *translation});
    }
  }
  return translated;
}

}  // namespace asset_check
