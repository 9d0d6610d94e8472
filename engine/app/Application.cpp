#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/app/Director.h"
#include "engine/app/Replay.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/platform/DesktopViews.h"
#include "engine/platform/GameControllers.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/Screenshot.h"
#include "engine/storage/AssetRoot.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TreeHash.h"
#include "engine/storage/WriteLog.h"
#include "engine/storage/WriteQueue.h"

namespace engine {

namespace {

Application* g_application = nullptr;
constexpr const char* kControllerMappings = "gamecontrollerdb.txt";
ViewAttributes g_viewAttributes;

std::string executableFolder() {
  char path[4096];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return ".";
  path[n] = '\0';
  std::string full(path);
  return full.substr(0, full.find_last_of('/'));
}

// Where the pointer is, in design points.
Vec2 pointerLocation(const WindowView& view) {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  return view.designPointFromWindow(x, y);
}

// As the system reports them, so a "natural scrolling" setting keeps its meaning.
Vec2 wheelNotches(const SDL_MouseWheelEvent& wheel) { return Vec2(wheel.preciseX, wheel.preciseY); }

ScriptEvent inputOf(ScriptEvent::Kind kind, Vec2 point = {}, std::string text = "") {
  ScriptEvent input;
  input.kind = kind;
  input.point = point;
  input.text = std::move(text);
  return input;
}

// SDL's axis values run from -32768 to 32767; the game's from -1 to 1, as a script writes them.
float axisValue(Sint16 value) { return std::max(-1.0f, value / 32767.0f); }

// Fingers on a touch screen by the numbers a script gives them: the lowest free one from 1 while
// the finger is down, whatever number the system uses.
class FingerNumbers {
 public:
  // 0 when no number is free.
  int down(SDL_FingerID id) {
    for (int number = 1; number <= kMaxFinger; ++number) {
      if (std::find_if(down_.begin(), down_.end(), [&](const auto& f) { return f.second == number; }) != down_.end()) continue;
      down_.emplace_back(id, number);
      return number;
    }
    return 0;
  }
  int of(SDL_FingerID id) const {
    auto it = std::find_if(down_.begin(), down_.end(), [&](const auto& f) { return f.first == id; });
    return it == down_.end() ? 0 : it->second;
  }
  void up(SDL_FingerID id) {
    down_.erase(std::remove_if(down_.begin(), down_.end(), [&](const auto& f) { return f.first == id; }), down_.end());
  }

 private:
  std::vector<std::pair<SDL_FingerID, int>> down_;
};

// A finger's point: SDL gives it as a share of the window's width and height.
Vec2 fingerPoint(const SDL_TouchFingerEvent& finger, const WindowView& view) {
  int w = 1, h = 1;
  SDL_GetWindowSize(view.window(), &w, &h);
  return view.designPointFromWindow(static_cast<int>(std::lround(finger.x * w)), static_cast<int>(std::lround(finger.y * h)));
}

// A finger on a touch screen as a touch of its own; false when it is none the game follows.
bool fingerInput(const SDL_TouchFingerEvent& finger, Uint32 type, const WindowView& view, FingerNumbers& numbers,
                 ScriptEvent& input) {
  using Kind = ScriptEvent::Kind;
  int number = type == SDL_FINGERDOWN ? numbers.down(finger.fingerId) : numbers.of(finger.fingerId);
  if (type == SDL_FINGERUP) numbers.up(finger.fingerId);
  if (number == 0) return false;
  input = inputOf(type == SDL_FINGERDOWN ? Kind::TouchDown : type == SDL_FINGERUP ? Kind::TouchUp : Kind::TouchMove,
                  fingerPoint(finger, view));
  input.finger = number;
  return true;
}

// The game's input in a window event, as a script line would give it; false for anything else.
bool inputFrom(const SDL_Event& event, const WindowView& view, FingerNumbers& fingers, ScriptEvent& input) {
  using Kind = ScriptEvent::Kind;
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return fingerInput(event.tfinger, event.type, view, fingers, input);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The mouse SDL makes of a finger: the finger itself is taken.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return false;
      input = inputOf(event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchDown : Kind::TouchUp,
                      view.designPointFromWindow(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK) || event.motion.which == SDL_TOUCH_MOUSEID) return false;
      input = inputOf(Kind::TouchMove, view.designPointFromWindow(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEWHEEL:
      input = inputOf(Kind::Wheel, pointerLocation(view));
      input.notches = wheelNotches(event.wheel);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A key without a name a script can give back is not the game's either.
      std::string name = SDL_GetKeyName(event.key.keysym.sym);
      if (event.key.repeat || SDL_GetKeyFromName(name.c_str()) == SDLK_UNKNOWN) return false;
      input = inputOf(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, {}, name);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      if (!name) return false;
      input = inputOf(event.type == SDL_CONTROLLERBUTTONDOWN ? Kind::PadDown : Kind::PadUp, {}, name);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
      if (!name) return false;
      input = inputOf(Kind::PadAxis, {}, name);
      input.value = axisValue(event.caxis.value);
      return true;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST && event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED)
        return false;
      input = inputOf(event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ? Kind::FocusLost : Kind::FocusGained);
      return true;
    default: return false;
  }
}

// Pictures come and go with the scenes, many megabytes at a time, decoded on several threads. A
// fixed threshold keeps glibc from raising it as large blocks are freed, which would let each
// thread's heap keep the freed pictures of a scene long gone: large blocks are mapped on their
// own and handed back when freed.
void keepLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

bool isFullscreenKey(const SDL_Event& event) {
  return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F11;
}

// Everything between launch and exit that talks to SDL: events in, frames out. Input from the
// window and from the script takes one way in, where a recorder sees it.
class FrameLoop {
 public:
  // What one turn of the window's loop did.
  enum class Turn { Drew, Idle, Paused };

