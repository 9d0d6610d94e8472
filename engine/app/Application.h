#pragma once
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Replay.h"
#include "engine/platform/InputScript.h"

namespace engine {

// Bits per channel asked of the window's drawing surface; SDL heeds them only when its renderer
// happens to draw through OpenGL.
struct ViewAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// How a run is set up: by the command line of the game's binary.
struct RunOptions {
  bool headless = false;         // off-screen drawing, silent audio
  bool noDraw = false;           // with headless: the null render device, nothing drawn
  long long frames = -1;         // stop after this many frames (-1: run until quit)
  InputScript script;            // scripted input, already read
  std::string screenshotPath;    // PNG of the last frame
  // The folder a script's shot lines write into (their paths taken inside it); "" writes them
  // where they say, except in a replay, whose shot lines then write nothing: a replay file from
  // someone else must not choose what the player's files are replaced with.
  std::string shotFolder;
  std::string tracePath;         // event log
  std::string frameTimesPath;    // each frame's wall-clock times, written at exit
  std::string dataDir;           // writable folder
  std::string assetsDir;         // asset root ("" = found beside the binary)
  std::string installedAssetsDir;  // the installed asset tree, relative to the binary's folder
  uint32_t seed = 0;
  bool seeded = false;
  bool fullscreen = false;
  int windowWidth = 960, windowHeight = 640;
  bool windowChosen = false;     // --fullscreen or --window: the command line sets the window
  std::optional<std::tm> clock;  // the local time the run starts at (none: the machine's)

  std::string version;           // the application's, written into recordings, checked in replays
  // The desktop's name for the window (X11's WM_CLASS, Wayland's app id): the desktop entry's, so
  // that docks tie the window to its launcher. An environment that sets SDL's own wins.
  std::string windowClass;
  // Write the run's input and start (seed, clock, version, asset tree, choices) here at exit. A
  // recorded run always has a seed and a clock: without them the run chooses and writes them down.
  std::string recordPath;
  std::vector<std::pair<std::string, std::string>> startChoices;  // the application's, for the recording
  // The files of the writable folder a run starts from (the profile): a recording holds them, a
  // replay puts them back in its data folder (the one named, or else a temporary one, so the
  // player's own files are never touched) and takes away those its run did not have.
  std::vector<std::string> profileFiles;
  // A replay is being played: the script holds its input, the live window's is not taken. Its
  // header must match this version and asset tree, or the run ends at once (status 2), unless
  // forced.
  std::optional<ReplayHeader> replay;
  std::string replayPath;        // the file it was read from, for what is said of it
  bool forceReplay = false;
  // Compare the run's trace with this one at exit (one line on standard output: identical, or
  // where they first differ, status 1).
  std::optional<std::string> expectedTrace;
};

// Where a script's shot line naming `named` writes when shots go into `folder`: inside it, or ""
// when `named` is absolute or climbs out with "..". With no folder, where it says.
std::string shotPathInside(const std::string& folder, const std::string& named);

// The application delegate: the engine creates the platform, then calls these. run() owns the
// frame loop until the window closes, the frame budget is spent or the script quits.
class Application {
 public:
  Application();
  virtual ~Application();
  static Application* getInstance();

  virtual void initViewAttributes() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  // The window lost or regained the keyboard focus.
  virtual void applicationFocusChanged(bool focused) {}
  // F11 switched the window to full screen or back.
  virtual void applicationFullscreenToggled(bool fullscreen) {}
  // The command line or the script set the local time: from now on it is `localTime`, running
  // on with the frames.
  virtual void applicationClockSet(const std::tm& localTime) {}

  static void setViewAttributes(const ViewAttributes& attrs);
  static ViewAttributes getViewAttributes();

  // Returns the process exit status.
  int run(RunOptions options);
  // The asset tree a run with these options uses: the one named, else the one found from the
  // binary's folder (findAssetRoot).
  static std::string assetRootFor(const RunOptions& options);
  const RunOptions& options() const { return options_; }

 private:
  struct RunState;
  // From the asset tree found to the exit status: the replay's check, the trace, the launch and
  // the frame loop; endPlay writes or compares what the run ends with.
  int play();
  int endPlay(int status);
  // Lets go of SDL and what the run held.
  int shutDown(int status);
#ifdef __EMSCRIPTEN__
  void browserFrames();
#endif
  RunOptions options_;
  std::unique_ptr<RunState> state_;
};

}  // namespace engine
