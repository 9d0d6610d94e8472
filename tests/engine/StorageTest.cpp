/*
 * Checks the storage layer against real files in a temporary folder: JSON parsing, settings,
 * atomic replacement, guarded reads, asset lookup, tree hashes and the write queue with its
 * journal. The file, settings and log objects are process-wide, so the fixture points them at its
 * own folder and resets them around each test. Resetting the settings also plays a restart or a
 * crash: unflushed values are lost and the next access reads the disk again. The queue tests build
 * on that fixture and stop the writer thread before the rest is reset. Some cases fork real
 * processes, because dead writers and folder locks depend on process ids.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/ChangeJournal.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TreeHash.h"
#include "engine/storage/WriteLog.h"
#include "engine/storage/WriteQueue.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

std::string readFile(const std::string& path) { return FileUtils::getInstance()->getStringFromFile(path); }

// The temporary stream is closed at the end of the statement, so the bytes can be read back on the
// next line. Binary mode and the string's own length keep NUL bytes, and an existing file is
// replaced.
void writeRaw(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Names that begin with a dot are left out, which drops the folder's own two entries but also any
// hidden file. A folder that cannot be opened gives an empty set, and the set makes the result
// independent of the order on disk.
std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (dirent* entry = dir ? ::readdir(dir) : nullptr) {
    if (entry->d_name[0] != '.') names.insert(entry->d_name);
  }
  if (dir) ::closedir(dir);
  return names;
}

// A static list, so that a log sink without captures can reach it. It keeps its lines between
// tests, so a user must clear it before counting.
std::vector<std::string>& loggedLines() {
  static std::vector<std::string> lines;
  return lines;
}

// The id of a process that has ended.
pid_t deadProcess() {
  pid_t child = ::fork();
  // Leaves without running exit handlers or flushing buffers copied from the parent, which would
  // otherwise act twice. The parent then reaps the child, so the id no longer names a process.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class Storage : public ::testing::Test {
 protected:
  // The path and the resets must come before a test first touches the settings, or it would see
  // values loaded from the previous test's folder.
  void SetUp() override {
    FileUtils::getInstance()->setWritablePath(folder);
    Settings::reset();
    WriteLog::getInstance()->reset();
  }
  void TearDown() override {
    Settings::reset();
    WriteLog::getInstance()->reset();
  }
  // Declared before the path that is built from it, since members are initialised in this order.
  // The path ends in a slash, so tests append bare file names.
  TempFolder scratch{"hero-storage"};
  std::string folder = scratch.path() + "/";
};

}  // namespace

TEST(Json, CompactWriterSortsKeysByteWiseAndReaderTakesComments) {
  json::Value value;
  ASSERT_TRUE(json::parse(R"({ // a comment
      "type": 1, "pos": -1, /* another */ "level": 3, "Z": "é", "a b": [1, 2] })",
                          value));
  // Byte order puts the capital Z before the lower-case letters, and the accented letter is
  // written as it is, not as an escape.
  EXPECT_EQ(json::writeCompact(value), R"({"Z":"é","a b":[1,2],"level":3,"pos":-1,"type":1})");
  EXPECT_EQ(json::writeCompact(json::Value()), "null");
  // Text that stops in the middle must give null, not the part that was read so far.
  json::Value broken;
  EXPECT_FALSE(json::parse("{\"data\": [", broken));
  EXPECT_TRUE(broken.is_null());
}

TEST(Json, DeepNestingAndNulBytesAreRefused) {
  // A depth of 2 gives "[[]]", so the argument is exactly the number of open arrays at the
  // innermost point.
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  struct Case {
    std::string what, text;
    bool accepted;
  };
  // Brackets inside strings and comments must not count towards the depth. In the string case an
  // escaped quote comes before the last bracket, so a count that took that quote for the end of
  // the string would go wrong. The texts with a NUL pass their length, because building a string
  // from a plain literal stops at the first NUL: 7 bytes of object, the NUL and 3 braces make 11.
  const Case cases[] = {
      {"as deep as the limit", nested(limits::kMaxJsonDepth), true},
      {"one level deeper", nested(limits::kMaxJsonDepth + 1), false},
      {"100000 deep", nested(100000), false},
      {"brackets in a string", "{\"a\":\"" + std::string(500, '[') + "\\\"[\"}", true},
      {"brackets in comments", "// " + std::string(500, '{') + "\n/* " + std::string(500, '[') + " */ [1]", true},
      // A carriage return ends a line comment for the parser, so what follows it counts.
      {"a comment ended by a carriage return", "//x\r" + nested(limits::kMaxJsonDepth + 1), false},
      {"brackets after a comment's carriage return", "//x\r" + nested(limits::kMaxJsonDepth), true},
      {"NUL then garbage", std::string("{\"a\":1}\0{{{", 11), false},
      {"NUL inside a string", std::string("{\"a\":\"x\0y\"}", 12), false},
  };
  for (const Case& c : cases) {
    // Starts as a number, so that the null check below proves a refused parse clears the result
    // and does not just leave it alone.
    json::Value value = 5;
    EXPECT_EQ(json::parse(c.text, value, c.what), c.accepted) << c.what;
    if (c.accepted) {
      EXPECT_FALSE(json::writeCompact(value).empty()) << c.what;
    } else {
      EXPECT_TRUE(value.is_null()) << c.what;
    }
  }
}

