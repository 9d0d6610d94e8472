// The hero binary: parses the command line and hands the run to the engine.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/GameApp.h"
#include "check/AssetCheck.h"
#include "engine/app/Application.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/FileUtils.h"
#include "rules/Stages.h"

namespace {

const char kUsage[] =
    "usage: hero [options]\n"
    "  --level N            start straight in battle N (0-63 stage, 100-130 city)\n"
    "  --headless           no window: off-screen drawing, silent audio\n"
    "  --no-draw            with --headless: nothing drawn, the same run and trace, faster\n"
    "  --frames N           stop after N frames\n"
    "  --script FILE        scripted input\n"
    "  --screenshot FILE    PNG of the last frame, 960 x 640\n"
    "  --trace FILE         event log, one JSON object a line\n"
    "  --data-dir DIR       writable folder for settings and save files\n"
    "  --assets DIR         asset root (default: found beside the binary)\n"
    "  --seed N             seeds both random sources\n"
    "  --fullscreen\n"
    "  --window WxH         (both for this run; the options page sets the saved window)\n"
    "  --ui FILE            draw one UI description file alone (a path, or a name in the asset\n"
    "                       tree); with --screenshot: headless, after 2 frames unless --frames\n"
    "  --clock \"YYYY-MM-DD HH:MM:SS\"  the game's local time starts there and runs with the frames\n"
    "  --check              validate the asset tree (maps, tables, UI files, glyphs): one line a\n"
    "                       problem, a summary, exit status 0 when clean and 1 otherwise\n";

int fail(const std::string& message) {
  std::fprintf(stderr, "hero: %s\n%s", message.c_str(), kUsage);
  return 2;
}

bool readNumber(const char* text, long min, long max, long& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  bool digitFirst = std::isdigit(static_cast<unsigned char>(text[0])) || (text[0] == '-' && text[1] != '\0');
  if (!digitFirst || *end || value < min || value > max) return false;
  out = value;
  return true;
}

// A size like 1440x960, nothing before or after it.
bool readWindowSize(const char* text, int& width, int& height) {
  const char* cross = text ? std::strchr(text, 'x') : nullptr;
  if (!cross) return false;
  long w = 0, h = 0;
  std::string first(text, cross);
  if (!readNumber(first.c_str(), 320, 8192, w) || !readNumber(cross + 1, 200, 8192, h)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::RunOptions options;
  options.installedAssetsDir = HERO_INSTALLED_ASSETS;  // set by the build from the install layout
  long level = -1;
  std::string uiFile;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    long number = 0;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--no-draw") {
      options.noDraw = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
      options.windowChosen = true;
    } else if (arg == "--frames" || arg == "--seed" || arg == "--level") {
      const char* text = value();
      long max = arg == "--seed" ? 4294967295L : arg == "--level" ? rules::kLastCityLevel : 1L << 40;
      if (!text || !readNumber(text, 0, max, number)) return fail(arg + " needs a number");
      if (arg == "--frames") options.frames = number;
      if (arg == "--seed") options.seed = static_cast<uint32_t>(number), options.seeded = true;
      if (arg == "--level") {
        if (!rules::isBattleLevel(static_cast<int>(number))) return fail("--level takes 0 to 63 or 100 to 130");
        level = number;
      }
    } else if (arg == "--window") {
      int w = 0, h = 0;
      if (!readWindowSize(value(), w, h)) return fail("--window needs a size like 1440x960");
      options.windowWidth = w;
      options.windowHeight = h;
      options.windowChosen = true;
    } else if (arg == "--script" || arg == "--screenshot" || arg == "--trace" || arg == "--data-dir" ||
               arg == "--assets" || arg == "--ui") {
      const char* text = value();
      if (!text || !*text) return fail(arg + " needs a file or folder");
      std::string error;
      if (arg == "--script" && !options.script.load(text, error)) return fail(error);
      if ((arg == "--screenshot" || arg == "--trace") && !engine::FileUtils::canCreateFile(text, error)) {
        return fail(arg + " cannot be written: " + error);
      }
      if (arg == "--screenshot") options.screenshotPath = text;
      if (arg == "--trace") options.tracePath = text;
      if (arg == "--data-dir") options.dataDir = text;
      if (arg == "--assets") options.assetsDir = text;
      if (arg == "--ui") uiFile = text;
    } else if (arg == "--clock") {
      const char* text = value();
      std::tm start{};
      if (!text || !engine::local_time::parse(text, start)) return fail("--clock needs a time like \"2024-03-09 10:00:00\"");
      options.clock = start;
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      return fail("unknown option " + arg);
    }
  }
  // No window and no audio: the tree is read and judged, nothing runs.
  if (check) return asset_check::run(engine::Application::assetRootFor(options), stdout);
  if (!uiFile.empty() && level >= 0) return fail("--ui and --level do not go together");
  if (!uiFile.empty() && !options.screenshotPath.empty()) {
    options.headless = true;
    if (options.frames < 0) options.frames = 2;
  }
  if (options.noDraw && (!options.headless || !options.screenshotPath.empty()))
    return fail("--no-draw goes with --headless and without --screenshot");
  if (options.dataDir.empty() && engine::FileUtils::defaultWritablePath().empty()) {
    return fail("no folder for settings and save files: neither XDG_DATA_HOME nor HOME is set; use --data-dir DIR");
  }
  GameApp app(static_cast<int>(level), uiFile);
  return app.run(options);
}