  FrameLoop(Application& app, const RunOptions& options, InputRecorder* recorder)
      : app_(app), options_(options), recorder_(recorder) {}
  // The whole loop, until the run ends; then finish().
  int run();
  // One turn of the window's loop: the window's events, the fixed steps due since the last
  // turn, a drawing when any was stepped. For a caller that owns the loop (the browser's frames).
  Turn turn();
  bool ended() const { return quit_; }
  // The last picture asked for; the exit status of the loop.
  int finish();

 private:
  using Clock = std::chrono::steady_clock;

  void pollWindowEvents();
  void handleWindowEvent(const SDL_WindowEvent& event);
  void deliverScript(long frame, std::vector<std::string>& shots);
  // Hands one input event to the game, at the frame about to be stepped.
  void deliver(ScriptEvent input);
  void step();
  // False when a picture could not be written.
  bool drawAndSave(const std::vector<std::string>& shots);
  // Where a script's shot line writes: inside the shot folder when there is one; "" (told once)
  // when it may not write.
  std::string shotPath(long frame, const std::string& named);
  void tellShotsOnce(long frame, const std::string& what);
  bool budgetSpent() const {
    return options_.frames >= 0 && Director::getInstance()->getFrameCount() >= options_.frames;
  }
  // With --frame-times: the frame that began at `begun` took its logic until `stepped` (input
  // included) and was drawn by `drawn`; its whole time runs to the next frame's start.
  void timeFrame(Clock::time_point begun, Clock::time_point stepped, Clock::time_point drawn);
  bool writeFrameTimes() const;