TEST(Json, WrongTypesReadAsMissing) {
  json::Value row;
  // A value counts only if it has the type asked for: the text "7" is not converted, 7.5 is not
  // cut to 7, and 4294967296, which is 2 to the power of 32, does not fit an int. Each of these
  // gives the default, 0 unless the caller passes one.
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
  // An array in place of an object is treated like an object without the key, so callers need not
  // check the outer type first.
  EXPECT_TRUE(json::dataArray(notObject).empty());
  EXPECT_EQ(json::getInt(notObject, "int"), 0);
}

TEST_F(Storage, SettingsSurviveARestartOnlyOnceFlushed) {
  Settings* settings = Settings::getInstance();
  EXPECT_EQ(settings->getIntegerForKey("money", 20000), 20000);
  settings->setIntegerForKey("money", 150);
  settings->setBoolForKey("countrylevel7", true);
  Settings::reset();  // a crash before the flush loses the change
  // 20000 is only the caller's default; getting it back shows that 150 never reached the disk.
  EXPECT_EQ(Settings::getInstance()->getIntegerForKey("money", 20000), 20000);
  Settings::getInstance()->setIntegerForKey("money", 150);
  Settings::getInstance()->setBoolForKey("countrylevel7", true);
  Settings::getInstance()->flush();
  Settings::reset();
  EXPECT_EQ(Settings::getInstance()->getIntegerForKey("money", 20000), 150);
  EXPECT_TRUE(Settings::getInstance()->getBoolForKey("countrylevel7"));
  EXPECT_EQ(Settings::getInstance()->getIntegerForKey("countrylevel7", 9), 9);  // a bool is not an int
  // The exact text matters: keys sorted, no spaces, one line feed at the end.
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
  EXPECT_FALSE(Settings::getInstance()->startedFromUnreadableFile());  // none at all is no fault
  // The first text is valid JSON but not an object, the second is cut short; both must count as
  // unreadable.
  for (const char* broken : {"[1, 2]", "{\"money\": 12"}) {
    writeRaw(folder + "settings.json", broken);
    Settings::reset();
    EXPECT_EQ(Settings::getInstance()->getIntegerForKey("money", 20000), 20000) << broken;
    EXPECT_TRUE(Settings::getInstance()->startedFromUnreadableFile()) << broken;
  }
  EXPECT_EQ(readFile(folder + "settings.json"), "{\"money\": 12");  // untouched until the first flush
  Settings::getInstance()->setIntegerForKey("money", 7);
  Settings::getInstance()->flush();
  // The old bytes move aside unchanged, and the new file holds only what was set since, so nothing
  // of the broken text is merged in.
  EXPECT_EQ(readFile(folder + "settings.json.broken-1"), "{\"money\": 12");
  EXPECT_EQ(readFile(folder + "settings.json"), "{\"money\":7}\n");
  Settings::reset();
  EXPECT_FALSE(Settings::getInstance()->startedFromUnreadableFile());
}

TEST_F(Storage, StringsAreKeptBesideNumbersAndReadOnlyAsStrings) {
  Settings* settings = Settings::getInstance();
  settings->setStringForKey("opt.key.attack", "L");
  settings->setIntegerForKey("level", 3);
  settings->flush();
  Settings::reset();
  // Fetched again after the reset, since the earlier pointer belongs to the run that has just
  // ended.
  settings = Settings::getInstance();
  EXPECT_EQ(settings->getStringForKey("opt.key.attack"), "L");
  // A number is not turned into text, nor a text into a number in the next check; both fall back
  // to the caller's default.
  EXPECT_EQ(settings->getStringForKey("level", "none"), "none");
  EXPECT_EQ(settings->getIntegerForKey("opt.key.attack", 7), 7);
  EXPECT_EQ(settings->getStringForKey("absent", "J"), "J");
}

