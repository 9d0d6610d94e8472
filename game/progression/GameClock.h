#pragma once
#include <ctime>

// The one clock the game reads the local time from. It is the machine's, unless the command
// line or the script set it: then it starts at the time given and runs on with the frames, a
// second every sixty, so a scripted run reads the same times on every machine.
namespace game_clock {

std::tm now();
void set(const std::tm& localTime);
// Back to the machine's clock (tests).
void useMachineTime();

}  // namespace game_clock
