// The game's own texts live in texts/ alone (Texts.h, the pictures' PictureTexts.h and the
// languages' own names in Languages.h), where `hero --check` reads them all: no string or
// character literal elsewhere in game/ holds anything but ASCII.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The files that may hold such literals, relative to game/.
const char* const kTextPlaces[] = {"texts/Texts.h", "texts/PictureTexts.h", "texts/Languages.h"};

// One literal as the source spells it: the text between its delimiters, with escapes left
// undecoded, and the line on which it starts.
struct Literal {
  int line;
  std::string text;
};

// The string and character literals of C++ source, raw strings included; comments are skipped.
std::vector<Literal> literalsOf(const std::string& code) {
  std::vector<Literal> found;
  int line = 1;
  size_t i = 0;
  // All movement of i goes through here, so that no newline is left uncounted. It stops at the end
  // of the code, which lets callers pass npos or a position past the end.
  auto advance = [&](size_t to) {
    for (; i < to && i < code.size(); ++i) line += code[i] == '\n';
  };
  while (i < code.size()) {
    char c = code[i];
    if (code.compare(i, 2, "//") == 0) {
      advance(code.find('\n', i));
    } else if (code.compare(i, 2, "/*") == 0) {
      size_t end = code.find("*/", i + 2);
      advance(end == std::string::npos ? code.size() : end + 2);
    } else if (c == 'R' && i + 1 < code.size() && code[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(code[i - 1])) || code[i - 1] == '_'))) {
      // What stands between the quote and the bracket is the delimiter. A literal opened by R"x(
      // is closed by )x" alone, so quotes and brackets inside it do not end it.
      size_t open = code.find('(', i);
      std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
      size_t end = code.find(close, open);
      if (end == std::string::npos) end = code.size();
      // Recorded before advance() runs, because that moves line on to where the literal ends.
      found.push_back({line, code.substr(open + 1, end - open - 1)});
      advance(end + close.size());
    } else if (c == '"' || c == '\'') {
      // An escape takes two characters, so an escaped quote does not close the literal. A line's
      // end stops the search too, which keeps an unclosed quote from swallowing the lines after
      // it.
      size_t j = i + 1;
      while (j < code.size() && code[j] != c && code[j] != '\n') j += code[j] == '\\' ? 2 : 1;
      found.push_back({line, code.substr(i + 1, j - i - 1)});
      advance(j + 1);
    } else {
      advance(i + 1);
    }
  }
  return found;
}

bool isAscii(const std::string& text) {
  // Unsigned matters: where char is signed, UTF-8 bytes from 0x80 up would be negative and pass as
  // ASCII.
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(GameTexts, TheScannerFindsLiteralsAndSkipsComments) {
  const std::string code =
      "// 注释 \"not a literal\"\n"
      "/* 块 */ const char* a = \"经验\";\n"
      "char q = '\\''; auto s = \"say \\\"金\\\"\";\n"
      "auto raw = R\"x(银 \" )\" )x\"; int LR = 0;\n";
  std::vector<Literal> found = literalsOf(code);
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0].text, "经验");
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[1].text, "\\'");
  EXPECT_EQ(found[2].text, "say \\\"金\\\"");
  // The )" inside lacks the delimiter x, so the text runs on to )x".
  EXPECT_EQ(found[3].text, "银 \" )\" ");
  EXPECT_EQ(found[3].line, 4);
}

TEST(GameTexts, NoOtherFileOfTheGameHoldsThem) {
  const fs::path game = fs::path(HERO_SOURCE_DIR) / "game";
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game)) {
    std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    // The generic form has forward slashes, as the entries of kTextPlaces do.
    std::string relative = fs::relative(entry.path(), game).generic_string();
    bool allowed = false;
    for (const char* place : kTextPlaces) allowed = allowed || relative == place;
    ++files;
    if (allowed) continue;
    for (const Literal& literal : literalsOf(readFile(entry.path()))) {
      EXPECT_TRUE(isAscii(literal.text)) << "game/" << relative << ":" << literal.line << ": \"" << literal.text
                                         << "\" belongs in game/texts/";
    }
  }
  // Without a lower bound, a folder with no sources in it would pass, as the loop would have
  // nothing to check.
  EXPECT_GT(files, 50) << "the scan found the game's sources";
}