  Application& app_;
  const RunOptions& options_;
  InputRecorder* recorder_;  // null when nothing is recorded
  bool quit_ = false;
  Clock::time_point last_ = Clock::now();
  double pending_ = 0;  // seconds not yet stepped
  bool minimised_ = false;
  FingerNumbers fingers_;
  bool shotFailed_ = false;
  bool toldNoShots_ = false;
  struct Timed {
    Clock::time_point begun;
    float logic, draw;
  };
  std::vector<Timed> timed_;
};

void FrameLoop::timeFrame(Clock::time_point begun, Clock::time_point stepped, Clock::time_point drawn) {
  if (options_.frameTimesPath.empty()) return;
  auto ms = [](Clock::duration d) { return std::chrono::duration<float, std::milli>(d).count(); };
  timed_.push_back({begun, ms(stepped - begun), ms(drawn - stepped)});
}

bool FrameLoop::writeFrameTimes() const {
  if (options_.frameTimesPath.empty()) return true;
  std::string text = "logic_ms draw_ms frame_ms\n";
  char line[96];
  for (size_t i = 0; i < timed_.size(); ++i) {
    const Timed& frame = timed_[i];
    // The last frame's whole time is its own logic and drawing: no frame follows it.
    float whole = i + 1 < timed_.size()
                      ? std::chrono::duration<float, std::milli>(timed_[i + 1].begun - frame.begun).count()
                      : frame.logic + frame.draw;
    std::snprintf(line, sizeof line, "%.3f %.3f %.3f\n", frame.logic, frame.draw, whole);
    text += line;
  }
  int error = 0;
  if (writeFileAtomically(options_.frameTimesPath, text, &error)) return true;
  log("the frame times %s could not be written: %s", options_.frameTimesPath.c_str(), std::strerror(error));
  return false;
}

void FrameLoop::deliver(ScriptEvent input) {
  Director* director = Director::getInstance();
  input.frame = director->getFrameCount();
  if (recorder_) recorder_->add(input);
  EventDispatcher* dispatcher = director->getEventDispatcher();
  switch (input.kind) {
    case ScriptEvent::Kind::TouchDown: dispatcher->touchBegan(input.point, input.finger); break;
    case ScriptEvent::Kind::TouchMove: dispatcher->touchMoved(input.point, input.finger); break;
    case ScriptEvent::Kind::TouchUp: dispatcher->touchEnded(input.point, input.finger); break;
    case ScriptEvent::Kind::KeyDown: dispatcher->keyPressed(input.text); break;
    case ScriptEvent::Kind::KeyUp: dispatcher->keyReleased(input.text); break;
    case ScriptEvent::Kind::PadDown: dispatcher->controllerButton(input.text, true); break;
    case ScriptEvent::Kind::PadUp: dispatcher->controllerButton(input.text, false); break;
    case ScriptEvent::Kind::PadAxis: dispatcher->controllerAxis(input.text, input.value); break;
    case ScriptEvent::Kind::Wheel: dispatcher->wheelScrolled(input.point, input.notches); break;
    case ScriptEvent::Kind::FocusLost: app_.applicationFocusChanged(false); break;
    case ScriptEvent::Kind::FocusGained: app_.applicationFocusChanged(true); break;
    case ScriptEvent::Kind::Clock: app_.applicationClockSet(input.time); break;
    case ScriptEvent::Kind::Shot:
    case ScriptEvent::Kind::Quit: break;  // the frame loop's own, not the game's
  }
}

void FrameLoop::tellShotsOnce(long frame, const std::string& what) {
  if (toldNoShots_) return;
  log("frame %ld: %s", frame, what.c_str());
  toldNoShots_ = true;
}

std::string FrameLoop::shotPath(long frame, const std::string& named) {
  if (options_.replay && options_.shotFolder.empty()) {
    tellShotsOnce(frame, "the replay's shot lines write no pictures without --shots DIR (" + named + " and any later)");
    return "";
  }
  std::string path = shotPathInside(options_.shotFolder, named);
  if (path.empty()) {
    tellShotsOnce(frame, "the shot " + named + " names a place outside --shots " + options_.shotFolder +
                             "; it is skipped (and any later one)");
  }
  return path;
}

void FrameLoop::deliverScript(long frame, std::vector<std::string>& shots) {
  for (const ScriptEvent& event : options_.script.eventsAt(frame)) {
    if (event.kind == ScriptEvent::Kind::Shot) {
      std::string path = shotPath(frame, event.text);
      if (!path.empty()) shots.push_back(path);
    }
    else if (event.kind == ScriptEvent::Kind::Quit) quit_ = true;
    else deliver(event);
  }
}

void FrameLoop::step() {
  Director* director = Director::getInstance();
  std::vector<std::string> shots;
  deliverScript(director->getFrameCount(), shots);
  director->stepLogic();
  if (!shots.empty() && !drawAndSave(shots)) shotFailed_ = true;
  if (director->isEnding() || budgetSpent()) quit_ = true;
}

bool FrameLoop::drawAndSave(const std::vector<std::string>& shots) {
  if (options_.noDraw) {  // nothing is drawn, so there is no picture to keep
    if (!shots.empty()) {
      tellShotsOnce(Director::getInstance()->getFrameCount() - 1,
                    "the script's shots write no pictures with --no-draw (" + shots.front() + " and any later)");
    }
    return true;
  }
  Director* director = Director::getInstance();
  if (!shots.empty()) director->getRenderer()->device()->requestCapture();
  director->drawFrame();
  Image frame;
  if (shots.empty()) return true;
  if (!director->readLastFrame(frame)) {
    log("no picture of the last frame to write to %s", shots.front().c_str());
    return false;
  }
  // Pictures are of the design size, whatever the window's size.
  Size design = director->getWinSize();
  frame = scaledImage(frame, static_cast<int>(design.width), static_cast<int>(design.height));
  bool saved = true;
  for (const std::string& path : shots) saved = savePng(frame, path) && saved;
  return saved;
}

void FrameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      app_.applicationDidEnterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (minimised_) app_.applicationWillEnterForeground();
      minimised_ = false;
      break;
    default: break;
  }
}

