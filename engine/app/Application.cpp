#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>

#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/platform/DesktopViews.h"
#include "engine/platform/GameControllers.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/Screenshot.h"
#include "engine/storage/AssetRoot.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "engine/storage/WriteLog.h"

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

// Everything between launch and exit that talks to SDL: events in, frames out.
class FrameLoop {
 public:
  FrameLoop(Application& app, const RunOptions& options) : app_(app), options_(options) {}
  int run();

 private:
  void pollWindowEvents();
  void handleWindowEvent(const SDL_WindowEvent& event);
  void deliverScript(long frame, std::vector<std::string>& shots);
  void step();
  // False when a picture could not be written.
  bool drawAndSave(const std::vector<std::string>& shots);
  bool budgetSpent() const {
    return options_.frames >= 0 && Director::getInstance()->getFrameCount() >= options_.frames;
  }

  Application& app_;
  const RunOptions& options_;
  bool quit_ = false;
  bool minimised_ = false;
  bool shotFailed_ = false;
};

void FrameLoop::deliverScript(long frame, std::vector<std::string>& shots) {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  for (const ScriptEvent& event : options_.script.eventsAt(frame)) {
    switch (event.kind) {
      case ScriptEvent::Kind::TouchDown: dispatcher->touchBegan(event.point); break;
      case ScriptEvent::Kind::TouchMove: dispatcher->touchMoved(event.point); break;
      case ScriptEvent::Kind::TouchUp: dispatcher->touchEnded(event.point); break;
      case ScriptEvent::Kind::KeyDown: dispatcher->keyPressed(event.text); break;
      case ScriptEvent::Kind::KeyUp: dispatcher->keyReleased(event.text); break;
      case ScriptEvent::Kind::PadDown: dispatcher->controllerButton(event.text, true); break;
      case ScriptEvent::Kind::PadUp: dispatcher->controllerButton(event.text, false); break;
      case ScriptEvent::Kind::PadAxis: dispatcher->controllerAxis(event.text, event.value); break;
      case ScriptEvent::Kind::FocusLost: app_.applicationFocusChanged(false); break;
      case ScriptEvent::Kind::FocusGained: app_.applicationFocusChanged(true); break;
      case ScriptEvent::Kind::Wheel: dispatcher->wheelScrolled(event.point, event.notches); break;
      case ScriptEvent::Kind::Shot: shots.push_back(event.text); break;
      case ScriptEvent::Kind::Clock: app_.applicationClockSet(event.time); break;
      case ScriptEvent::Kind::Quit: quit_ = true; break;
    }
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
  if (options_.noDraw) return true;  // nothing is drawn, so there is no picture to keep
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
    case SDL_WINDOWEVENT_FOCUS_LOST: app_.applicationFocusChanged(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: app_.applicationFocusChanged(true); break;
    default: break;
  }
}

void FrameLoop::pollWindowEvents() {
  Director* director = Director::getInstance();
  EventDispatcher* dispatcher = director->getEventDispatcher();
  auto* view = dynamic_cast<WindowView*>(director->getRenderView());
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && view)
          dispatcher->touchBegan(view->designPointFromWindow(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) && view)
          dispatcher->touchMoved(view->designPointFromWindow(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && view)
          dispatcher->touchEnded(view->designPointFromWindow(event.button.x, event.button.y));
        break;
      case SDL_MOUSEWHEEL:
        if (view) dispatcher->wheelScrolled(pointerLocation(*view), wheelNotches(event.wheel));
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11 && view) {
          view->toggleFullscreen();
          app_.applicationFullscreenToggled(view->isFullscreen());
          break;
        }
        dispatcher->keyPressed(SDL_GetKeyName(event.key.keysym.sym));
        break;
      case SDL_KEYUP: dispatcher->keyReleased(SDL_GetKeyName(event.key.keysym.sym)); break;
      case SDL_JOYDEVICEADDED:
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED: controllers::handleDeviceEvent(event); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
        if (name) dispatcher->controllerButton(name, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
        if (name) dispatcher->controllerAxis(name, event.caxis.value / 32767.0f);
        break;
      }
      default: break;
    }
  }
}

int FrameLoop::run() {
  Director* director = Director::getInstance();
  const double interval = director->getAnimationInterval();
  if (options_.headless) {
    while (!quit_) {
      step();
      if (!options_.noDraw) director->drawFrame();
    }
  } else {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double pending = 0;
    while (!quit_) {
      pollWindowEvents();
      if (!director->isAnimating()) {
        SDL_WaitEventTimeout(nullptr, 100);
        last = Clock::now();
        continue;
      }
      auto now = Clock::now();
      pending = std::min(0.25, pending + std::chrono::duration<double>(now - last).count());
      last = now;
      int steps = 0;
      // Fixed steps keep a seeded run reproducible; vsync paces the drawing.
      for (; pending >= interval && steps < 4 && !quit_; ++steps) {
        step();
        pending -= interval;
      }
      if (steps > 0) director->drawFrame();
      else SDL_Delay(1);
    }
  }
  if (!options_.screenshotPath.empty() && !drawAndSave({options_.screenshotPath})) shotFailed_ = true;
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

}  // namespace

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

int Application::run(const RunOptions& options) {
  options_ = options;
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
  FileUtils* files = FileUtils::getInstance();
  files->setAssetRoot(assetRootFor(options));
  if (!options.dataDir.empty()) files->setWritablePath(options.dataDir);
  // Beside the assets, and in the player's own folder, where a file can be dropped without rights.
  if (!options.headless) {
    controllers::loadMappings({files->getAssetRoot() + kControllerMappings, files->getWritablePath() + kControllerMappings});
  }
  seedRandom(options.seeded ? options.seed : static_cast<uint32_t>(std::time(nullptr)));
  int status = 1;
  bool traced = options.tracePath.empty() || trace::open(options.tracePath);
  if (traced && applicationDidFinishLaunching()) {
    if (options_.clock) applicationClockSet(*options_.clock);
    status = FrameLoop(*this, options_).run();
  }

  Settings::getInstance()->flushIfDirty();
  if (int unsaved = reportUnsavedFiles()) status = status ? status : unsaved;
  Director::destroy();
  AudioEngine::install(nullptr);
  if (!trace::close() && status == 0) status = 1;
  IMG_Quit();
  SDL_Quit();
  return status;
}

}  // namespace engine
