/*
 * Runs the asset checks in a fixed order and turns what they find into printed lines and an exit
 * status. Both the full check and the character list start from collectShownTexts, which points
 * FileUtils at the tree before anything is read. Each run gathers its problems in one Report and
 * prints them only after the engine's director is destroyed.
 */
#include "check/AssetCheck.h"

#include <iterator>

#include "app/GameFonts.h"
#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FontRenderer.h"
#include "engine/storage/FileUtils.h"
#include "rules/AssetFolders.h"
#include "rules/Stages.h"
#include "screens/UiFiles.h"

namespace asset_check {

namespace {

constexpr int kTables = 5;  // equipment, skills, stages, cities, shop

std::string counted(size_t n, const char* what) { return std::to_string(n) + " " + what; }

// Empty texts are not counted as shown. The line ends in "no problems", "1 problem" or, say, "2
// problems".
std::string summary(const Report& report, size_t sheets, const std::vector<ShownText>& texts) {
  size_t shown = 0;
  for (const ShownText& text : texts) shown += text.text.empty() ? 0 : 1;
  size_t problems = report.problems().size();
  return "hero --check: " + counted(rules::battleLevels().size(), "maps") + ", " + counted(sheets, "enemy sheets") +
         ", " + counted(kTables, "tables") + ", " + counted(std::size(ui_files::kFiles), "UI files") + ", " +
         counted(shown, "texts") + ": " +
         (problems == 0 ? "no problems" : counted(problems, problems == 1 ? "problem" : "problems"));
}

}  // namespace

std::vector<ShownText> collectShownTexts(const std::string& assetRoot, Report& report) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // The root and search folders come first, because the table and UI checks below find their files
  // through them. Those checks append to the code's own texts.
  files->setAssetRoot(assetRoot);
  files->setSearchPaths(rules::searchFolders());
  std::vector<ShownText> texts = gameTexts();
  checkTables(report, texts);
  checkUiFiles(report, texts);
  return texts;
}

int run(const std::string& assetRoot, std::FILE* out) {
  Report report;
  std::vector<ShownText> texts = collectShownTexts(assetRoot, report);
  useShippedFonts();
  // The broken fonts are handed to the glyph and translation checks, which skip the texts drawn
  // from them.
  std::set<std::string> brokenFonts = checkFonts(report);
  // A set, so a kind that several maps bring has its sheet checked once.
  std::set<int> kinds = checkMaps(report);
  for (int kind : kinds) checkEnemySheet(kind, report);
  checkGlyphs(texts, brokenFonts, report);
  checkTranslations(texts, brokenFonts, report);
  engine::AutoreleasePool::getInstance()->clear();
  engine::Director::destroy();

  for (const Problem& problem : report.problems()) std::fprintf(out, "%s\n", problem.line().c_str());
  std::fprintf(out, "%s\n", summary(report, kinds.size(), texts).c_str());
  std::fflush(out);
  return report.clean() ? 0 : 1;
}

int listCharacters(const std::string& assetRoot, std::FILE* out) {
  Report report;
  std::set<char32_t> characters;
  std::vector<ShownText> shown = collectShownTexts(assetRoot, report);
  std::vector<ShownText> translated = translatedTexts(shown);
  shown.insert(shown.end(), translated.begin(), translated.end());
  for (const ShownText& text : shown) {
    for (char32_t c : engine::decodeUtf8(text.text)) characters.insert(c);
  }
  engine::Director::destroy();
  // Problems go to stderr, so `out` holds nothing but the line of characters.
  for (const Problem& problem : report.problems()) std::fprintf(stderr, "%s\n", problem.line().c_str());
  std::string line;
  for (char32_t c : characters) engine::appendUtf8(line, c);
  std::fprintf(out, "%s\n", line.c_str());
  std::fflush(out);
  return report.clean() ? 0 : 1;
}

}  // namespace asset_check
