#pragma once
#include <string>
#include <vector>

// Game controllers through SDL's controller mapping data, which tells how a pad's buttons and
// axes are laid out: SDL's own mappings, then those of the mapping files given (SDL's
// "gamecontrollerdb.txt" format, one controller a line), then SDL_GAMECONTROLLERCONFIG again,
// so that the player's environment wins over a file and a file over SDL's own.
namespace engine::controllers {

// Adds the mappings of each file that exists, with one log line for each file read or refused;
// returns how many mappings were added.
int loadMappings(const std::vector<std::string>& files);
// A controller is opened when it connects (SDL also reports those connected at start) and
// closed when it goes; SDL's device index and instance id as its events carry them.
void openController(int deviceIndex);
void closeController(int instanceId);

}  // namespace engine::controllers
