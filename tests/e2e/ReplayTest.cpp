// Runs recorded and played back by the real binary: a stage won from a script replays event for
// event on the profile it started from, a changed input line shows the frame where the two runs
// part, and a replay made by another version or on another asset tree is refused. Replays are
// recorded here from a script run of this build, not kept in the tree: any change to the assets
// would make a kept one stale.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "HeroVersion.h"
#include "engine/storage/TreeHash.h"
#include "support/HeroRun.h"
#include "support/StageScript.h"

namespace {

// Stage 0 won from a script by a player of level 60, without drawing, and recorded.
struct Recording {
  TempFolder folder = veteranFolder();  // the recorded run's data folder, holding the files below
  HeroRun run;
  std::string script;  // the text it was played from
  std::string file;    // the replay
  std::string trace;   // the recorded run's
};

Recording recordStageZero() {
  Recording recording;
  const std::string& folder = recording.folder.path();
  recording.script = FightScript(readStage(0)).build();
  std::string script = writeFile(folder, "fight.txt", recording.script);
  recording.file = folder + "/stage0.replay";
  recording.trace = folder + "/trace.jsonl";
  recording.run = HeroRun::start("--level 0 --seed 11 --no-draw --script " + script + " --record " + recording.file, folder);
  return recording;
}

// The value of a header line "# NAME: VALUE", or "".
std::string headerField(const std::string& text, const std::string& name) {
  std::string key = "\n# " + name + ": ";
  size_t at = text.find(key);
  if (at == std::string::npos) return "";
  at += key.size();
  return text.substr(at, text.find('\n', at) - at);
}

std::string lastLine(const std::string& text) {
  size_t end = text.find_last_not_of('\n');
  return text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A replay by this build on the generated tree, written by hand: level 0 for 30 frames.
std::string handWritten(const std::string& moreHeader) {
  return "# replay 1\n# version: " HERO_VERSION "\n# assets: " + engine::treeHash(HERO_ASSET_DIR) +
         "\n# seed: 1\n# level: 0\n" + moreHeader + "29 quit\n";
}

}  // namespace

TEST(Replay, AStageWonFromAScriptReplaysIdenticallyOnTheProfileItStartedFrom) {
  Recording recording = recordStageZero();
  ASSERT_EQ(recording.run.status, 0) << recording.run.output.substr(0, 2000);
  ASSERT_EQ(recording.run.events("stage-clear").size(), 1u);
  std::string text = readWholeFile(recording.file);
  EXPECT_EQ(text.rfind("# replay 1\n", 0), 0u) << text.substr(0, 400);
  EXPECT_EQ(headerField(text, "version"), HERO_VERSION);
  EXPECT_EQ(headerField(text, "assets"), engine::treeHash(HERO_ASSET_DIR));
  engine::TreeFile firstFile = engine::treeFiles(HERO_ASSET_DIR).front();
  char crc[9];
  std::snprintf(crc, sizeof(crc), "%08x", firstFile.crc);
  EXPECT_EQ(headerField(text, "asset-file"), std::string(crc) + " " + std::to_string(firstFile.size) + " " + firstFile.path)
      << "every file of the tree, to name the ones that differ";
  EXPECT_EQ(headerField(text, "seed"), "11");
  EXPECT_EQ(headerField(text, "level"), "0");
  EXPECT_NE(headerField(text, "clock"), "") << "a recorded run always has a clock";
  EXPECT_EQ(headerField(text, "file"), "settings.json \"{\\\"level\\\":60}\"") << "the profile it started from";
  // The input as script lines, ending where the script quit.
  EXPECT_NE(text.find("\n5 key Down down\n"), std::string::npos);
  EXPECT_EQ(lastLine(text), lastLine(recording.script));

  // On a fresh data folder: the replay brings its own profile.
  HeroRun played = HeroRun::start("--no-draw --replay " + recording.file + " --expect " + recording.trace);
  EXPECT_EQ(played.status, 0) << played.output.substr(0, 2000);
  EXPECT_NE(played.output.find("identical\n"), std::string::npos) << played.output.substr(0, 2000);
  for (const char* file : {"settings.json", "myzhuangbei.json", "myskills.json"})
    EXPECT_EQ(played.readData(file), recording.run.readData(file)) << file;

  // Without a data folder named, the player's own ($XDG_DATA_HOME/hero) stays as it was.
  TempFolder home("hero-e2e");
  std::string dataHome = home.path(), output = dataHome + "/output.txt";
  ::mkdir((dataHome + "/hero").c_str(), 0700);
  std::string player = writeFile(dataHome + "/hero", "settings.json", "{\"level\":7}");
  std::string command = "XDG_DATA_HOME=" + dataHome + " " + HERO_BINARY + " --headless --no-draw --assets " +
                        HERO_ASSET_DIR + " --replay " + recording.file + " --expect " + recording.trace + " >" + output +
                        " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << readWholeFile(output);
  EXPECT_NE(readWholeFile(output).find("identical\n"), std::string::npos) << readWholeFile(output);
  EXPECT_EQ(readWholeFile(player), "{\"level\":7}");
}

TEST(Replay, ChangingOneInputLineShowsTheFrameWhereTheRunsPart) {
  Recording recording = recordStageZero();
  ASSERT_EQ(recording.run.status, 0) << recording.run.output.substr(0, 2000);
  // The first swing, J pressed at frame `swing`, comes ten frames later.
  std::string text = readWholeFile(recording.file);
  size_t verb = text.find(" key J down\n");
  ASSERT_NE(verb, std::string::npos);
  size_t line = text.rfind('\n', verb) + 1;
  long swing = std::stol(text.substr(line, verb - line));
  std::string changed = text.substr(0, line) + std::to_string(swing + 10) + text.substr(verb);
  TempFolder scratch("hero-e2e");
  std::string file = writeFile(scratch.path(), "changed.replay", changed);

  HeroRun played = HeroRun::start("--no-draw --replay " + file + " --expect " + recording.trace);
  EXPECT_EQ(played.status, 1) << played.output.substr(0, 2000);
  std::string frame = std::to_string(swing);
  EXPECT_NE(played.output.find("first difference at frame " + frame +
                               ": expected {\"event\":\"sound\",\"file\":\"attack2.mp3\",\"frame\":" + frame +
                               "}, got nothing more at that frame\n"),
            std::string::npos)
      << played.output.substr(0, 2000);
}

TEST(Replay, AReplayFromAnotherAssetTreeOrVersionIsRefusedUnlessForced) {
  Recording recording = recordStageZero();
  ASSERT_EQ(recording.run.status, 0) << recording.run.output.substr(0, 2000);
  std::string text = readWholeFile(recording.file);
  std::string recordedTree = headerField(text, "assets");
  // One byte changed in a map that stage 0 never reads, so a forced replay is still the same run.
  std::string map = readWholeFile(std::string(HERO_ASSET_DIR) + "/map/map40.tmx");
  ASSERT_FALSE(map.empty());
  map[map.size() / 2] ^= 1;
  TempFolder scratch("hero-e2e");
  std::string tree = assetTreeWith(scratch, "map", "map40.tmx", map);
  std::string older = writeFile(scratch.path(), "older.replay",
                                replaced(text, "# version: " HERO_VERSION "\n", "# version: 0.9.0\n"));
  // A replay of before the file list names the tree by its hash alone.
  std::string listless = text;
  for (size_t at; (at = listless.find("\n# asset-file: ")) != std::string::npos;) {
    listless.erase(at + 1, listless.find('\n', at + 1) - at);
  }
  std::string hashOnly = writeFile(scratch.path(), "hash-only.replay", listless);
  struct Case {
    std::string args;
    std::string says;
  };
  const Case cases[] = {
      {"--assets " + tree + " --replay " + recording.file,
       "hero: the replay " + recording.file + " does not repeat its run here: it was made on another asset tree: "
       "map/map40.tmx differs"},
      {"--assets " + tree + " --replay " + hashOnly,
       "hero: the replay " + hashOnly + " does not repeat its run here: its \"# assets:\" line names another asset "
       "tree (hash " + recordedTree + "), this tree is " + engine::treeHash(tree)},
      {"--replay " + older, "hero: the replay " + older + " does not repeat its run here: its \"# version:\" line says "
       "version 0.9.0 of the game made it, this is version " HERO_VERSION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    HeroRun refused = HeroRun::start("--no-draw " + c.args + " --expect " + recording.trace);
    EXPECT_EQ(refused.status, 2) << refused.output.substr(0, 2000);
    EXPECT_NE(refused.output.find(c.says + "; --force plays it all the same\n"), std::string::npos)
        << refused.output.substr(0, 2000);
    EXPECT_TRUE(refused.trace.empty()) << "nothing was played";
    HeroRun forced = HeroRun::start("--no-draw " + c.args + " --force --expect " + recording.trace);
    EXPECT_EQ(forced.status, 0) << forced.output.substr(0, 2000);
    EXPECT_NE(forced.output.find(c.says + "; played all the same (--force)\n"), std::string::npos) << forced.output;
    EXPECT_NE(forced.output.find("identical\n"), std::string::npos) << forced.output.substr(0, 2000);
  }
}

TEST(Replay, TheCommandLineRefusesWhatAReplayCannotHonour) {
  TempFolder scratch("hero-e2e");
  const std::string& folder = scratch.path();
  std::string good = writeFile(folder, "good.replay", handWritten(""));
  std::string script = writeFile(folder, "script.txt", "5 tap 480 120\n");
  struct Case {
    std::string args;
    std::string says;
  };
  const Case cases[] = {
      {"--replay " + good + " --seed 3", "--replay sets the run's start and input: leave out --seed"},
      {"--level 1 --replay " + good, "leave out --level"},
      {"--replay " + good + " --script " + script, "leave out --script"},
      {"--replay " + good + " --record " + folder + "/again.replay", "leave out --record"},
      {"--replay " + good + " --language en", "leave out --language"},
      {"--language fr", "--language needs a language the game ships (zh or en)"},
      {"--replay " + writeFile(folder, "klingon.replay", handWritten("# system-language: tlh\n")),
       "the replay's system-language tlh is not shipped"},
      {"--force", "--force goes with --replay"},
      {"--replay " + script, "not a replay: its first line is not \"# replay 1\""},
      {"--replay " + writeFile(folder, "newer.replay", replaced(handWritten(""), "# replay 1", "# replay 2")),
       "a replay of format 2; this game reads format 1"},
      {"--replay " + writeFile(folder, "seedless.replay", replaced(handWritten(""), "# seed: 1\n", "")),
       "the header has no seed"},
      {"--replay " + writeFile(folder, "far.replay", replaced(handWritten(""), "# level: 0", "# level: 64")),
       "the replay's level 64 is no battle"},
      {"--replay " + writeFile(folder, "unknown.replay", handWritten("# mood: brave\n")),
       "the replay's header names mood, which this game does not know"},
      {"--replay " + writeFile(folder, "climbing.replay", handWritten("# file: ../settings.json \"{}\"\n")),
       "the header's file \"../settings.json \"{}\"\" cannot be read"},
      {"--replay " + writeFile(folder, "foreign.replay", handWritten("# file: notes.json \"{}\"\n")),
       "the replay holds a file notes.json, which is none of the game's"},
      {"--replay " + writeFile(folder, "bad-input.replay", handWritten("7 key Rigth down\n")),
       "script line 6: no key is named \"Rigth\""},
      {"--expect " + script, script + " line 1 is not an event of a trace"},
      {"--record /nonexistent/folder/run.replay", "--record cannot be written"},
  };
  for (const Case& c : cases) {
    HeroRun run = HeroRun::start("--no-draw " + c.args);
    EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
  }
  HeroRun plays = HeroRun::start("--no-draw --replay " + good);
  EXPECT_EQ(plays.status, 0) << plays.output;
  ASSERT_EQ(plays.events("scene").size(), 1u) << "the battle of the header's level";
  EXPECT_EQ(plays.events("scene")[0]["level"], 0);
}

// A replay's shot lines are someone else's: without --shots they write nothing, with it only
// inside that folder. Told once.
TEST(Replay, ShotLinesWriteOnlyInsideTheFolderNamed) {
  TempFolder scratch("hero-e2e");
  const std::string& folder = scratch.path();
  std::string shots = folder + "/shots", outside = folder + "/outside";
  ::mkdir(shots.c_str(), 0700);
  ::mkdir(outside.c_str(), 0700);
  std::string victim = writeFile(outside, "victim.txt", "precious");
  std::string lines = "3 shot " + victim + "\n4 shot ../outside/victim.txt\n5 shot a.png\n";
  std::string replay = writeFile(folder, "shots.replay", handWritten(lines));
  struct Case {
    std::string args;
    std::string says;
    bool written;  // shots/a.png
  };
  const Case cases[] = {
      {"", "frame 3: the replay's shot lines write no pictures without --shots DIR (" + victim + " and any later)", false},
      {" --shots " + shots, "frame 3: the shot " + victim + " names a place outside --shots " + shots, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ::unlink((shots + "/a.png").c_str());
    HeroRun run = HeroRun::start("--replay " + replay + c.args);
    EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
    size_t at = run.output.find(c.says);
    EXPECT_NE(at, std::string::npos) << run.output.substr(0, 2000);
    EXPECT_EQ(run.output.find("frame 4:", at), std::string::npos) << "told once: " << run.output.substr(0, 2000);
    EXPECT_EQ(readWholeFile(victim), "precious");
    EXPECT_EQ(std::ifstream(shots + "/a.png").good(), c.written);
  }
}

// The profile a replay brings is read like the player's own: a settings file that a carriage
// return hides deep nesting in reads as empty, is kept aside, and the run plays on.
TEST(Replay, AHostileSettingsFileInTheHeaderIsKeptAsideNotObeyed) {
  TempFolder scratch("hero-e2e");
  const std::string& folder = scratch.path();
  std::string hostile = "//x\\x0d{\\\"a\\\":" + std::string(60000, '[') + std::string(60000, ']') + "}";
  std::string replay = writeFile(folder, "hostile.replay", handWritten("# file: settings.json \"" + hostile + "\"\n"));
  ::mkdir((folder + "/data").c_str(), 0700);
  HeroRun run = HeroRun::start("--no-draw --replay " + replay, folder + "/data");
  EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
  EXPECT_EQ(run.events("scene").size(), 1u);
  EXPECT_EQ(run.readData("settings.json.broken-1").substr(0, 6), "//x\r{\"");
  nlohmann::json settings = nlohmann::json::parse(run.readData("settings.json"), nullptr, false);
  EXPECT_TRUE(settings.is_object()) << run.readData("settings.json").substr(0, 200);
}

// A recording keeps the language its run showed, chosen or the system's, so that a replay on a
// machine of another language shows the same words: here the shop's notice.
TEST(Replay, AReplayShowsTheLanguageItsRunShowed) {
  TempFolder scratch("hero-e2e");
  const std::string& folder = scratch.path();
  // The title's start, the shop, the gold pack, 铁剑, then 布巾 with 10 ingots left.
  std::string script = writeFile(folder, "shop.txt",
                                 "5 tap 480 120\n25 tap 810 50\n35 tap 160 280\n45 tap 710 480\n55 tap 280 280\n"
                                 "65 tap 710 480\n75 tap 400 280\n105 quit\n");
  std::string file = folder + "/shop.replay";
  HeroRun recorded = HeroRun::start("--no-draw --script " + script + " --record " + file, "",
                                    "env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8");
  std::string trace = recorded.dataDir + "/trace.jsonl";
  ASSERT_EQ(recorded.status, 0) << recorded.output.substr(0, 2000);
  ASSERT_EQ(recorded.events("notice").size(), 1u);
  EXPECT_EQ(recorded.events("notice")[0]["text"], "Not enough ingots") << "French asks for a language not shipped";
  std::string text = readWholeFile(file);
  EXPECT_EQ(headerField(text, "system-language"), "en");
  EXPECT_EQ(headerField(text, "language"), "") << "none chosen for the run";

  HeroRun played = HeroRun::start("--no-draw --replay " + file + " --expect " + trace, "",
                                  "env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=zh_CN.UTF-8");
  EXPECT_EQ(played.status, 0) << played.output.substr(0, 2000);
  EXPECT_NE(played.output.find("identical\n"), std::string::npos) << played.output.substr(0, 2000);
}