void FrameLoop::pollWindowEvents() {
  auto* view = dynamic_cast<WindowView*>(Director::getInstance()->getRenderView());
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    ScriptEvent input;
    if (event.type == SDL_QUIT) {
      quit_ = true;
    } else if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_CONTROLLERDEVICEADDED ||
               event.type == SDL_CONTROLLERDEVICEREMOVED) {
      controllers::handleDeviceEvent(event);
    } else if (isFullscreenKey(event)) {
      if (view && event.type == SDL_KEYDOWN && !event.key.repeat) {
        view->toggleFullscreen();
        app_.applicationFullscreenToggled(view->isFullscreen());
      }
    } else if (view && inputFrom(event, *view, fingers_, input)) {
      if (!options_.replay) deliver(input);  // a replay plays its own input only
    } else if (event.type == SDL_WINDOWEVENT) {
      handleWindowEvent(event.window);
    }
  }
}

FrameLoop::Turn FrameLoop::turn() {
  Director* director = Director::getInstance();
  auto begun = Clock::now();  // the window's input is taken first
  WriteGroup frame;  // what the input and the steps of one turn change reaches the disk whole
  WriteQueue::getInstance()->deliverResults();
  pollWindowEvents();
  if (!director->isAnimating()) {
    last_ = Clock::now();
    return Turn::Paused;
  }
  auto now = Clock::now();
  pending_ = std::min(0.25, pending_ + std::chrono::duration<double>(now - last_).count());
  last_ = now;
  const double interval = director->getAnimationInterval();
  int steps = 0;
  // Fixed steps keep a seeded run reproducible; vsync paces the drawing.
  for (; pending_ >= interval && steps < 4 && !quit_; ++steps) {
    step();
    pending_ -= interval;
  }
  if (steps == 0) return Turn::Idle;
  auto stepped = Clock::now();
  director->drawFrame();
  timeFrame(begun, stepped, Clock::now());
  return Turn::Drew;
}

int FrameLoop::run() {
  Director* director = Director::getInstance();
  if (options_.headless) {
    while (!quit_) {
      auto begun = Clock::now();
      {
        WriteGroup frame;  // what one frame changes reaches the disk whole
        step();
      }
      WriteQueue::getInstance()->deliverResults();
      auto stepped = Clock::now();
      if (!options_.noDraw) director->drawFrame();
      timeFrame(begun, stepped, Clock::now());
    }
  } else {
    while (!quit_) {
      switch (turn()) {
        case Turn::Paused:
          SDL_WaitEventTimeout(nullptr, 100);
          last_ = Clock::now();
          break;
        case Turn::Idle: SDL_Delay(1); break;
        case Turn::Drew: break;
      }
    }
  }
  return finish();
}

int FrameLoop::finish() {
  if (!options_.screenshotPath.empty() && !drawAndSave({options_.screenshotPath})) shotFailed_ = true;
  if (!writeFrameTimes()) shotFailed_ = true;
  return shotFailed_ ? 1 : 0;
}

// Non-zero when the session's progress did not all reach the disk.
int reportUnsavedFiles() {
  std::vector<WriteFailure> failing = WriteLog::getInstance()->failing();
  for (const WriteFailure& file : failing) {
    std::fprintf(stderr, "hero: %s was not saved (%s); its latest changes are lost\n", file.file.c_str(),
                 file.reason.c_str());
  }
  return failing.empty() ? 0 : 1;
}

