// The look-up every shown text goes through: a translation's entries, the originals where it has
// none it may show, and formats whose arguments a translation may move but not lose or add.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/FileUtils.h"
#include "rules/AssetFolders.h"
#include "support/TempFolder.h"
#include "texts/Languages.h"
#include "texts/Translation.h"

namespace {

TEST(Formats, ArgumentsAreReadByTheirPlaces) {
  struct Case {
    const char* text;
    // Holds the places in the order the text names them, counted from 1. An empty list means a
    // valid text without arguments, nullopt a text that is no usable format.
    std::optional<std::vector<int>> arguments;
  };
  const Case kCases[] = {
      {"no arguments", std::vector<int>{}},
      {"攻击加成:%d%%", std::vector<int>{1}},
      {"%s and %d", std::vector<int>{1, 2}},
      {"%2$d before %1$s", std::vector<int>{2, 1}},
      {"%1$s twice %1$s", std::vector<int>{1, 1}},
      {"100%", std::nullopt},        // a lone percent sign
      {"%x", std::nullopt},          // a conversion the game never puts in
      {"%n", std::nullopt},
      {"%1$s and %s", std::nullopt},  // numbered and plain mixed
      {"%0$s", std::nullopt},
      {"%1s", std::nullopt},
      {"%100$s", std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(texts::formatArguments(c.text), c.arguments) << c.text;

  EXPECT_TRUE(texts::sameArguments("据守城池  %d / %d", "Cities held  %d / %d"));
  // Plain conversions take places 1 and 2 in turn, so numbered ones may swap them and still use
  // the same pair.
  EXPECT_TRUE(texts::sameArguments("%s的%d", "%2$d of %1$s"));
  // Refused in turn: an argument lost, one added, one used twice while the other is lost, and a
  // last percent sign that makes the text no format at all.
  EXPECT_FALSE(texts::sameArguments("守城主帅:%s", "Commander"));
  EXPECT_FALSE(texts::sameArguments("守城主帅:%s", "Commander: %s, %s"));
  EXPECT_FALSE(texts::sameArguments("%s的%d", "%1$s of %1$s"));
  EXPECT_FALSE(texts::sameArguments("攻击加成:%d%%", "Attack bonus: %d%"));

  // The numbers pick from the list by place: %2$d takes "3" and %1$s takes "city", while %%
  // becomes one percent sign.
  EXPECT_EQ(texts::substituted("%2$d of %1$s, 100%%", {"city", "3"}), "3 of city, 100%");
  EXPECT_EQ(texts::substituted("%s and %s", {"one"}), "one and ") << "an argument missing puts in nothing";
  EXPECT_EQ(texts::substituted("50%", {"x"}), "50%") << "what is no format stays as it is";
}

// A tree whose English catalog holds a good format, a broken one, a guess and an empty entry.
class Translations : public ::testing::Test {
 protected:
  // FileUtils is shared by the whole process, so the old root and search paths are kept for
  // TearDown to put back. Otherwise later tests would look for their files in this test's
  // temporary folder.
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    oldRoot_ = files->getAssetRoot();
    oldPaths_ = files->getSearchPaths();
    files->setAssetRoot(tree_.path() + "/");
    files->setSearchPaths(rules::searchFolders());
    ::mkdir((tree_ / rules::kTranslationFolder).c_str(), 0700);
  }
  void TearDown() override {
    texts::setLanguage(texts::kOwnLanguage);
    engine::FileUtils::getInstance()->setAssetRoot(oldRoot_);
    engine::FileUtils::getInstance()->setSearchPaths(oldPaths_);
  }
  // The temporary stream closes at the end of the statement, so the catalog is written out before
  // setLanguage() reads it. A second call replaces the content.
  void writeCatalog(const std::string& text) { std::ofstream(tree_ / rules::translationFile("en")) << text; }

  TempFolder tree_{"hero-translation"};
  std::string oldRoot_;
  std::vector<std::string> oldPaths_;
};

TEST_F(Translations, ATranslationShowsWhatItHasAndTheOriginalsTheRest) {
  // After the header come a good format, one with an argument too many, an entry marked fuzzy, one
  // with an empty translation and a plain good one. For the three in the middle the look-up must
  // fall back to the msgid.
  writeCatalog(
      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
      "msgid \"据守城池  %d / %d\"\nmsgstr \"Cities held  %d / %d\"\n\n"
      "msgid \"守城主帅:%s\"\nmsgstr \"Commander: %s and %s\"\n\n"
      "#, fuzzy\nmsgid \"金币不够\"\nmsgstr \"Gold?\"\n\n"
      "msgid \"已领取\"\nmsgstr \"\"\n\n"
      "msgid \"登录奖励\"\nmsgstr \"Login Reward\"\n");
  EXPECT_TRUE(texts::setLanguage("en"));
  EXPECT_EQ(texts::language(), "en");
  EXPECT_EQ(texts::tr("登录奖励"), "Login Reward");
  EXPECT_EQ(texts::tr("金币不够"), "金币不够") << "a guess is not shown";
  EXPECT_EQ(texts::tr("已领取"), "已领取");
  EXPECT_EQ(texts::tr("不在目录里"), "不在目录里");
  EXPECT_EQ(texts::format("据守城池  %d / %d", 3, 31), "Cities held  3 / 31");
  EXPECT_EQ(texts::format("守城主帅:%s", "Ma Teng"), "守城主帅:Ma Teng") << "a broken format is not shown";

  // Succeeds though the test wrote no zh catalog, and the English entries must no longer show.
  EXPECT_TRUE(texts::setLanguage("zh"));
  EXPECT_EQ(texts::tr("登录奖励"), "登录奖励");
  EXPECT_EQ(texts::format("据守城池  %d / %d", 3, 31), "据守城池  3 / 31");
}

TEST_F(Translations, ACatalogThatDoesNotReadLeavesTheGameInItsOwnLanguage) {
  struct Case {
    const char* catalog;  // nullptr: none
    const char* code;
  };
  // No file, an entry cut off after its msgid, and a code without a catalog. In the last case a
  // catalog does lie under en, which must not be taken for tlh.
  const Case kCases[] = {{nullptr, "en"}, {"msgid \"登录奖励\"\n", "en"}, {"msgid \"\"\nmsgstr \"\"\n", "tlh"}};
  for (const Case& c : kCases) {
    ::unlink((tree_ / rules::translationFile("en")).c_str());
    if (c.catalog) writeCatalog(c.catalog);
    EXPECT_FALSE(texts::setLanguage(c.code)) << c.code;
    EXPECT_EQ(texts::language(), texts::kOwnLanguage);
    // A refused language must leave the search paths as SetUp set them.
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), rules::searchFolders());
  }
}

}  // namespace
