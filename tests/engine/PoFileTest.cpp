// The translations' reader: what PO tools write reads as they mean it, and what is not a PO file
// is refused with the line that breaks it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PoFile.h"

using engine::po::Catalog;

namespace {

// The entry with the empty msgid is a PO file's header. It takes up four lines, and the line
// number checked in the first test counts them, so a line added here shifts that number.
const char kHeader[] =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Language: en\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n";

// A failed parse is reported with the reader's own message but does not stop the test: the catalog
// is returned as the parse left it.
Catalog parsed(const std::string& text) {
  Catalog catalog;
  std::string error;
  EXPECT_TRUE(catalog.parse(text, error)) << error;
  return catalog;
}

// A null result becomes "(none)", which keeps an id that is not found apart from one found with an
// empty text.
std::string translationOf(const Catalog& catalog, const std::string& id) {
  const std::string* found = catalog.find(id);
  return found ? *found : "(none)";
}

}  // namespace

TEST(PoFile, ReadsWhatPoToolsWrite) {
  // The byte order mark comes first, and the line ends are mixed: CRLF through the first entry,
  // plain LF after it. Both have to read alike.
  Catalog catalog = parsed(std::string("\xEF\xBB\xBF") + kHeader +
                           "\r\n"
                           "# a translator's note\r\n"
                           "#. game/texts/Texts.h kCityTaken\r\n"
                           "#: game/texts/Texts.h\r\n"
                           "msgid \"这座城市你已经攻占\"\r\n"
                           "msgstr \"You already hold this city\"\r\n"
                           "\n"
                           "#, c-format\n"
                           "msgid \"\"\n"
                           "\"%d级\\n\"\n"
                           "\"礼包\"\n"
                           "msgstr \"\"\n"
                           "\"Level %d\\n\"\n"
                           "\"Pack\"\n"
                           "msgid \"引号\"\n"  // no blank line between entries
                           "msgstr \"say \\\"hi\\\" \\\\ \\t\\101\\x42\"\n"
                           "\n"
                           "#, fuzzy, c-format\n"
                           "msgid \"猜\"\n"
                           "msgstr \"A guess\"\n"
                           "\n"
                           "msgid \"空\"\n"
                           "msgstr \"\"\n"
                           "\n"
                           "msgctxt \"menu\"\n"
                           "msgid \"设置\"\n"
                           "msgstr \"Options\"\n"
                           "\n"
                           "msgid \"一支箭\"\n"
                           "msgid_plural \"%d支箭\"\n"
                           "msgstr[0] \"an arrow\"\n"
                           "msgstr[1] \"%d arrows\"\n"
                           "\n"
                           "#~ msgid \"旧\"\n"
                           "#~ msgstr \"Old\"\n");
  EXPECT_EQ(translationOf(catalog, "这座城市你已经攻占"), "You already hold this city");
  // The pieces join with nothing between them, so the only line break is the escaped one.
  EXPECT_EQ(translationOf(catalog, "%d级\n礼包"), "Level %d\nPack");
  // The octal escape \101 is 65, "A", and the hexadecimal \x42 is 66, "B".
  EXPECT_EQ(translationOf(catalog, "引号"), "say \"hi\" \\ \tAB");
  // Read, but not shown: a guess, an empty translation, one for another context, an obsolete one.
  EXPECT_EQ(translationOf(catalog, "猜"), "(none)");
  EXPECT_EQ(translationOf(catalog, "空"), "(none)");
  // A lookup without a context must not fall back to an entry that has one.
  EXPECT_EQ(translationOf(catalog, "设置"), "(none)");
  EXPECT_EQ(translationOf(catalog, "旧"), "(none)");
  EXPECT_EQ(translationOf(catalog, "一支箭"), "an arrow");
  const std::string* inContext = catalog.find("设置", "menu");
  EXPECT_EQ(inContext ? *inContext : "(none)", "Options") << "found in its own context";

  // The header and the obsolete entry are not counted; the fuzzy, the empty and the "menu" entries
  // are. The assertion stops the test here because the indices below need all seven.
  ASSERT_EQ(catalog.entries().size(), 7u);
  const engine::po::Entry& guess = catalog.entries()[3];
  EXPECT_TRUE(guess.hasFlag("fuzzy") && guess.hasFlag("c-format"));
  // Four header lines, six to the end of the first entry, eight to the end of the second, two for
  // the third, then a blank line and the flags make 22.
  EXPECT_EQ(guess.line, 23);  // of its msgid
  EXPECT_EQ(catalog.entries()[5].context, "menu");
  EXPECT_NE(catalog.header().find("Language: en"), std::string::npos);
}

TEST(PoFile, RefusesWhatIsNoPoFileNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // An incomplete entry is reported at the line where it starts, not where the next one shows it
  // up. The charset error concerns the header as a whole and names no line.
  const Case kCases[] = {
      {"msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"B\"\n", "line 1: an entry needs both msgid and msgstr"},
      {"msgstr \"B\"\n", "line 1: a translation before its msgid"},
      {"msgid \"a\"\nmsgstr \"A\"\nmsgstr \"again\"\n", "line 3: a second msgstr in one entry"},
      {"msgid \"a\"\nmsgtxt \"A\"\n", "line 2: unknown keyword \"msgtxt\""},
      {"msgid \"a\nmsgstr \"A\"\n", "line 1: a string is not closed"},
      {"msgid \"a\" b\nmsgstr \"A\"\n", "line 1: text after a string"},
      {"msgid a\nmsgstr \"A\"\n", "line 1: a string in double quotes was expected"},
      {"msgid \"\\q\"\nmsgstr \"A\"\n", "line 1: unknown escape in a string"},
      {"\"stray\"\nmsgid \"a\"\nmsgstr \"A\"\n", "line 1: a string that belongs to no keyword"},
      {"msgid \"a\"\nmsgstr \"A\"\n\nmsgid \"a\"\nmsgstr \"B\"\n", "line 4: a second entry for the same msgid"},
      {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=GB2312\\n\"\n",
       "the header's charset is gb2312; only UTF-8 is read"},
  };
  for (const Case& c : kCases) {
    Catalog catalog;
    std::string error;
    EXPECT_FALSE(catalog.parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // Holds also where a complete entry came before the error, as in the duplicate msgid case: a
    // refused file leaves nothing behind.
    EXPECT_TRUE(catalog.empty());
  }
}

TEST(PoFile, WhatItQuotesReadsBackTheSame) {
  // The literal is split after \x01 because the "c" of "control" would otherwise be read as
  // another hexadecimal digit.
  const std::vector<std::string> texts = {"plain", "引号 \"quoted\" and \\ back", "two\nlines", "ends in a break\n",
                                          "\ttab\x01" "control", "three\nshort\nlines\n"};
  std::string document = kHeader;
  for (size_t i = 0; i < texts.size(); ++i) {
    // The numbered ids keep the entries distinct, as a repeated msgid would be refused.
    document += "\n" + engine::po::quoted("msgid", "id " + std::to_string(i)) + engine::po::quoted("msgstr", texts[i]);
  }
  Catalog catalog = parsed(document);
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(translationOf(catalog, "id " + std::to_string(i)), texts[i]);
  // Reading back cannot show the layout, so it is checked here: a text with a break inside starts
  // with an empty string, then has one string for each of its lines.
  EXPECT_EQ(engine::po::quoted("msgid", "a\nb"), "msgid \"\"\n\"a\\n\"\n\"b\"\n");
}