TEST_F(Storage, AnInterruptedWriteLeavesTheOldFile) {
  std::string path = folder + "save.json";
  ASSERT_TRUE(writeFileAtomically(path, "old"));
  // A writer that dies mid-way leaves only its temporary file; the real file is untouched, the
  // next write goes through a file of its own, and the next start sweeps the dead one's away.
  std::string dead = path + ".tmp-" + std::to_string(deadProcess()) + "-a1b2c3";
  // Differs from the dead writer's name only in the process id. This process is alive, so the
  // sweep must leave the file, as it could belong to a write still under way.
  std::string live = path + ".tmp-" + std::to_string(::getpid()) + "-a1b2c3";
  writeRaw(dead, "ne");
  writeRaw(live, "ne");
  EXPECT_EQ(readFile(path), "old");
  ASSERT_TRUE(writeFileAtomically(path, "new"));
  EXPECT_EQ(readFile(path), "new");
  removeStaleTemporaries(folder);
  // The folder prefix is cut off because the listing holds bare names. The temporary of the write
  // that succeeded must be gone as well, since it was renamed into place.
  EXPECT_EQ(filesIn(folder), (std::set<std::string>{"save.json", live.substr(folder.size())}));
  // A folder that cannot be written: false with the reason, and nothing is left behind.
  int error = 0;
  // The parent folder does not exist, so no temporary can be created there and the error is the
  // one for a missing path.
  EXPECT_FALSE(writeFileAtomically(folder + "missing/dir/file", "x", &error));
  EXPECT_EQ(error, ENOENT);
}

