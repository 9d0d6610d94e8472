/*
 * Runs the asset checks in one pass and turns their findings into lines of text and an exit
 * status. The asset root and search folders are set first because the checks find files through
 * them. The maps yield the enemy kinds whose sheets are checked next, while the game's own texts,
 * the tables and the UI files fill one list of texts, so the glyph check has to come last.
 */
#include "check/AssetCheck.h"

#include <iterator>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/storage/FileUtils.h"
#include "rules/AssetFolders.h"
#include "rules/Stages.h"
#include "screens/UiFiles.h"

namespace asset_check {

namespace {

constexpr int kTables = 5;  // equipment, skills, stages, cities, shop

std::string counted(size_t n, const char* what) { return std::to_string(n) + " " + what; }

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

int run(const std::string& assetRoot, std::FILE* out) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetRoot(assetRoot);
  files->setSearchPaths(rules::searchFolders());
  Report report;
  std::set<int> kinds = checkMaps(report);
  for (int kind : kinds) checkEnemySheet(kind, report);
  std::vector<ShownText> texts = gameTexts();
  checkTables(report, texts);
  checkUiFiles(report, texts);
  checkGlyphs(texts, report);
  // The problems and texts are plain strings by now, so they can still be printed after the
  // engine's objects are let go.
  engine::AutoreleasePool::getInstance()->clear();
  engine::Director::destroy();

  for (const Problem& problem : report.problems()) std::fprintf(out, "%s\n", problem.line().c_str());
  std::fprintf(out, "%s\n", summary(report, kinds.size(), texts).c_str());
  std::fflush(out);
  return report.clean() ? 0 : 1;
}

}  // namespace asset_check
