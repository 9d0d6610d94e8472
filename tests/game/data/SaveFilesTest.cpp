#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/WriteLog.h"
#include "game/data/DataFixture.h"

namespace {

class SaveFilesTest : public DataFixture {};

// Builds the exact text a save produces, closing newline included, so it serves both as input and
// as expected output.
std::string itemsFile(const std::string& entries) { return "{\"data\":[" + entries + "]}\n"; }

TEST_F(SaveFilesTest, SkillsFileBytes) {
  // The two entries list their keys in different orders; saving writes level, pos, type for both.
  // The skills missing from the file are not added.
  writeSave("myskills.json", "{\"data\":[{\"type\":1,\"level\":0,\"pos\":-1},{\"pos\":-1,\"type\":2,\"level\":0}]}");
  tagServerSkillInfo skill;
  skill.type = 1;
  skill.level = 3;
  skill.pos = 1;
  profile()->addSkills(skill);
  EXPECT_EQ(readSave("myskills.json"),
            "{\"data\":[{\"level\":3,\"pos\":1,\"type\":1},{\"level\":0,\"pos\":-1,\"type\":2}]}\n");
}

TEST_F(SaveFilesTest, EmptyListsAreWrittenAsNull) {
  writeSave("myskills.json", "{\"data\":[]}");
  writeSave("myzhuangbei.json", itemsFile("{\"index\":0,\"level\":1,\"type\":305,\"user\":-1}"));
  profile()->saveSkills();
  EXPECT_EQ(readSave("myskills.json"), "null\n");
  profile()->sellZhuangbei(profile()->getZhuangbei()[0]);
  EXPECT_EQ(readSave("myzhuangbei.json"), "null\n");
  restart();
  EXPECT_TRUE(profile()->GetSkillInfo().empty());  // "null" is not empty text: no defaults
  EXPECT_TRUE(profile()->getZhuangbei().empty());
}

TEST_F(SaveFilesTest, HeroFileBytes) {
  profile()->saveDefault();
  EXPECT_EQ(readSave("myhero.json"), "{\"data\":[{\"level\":1,\"type\":1,\"xp\":1}]}\n");
  // saveDefault writes type 1 and xp 1, but saveHero writes the hero in memory, whose type and xp
  // come out as 0; only the level follows the change.
  profile()->setPlayerLevel(12);
  profile()->saveHero();
  EXPECT_EQ(readSave("myhero.json"), "{\"data\":[{\"level\":12,\"type\":0,\"xp\":0}]}\n");
}

TEST_F(SaveFilesTest, ItemEntriesOnReading) {
  writeSave("myzhuangbei.json",
            itemsFile("{\"index\":0,\"level\":350,\"type\":305,\"user\":-1},"
                      "{\"index\":5,\"level\":-3,\"type\":305,\"user\":-1},"
                      "{\"index\":9,\"level\":7,\"type\":502,\"user\":3},"
                      "{\"index\":12,\"level\":7,\"type\":502,\"user\":0},"
                      "{\"index\":13,\"level\":7,\"type\":999,\"user\":-1},"
                      "{\"index\":14,\"level\":7,\"type\":100,\"user\":2}"));
  GameData* data = profile();
  std::vector<ZhuangBeiType> owned = data->getZhuangbei();
  ASSERT_EQ(owned.size(), 5u);  // kind 999 is not in the table
  EXPECT_EQ(owned[0].level, 200);
  EXPECT_EQ(owned[0].ap, 25 + 25 * 200 / 10);
  EXPECT_EQ(owned[1].level, -3);
  EXPECT_EQ(owned[1].ap, 25 + 25 * -3 / 10);
  EXPECT_EQ(owned[1].index, 1);  // numbered by its place, as the writer numbers it
  EXPECT_EQ(owned[2].star, 1);
  EXPECT_EQ(owned[2].name, "皮甲");
  EXPECT_EQ(owned[2].money, 40);

  HeroType hero = data->getHero();
  EXPECT_TRUE(data->bHasEqu(2));  // kind 502 with user 3
  EXPECT_EQ(hero.equip[2].index, 2);
  EXPECT_EQ(hero.defend, 20 + 20 * 7 / 10);
  EXPECT_EQ(hero.hp, 5500 + 50 + 50 * 7 / 10);
  std::vector<ZhuangBeiType> bag = data->getBagZhuangs();
  ASSERT_EQ(bag.size(), 2u);  // user 0 and a worn starter item go into no other list
  EXPECT_EQ(bag[0].index, 0);
  EXPECT_EQ(bag[1].index, 1);

  data->saveZhuangBei();
  EXPECT_EQ(readSave("myzhuangbei.json"),
            itemsFile("{\"index\":0,\"level\":200,\"type\":305,\"user\":-1},"
                      "{\"index\":1,\"level\":-3,\"type\":305,\"user\":-1},"
                      "{\"index\":2,\"level\":7,\"type\":502,\"user\":3},"
                      "{\"index\":3,\"level\":7,\"type\":502,\"user\":0},"
                      "{\"index\":4,\"level\":7,\"type\":100,\"user\":2},"
                      "{\"index\":5,\"level\":7,\"type\":999,\"user\":-1}"));  // kept, last
}

TEST_F(SaveFilesTest, ValuesOfTheWrongTypeReadAsMissing) {
  writeSave("myzhuangbei.json",
            itemsFile("{\"index\":\"3\",\"level\":\"40\",\"type\":305,\"user\":-1},"
                      "{\"index\":1,\"level\":2,\"type\":\"502\",\"user\":-1},"
                      "{\"index\":2,\"level\":1e9,\"type\":305,\"user\":[1]},"
                      "[1,2,3], null, 17"));
  writeSave("myskills.json",
            "{\"data\":[{\"type\":1,\"level\":\"9\",\"pos\":1},{\"type\":2,\"level\":2,\"pos\":{}}]}");
  GameData* data = profile();
  std::vector<ZhuangBeiType> owned = data->getZhuangbei();
  // Of six entries, the three that are no objects are skipped, and so is the one whose type is a
  // string. A bad index, level or user only turns into 0.
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned[0].index, 0);
  EXPECT_EQ(owned[0].level, 0);
  // Level 0 leaves the table value as it is: 25 + 0.
  EXPECT_EQ(owned[0].ap, 25);
  EXPECT_EQ(owned[1].level, 0);  // 1e9 is not an integer
  // A missing user reads as 0 and not as -1, so such an item is owned but counts neither as worn
  // nor as lying in the bag.
  EXPECT_EQ(owned[1].user, 0);
  std::vector<tagServerSkillInfo> skills = data->GetSkillInfo();
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(skills[0].level, 0);
  EXPECT_EQ(skills[0].pos, 1);
  EXPECT_EQ(skills[1].level, 2);
  // A missing position becomes 0 as well, not the -1 of a skill that is off the bar.
  EXPECT_EQ(skills[1].pos, 0);
}

