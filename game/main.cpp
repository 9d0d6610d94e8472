// The hero binary: parses the command line and hands the run to the engine.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <HeroVersion.h>  // the build writes it (cmake/Version.cmake)

#include "app/BattleReload.h"
#include "app/GameApp.h"
#include "check/AssetCheck.h"
#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/PreferredLanguages.h"
#include "engine/storage/FileUtils.h"
#include "options/Options.h"
#include "rules/Stages.h"
#include "texts/Languages.h"

namespace {

// What the command line chose: the engine's run and the game's own start.
struct CommandLine {
  // Handed to the engine with std::move on main's last line, so whatever needs these settings must
  // read them before then.
  engine::RunOptions run;
  // -1 stands for no battle chosen. The reader of --level takes nothing below 0, so the later
  // tests for level >= 0 tell whether one was named.
  long long level = -1;
  std::string uiFile;
  GameApp::Languages languages;  // the run's choice, and what the system asks for
  bool check = false;
  bool watch = false;
  bool characters = false;
  bool translationTemplate = false;
  bool pageTexts = false;
  // Filled by the reader of --replay. Whether it holds a value is how checkTogether and checkShots
  // tell a replay from a played run.
  std::optional<engine::Replay> replay;
  // Main refuses a repeated name through this set. takeReplay and checkTogether ask it which
  // options were typed, which the values alone cannot always show.
  std::set<std::string> given;  // the options named
};

// Takes an option's value into the command line. False when the value will not do, with
// `error` set, or left empty for the option's own complaint ("--frames needs a number").
using ReadValue = bool (*)(const char* text, CommandLine& line, std::string& error);

// One row of kOptions. For a flag both `value` and `needs` are nullptr, so its reader must not
// return false with an empty `error`: main would then build its complaint from `needs`.
struct Option {
  const char* name;
  const char* value;  // what follows the name in the usage; nullptr for a flag
  const char* needs;  // the complaint when the value is missing or will not do
  const char* help;   // the usage's text, lines after the first indented by the writer
  ReadValue read;
};

// long long, not long: where long has 32 bits a seed above 2^31 is still a number.
bool readNumber(const char* text, long long min, long long max, long long& out) {
  // strtoll reports overflow only through errno and does not clear it on success, so errno is set
  // to 0 first; a stale ERANGE would refuse a good number.
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(text, &end, 10);
  // strtoll would skip leading blanks and take a plus sign, so " 5" and "+5" are turned away here.
  // An empty text fails too. "-x" passes this test, but strtoll then converts nothing and leaves
  // `end` on the minus sign, which the next line refuses.
  bool digitFirst = std::isdigit(static_cast<unsigned char>(text[0])) || (text[0] == '-' && text[1] != '\0');
  if (!digitFirst || *end || errno == ERANGE || value < min || value > max) return false;
  out = value;
  return true;
}

// A size like 1440x960, nothing before or after it.
bool readWindowSize(const char* text, int& width, int& height) {
  // Splits at the first x: "1440x960" gives "1440" and "960", while "1440x960x2" leaves "960x2",
  // which readNumber refuses for what follows the digits. Width must be 320 to 8192 and height 200
  // to 8192. Both parts are checked before either result is written, so a refused size changes
  // nothing.
  const char* cross = std::strchr(text, 'x');
  if (!cross) return false;
  long long w = 0, h = 0;
  std::string first(text, cross);
  if (!readNumber(first.c_str(), 320, 8192, w) || !readNumber(cross + 1, 200, 8192, h)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// A file the run will write: refused at once when it cannot be.
bool writable(const char* option, const char* text, std::string& error) {
  std::string why;
  if (engine::FileUtils::canCreateFile(text, why)) return true;
  error = std::string(option) + " cannot be written: " + why;
  return false;
}

// A folder the run will use: one that is there, or for the data folder one still to be made.
bool folderCheck(const char* option, const char* text, bool mayBeMissing, std::string& error) {
  // The condition reads as stat succeeded ? is a folder : may be missing and ENOENT. An existing
  // plain file is therefore refused even where a missing folder is allowed, and so is a path stat
  // fails on for another reason, such as a file in the middle of it (ENOTDIR).
  struct stat info {};
  if (::stat(text, &info) == 0 ? S_ISDIR(info.st_mode) : mayBeMissing && errno == ENOENT) return true;
  error = std::string(option) + " " + text + " is not a folder";
  return false;
}
bool isFolder(const char* option, const char* text, std::string& error) { return folderCheck(option, text, false, error); }
bool isFolderOrNone(const char* option, const char* text, std::string& error) {
  return folderCheck(option, text, true, error);
}

// The member is a template argument, not a captured value, so each instance is a plain function
// that fits the ReadValue pointer. A lambda with a capture would not convert to it.
template <bool engine::RunOptions::*flag>
bool setFlag(const char*, CommandLine& line, std::string&) {
  line.run.*flag = true;
  return true;
}

template <std::string engine::RunOptions::*field>
bool setText(const char* text, CommandLine& line, std::string&) {
  line.run.*field = text;
  return true;
}

// The usage lists the options in this order, and findOption takes the first row whose name
// matches. The lambdas capture nothing, which lets them convert to ReadValue; whatever they set
// goes through `line`.
const Option kOptions[] = {
    {"--level", "N", "a number", "start straight in battle N (0-63 stage, 100-130 city)",
     [](const char* text, CommandLine& line, std::string& error) {
       // Two kinds of refusal: text that is no number in the whole range leaves `error` empty, so
       // main says the option needs a number. A number that falls in the gap between stages and
       // cities, such as 64, gets the message naming both ranges.
       if (!readNumber(text, 0, rules::kLastCityLevel, line.level)) return false;
       if (!rules::isBattleLevel(static_cast<int>(line.level))) error = "--level takes 0 to 63 or 100 to 130";
       return error.empty();
     }},
    {"--headless", nullptr, nullptr, "no window: off-screen drawing, silent audio",
     setFlag<&engine::RunOptions::headless>},
    {"--no-draw", nullptr, nullptr, "with --headless: nothing drawn, the same run and trace, faster",
     setFlag<&engine::RunOptions::noDraw>},
    {"--frames", "N", "a number", "stop after N frames",
     [](const char* text, CommandLine& line, std::string&) { return readNumber(text, 0, 1LL << 40, line.run.frames); }},
    {"--script", "FILE", "a file", "scripted input",
     [](const char* text, CommandLine& line, std::string& error) { return line.run.script.load(text, error); }},
    {"--screenshot", "FILE", "a file", "PNG of the last frame, 960 x 640",
     [](const char* text, CommandLine& line, std::string& error) {
       // Stored before the check, here and in the other file options. A false return makes main
       // exit, so a path that failed is not used for a run.
       line.run.screenshotPath = text;
       return writable("--screenshot", text, error);
     }},
    {"--trace", "FILE", "a file", "event log, one JSON object a line",
     [](const char* text, CommandLine& line, std::string& error) {
       line.run.tracePath = text;
       return writable("--trace", text, error);
     }},
    {"--frame-times", "FILE", "a file",
     "at exit, each frame's times on the wall clock in milliseconds, a line a frame:\n"
     "logic (input and step), draw, and the whole frame (from its start to the next's)",
     [](const char* text, CommandLine& line, std::string& error) {
       line.run.frameTimesPath = text;
       return writable("--frame-times", text, error);
     }},
    {"--data-dir", "DIR", "a folder", "writable folder for settings and save files",
     [](const char* text, CommandLine& line, std::string& error) {
       line.run.dataDir = text;
       // The folder may be missing here, unlike the one for --shots, which must already exist.
       return isFolderOrNone("--data-dir", text, error);
     }},
    {"--assets", "DIR", "a folder", "asset root (default: found beside the binary)",
     setText<&engine::RunOptions::assetsDir>},
    {"--seed", "N", "a number", "seeds both random sources",
     [](const char* text, CommandLine& line, std::string&) {
       // Read as long long because the upper bound, 4294967295, is the largest uint32_t and does
       // not fit a 32-bit int. With the range checked first, the cast below loses nothing;
       // 4294967296 is refused instead of wrapping to 0.
       long long seed = 0;
       if (!readNumber(text, 0, 4294967295LL, seed)) return false;
       line.run.seed = static_cast<uint32_t>(seed);
       // A separate flag, since 0 is a valid seed and cannot stand for "none given".
       line.run.seeded = true;
       return true;
     }},
    {"--fullscreen", nullptr, nullptr, "full screen for this run (the options page saves the choice)",
     [](const char*, CommandLine& line, std::string&) {
       line.run.fullscreen = true;
       // Set by --window as well: either option counts as choosing the window for this run.
       line.run.windowChosen = true;
       return true;
     }},
    {"--window", "WxH", "a size like 1440x960",
     "the window's size for this run (the options page saves one)",
     [](const char* text, CommandLine& line, std::string&) {
       if (!readWindowSize(text, line.run.windowWidth, line.run.windowHeight)) return false;
       line.run.windowChosen = true;
       return true;
     }},
    {"--language", "CODE", "a language the game ships (zh or en)",
     "the texts in this language for this run (the options page keeps a\n"
     "choice; without one the system's language decides)",
     [](const char* text, CommandLine& line, std::string&) {
       // Returning false without setting `error` makes main print this row's `needs` text, which
       // names the languages.
       if (!texts::isLanguage(text)) return false;
       line.languages.forRun = text;
       return true;
     }},
    {"--ui", "FILE", "a file",
     "draw one UI description file alone (a path, or a name in the asset\n"
     "tree); with --screenshot: headless, after 2 frames unless --frames",
     [](const char* text, CommandLine& line, std::string&) {
       line.uiFile = text;
       return true;
     }},
    {"--clock", "\"YYYY-MM-DD HH:MM:SS\"", "a time like \"2024-03-09 10:00:00\"",
     "the game's local time starts there and runs with the frames",
     [](const char* text, CommandLine& line, std::string&) {
       // Zeroed first, so that no field of the time starts out indeterminate before the parser
       // fills it.
       std::tm start{};
       if (!engine::local_time::parse(text, start)) return false;
       line.run.clock = start;
       return true;
     }},
    {"--watch", nullptr, nullptr,
     "in a battle, build it again from the files on disk whenever its map,\n"
     "tilesets, tables or sheets change, as F5 does",
     [](const char*, CommandLine& line, std::string&) {
       line.watch = true;
       return true;
     }},
    {"--check", nullptr, nullptr,
     "validate the asset tree (maps, tables, UI files, glyphs): one line a\n"
     "problem, a summary, exit status 0 when clean and 1 otherwise",
     [](const char*, CommandLine& line, std::string&) {
       line.check = true;
       return true;
     }},
    {"--characters", nullptr, nullptr,
     "print every character the tree's texts show, on one line, and exit (to\n"
     "cut a font down to them)",
     [](const char*, CommandLine& line, std::string&) {
       line.characters = true;
       return true;
     }},
    {"--pot", nullptr, nullptr,
     "print the translations' template of every text the tree and the code\n"
     "show (assets/i18n/hero.pot, as scripts/update-pot.sh writes it) and exit",
     [](const char*, CommandLine& line, std::string&) {
       line.translationTemplate = true;
       return true;
     }},
    {"--page-texts", nullptr, nullptr,
     "print the browser page's texts in each translation, as the page's\n"
     "script takes them (scripts/web.sh writes it beside the page), and exit",
     [](const char*, CommandLine& line, std::string&) {
       line.pageTexts = true;
       return true;
     }},
    {"--record", "FILE", "a file",
     "write the run's input by frame to FILE, with its seed, clock and level,\n"
     "the game's version and the asset tree's hash, to play it back",
     [](const char* text, CommandLine& line, std::string& error) {
       line.run.recordPath = text;
       return writable("--record", text, error);
     }},
    {"--shots", "DIR", "a folder",
     "the folder the script's or the replay's shot lines write into (their\n"
     "paths taken inside it); without it a replay's shot lines write nothing",
     [](const char* text, CommandLine& line, std::string& error) {
       line.run.shotFolder = text;
       // Only the folder is checked here. The paths inside it wait for checkShots, because
       // --script may come later on the command line than --shots.
       return isFolder("--shots", text, error);
     }},
    {"--replay", "FILE", "a file",
     "play a recording back: its seed, clock, level and input; refused, with\n"
     "what differs, when made by another version of the game or on another\n"
     "asset tree",
     [](const char* text, CommandLine& line, std::string& error) {
       line.run.replayPath = text;
       // emplace makes the replay before it is loaded, so `line.replay` holds a value even when
       // load fails; main stops on the false return before anything reads it. What was loaded is
       // moved into the run later, by takeReplay.
       return line.replay.emplace().load(text, error);
     }},
    {"--force", nullptr, nullptr, "with --replay: play it all the same", setFlag<&engine::RunOptions::forceReplay>},
    {"--expect", "TRACE", "a file",
     "compare the run's trace with TRACE at exit: says identical, or the first\n"
     "frame where they differ (and exits 1)",
     [](const char* text, CommandLine& line, std::string& error) {
       // The trace is read while the options are parsed, so an unreadable one is refused before
       // the run, not at its end.
       std::string trace;
       if (!engine::readTrace(text, trace, error)) return false;
       line.run.expectedTrace = trace;
       return true;
     }},
};

// The pointer leads into the static table and stays valid for the whole program; nullptr means no
// such option. Names must match in full: there are no abbreviations and no --name=value form.
const Option* findOption(const std::string& name) {
  for (const Option& option : kOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

std::string usage() {
  // The help texts start after this many characters. "  --level N" has 11, so 12 blanks follow. A
  // left side that leaves fewer than two blanks gets exactly two and pushes its own first line
  // out: the one for --clock has 31 characters, so its text starts after 33.
  constexpr size_t kHelpColumn = 23;
  std::string text = "usage: hero [options]\n";
  for (const Option& option : kOptions) {
    std::string left = std::string("  ") + option.name + (option.value ? std::string(" ") + option.value : "");
    left += std::string(left.size() + 2 > kHelpColumn ? 2 : kHelpColumn - left.size(), ' ');
    // Takes the help apart at its newlines, one output line a round. The loop ends at the
    // terminating zero, so an empty help text would leave its option out of the usage altogether.
    for (const char* help = option.help; *help;) {
      const char* end = std::strchr(help, '\n');
      size_t length = end ? static_cast<size_t>(end - help) : std::strlen(help);
      text += left + std::string(help, length) + "\n";
      // From the second line on, blanks replace the option's name, so the text stays in its
      // column.
      left = std::string(kHelpColumn, ' ');
      // Steps over the newline too, if there was one; after the last line it stops right on the
      // terminating zero.
      help += length + (end ? 1 : 0);
    }
  }
  return text;
}

// Exit status 2 marks a command line that was refused, apart from the 1 that --check and --expect
// give for a run that found something wrong.
int fail(const std::string& message) {
  std::fprintf(stderr, "hero: %s\n%s", message.c_str(), usage().c_str());
  return 2;
}

// The choices a recording keeps beside the level: the language chosen for the run, and the one the
// system asked for, so that a replay on another machine shows the texts the run showed.
constexpr const char* kLanguageChoice = "language";
constexpr const char* kSystemLanguageChoice = "system-language";

// A replay sets what its run started from; the level and the languages are the game's own
// choices in its header.
std::string takeReplay(CommandLine& line) {
  // Each of these would compete with something the replay brings or, like --record and --ui, ask
  // for another kind of run. `given` is asked instead of the values, so even an option that
  // repeats the recorded value is refused.
  for (const char* option : {"--seed", "--clock", "--level", "--script", "--record", "--ui", "--language"}) {
    if (line.given.count(option)) return std::string("--replay sets the run's start and input: leave out ") + option;
  }
  engine::RunOptions& run = line.run;
  const engine::ReplayHeader& header = line.replay->header;
  run.seed = header.seed;
  // Needed beside the seed itself, as with --seed: the recorded seed may be 0.
  run.seeded = true;
  run.clock = header.clock;
  run.script = line.replay->script;
  run.replay = header;
  for (const auto& [name, value] : header.choices) {
    std::string error;
    if (name == "level") {
      // The recorded level goes through the reader of --level, so both obey the same ranges. The
      // row is in the table, so findOption cannot return nullptr here. The reader's own message is
      // dropped for one that names the replay.
      if (!findOption("--level")->read(value.c_str(), line, error)) return "the replay's level " + value + " is no battle";
    } else if (name == kLanguageChoice || name == kSystemLanguageChoice) {
      // A language in the recording must be one this build ships; otherwise the replay would show
      // other texts than the recorded run.
      if (!texts::isLanguage(value)) return "the replay's " + name + " " + value + " is not shipped";
      (name == kLanguageChoice ? line.languages.forRun : line.languages.ofSystem) = value;
    } else {
      // An unknown choice stops the replay. Skipping it would start a run that differs from the
      // recorded one without a word.
      return "the replay's header names " + name + ", which this game does not know";
    }
  }
  return "";
}

// A script's shot lines are the player's own: one whose picture cannot be written is refused at
// once. A replay's are judged as they come (Application), since they are not.
std::string checkShots(const CommandLine& line) {
  if (line.replay) return "";
  for (const engine::ScriptEvent& shot : line.run.script.shots()) {
    std::string where = "script line " + std::to_string(shot.line) + ": ";
    // An empty result means the shot's path leads out of the --shots folder. `why` is declared
    // here for the check two lines down.
    std::string path = engine::shotPathInside(line.run.shotFolder, shot.text), why;
    if (path.empty()) return where + "the shot " + shot.text + " names a place outside --shots " + line.run.shotFolder;
    if (!engine::FileUtils::canCreateFile(path, why)) return where + "cannot write the picture: " + why;
  }
  return "";
}

// What no single option can tell: options that do not go together, and what they imply.
std::string checkTogether(CommandLine& line) {
  // The replay is taken in first, because it fills in the script, the level and the languages that
  // the checks below read and that go into startChoices. Each return with a text ends in main's
  // fail; "" lets the run start.
  engine::RunOptions& run = line.run;
  if (line.replay) {
    if (std::string error = takeReplay(line); !error.empty()) return error;
  }
  if (run.forceReplay && !line.replay) return "--force goes with --replay";
  // A replay brings its own script, so either source of shot lines will do.
  if (!run.shotFolder.empty() && !line.replay && !line.given.count("--script")) return "--shots goes with --script or --replay";
  if (std::string error = checkShots(line); !error.empty()) return error;
  if (!run.recordPath.empty() && !line.uiFile.empty()) return "--record and --ui do not go together";
  // Already set when the replay's header named it, and then this machine's languages are not
  // asked.
  if (line.languages.ofSystem.empty()) line.languages.ofSystem = options::languageOfSystem(engine::preferredLanguages());
  // The names pushed here must be ones takeReplay knows, since it refuses the rest. Level and run
  // language are left out when not chosen; the system's language is put in each time.
  if (line.level >= 0) run.startChoices.push_back({"level", std::to_string(line.level)});
  if (!line.languages.forRun.empty()) run.startChoices.push_back({kLanguageChoice, line.languages.forRun});
  run.startChoices.push_back({kSystemLanguageChoice, line.languages.ofSystem});
  if (!line.uiFile.empty() && line.level >= 0) return "--ui and --level do not go together";
  // A picture of one UI file needs no window. A negative frame count means --frames was not given,
  // as its reader takes nothing below 0; a given count, even 0, is kept.
  if (!line.uiFile.empty() && !run.screenshotPath.empty()) {
    run.headless = true;
    if (run.frames < 0) run.frames = 2;
  }
  if (run.noDraw && (!run.headless || !run.screenshotPath.empty()))
    return "--no-draw goes with --headless and without --screenshot";
  // defaultWritablePath is asked only when --data-dir is absent and no replay is played; those two
  // cases pass without a default folder.
  if (run.dataDir.empty() && !line.replay && engine::FileUtils::defaultWritablePath().empty())
    return "no folder for settings and save files: neither XDG_DATA_HOME nor HOME is set; use --data-dir DIR";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  line.run.installedAssetsDir = HERO_INSTALLED_ASSETS;  // set by the build from the install layout
  line.run.version = HERO_VERSION;                      // the build's, from its sources (HeroVersion.h)
  line.run.windowClass = HERO_APP_ID;                   // the desktop entry's name, set by the build
  line.run.profileFiles = GameApp::profileFiles();
  // Options are read strictly from left to right and the first fault ends the program. --help
  // therefore wins over what stands after it, but not over a mistake before it.
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    if (name == "--help" || name == "-h") {
      std::fputs(usage().c_str(), stdout);
      return 0;
    }
    const Option* option = findOption(name);
    if (!option) return fail("unknown option " + name);
    // Moves `i` on past the value, so the loop does not take it for an option. When an option with
    // a value stands last, `text` stays nullptr and the check below complains.
    const char* text = option->value ? (i + 1 < argc ? argv[++i] : nullptr) : nullptr;
    std::string error;
    // The later would silently win over the earlier.
    if (!line.given.insert(name).second) return fail(name + " is given twice");
    // Past this line, a reader of an option with a value gets a non-empty string. Readers of flags
    // get nullptr and must not touch `text`.
    if (option->value && (!text || !*text)) return fail(name + " needs " + option->needs);
    if (!option->read(text, line, error)) return fail(error.empty() ? name + " needs " + option->needs : error);
  }
  // No window and no audio: the tree is read and judged, nothing runs.
  if (line.check) return asset_check::run(engine::Application::assetRootFor(line.run), stdout);
  // These printing modes return before checkTogether, so the rules on combining options do not
  // apply to them. If several are given, the first in this order wins and the others are ignored.
  if (line.characters) return asset_check::listCharacters(engine::Application::assetRootFor(line.run), stdout);
  if (line.translationTemplate) return asset_check::writeTemplate(engine::Application::assetRootFor(line.run), stdout);
  if (line.pageTexts) return asset_check::writePageTexts(engine::Application::assetRootFor(line.run), stdout);
  if (std::string error = checkTogether(line); !error.empty()) return fail(error);
  BattleReload::setWatching(line.watch);
  // The cast keeps the value: level is either -1 or was range-checked by the reader of --level.
  // Only `line.run` is moved from afterwards; the app gets its own three arguments here.
  GameApp app(static_cast<int>(line.level), line.uiFile, line.languages);
  return app.run(std::move(line.run));
}
