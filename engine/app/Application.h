#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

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
  long frames = -1;              // stop after this many frames (-1: run until quit)
  InputScript script;            // scripted input, already read
  std::string screenshotPath;    // PNG of the last frame
  std::string tracePath;         // event log
  std::string dataDir;           // writable folder
  std::string assetsDir;         // asset root ("" = found beside the binary)
  std::string installedAssetsDir;  // the installed asset tree, relative to the binary's folder
  uint32_t seed = 0;
  bool seeded = false;
  bool fullscreen = false;
  int windowWidth = 960, windowHeight = 640;
  bool windowChosen = false;     // --fullscreen or --window: the command line sets the window
  std::optional<std::tm> clock;  // the local time the run starts at (none: the machine's)
};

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
  int run(const RunOptions& options);
  // The asset tree a run with these options uses: the one named, else the one found from the
  // binary's folder (findAssetRoot).
  static std::string assetRootFor(const RunOptions& options);
  const RunOptions& options() const { return options_; }

 private:
  RunOptions options_;
};

}  // namespace engine