// Valid JSON of another shape reads as no entries, with no defaults, like an unreadable file;
// like one it is kept aside at the first write. An empty list, and null, are what the game writes.
TEST_F(SaveFilesTest, FilesOfAnotherShapeReadAsNoEntriesAndAreKeptAside) {
  struct Case {
    const char* text;
    bool keptAside;
  };
  const Case cases[] = {{"[]", true},         {"{\"data\":{}}", true}, {"{}", true},
                        {"\"data\"", true},  {"7", true},            {"{\"data\":[1,\"x\"]}", false},
                        {"null", false},      {"{\"data\":[]}", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    restart();
    for (const std::string& name : filesInFolder()) std::remove(savePath(name).c_str());
    writeSave("myzhuangbei.json", c.text);
    writeSave("myskills.json", c.text);
    EXPECT_TRUE(profile()->getZhuangbei().empty());
    EXPECT_TRUE(profile()->GetSkillInfo().empty());
    EXPECT_EQ(readSave("myzhuangbei.json"), c.text);  // no defaults for non-empty text
    profile()->addZhuangBei(itemOfKind(502, profile()->nextItemIndex()));
    profile()->saveSkills();
    for (const char* file : {"myzhuangbei.json", "myskills.json"}) {
      std::string aside = std::string(file) + ".broken-1";
      EXPECT_EQ(saveExists(aside), c.keptAside) << file;
      if (c.keptAside) { EXPECT_EQ(readSave(aside), c.text) << file; }
    }
  }
}

// Entries the tables do not know (a newer game's kinds, a mod's, a damaged row) stay in the file
// as they were, after the known ones, with "index" their place in the list as for every entry;
// the lists the pages show leave them out.
TEST_F(SaveFilesTest, EntriesTheTablesDoNotKnowAreCarriedThroughEveryWrite) {
  const std::string weapon = "{\"extra\":[1,{\"a\":2}],\"index\":0,\"level\":12,\"type\":399,\"user\":1}";
  writeSave("myzhuangbei.json", itemsFile(weapon + ",{\"index\":1,\"level\":3,\"type\":502,\"user\":-1},17,[1,2]"));
  writeSave("myskills.json", "{\"data\":[{\"level\":4,\"pos\":3,\"type\":42,\"when\":\"later\"},"
                             "{\"level\":1,\"pos\":1,\"type\":1},null]}\n");
  static std::vector<std::string> logged;  // a log sink takes no captures
  logged.clear();
  engine::setLogSink([](const std::string& line) { logged.push_back(line); });
  GameData* data = profile();
  engine::setLogSink(nullptr);
  ASSERT_EQ(data->getZhuangbei().size(), 1u);
  EXPECT_FALSE(data->bHasEqu(0));
  ASSERT_EQ(data->GetSkillInfo().size(), 1u);
  ASSERT_EQ(logged.size(), 2u);  // one line a file, naming what it keeps
  EXPECT_NE(logged[0].find("myskills.json: 2 entries"), std::string::npos) << logged[0];
  EXPECT_NE(logged[1].find("myzhuangbei.json: 3 entries"), std::string::npos) << logged[1];
  EXPECT_NE(logged[1].find("\"type\":399"), std::string::npos) << logged[1];

  data->addZhuangBei(itemOfKind(407, data->nextItemIndex()));  // a cap bought
  data->changeSkillsLevel(data->GetSkillInfo()[0]);
  const std::string kept = "{\"extra\":[1,{\"a\":2}],\"index\":2,\"level\":12,\"type\":399,\"user\":1}";
  const std::string items = itemsFile("{\"index\":0,\"level\":3,\"type\":502,\"user\":-1},"
                                      "{\"index\":1,\"level\":1,\"type\":407,\"user\":-1}," + kept + ",17,[1,2]");
  EXPECT_EQ(readSave("myzhuangbei.json"), items);
  const std::string skills = "{\"data\":[{\"level\":2,\"pos\":1,\"type\":1},"
                             "{\"level\":4,\"pos\":3,\"type\":42,\"when\":\"later\"},null]}\n";
  EXPECT_EQ(readSave("myskills.json"), skills);
  restart();
  profile()->saveZhuangBei();
  profile()->saveSkills();
  EXPECT_EQ(readSave("myzhuangbei.json"), items);  // read back and written again unchanged
  EXPECT_EQ(readSave("myskills.json"), skills);
}

// The game refuses what the reader would: a bag just under the limit stays as it was when one
// more item would take it over (the item is not added, and nothing reaches the writer), and is
// read back whole at the next start.
TEST_F(SaveFilesTest, ABagTheReaderWouldRefuseIsNotWrittenAndTheOldOneStays) {
  // About 22,000 items, numbered as the game numbers them, as many as fit.
  std::string entries;
  int count = 0;
  const size_t frame = itemsFile("").size();
  for (;; ++count) {
    std::string entry = (count ? "," : "") + std::string("{\"index\":") + std::to_string(count) +
                        ",\"level\":1,\"type\":502,\"user\":-1}";
    if (frame + entries.size() + entry.size() > engine::limits::kMaxSaveFileBytes) break;
    entries += entry;
  }
  writeSave("myzhuangbei.json", itemsFile(entries));
  const std::string before = readSave("myzhuangbei.json");
  std::vector<engine::WriteFailure> told;
  engine::WriteLog::getInstance()->setListener([&told](const engine::WriteFailure& f) { told.push_back(f); });
  GameData* data = profile();
  ASSERT_EQ(data->getZhuangbei().size(), static_cast<size_t>(count));
  for (int n = 0; n < 2; ++n) EXPECT_FALSE(data->addZhuangBei(itemOfKind(407, data->nextItemIndex())));
  EXPECT_EQ(data->getZhuangbei().size(), static_cast<size_t>(count));
  EXPECT_EQ(readSave("myzhuangbei.json"), before);
  EXPECT_TRUE(told.empty());
  restart();
  EXPECT_EQ(profile()->getZhuangbei().size(), static_cast<size_t>(count));
}

TEST_F(SaveFilesTest, UnreadableFileIsKeptBeforeTheFirstOverwrite) {
  // The text ends after the first entry, without closing brackets, so even the complete item in it
  // is not recovered.
  const std::string broken = "{\"data\":[{\"index\":0,\"level\":40,\"type\":305,\"user\":1},";
  writeSave("myzhuangbei.json", broken);
  writeSave("myskills.json", broken);
  GameData* data = profile();
  EXPECT_TRUE(data->getZhuangbei().empty());
  EXPECT_TRUE(data->GetSkillInfo().empty());
  EXPECT_EQ(data->getHero().ap, 275);  // nothing worn
  data->readSkills();                  // the skills screen's retry leaves it untouched too
  EXPECT_EQ(readSave("myskills.json"), broken);
  EXPECT_EQ(readSave("myzhuangbei.json"), broken);
  EXPECT_FALSE(saveExists("myzhuangbei.json.broken-1"));

  // This first save moves the unreadable text to .broken-1 and then writes the new list. The item
  // gets index 0, since nothing was loaded.
  data->addZhuangBei(itemOfKind(502, data->nextItemIndex()));
  EXPECT_EQ(readSave("myzhuangbei.json.broken-1"), broken);
  EXPECT_EQ(readSave("myzhuangbei.json"), itemsFile("{\"index\":0,\"level\":1,\"type\":502,\"user\":-1}"));
  data->addZhuangBei(itemOfKind(305, data->nextItemIndex()));
  EXPECT_FALSE(saveExists("myzhuangbei.json.broken-2"));  // kept once, not at every save

  // Each file is kept aside on its own: saving items did not touch the skills file, which is moved
  // only now.
  data->saveSkills();
  EXPECT_EQ(readSave("myskills.json.broken-1"), broken);
  EXPECT_EQ(readSave("myskills.json"), "null\n");
}

// A save that dies part-way leaves, at worst, a partial temporary file beside the old one;
// the next start must read the old file whole, whatever byte the write stopped at.
TEST_F(SaveFilesTest, SaveCutAtEveryByteLeavesTheOldFile) {
  writeSave("myzhuangbei.json", itemsFile("{\"index\":0,\"level\":3,\"type\":305,\"user\":1}"));
  const std::string before = readSave("myzhuangbei.json");
  GameData* data = profile();
  // This save is made in full only to get the bytes that a cut-off write would have been
  // producing.
  data->addZhuangBei(itemOfKind(502, data->nextItemIndex()));
  const std::string after = readSave("myzhuangbei.json");
  ASSERT_NE(after, before);

  for (size_t cut = 0; cut < after.size(); ++cut) {
    // Drops the previous round's profile first, so that the next one has to read the files put in
    // place below.
    restart();
    writeSave("myzhuangbei.json", before);
    // Cut 0 gives an empty temporary file, and the last round lacks just the final newline. None
    // of them may be taken for the real save.
    writeSave("myzhuangbei.json.tmp", after.substr(0, cut));
    GameData* again = profile();
    ASSERT_EQ(again->getZhuangbei().size(), 1u) << cut;
    EXPECT_EQ(again->getHero().equip[0].level, 3) << cut;
  }
}

// The disk filling up mid-write: the file-size limit makes every write stop after `limit`
// bytes. The save must fail as a whole and leave the old file as it was.
TEST_F(SaveFilesTest, WriteFailingAtEveryByteKeepsTheOldFile) {
  writeSave("myskills.json", "{\"data\":[{\"level\":1,\"pos\":1,\"type\":1}]}\n");
  const std::string before = readSave("myskills.json");
  GameData* data = profile();
  tagServerSkillInfo skill = data->GetSkillInfo()[0];
  skill.level = 15;

  // By default SIGXFSZ ends the process when a write passes the size limit; ignored, the write
  // fails with an error instead, which is the case to be tested.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit oldLimit{};
  ::getrlimit(RLIMIT_FSIZE, &oldLimit);
  // The length of the new file. The loop stops one byte short of it, because at this limit the
  // save would fit and succeed.
  const size_t full = std::string("{\"data\":[{\"level\":15,\"pos\":1,\"type\":1}]}\n").size();
  for (size_t limit = 0; limit < full; ++limit) {
    rlimit cap = oldLimit;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again after each save.
    cap.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &cap);
    data->addSkills(skill);
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    // Checked with the old limit back in force, so the cap applies to the save alone and not to
    // the test's own output.
    ASSERT_EQ(readSave("myskills.json"), before) << limit;
    EXPECT_FALSE(saveExists("myskills.json.tmp")) << limit;
  }
  std::signal(SIGXFSZ, oldHandler);
  // The same change saves normally once the limit is lifted, which shows that the failures above
  // came from the limit.
  data->addSkills(skill);
  EXPECT_NE(readSave("myskills.json"), before);
}