// The seed and the clock the run starts from. A recorded run writes both down, so it chooses
// them when the command line did not: the machine's time then runs with the frames, as a set
// clock does, and the replay reads the same times.
void settleStart(RunOptions& options) {
  if (!options.seeded) options.seed = static_cast<uint32_t>(std::time(nullptr));
  options.seeded = true;
  if (!options.recordPath.empty() && !options.clock) options.clock = local_time::now();
}

// What the recorded run started from; the profile files were read before it launched.
ReplayHeader recordingHeader(const RunOptions& options, const std::vector<TreeFile>& assetFiles, ReplayHeader header) {
  header.version = options.version;
  header.assetTree = treeHash(assetFiles);
  header.assetFiles = assetFiles;
  header.seed = options.seed;
  header.clock = options.clock;
  header.choices = options.startChoices;
  return header;
}

// Non-zero when the recording could not be written.
int writeRecording(const std::string& path, const std::string& text) {
  int error = 0;
  if (writeFileAtomically(path, text, &error)) return 0;
  std::fprintf(stderr, "hero: the recording %s could not be written (%s)\n", path.c_str(), std::strerror(error));
  return 1;
}

// A name for mkstemp or mkdtemp in the temporary folder.
std::string temporaryPattern(const char* prefix) {
  const char* folder = std::getenv("TMPDIR");
  return std::string(folder && *folder ? folder : "/tmp") + "/" + prefix + "-XXXXXX";
}

// Where the run's own trace goes when it is to be compared but was not asked for: a file of its
// own in the temporary folder, removed after the comparison.
std::string scratchTracePath() {
  std::string path = temporaryPattern("hero-trace");
  int fd = ::mkstemp(&path[0]);
  if (fd < 0) return "";
  ::close(fd);
  return path;
}

// A replay's data folder when none was named, so the player's own saves are never touched.
std::string scratchDataFolder() {
  std::string path = temporaryPattern("hero-replay");
  return ::mkdtemp(&path[0]) ? path : "";
}

// The profile files as the writable folder holds them now: those there, with their bytes.
std::vector<std::pair<std::string, std::string>> readProfile(const std::vector<std::string>& names) {
  FileUtils* files = FileUtils::getInstance();
  std::vector<std::pair<std::string, std::string>> found;
  for (const std::string& name : names) {
    std::string bytes;
    if (files->readFile(files->getWritableFilePath(name), bytes, limits::kMaxSaveFileBytes) == ReadStatus::Read)
      found.emplace_back(name, bytes);
  }
  return found;
}

// Writes a profile file, or takes it away when `bytes` is null: 0, or the errno that stopped it.
int putProfileFile(const std::string& path, const std::string* bytes) {
  int error = 0;
  if (path.empty()) return ENOENT;  // no writable folder
  if (bytes) return writeFileAtomically(path, *bytes, &error) ? 0 : error;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

// Gives the writable folder the profile the replay's run started from: the files it had are
// written, the others taken away. "" when done, otherwise what stood in the way.
std::string restoreProfile(const ReplayHeader& header, const std::vector<std::string>& names) {
  for (const auto& file : header.files) {
    if (std::find(names.begin(), names.end(), file.first) == names.end())
      return "the replay holds a file " + file.first + ", which is none of the game's";
  }
  for (const std::string& name : names) {
    auto recorded = std::find_if(header.files.begin(), header.files.end(), [&](const auto& f) { return f.first == name; });
    int error = putProfileFile(FileUtils::getInstance()->getWritableFilePath(name),
                               recorded != header.files.end() ? &recorded->second : nullptr);
    if (error) return "the replay's " + name + " cannot be put in the data folder (" + std::strerror(error) + ")";
  }
  return "";
}

// Whether the replay may be played: made by this version on this asset tree (or forced), and its
// profile in place. What stands in the way is said in one line.
bool prepareReplay(const RunOptions& options, const std::vector<TreeFile>& assetFiles) {
  std::string mismatch = replayMismatch(*options.replay, options.version, assetFiles);
  if (!mismatch.empty()) {
    std::fprintf(stderr, "hero: the replay %s does not repeat its run here: %s; %s\n", options.replayPath.c_str(),
                 mismatch.c_str(), options.forceReplay ? "played all the same (--force)" : "--force plays it all the same");
    if (!options.forceReplay) return false;
  }
  std::string refused = restoreProfile(*options.replay, options.profileFiles);
  if (!refused.empty()) std::fprintf(stderr, "hero: %s\n", refused.c_str());
  return refused.empty();
}

// 0 when the run's trace at `path` is the expected one, 1 when it is not (said on standard output).
int compareTrace(const std::string& expected, const std::string& path) {
  std::string actual;
  if (FileUtils::getInstance()->readFile(path, actual, limits::kMaxTraceBytes) != ReadStatus::Read) {
    std::fprintf(stderr, "hero: the run's trace %s cannot be read back to compare\n", path.c_str());
    return 1;
  }
  std::string difference = firstTraceDifference(expected, actual);
  std::printf("%s\n", difference.empty() ? "identical" : difference.c_str());
  return difference.empty() ? 0 : 1;
}

}  // namespace

