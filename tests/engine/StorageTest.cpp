#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

std::string makeTempFolder() {
  char pattern[] = "/tmp/hero-storage-XXXXXX";
  return std::string(::mkdtemp(pattern)) + "/";
}

std::string readFile(const std::string& path) { return FileUtils::getInstance()->getStringFromFile(path); }

void writeRaw(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class Storage : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = makeTempFolder();
    FileUtils::getInstance()->setWritablePath(folder);
    Settings::reset();
  }
  void TearDown() override {
    Settings::reset();
    std::system(("rm -rf " + folder).c_str());
  }
  std::string folder;
};

}  // namespace

TEST(Json, CompactWriterSortsKeysByteWiseAndReaderTakesComments) {
  json::Value value;
  ASSERT_TRUE(json::parse(R"({ // a comment
      "type": 1, "pos": -1, /* another */ "level": 3, "Z": "é", "a b": [1, 2] })",
                          value));
  EXPECT_EQ(json::writeCompact(value), R"({"Z":"é","a b":[1,2],"level":3,"pos":-1,"type":1})");
  EXPECT_EQ(json::writeCompact(json::Value()), "null");
  json::Value broken;
  EXPECT_FALSE(json::parse("{\"data\": [", broken));
  EXPECT_TRUE(broken.is_null());
}

TEST(Json, WrongTypesReadAsMissing) {
  json::Value row;
  ASSERT_TRUE(json::parse(R"({"int": 7, "text": "7", "float": 7.5, "big": 4294967296, "neg": -3, "flag": true})", row));
  EXPECT_EQ(json::getInt(row, "int"), 7);
  EXPECT_EQ(json::getInt(row, "neg"), -3);
  EXPECT_EQ(json::getInt(row, "text"), 0);
  EXPECT_EQ(json::getInt(row, "float"), 0);
  EXPECT_EQ(json::getInt(row, "big"), 0);
  EXPECT_EQ(json::getInt(row, "absent", 5), 5);
  EXPECT_EQ(json::getString(row, "int"), "");
  EXPECT_EQ(json::getString(row, "text"), "7");
  EXPECT_TRUE(json::getBool(row, "flag"));
  EXPECT_FALSE(json::getBool(row, "int"));
  EXPECT_TRUE(json::dataArray(row).empty());
  json::Value notObject = json::Value::array();
  EXPECT_TRUE(json::dataArray(notObject).empty());
  EXPECT_EQ(json::getInt(notObject, "int"), 0);
}

TEST_F(Storage, SettingsSurviveARestartOnlyOnceFlushed) {
  Settings* settings = Settings::getInstance();
  EXPECT_EQ(settings->getIntegerForKey("money", 20000), 20000);
  settings->setIntegerForKey("money", 150);
  settings->setBoolForKey("countrylevel7", true);
  Settings::reset();  // a crash before the flush loses the change
  EXPECT_EQ(Settings::getInstance()->getIntegerForKey("money", 20000), 20000);
  Settings::getInstance()->setIntegerForKey("money", 150);
  Settings::getInstance()->setBoolForKey("countrylevel7", true);
  Settings::getInstance()->flush();
  Settings::reset();
  EXPECT_EQ(Settings::getInstance()->getIntegerForKey("money", 20000), 150);
  EXPECT_TRUE(Settings::getInstance()->getBoolForKey("countrylevel7"));
  EXPECT_EQ(Settings::getInstance()->getIntegerForKey("countrylevel7", 9), 9);  // a bool is not an int
  EXPECT_EQ(readFile(folder + "settings.json"), "{\"countrylevel7\":true,\"money\":150}\n");
}

TEST_F(Storage, UnflushedValuesAreWrittenByTheExitFlush) {
  Settings::getInstance()->setIntegerForKey("level", 4);
  EXPECT_TRUE(Settings::getInstance()->isDirty());
  Settings::getInstance()->flushIfDirty();
  Settings::reset();
  EXPECT_EQ(Settings::getInstance()->getIntegerForKey("level", 1), 4);
}

TEST_F(Storage, ABrokenSettingsFileIsKeptAsideAndReadAsEmpty) {
  writeRaw(folder + "settings.json", "{\"money\": 12");
  EXPECT_EQ(Settings::getInstance()->getIntegerForKey("money", 20000), 20000);
  EXPECT_EQ(readFile(folder + "settings.json.broken-1"), "{\"money\": 12");
}

TEST_F(Storage, AnInterruptedWriteLeavesTheOldFile) {
  std::string path = folder + "save.json";
  ASSERT_TRUE(writeFileAtomically(path, "old"));
  // A writer that dies mid-way leaves only its temporary file; the real file is untouched,
  // and the next write replaces both.
  writeRaw(path + ".tmp", "ne");
  EXPECT_EQ(readFile(path), "old");
  ASSERT_TRUE(writeFileAtomically(path, "new"));
  EXPECT_EQ(readFile(path), "new");
  EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path + ".tmp"));
  // A folder that cannot be written: false, and the old file stays.
  EXPECT_FALSE(writeFileAtomically(folder + "missing/dir/file", "x"));
}

TEST_F(Storage, AssetNamesCannotLeaveTheAssetTree) {
  FileUtils* files = FileUtils::getInstance();
  ::mkdir((folder + "ui").c_str(), 0755);
  writeRaw(folder + "ui/a.png", "x");
  files->setAssetRoot(folder);
  files->setSearchPaths({"bg", "ui"});
  EXPECT_EQ(files->fullPathForFilename("a.png"), folder + "ui/a.png");
  EXPECT_EQ(files->fullPathForFilename("missing.png"), "");
  for (const char* hostile : {"../ui/a.png", "/etc/passwd", "ui/../../x", "..", "a\\..\\b"}) {
    EXPECT_EQ(files->fullPathForFilename(hostile), "") << hostile;
  }
  EXPECT_EQ(files->fullPathForFilename("ui/a.png"), folder + "ui/a.png");
}
