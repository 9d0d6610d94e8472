// What the real binary does when files let it down: it refuses what it cannot honour at start,
// refuses a battle on a broken map, and on a full or read-only data folder tells the player,
// keeps running and exits non-zero.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "rules/StageObjects.h"
#include "support/HeroRun.h"
#include "texts/Texts.h"

namespace {

std::string writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
  return path;
}

// A shell launcher that gives the run a data folder on a small file system of its own, in a
// private mount namespace: `prepare` runs there first (fill it up, make it read-only).
std::string ownFileSystem(const std::string& folder, const std::string& prepare) {
  return "unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs " + folder + " && " + prepare +
         " && exec \"$0\" \"$@\"'";
}

bool canMountPrivately() {
  TempFolder folder("hero-e2e");
  return std::system(("unshare -rm sh -c 'mount -t tmpfs tmpfs " + folder.path() + "' 2>/dev/null").c_str()) == 0;
}

}  // namespace

TEST(FileFaults, TheCommandLineRefusesWhatItCannotHonour) {
  TempFolder scratch("hero-e2e");
  const std::string& folder = scratch.path();
  std::string unknownKey = writeFile(folder + "/keys.txt", "5 key Rigth down\n");
  std::string lostShot = writeFile(folder + "/lost.txt", "1 quit\n5 shot /nonexistent/folder/a.png\n");
  std::string folderShot = writeFile(folder + "/taken.txt", "5 shot /tmp\n");
  std::string climbingShot = writeFile(folder + "/climbing.txt", "5 shot ../a.png\n");
  struct Case {
    std::string args;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {"--window 320x200junk", 2, "--window"},
      {"--window x200", 2, "--window"},
      {"--window 320x", 2, "--window"},
      {"--frames 10junk", 2, "--frames"},
      {"--seed 1x", 2, "--seed"},
      {"--frames ' 10'", 2, "--frames"},
      {"--screenshot /nonexistent/folder/shot.png", 2, "--screenshot cannot be written"},
      {"--screenshot " + folder, 2, "is a folder"},
      {"--trace /nonexistent/folder/trace.jsonl", 2, "--trace cannot be written"},
      {"--script " + folder, 2, "cannot read the script"},
      {"--script " + unknownKey, 2, "no key is named \"Rigth\""},
      {"--script " + lostShot, 2, "script line 2: cannot write the picture: the folder /nonexistent/folder does not exist"},
      {"--script " + folderShot, 2, "script line 1: cannot write the picture: /tmp is a folder"},
      {"--script " + climbingShot + " --shots " + folder, 2, "script line 1: the shot ../a.png names a place outside --shots"},
      {"--shots " + folder, 2, "--shots goes with --script or --replay"},
      {"--shots /nonexistent --script " + unknownKey, 2, "--shots /nonexistent is not a folder"},
      {"--data-dir /dev/null", 2, "--data-dir /dev/null is not a folder"},
      {"--data-dir " + unknownKey, 2, "is not a folder"},
      {"--level 3 --level 5", 2, "--level is given twice"},
      {"--frames 5 --frames 6", 2, "--frames is given twice"},
      {"--assets " + folder + " --frames 5", 1, "does not hold the game's assets"},
      {"--assets /nonexistent --frames 5", 1, "does not hold the game's assets"},
  };
  for (const Case& c : cases) {
    HeroRun run = HeroRun::start(c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
  }
}

// Stage 0's map with `count` enemy objects in place of its own: within every limit of the map
// reader, but each brings enemies that are made at the start and stepped every frame.
std::string crowdedMap(int count) {
  std::string map = readWholeFile(std::string(HERO_ASSET_DIR) + "/map/map0.tmx");
  size_t first = map.find("  <object id=\"1\"");
  std::string crowd;
  for (int id = 10; id < 10 + count; ++id) {
    crowd += "  <object id=\"" + std::to_string(id) + "\" name=\"enemy\" type=\"enemy1\" x=\"730\" y=\"492\" width=\"200\" height=\"100\"/>\n";
  }
  return map.substr(0, first) + crowd + map.substr(map.find("  <object id=\"3\""));
}

TEST(FileFaults, ABattleOnAMapThatCannotBeReadDoesNotStart) {
  struct Case {
    std::string map, says;
  };
  const std::string unreadable = "battle 0 cannot start: its map map0.tmx cannot be read";
  const Case cases[] = {
      {"", unreadable},
      {"<map orientation=\"orthogonal\"", unreadable},
      {"<map orientation=\"orthogonal\" width=\"2147483647\" height=\"1\" tilewidth=\"64\" tileheight=\"64\"/>", unreadable},
      {crowdedMap(rules::kMostSpawnObjects + 1),
       "battle 0 cannot start: its map map0.tmx holds 129 \"enemy\" and \"boss\" objects, more than 128"},
  };
  for (const Case& c : cases) {
    const std::string& text = c.map;
    TempFolder scratch("hero-e2e");
    std::string root = assetTreeWith(scratch, "map", "map0.tmx", text);
    HeroRun run = HeroRun::start("--assets " + root + " --level 0 --frames 30");
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_TRUE(run.events("scene").empty()) << text.substr(0, 100);
    EXPECT_TRUE(run.events("stage-clear").empty()) << text.substr(0, 100);
    // Nothing was won, so nothing of the profile moved on.
    EXPECT_EQ(run.readData("settings.json").find("maplevel\":2"), std::string::npos);
  }
  // As many as a battle takes: it starts.
  TempFolder scratch("hero-e2e");
  HeroRun full = HeroRun::start(
      "--assets " + assetTreeWith(scratch, "map", "map0.tmx", crowdedMap(rules::kMostSpawnObjects)) +
      " --level 0 --frames 3 --no-draw");
  EXPECT_EQ(full.status, 0) << full.output.substr(0, 2000);
  EXPECT_EQ(full.events("spawn").size(), 2u * rules::kMostSpawnObjects);
}

// Like the settings file, an unreadable save file is told on screen, once, when the profile is
// read; it is kept aside at its first write.
TEST(FileFaults, AnUnreadableSaveFileIsToldOnScreenOnce) {
  TempFolder scratch("hero-e2e"), data("hero-e2e");
  writeFile(data / "myzhuangbei.json", "{\"data\":[{\"index\":0,");
  writeFile(data / "myskills.json", "[1,2]");
  std::string script = writeFile(scratch / "start.txt", "5 tap 480 120\n90 quit\n");
  HeroRun run = HeroRun::start("--no-draw --script " + script, std::move(data));
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<nlohmann::json> notices = run.events("notice");
  ASSERT_EQ(notices.size(), 1u) << run.output;
  EXPECT_EQ(notices[0]["text"], texts::kUnreadableSave);
  EXPECT_EQ(run.readData("myzhuangbei.json"), "{\"data\":[{\"index\":0,") << "not written by merely reading";
}

// A full disk and a read-only data folder: the game plays on, tells the player once, traces
// every file that failed, and exits non-zero because the session's progress is lost.
TEST(FileFaults, AFullOrReadOnlyDataFolderIsToldAndEndsNonZero) {
  if (!canMountPrivately()) GTEST_SKIP() << "no private mount namespace here";
  struct Case {
    const char* what;
    std::string prepare;
    std::string notice;
  };
  const Case cases[] = {
      {"full", "{ dd if=/dev/zero of=DIR/fill bs=4k 2>/dev/null; true; }", "存档失败：磁盘空间不足"},
      {"read-only", "mount -o remount,ro DIR", "存档失败：存档目录无法写入"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The trace stays outside, in the run's own folder; the data folder below it is the small one.
    TempFolder scratch("hero-e2e");
    std::string outside = scratch.path(), folder = outside + "/data";
    ::mkdir(folder.c_str(), 0700);
    std::string prepare = c.prepare;
    for (size_t at; (at = prepare.find("DIR")) != std::string::npos;) prepare.replace(at, 3, folder);
    HeroRun run = HeroRun::start("--data-dir " + folder + " --level 0 --frames 40", outside, ownFileSystem(folder, prepare));
    EXPECT_EQ(run.status, 1) << run.output;
    std::vector<nlohmann::json> failed = run.events("save-failed");
    std::set<std::string> files;
    for (const auto& event : failed) files.insert(event["file"].get<std::string>());
    EXPECT_EQ(files, (std::set<std::string>{"myskills.json", "myzhuangbei.json", "settings.json"}))
        << run.output;
    EXPECT_EQ(failed.size(), files.size());  // once per file and cause
    std::vector<nlohmann::json> notices = run.events("notice");
    ASSERT_EQ(notices.size(), 1u) << run.output;
    EXPECT_EQ(notices[0]["text"], c.notice);
    ASSERT_EQ(run.events("scene").size(), 1u);  // the battle went on
    EXPECT_NE(run.output.find("settings.json was not saved"), std::string::npos) << run.output;
  }
}

// Some platforms start programs with a umask of 0777: what the game makes must stay its own to
// read and write, or its next start would find the profile unreadable and set it aside.
TEST(FileFaults, AnOddUmaskLeavesTheOwnerHisFiles) {
  TempFolder scratch("hero-e2e");
  std::string outside = scratch.path(), folder = outside + "/data/hero";
  HeroRun run = HeroRun::start("--data-dir " + folder + " --level 0 --frames 40", outside,
                               "sh -c 'umask 777 && exec \"$0\" \"$@\"'");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_FALSE(run.trace.empty());
  struct Expected {
    std::string path;
    mode_t bits;
  };
  for (const Expected& e : {Expected{folder, 0700}, Expected{folder + "/settings.json", 0600},
                            Expected{folder + "/myskills.json", 0600}, Expected{outside + "/trace.jsonl", 0600}}) {
    struct stat info {};
    ASSERT_EQ(::stat(e.path.c_str(), &info), 0) << e.path;
    EXPECT_EQ(info.st_mode & 0777 & e.bits, e.bits) << e.path << " has mode " << std::oct << (info.st_mode & 0777);
  }
}