TEST_F(Storage, ATemporaryNameIsNeverFollowedOrShared) {
  // Links planted where a writer with a fixed temporary name would have written.
  std::string target = folder + "target";
  writeRaw(target, "precious");
  // Both links lead to the target, so a writer that opened either name would overwrite "precious"
  // through it.
  for (const char* planted : {"settings.json.tmp", "settings.json.tmp-1-XXXXXX"}) {
    ASSERT_EQ(::symlink(target.c_str(), (folder + planted).c_str()), 0);
  }
  Settings::getInstance()->setIntegerForKey("coin", 3);
  Settings::getInstance()->flush();
  EXPECT_EQ(readFile(target), "precious");
  EXPECT_EQ(readFile(folder + "settings.json"), "{\"coin\":3}\n");
  struct stat info {};
  // Looks at the name itself and not at what it may point to, so a link in place of the settings
  // file would be noticed.
  ASSERT_EQ(::lstat((folder + "settings.json").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
}

TEST_F(Storage, TheDataFolderIsPrivateAndNeverUnderTmpByDefault) {
  std::string nested = folder + "a/b/hero/";
  FileUtils::getInstance()->setWritablePath(nested);
  ASSERT_EQ(FileUtils::getInstance()->getWritablePath(), nested);
  struct stat info {};
  ASSERT_EQ(::stat(nested.c_str(), &info), 0);
  // Only the permission bits are compared; the folder must be open to its owner alone, although
  // the test never created it.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ScopedEnvironment home("HOME", nullptr), dataHome("XDG_DATA_HOME", "relative/is/ignored");
  // A relative data path is ignored, so the result has to come from elsewhere. The search below
  // may match only at position 0, so it asks whether the path starts with /tmp, not whether it
  // contains it.
  std::string fallback = FileUtils::defaultWritablePath();
  // From the user database, or none at all: never a shared folder.
  EXPECT_NE(fallback.rfind("/tmp", 0), 0u) << fallback;
  ScopedEnvironment xdg("XDG_DATA_HOME", "/somewhere/data");
  EXPECT_EQ(FileUtils::defaultWritablePath(), "/somewhere/data/hero/");
}

// Whatever sits at a reader's name, the reader answers at once and never takes more than its limit.
TEST_F(Storage, ReadersRefuseWhatIsNotASmallRegularFile) {
  std::string path = folder + "thing";
  struct Case {
    const char* what;
    std::function<void()> make;
    ReadStatus expected;
  };
  // The limit passed below is 64 bytes: 64 are read, 65 are refused whole and not cut. The pipe
  // has no writer, so an ordinary blocking open would hang the test. A path that runs through a
  // plain file counts as missing, not as unreadable.
  const Case cases[] = {
      {"missing", [] {}, ReadStatus::Missing},
      {"empty file", [&] { writeRaw(path, ""); }, ReadStatus::Read},
      {"small file", [&] { writeRaw(path, "abc"); }, ReadStatus::Read},
      {"at the limit", [&] { writeRaw(path, std::string(64, 'x')); }, ReadStatus::Read},
      {"over the limit", [&] { writeRaw(path, std::string(65, 'x')); }, ReadStatus::Unreadable},
      {"folder", [&] { ::mkdir(path.c_str(), 0700); }, ReadStatus::Unreadable},
      {"pipe with no writer", [&] { ::mkfifo(path.c_str(), 0600); }, ReadStatus::Unreadable},
      {"link to a folder", [&] { ::symlink("/", path.c_str()); }, ReadStatus::Unreadable},
      {"below a file", [&] { writeRaw(path, "x"); path += "/below"; }, ReadStatus::Missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again for every case, because the last one appends to the shared path.
    path = folder + "thing";
    std::system(("rm -rf " + path).c_str());
    c.make();
    // Old contents show that any result other than a successful read empties the caller's string.
    std::string text = "stale";
    EXPECT_EQ(FileUtils::getInstance()->readFile(path, text, 64), c.expected);
    if (c.expected != ReadStatus::Read) { EXPECT_EQ(text, ""); }
  }
}

// Settings files a reader must survive: each reads as an empty store, stays as it is until the
// first flush, is then kept aside, and the flush writes a fresh file.
TEST_F(Storage, HostileSettingsFilesReadAsEmptyAndAreKeptAside) {
  std::string path = folder + "settings.json";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  // In the NUL case the object before the NUL is valid and holds 5, so getting the default 200
  // proves that the text is refused as a whole and not read up to the NUL. The folder has a file
  // inside, so it has to be moved aside, as simply removing an empty folder would not do.
  const Case cases[] = {
      {"nested 100000 deep", [&] { writeRaw(path, "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"); }},
      // 120 KB: past what a fuzzer's inputs reach. The depth check once skipped to the next line
      // feed, the parser only to the carriage return, and the first flush overflowed the stack.
      {"nested 60000 deep after a comment ended by a carriage return",
       [&] { writeRaw(path, "//x\r{\"a\":" + std::string(60000, '[') + std::string(60000, ']') + "}"); }},
      {"NUL then garbage", [&] { writeRaw(path, std::string("{\"coin\":5}\0garbage", 19)); }},
      {"over a megabyte", [&] { writeRaw(path, "{\"pad\":\"" + std::string(2 << 20, 'x') + "\"}"); }},
      {"not an object", [&] { writeRaw(path, "[1,2]"); }},
      {"a folder", [&] { ::mkdir(path.c_str(), 0700); writeRaw(path + "/inside", "x"); }},
      {"a pipe", [&] { ::mkfifo(path.c_str(), 0600); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pattern also removes copies kept by the case before, so each case can expect its own
    // copy under number 1.
    std::system(("rm -rf " + folder + "settings.json*").c_str());
    Settings::reset();
    c.make();
    // The first access after the reset is what loads the file, so it must follow the step that
    // plants it.
    EXPECT_EQ(Settings::getInstance()->getIntegerForKey("coin", 200), 200);
    Settings::getInstance()->setIntegerForKey("coin", 9);
    Settings::getInstance()->flush();
    EXPECT_EQ(readFile(path), "{\"coin\":9}\n");
    struct stat info {};
    // The name is examined without being opened, which works alike for a file, a folder and a
    // pipe.
    EXPECT_EQ(::lstat((path + ".broken-1").c_str(), &info), 0);
    Settings::getInstance()->flush();
    EXPECT_NE(::lstat((path + ".broken-2").c_str(), &info), 0);  // kept once, not at every flush
  }
}

// When the unreadable file cannot be kept aside, it is not replaced: the write fails like any other.
TEST_F(Storage, AnUnreadableFileThatCannotBeKeptAsideIsNotReplaced) {
  std::string path = folder + "settings.json";
  writeRaw(path, "{broken");
  // Takes the names from 1 to 999, so that no number is left to keep the broken file under; hence
  // the error for an existing file further down.
  for (int n = 1; n < 1000; ++n) writeRaw(path + ".broken-" + std::to_string(n), "");
  std::vector<WriteFailure> told;
  WriteLog::getInstance()->setListener([&](const WriteFailure& failure) { told.push_back(failure); });
  Settings::getInstance()->setIntegerForKey("coin", 1);  // read (and its fault logged) before the count
  loggedLines().clear();
  // Set only now, after the first access has logged its own line about the broken file, so that
  // just the lines from the three flushes are counted.
  setLogSink([](const std::string& line) { loggedLines().push_back(line); });
  Settings::getInstance()->flush();
  Settings::getInstance()->flush();  // tried again, told once
  Settings::getInstance()->flushIfDirty();  // at exit too, since the latest write failed
  setLogSink(nullptr);
  EXPECT_EQ(readFile(path), "{broken");
  EXPECT_EQ(loggedLines().size(), 1u) << "one line, not one a save";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].file, "settings.json");
  EXPECT_EQ(told[0].error, EEXIST);
  ASSERT_EQ(WriteLog::getInstance()->failing().size(), 1u);
  // Room again: the next change gets through and nothing is failing any more.
  ::unlink((path + ".broken-500").c_str());
  // Number 500 is the only free name, so the kept file must land there. Once this write succeeds,
  // the failure recorded for the settings file is cleared.
  Settings::getInstance()->flush();
  EXPECT_EQ(readFile(path + ".broken-500"), "{broken");
  EXPECT_TRUE(WriteLog::getInstance()->failing().empty());
}

TEST_F(Storage, AssetNamesCannotLeaveTheAssetTree) {
  FileUtils* files = FileUtils::getInstance();
  ::mkdir((folder + "ui").c_str(), 0755);
  writeRaw(folder + "ui/a.png", "x");
  files->setAssetRoot(folder);
  // The first folder does not exist, so the lookup must go on to the second one, where the file
  // lies.
  files->setSearchPaths({"bg", "ui"});
  EXPECT_EQ(files->fullPathForFilename("a.png"), folder + "ui/a.png");
  EXPECT_EQ(files->fullPathForFilename("missing.png"), "");
  // Each name is refused for its form: a step upwards, an absolute path or backslashes. The first
  // would even lead to an existing file if it were followed.
  for (const char* hostile : {"../ui/a.png", "/etc/passwd", "ui/../../x", "..", "a\\..\\b"}) {
    EXPECT_EQ(files->fullPathForFilename(hostile), "") << hostile;
  }
  EXPECT_EQ(files->fullPathForFilename("ui/a.png"), folder + "ui/a.png");
}

// The fingerprint follows every file's path and bytes, and nothing else: not where the tree lies,
// nor whether it is reached through links; the files' list says which differ.
TEST_F(Storage, TheTreeHashSeesEveryPathAndByteAndOnlyThose) {
  // Builds the same three files under a new root, applies the change and lists the result, so any
  // difference from the original comes from the change alone.
  auto tree = [&](const std::string& name, const std::function<void(const std::string&)>& change) {
    std::string root = folder + name + "/";
    ::mkdir(root.c_str(), 0755);
    ::mkdir((root + "map").c_str(), 0755);
    writeRaw(root + "map/a.tmx", "ab");
    writeRaw(root + "map/b.tmx", "c");
    writeRaw(root + "title.png", std::string("\x89PNG\0\1", 6));
    change(root);
    return treeFiles(root);
  };
  std::vector<TreeFile> original = tree("original", [](const std::string&) {});
  std::string originalHash = treeHash(original);
  EXPECT_EQ(originalHash, treeHash(folder + "original"));
  // Sixteen hexadecimal digits, which stand for 64 bits.
  EXPECT_EQ(originalHash.size(), 16u);
  EXPECT_EQ(originalHash.find_first_not_of("0123456789abcdef"), std::string::npos) << originalHash;
  struct Case {
    const char* what;
    std::function<void(const std::string&)> change;
    const char* difference;  // "" for the same files
  };
  // Moving a byte keeps the joined contents the same, "ab" and "c" against "a" and "bc", so the
  // hash must also depend on where each file ends. Differences are listed in path order, which is
  // why b.tmx comes before map/b.tmx.
  const Case cases[] = {
      {"a copy elsewhere", [](const std::string&) {}, ""},
      {"one byte changed", [](const std::string& r) { writeRaw(r + "title.png", std::string("\x89PNG\0\2", 6)); },
       "title.png differs"},
      {"a byte moved to the next file",
       [](const std::string& r) { writeRaw(r + "map/a.tmx", "a"), writeRaw(r + "map/b.tmx", "bc"); },
       "map/a.tmx differs, map/b.tmx differs"},
      {"a file renamed", [](const std::string& r) { ::rename((r + "map/b.tmx").c_str(), (r + "map/c.tmx").c_str()); },
       "map/b.tmx is not in this tree, this tree has map/c.tmx"},
      {"a file moved to another folder",
       [](const std::string& r) { ::rename((r + "map/b.tmx").c_str(), (r + "b.tmx").c_str()); },
       "this tree has b.tmx, map/b.tmx is not in this tree"},
      {"an empty file added", [](const std::string& r) { writeRaw(r + "map/empty.tmx", ""); }, "this tree has map/empty.tmx"},
      {"more than three differences",
       [](const std::string& r) {
         // Three files go and two come, which makes five differences; the first three in path
         // order are named and the others counted as "2 more".
         for (const char* name : {"map/a.tmx", "map/b.tmx", "title.png"}) ::unlink((r + name).c_str());
         writeRaw(r + "map/z.tmx", "");
         writeRaw(r + "zz.png", "");
       },
       "map/a.tmx is not in this tree, map/b.tmx is not in this tree, this tree has map/z.tmx and 2 more"},
      {"an empty folder added", [](const std::string& r) { ::mkdir((r + "music").c_str(), 0755); }, ""},
      {"a folder reached through a link",
       [&](const std::string& r) {
         std::system(("rm -r " + r + "map").c_str());
         ::symlink((folder + "original/map").c_str(), (r + "map").c_str());
       },
       ""},
  };
  for (const Case& c : cases) {
    // The position in the table names the folder, so no case sees files of another.
    std::vector<TreeFile> changed = tree(std::string("case-") + std::to_string(&c - cases), c.change);
    // Hash and list must agree: the hashes are equal exactly when no difference is expected.
    EXPECT_EQ(treeHash(changed) == originalHash, *c.difference == '\0') << c.what;
    EXPECT_EQ(treeDifference(original, changed), c.difference) << c.what;
  }
}

// What every write of the data folder goes through: groups whole, refusals before anything is
// written, the thread in order, and what a killed writer leaves completed at the next claim.
namespace {

// Static, so that a listener without captures can fill it; the fixture clears it before each test.
std::vector<WriteFailure>& toldFailures() {
  static std::vector<WriteFailure> told;
  return told;
}

class Writes : public Storage {
 protected:
  // The base setup resets the write log, so the listener is installed after it.
  void SetUp() override {
    Storage::SetUp();
    toldFailures().clear();
    WriteLog::getInstance()->setListener([](const WriteFailure& failure) { toldFailures().push_back(failure); });
  }
  void TearDown() override {
    // The thread stops first, so that nothing is written or reported while the base class resets
    // the log and the folder is removed.
    WriteQueue::getInstance()->stopThread();
    Storage::TearDown();
  }
  WriteQueue* queue() { return WriteQueue::getInstance(); }
};

}  // namespace

TEST_F(Writes, AGroupWritesNothingUntilItEndsAndThenEveryFileWithNoJournalLeft) {
  writeRaw(folder + "a.json", "old a");
  {
    WriteGroup outer;
    queue()->write(folder + "a.json", "new a");
    {
      // The end of an inner group writes nothing; its file waits for the outermost group, as the
      // checks below show.
      WriteGroup inner;
      queue()->write(folder + "b.json", "new b");
    }
    // A second write to the same file in one group replaces the first, so only "newer a" reaches
    // the disk.
    queue()->write(folder + "a.json", "newer a");
    EXPECT_EQ(readFile(folder + "a.json"), "old a");
    // Not even a journal or temporary file may appear while the group is open.
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"a.json"}));
  }
  EXPECT_EQ(readFile(folder + "a.json"), "newer a");
  EXPECT_EQ(readFile(folder + "b.json"), "new b");
  EXPECT_EQ(filesIn(folder), (std::set<std::string>{"a.json", "b.json"}));
}

