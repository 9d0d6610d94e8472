#pragma once
#include <SDL.h>

#include <string>
#include <vector>

// Game controllers through SDL's controller mapping data, which tells how a pad's buttons and
// axes are laid out: SDL's own mappings, then those of the mapping files given (SDL's
// "gamecontrollerdb.txt" format, one controller a line), then SDL_GAMECONTROLLERCONFIG again,
// so that the player's environment wins over a file and a file over SDL's own.
namespace engine::controllers {

// Adds the mappings of each file that exists, with one log line for each file read or refused,
// and opens the pads they make controllers of; returns how many mappings were added.
int loadMappings(const std::vector<std::string>& files);
// Opens a controller when it connects (SDL reports those connected at start too, as joysticks
// and, when it knows their layout, as controllers) and closes it when it goes. False for an
// event of another kind.
bool handleDeviceEvent(const SDL_Event& event);

}  // namespace engine::controllers