// What a run holds from its launch to its end. The application keeps it, so that a frame loop
// that returns before the run ends (the browser drives the frames) can still finish the run.
struct Application::RunState {
  std::string scratch;  // a replay's temporary data folder, removed at the end
  bool recording = false;
  std::vector<TreeFile> assetFiles;  // of the asset tree, for a recording or a replay
  ReplayHeader start;  // of the recording, its profile read before the game touches it
  std::string tracePath;
  InputRecorder recorder;
  std::unique_ptr<FrameLoop> loop;
};

std::string shotPathInside(const std::string& folder, const std::string& named) {
  if (folder.empty()) return named;
  if (named.empty() || named[0] == '/') return "";
  for (size_t start = 0;;) {
    size_t slash = named.find('/', start);
    std::string part = named.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "..") return "";
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return (folder.back() == '/' ? folder : folder + "/") + named;
}

Application::Application() {
  delete g_application;
  g_application = this;
}

Application::~Application() {
  if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::setViewAttributes(const ViewAttributes& attrs) { g_viewAttributes = attrs; }
ViewAttributes Application::getViewAttributes() { return g_viewAttributes; }

std::string Application::assetRootFor(const RunOptions& options) {
  return findAssetRoot({options.assetsDir, executableFolder(), options.installedAssetsDir, "ui/skillsconfig.json"});
}

// The options are moved in, not copied: a long script's events are held once.
int Application::run(RunOptions given) {
  options_ = std::move(given);
  const RunOptions& options = options_;
  keepLargeBlocksApart();
  if (!options.windowClass.empty()) {
    ::setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
  }
  Uint32 subsystems = options.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_AUDIO;
  if (SDL_Init(subsystems) != 0) {
    std::fprintf(stderr, "hero: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  RenderView::setBackend(options.noDraw     ? RenderView::Backend::None
                         : options.headless ? RenderView::Backend::OffScreen
                                            : RenderView::Backend::Window);
  if (!options.headless) {
    WindowView::setInitialSize(options.windowWidth, options.windowHeight, options.fullscreen);
    initViewAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, g_viewAttributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, g_viewAttributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, g_viewAttributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, g_viewAttributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, g_viewAttributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, g_viewAttributes.stencil);
    AudioEngine::install(std::make_unique<SdlMixerAudio>());
  }
  state_ = std::make_unique<RunState>();
  FileUtils* files = FileUtils::getInstance();
  files->setAssetRoot(assetRootFor(options));
  std::string dataDir = options.dataDir;
  if (options.replay && dataDir.empty()) dataDir = state_->scratch = scratchDataFolder();
  if (options.replay && dataDir.empty()) {
    std::fprintf(stderr, "hero: no temporary folder for the replay's profile (%s); use --data-dir DIR\n", std::strerror(errno));
    return shutDown(1);
  }
  if (!dataDir.empty()) files->setWritablePath(dataDir);
  // One game per profile: a second one on the same folder is refused before it reads anything.
  std::string refused;
  if (!files->claimWritableFolder(refused)) {
    std::fprintf(stderr, "hero: %s\n", refused.c_str());
    return shutDown(1);
  }
  // Beside the assets, and in the player's own folder, where a file can be dropped without rights.
  if (!options.headless) {
    controllers::loadMappings({files->getAssetRoot() + kControllerMappings, files->getWritablePath() + kControllerMappings});
  }
  WriteQueue::getInstance()->startThread();
  return shutDown(play());
}

int Application::shutDown(int status) {
  WriteQueue::getInstance()->stopThread();
  if (state_ && !state_->scratch.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(state_->scratch, ignored);
  }
  state_.reset();
  AudioEngine::install(nullptr);
  IMG_Quit();
  SDL_Quit();
  return status;
}

int Application::play() {
  RunState& state = *state_;
  state.recording = !options_.recordPath.empty();
  if (state.recording || options_.replay) state.assetFiles = treeFiles(FileUtils::getInstance()->getAssetRoot());
  if (options_.replay && !prepareReplay(options_, state.assetFiles)) return 2;
  if (state.recording) state.start.files = readProfile(options_.profileFiles);
  settleStart(options_);
  seedRandom(options_.seed);
  state.tracePath = options_.tracePath.empty() && options_.expectedTrace ? scratchTracePath() : options_.tracePath;
  bool traced = state.tracePath.empty() || trace::open(state.tracePath);
  bool launched = traced && applicationDidFinishLaunching();
  if (!launched) return endPlay(1);
  if (options_.clock) applicationClockSet(*options_.clock);
  state.loop = std::make_unique<FrameLoop>(*this, options_, state.recording ? &state.recorder : nullptr);
#ifdef __EMSCRIPTEN__
  // The browser owns the frame loop: it calls back once a frame and this call does not return;
  // the last frame's callback ends the run.
  if (!options_.headless) browserFrames();
#endif
  return endPlay(state.loop->run());
}

int Application::endPlay(int status) {
  RunState& state = *state_;
  bool launched = state.loop != nullptr;
  long lastFrame = Director::getInstance()->getFrameCount() - 1;
  // What is queued is written first, so that a settings file whose latest write failed is
  // written once more, as are values set but never flushed.
  WriteQueue::getInstance()->drain();
  Settings::getInstance()->flushIfDirty();
  WriteQueue::getInstance()->drain();
  if (int unsaved = reportUnsavedFiles()) status = status ? status : unsaved;
  Director::destroy();
  if (!trace::close() && status == 0) status = 1;
  if (launched && state.recording) {
    std::string text = state.recorder.text(recordingHeader(options_, state.assetFiles, state.start), lastFrame);
    int unwritten = writeRecording(options_.recordPath, text);
    status = status ? status : unwritten;
  }
  if (launched && options_.expectedTrace) {
    int differs = compareTrace(*options_.expectedTrace, state.tracePath);
    status = status ? status : differs;
  }
  if (state.tracePath != options_.tracePath) ::unlink(state.tracePath.c_str());
  state.loop.reset();
  return status;
}

#ifdef __EMSCRIPTEN__
namespace {

// The page copies the data folder out to the browser's storage when the game asks, and tells
// the player when the game has ended.
void askPageToKeepData() {
  EM_ASM({
    if (Module.keepData) Module.keepData();
  });
}

void tellPageTheGameEnded(int status) {
  EM_ASM({
    if (Module.gameEnded) Module.gameEnded($0);
  }, status);
}

}  // namespace

void Application::browserFrames() {
  auto frame = [](void* self) {
    auto* app = static_cast<Application*>(self);
    FrameLoop& loop = *app->state_->loop;
    size_t saved = WriteLog::getInstance()->savedCount();
    loop.turn();
    if (WriteLog::getInstance()->savedCount() != saved) askPageToKeepData();
    if (!loop.ended()) return;
    emscripten_cancel_main_loop();
    int status = app->shutDown(app->endPlay(loop.finish()));
    askPageToKeepData();
    tellPageTheGameEnded(status);
  };
  // The page learns that the run goes on after main has returned to it.
  EM_ASM({ Module.framesInBrowser = true; });
  // 0: at the browser's own frame rate; the loop steps the fixed frames due.
  emscripten_set_main_loop_arg(frame, this, 0, 1);
}
#endif

}  // namespace engine