// The game never writes what it would refuse to read back, nor the rest of that change; the
// player hears of the cause once.
TEST_F(Writes, BytesOverTheReadLimitAreRefusedWithTheirChangeAndToldOnce) {
  writeRaw(folder + "big.json", "old");
  writeRaw(folder + "small.json", "old small");
  // The limit is inclusive: this size is accepted, and a single byte more is refused.
  std::string atLimit(limits::kMaxSaveFileBytes, 'x'), overLimit = atLimit + "x";
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The group ends with each pass, so the same refused change is tried twice while the player is
    // told once.
    WriteGroup change;
    queue()->write(folder + "big.json", overLimit);
    queue()->write(folder + "small.json", "fine");
  }
  EXPECT_EQ(readFile(folder + "big.json"), "old");
  EXPECT_EQ(readFile(folder + "small.json"), "old small");
  EXPECT_EQ(filesIn(folder), (std::set<std::string>{"big.json", "small.json"}));
  ASSERT_EQ(toldFailures().size(), 1u);
  EXPECT_EQ(toldFailures()[0].file, "big.json");
  EXPECT_EQ(toldFailures()[0].error, EFBIG);
  // The small file would have been accepted by itself, but it was refused with its group, so it
  // counts as unsaved too.
  EXPECT_EQ(WriteLog::getInstance()->failing().size(), 2u) << "both are what the session would lose";
  // Written without a group, so each file now stands alone, and each success takes its name off
  // the failing list.
  queue()->write(folder + "small.json", "fine");
  queue()->write(folder + "big.json", atLimit);
  std::string back;
  EXPECT_EQ(FileUtils::getInstance()->readFile(folder + "big.json", back, limits::kMaxSaveFileBytes), ReadStatus::Read);
  EXPECT_EQ(back, atLimit);
  EXPECT_TRUE(WriteLog::getInstance()->failing().empty());
}

