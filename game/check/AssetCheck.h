#pragma once
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "check/Report.h"

// `hero --check`: the whole asset tree read the way the game reads it, through the game's own
// readers, and every problem a player would meet reported with its file and where in it.
namespace asset_check {

// Each check reads through the asset folders as they are set up (FileUtils' root and search
// folders) and adds its problems to the report.

// Every stage and city map; returns the enemy kinds the maps' objects bring.
std::set<int> checkMaps(Report& report);
// One battle map, by battle level; adds the kinds its objects bring to `kinds`.
void checkMap(int level, Report& report, std::set<int>& kinds);
// The sheet of an enemy kind: its list of frames, its texture and every frame the kind plays.
void checkEnemySheet(int kind, Report& report);
// Every cross-reference of the data tables; the texts they hold go to `texts`.
void checkTables(Report& report, std::vector<ShownText>& texts);
// Every widget the screens look up in their UI files; the files' texts go to `texts`.
void checkUiFiles(Report& report, std::vector<ShownText>& texts);
// The game's own texts, in the fonts it draws them with.
std::vector<ShownText> gameTexts();
// The font files of the game's font table and its fallback, in the tree and opening; returns
// those that are not (by file name).
std::set<std::string> checkFonts(Report& report);
// Every character of every text in its font, as the game draws it from its own font files; the
// texts of a broken font file are left out.
void checkGlyphs(const std::vector<ShownText>& texts, const std::set<std::string>& brokenFonts, Report& report);
// Every shipped translation: read, an entry for each translatable text of `shown`, confirmed and
// taking a format's arguments, in glyphs of the text's font; and its own copy of every picture
// that carries a text.
void checkTranslations(const std::vector<ShownText>& shown, const std::set<std::string>& brokenFonts, Report& report);
// The translations of `shown` in every shipped translation that reads (for the list of characters).
std::vector<ShownText> translatedTexts(const std::vector<ShownText>& shown);
// Every text the game shows from the tree at `assetRoot` (made the asset root) and its own code:
// the code's, the pictures', the tables' and the UI files'; their problems go to the report.
std::vector<ShownText> collectShownTexts(const std::string& assetRoot, Report& report);

// All of the above on the tree at `assetRoot`: the problems to `out`, one a line, then a
// summary line. Returns the exit status: 0 when the tree is clean, 1 otherwise.
int run(const std::string& assetRoot, std::FILE* out);

// Every character of the texts checkGlyphs would check, each once, in code point order, on one
// line to `out`. Returns the exit status: 0, or 1 when the tree has problems (said on stderr).
int listCharacters(const std::string& assetRoot, std::FILE* out);

// The translations' template (gettext's .pot) to `out`: every text the game shows that a
// translation translates, once, in the order first shown, with the places that show it. The
// same tree always gives the same bytes. Returns the exit status as listCharacters does.
int writeTemplate(const std::string& assetRoot, std::FILE* out);

// The browser page's texts (texts::kPageTexts and the game's name) in each shipped translation,
// as a script for the page: `const kPageTexts = {"en": {ORIGINAL: TRANSLATION, ...}}`, with the
// game's own language and the one for others beside it. Returns 0, or 1 when a catalog does not
// read (said on stderr).
int writePageTexts(const std::string& assetRoot, std::FILE* out);

}  // namespace asset_check
