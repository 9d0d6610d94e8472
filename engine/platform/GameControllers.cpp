#include "engine/platform/GameControllers.h"

#include <sys/stat.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine::controllers {

namespace {

bool isFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Once: a pad is reported as a joystick and again as a controller.
void openController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  if (!SDL_GameControllerOpen(deviceIndex)) log("game controller %d cannot be opened: %s", deviceIndex, SDL_GetError());
}

void closeController(SDL_JoystickID instance) {
  if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance)) SDL_GameControllerClose(pad);
}

}  // namespace

int loadMappings(const std::vector<std::string>& files) {
  int added = 0;
  for (const std::string& file : files) {
    if (!isFile(file)) continue;
    int count = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (count < 0) {
      log("controller mappings %s cannot be read: %s", file.c_str(), SDL_GetError());
      continue;
    }
    log("controller mappings: %d from %s", count, file.c_str());
    added += count;
  }
  // SDL read the variable when it started; read again, it wins over the files.
  if (const char* own = SDL_getenv("SDL_GAMECONTROLLERCONFIG"); own && *own) {
    int count = SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(own, static_cast<int>(std::strlen(own))), 1);
    if (count > 0) added += count;
  }
  // A pad already there that a mapping has just made a controller is not reported again.
  for (int index = 0; index < SDL_NumJoysticks(); ++index) openController(index);
  return added;
}

bool handleDeviceEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED: openController(event.jdevice.which); return true;
    case SDL_CONTROLLERDEVICEADDED: openController(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: closeController(event.cdevice.which); return true;
    default: return false;
  }
}

}  // namespace engine::controllers