TEST_F(Writes, TheThreadWritesInOrderAndTellsOnlyWhenAsked) {
  queue()->startThread();
  for (int n = 0; n <= 200; ++n) {
    // Both files of a pass belong to one change, so after the last pass they must hold 200 and
    // 400.
    WriteGroup change;
    queue()->write(folder + "count.json", std::to_string(n));
    queue()->write(folder + "twice.json", std::to_string(2 * n));
  }
  // A folder where a file should be: its failure waits for the caller's thread.
  ::mkdir((folder + "taken.json").c_str(), 0700);
  writeRaw(folder + "taken.json/inside", "x");
  // A file cannot be renamed over a folder that has something in it, so this write fails on the
  // writer's thread.
  queue()->write(folder + "taken.json", "y");
  // Waits up to 200 times 10 milliseconds, about two seconds, for the last pair. The failing write
  // is queued after it, hence the short extra pause before checking that nobody has been told.
  for (int wait = 0; wait < 200 && readFile(folder + "twice.json") != "400"; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(toldFailures().empty()) << "told on the writer's thread";
  // Waits for what is still queued and then reports the failure on this thread, so the check right
  // after it is not a race.
  queue()->drain();
  EXPECT_EQ(readFile(folder + "count.json"), "200");
  EXPECT_EQ(readFile(folder + "twice.json"), "400");
  ASSERT_EQ(toldFailures().size(), 1u);
  EXPECT_EQ(toldFailures()[0].file, "taken.json");
  EXPECT_EQ(filesIn(folder), (std::set<std::string>{"count.json", "taken.json", "twice.json"}));
}

// A writer killed between the journal and the last file leaves the journal; claiming the folder
// completes the change, so the files are all new. A journal that is not whole changes nothing.
TEST_F(Writes, AClaimCompletesWhatAKilledWriterLeftOrKeepsAsideWhatItCannotRead) {
  // The journal ends in "end" and a line feed, so cutting 1 byte takes the line feed and cutting 4
  // takes the whole end line. Dropping the first byte spoils the header.
  std::string whole = journalText({{"a.json", "new a"}, {"b.json", "new b\n"}});
  struct Case {
    const char* what;
    std::string journal;
    const char* a;  // what the files hold after the claim
    const char* b;
  };
  // Only the first two journals are whole. One bad entry rejects the entire journal, so no file is
  // replaced, even where an earlier entry was valid, as with the file named twice. The size of 99
  // is refused because only "short" and the end line follow it.
  const Case cases[] = {
      {"whole", whole, "new a", "new b\n"},
      {"an empty file's bytes", journalText({{"a.json", ""}, {"b.json", "new b\n"}}), "", "new b\n"},
      {"cut short", whole.substr(0, whole.size() - 1), "old a", "old b"},
      {"no end", whole.substr(0, whole.size() - 4), "old a", "old b"},
      {"no header", whole.substr(1), "old a", "old b"},
      {"a name outside the folder", journalText({{"../a.json", "x"}}), "old a", "old b"},
      {"a name in a folder", journalText({{"sub/a.json", "x"}}), "old a", "old b"},
      {"the journal's own name", journalText({{kJournalName, "x"}}), "old a", "old b"},
      {"a file twice", journalText({{"a.json", "x"}, {"a.json", "y"}}), "old a", "old b"},
      {"a size past its bytes", "change-journal 1\nfile a.json 99\nshort\nend\n", "old a", "old b"},
      {"a size over the limit", "change-journal 1\nfile a.json 99999999\n", "old a", "old b"},
      {"trailing bytes", whole + "x", "old a", "old b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string sub = folder + "case" + std::to_string(&c - cases) + "/";
    ::mkdir(sub.c_str(), 0700);
    writeRaw(sub + "a.json", "old a");
    writeRaw(sub + "b.json", "old b");
    writeRaw(sub + kJournalName, c.journal);
    FileUtils::getInstance()->setWritablePath(sub);
    std::string why;
    // The claim succeeds even if the journal cannot be read, so a damaged one does not lock the
    // player out.
    ASSERT_TRUE(FileUtils::getInstance()->claimWritableFolder(why)) << why;
    EXPECT_EQ(readFile(sub + "a.json"), c.a);
    EXPECT_EQ(readFile(sub + "b.json"), c.b);
    // Taken from the second file, because the first is expected to be empty in one of the
    // completed cases.
    bool completed = std::string(c.b) == "new b\n";
    // The lock file stays in the folder after a claim. A completed journal is removed, and a
    // rejected one is kept under a new name.
    std::set<std::string> left = {"a.json", "b.json", FolderLock::kFileName};
    if (!completed) left.insert(std::string(kJournalName) + ".broken-1");
    EXPECT_EQ(filesIn(sub), left);
  }
}

// One game per profile: a second process is refused while the first lives, however it ends.
TEST_F(Writes, AClaimedFolderIsRefusedToAnotherProcessUntilItsHolderDies) {
  // The child reports through this pipe once it has tried its claim, so the parent does not try
  // too early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t holder = ::fork();
  if (holder == 0) {
    std::string why;
    bool held = FileUtils::getInstance()->claimWritableFolder(why);
    (void)!::write(ready[1], held ? "y" : "n", 1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  // Blocks until the child's byte arrives. The child then sleeps and keeps the folder until it is
  // killed.
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 'y');
  std::string why;
  EXPECT_FALSE(FileUtils::getInstance()->claimWritableFolder(why));
  EXPECT_EQ(why, "the profile in " + folder + " is in use by another game (process " + std::to_string(holder) + ")");
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // The child has been killed and reaped by now, so it had no chance to release the folder itself;
  // its death alone must free it.
  EXPECT_TRUE(FileUtils::getInstance()->claimWritableFolder(why)) << why;
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(Writes, AClaimMakesADataFolderOthersMayWriteInPrivateAndRefusesWhatIsNoFolder) {
  struct Case {
    const char* what;
    mode_t mode;
    mode_t after;
  };
  // Write permission for the group or for others makes the claim reduce the folder to its owner.
  // Permission only to read is left as it is.
  const Case cases[] = {{"open to all", 0777, 0700}, {"written by its group", 0770, 0700}, {"read by others", 0755, 0755}};
  for (const Case& c : cases) {
    // The mode appears in decimal, so 0777 gives "mode511"; it only has to differ between cases.
    // The mode is set in a separate step after creation, because the process's umask would take
    // bits away from it.
    std::string sub = folder + "mode" + std::to_string(c.mode) + "/";
    ::mkdir(sub.c_str(), 0700);
    ::chmod(sub.c_str(), c.mode);
    FileUtils::getInstance()->setWritablePath(sub);
    std::string why;
    ASSERT_TRUE(FileUtils::getInstance()->claimWritableFolder(why)) << why;
    struct stat info {};
    ::stat(sub.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, c.after) << c.what;
  }
  writeRaw(folder + "file", "x");
  // A plain file and a device: both exist, so the refusal must come from their kind and not from a
  // missing path.
  for (const std::string& notAFolder : {folder + "file", std::string("/dev/null")}) {
    FileUtils::getInstance()->setWritablePath(notAFolder);
    std::string why;
    EXPECT_FALSE(FileUtils::getInstance()->claimWritableFolder(why)) << notAFolder;
    EXPECT_NE(why.find("is not a folder"), std::string::npos) << why;
  }
}