TEST_F(SaveFilesTest, UnwritableFileKeepsMemoryAndIsTriedAgain) {
  GameData* data = profile();
  // Something the writer cannot replace takes the file's place after it was read.
  ASSERT_EQ(::unlink(savePath("myzhuangbei.json").c_str()), 0);
  // A plain file cannot be renamed over a folder, and the file put inside also keeps the folder
  // from being removed as an empty one.
  ASSERT_EQ(::mkdir(savePath("myzhuangbei.json").c_str(), 0755), 0);
  writeSave("myzhuangbei.json/inside", "x");
  data->addZhuangBei(itemOfKind(305, data->nextItemIndex()));
  // The starter item plus the new one: the failed save does not undo the change in memory.
  EXPECT_EQ(data->getZhuangbei().size(), 2u);
  ASSERT_EQ(engine::WriteLog::getInstance()->failing().size(), 1u);
  EXPECT_EQ(engine::WriteLog::getInstance()->failing()[0].file, "myzhuangbei.json");
  std::system(("rm -rf " + savePath("myzhuangbei.json")).c_str());
  data->addZhuangBei(itemOfKind(502, data->nextItemIndex()));
  // One later save writes the whole list, including the item whose own save failed, and takes the
  // file off the failing list.
  EXPECT_EQ(readSave("myzhuangbei.json"), itemsFile("{\"index\":0,\"level\":1,\"type\":100,\"user\":-1},"
                                                    "{\"index\":1,\"level\":1,\"type\":305,\"user\":-1},"
                                                    "{\"index\":2,\"level\":1,\"type\":502,\"user\":-1}"));
  EXPECT_TRUE(engine::WriteLog::getInstance()->failing().empty());
}

