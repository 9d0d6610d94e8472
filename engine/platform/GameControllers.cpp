#include "engine/platform/GameControllers.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine::controllers {

namespace {

bool isFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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
  return added;
}

void openController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (!SDL_GameControllerOpen(deviceIndex)) log("game controller %d cannot be opened: %s", deviceIndex, SDL_GetError());
}

void closeController(int instanceId) {
  if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId)) SDL_GameControllerClose(pad);
}

}  // namespace engine::controllers