// Save files no reader must trust: each gives what an unparsable file gives (no items, no
// skills), is left as it is, and the first write keeps it aside before writing the new file.
TEST_F(SaveFilesTest, HostileSaveFilesAreReadAsBrokenAndKeptAside) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  // Each maker puts one kind of obstacle at the path. A pipe would block a plain open for reading
  // until a writer came. The spaces make valid JSON of about two megabytes, wrong only by its
  // size. The last text needs an explicit length, as a string built from the literal alone would
  // end at the NUL.
  const Case cases[] = {
      {"a folder", [](const std::string& path) { ::mkdir(path.c_str(), 0755); }},
      {"a pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
      {"over a megabyte",
       [](const std::string& path) { std::ofstream(path) << "{\"data\":[" << std::string(2 << 20, ' ') << "]}"; }},
      {"nested 100000 deep",
       [](const std::string& path) { std::ofstream(path) << "{\"data\":" << std::string(100000, '[') << "}"; }},
      {"NUL then garbage", [](const std::string& path) { std::ofstream(path) << std::string("{\"data\":[]}\0x", 14); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Comes before the folder is cleared, because it may still write the settings file.
    restart();
    std::system(("rm -rf " + folder_ + "*").c_str());
    for (const char* file : {"myzhuangbei.json", "myskills.json"}) c.make(savePath(file));
    GameData* data = profile();
    EXPECT_TRUE(data->getZhuangbei().empty());
    EXPECT_TRUE(data->GetSkillInfo().empty());
    // Reading alone moves nothing; the copy must appear only with the writes below.
    EXPECT_FALSE(saveExists("myzhuangbei.json.broken-1"));
    data->addZhuangBei(itemOfKind(502, data->nextItemIndex()));
    data->saveSkills();
    for (const char* file : {"myzhuangbei.json", "myskills.json"}) {
      struct stat info {};
      // lstat looks at the entry without opening it, so the check works for a folder and a pipe as
      // well as for a file.
      EXPECT_EQ(::lstat(savePath(std::string(file) + ".broken-1").c_str(), &info), 0) << file;
    }
    EXPECT_EQ(readSave("myzhuangbei.json"), itemsFile("{\"index\":0,\"level\":1,\"type\":502,\"user\":-1}"));
    EXPECT_EQ(readSave("myskills.json"), "null\n");
  }
}

TEST_F(SaveFilesTest, EverySaveIsTraced) {
  const std::string tracePath = folder_ + "trace.jsonl";
  // Opened before the first profile() call, so the default files written while the profile is
  // built are traced too.
  ASSERT_TRUE(engine::trace::open(tracePath));
  profile()->changeSkillsLevel(profile()->GetSkillInfo()[0]);
  profile()->saveHero();
  // Closed before reading, so that no event is still waiting in a buffer.
  engine::trace::close();
  std::ifstream in(tracePath);
  std::vector<std::string> saved;
  for (std::string line; std::getline(in, line);) {
    engine::json::Value event = engine::json::Value::parse(line);
    // Each line is a JSON object of its own; events other than saves are passed over.
    if (event["event"] == "save") saved.push_back(event["file"]);
  }
  // The first two saves are the defaults of the new folder, the third is the skill raised, the
  // last the hero.
  EXPECT_EQ(saved, (std::vector<std::string>{"myskills.json", "myzhuangbei.json", "myskills.json",
                                             "myhero.json"}));
}

}  // namespace
