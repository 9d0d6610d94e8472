#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// Scripted input for unattended runs, one event a line: "FRAME VERB ARGS", '#' outside quotes
// starts a comment. Verbs: down X Y, move X Y, up X Y, tap X Y (down at FRAME, up at FRAME + 1),
// key NAME down|up (NAME as SDL names keys, in double quotes when it holds a space: "Left Shift"),
// pad BUTTON down|up and axis AXIS VALUE (a game controller's button or axis by SDL's controller
// names, "a", "dpleft", "leftx", ...; VALUE from -1 to 1), wheel X Y DX DY (the wheel turned by
// DX, DY notches with the pointer at X Y), focus lost|gained (the window's keyboard focus), shot
// FILE (a file that can be written), clock "YYYY-MM-DD HH:MM:SS" (the local time the game reads
// from then on), quit. X and Y are design points, origin bottom-left. Anything else, trailing
// words included, is refused.
// Fingers on a touch screen are numbered from 1 while they are down; no more are followed.
constexpr int kMaxFinger = 10;

struct ScriptEvent {
  enum class Kind {
    TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, PadDown, PadUp, PadAxis, Wheel, FocusLost, FocusGained,
    Shot, Clock, Quit
  };
  long frame = 0;
  Kind kind = Kind::Quit;
  Vec2 point;
  int finger = 0;    // touches: 0 is the mouse, 1 and up the fingers on a touch screen
  Vec2 notches;      // wheel turn
  std::string text;  // key, button or axis name, or file
  float value = 0;   // axis
  std::tm time{};    // clock
  int line = 0;      // of the script it was read from, for messages
};

// The event as a script line (no line feed) that reads back as the same event: numbers in the
// fewest digits that give the same float, names quoted when they must be.
std::string scriptLine(const ScriptEvent& event);

class InputScript {
 public:
  // False with `error` naming the line when the text is not a valid script.
  bool parse(const std::string& text, std::string& error);
  bool load(const std::string& path, std::string& error);
  // The events of one frame, in file order.
  std::vector<ScriptEvent> eventsAt(long frame) const;
  // The shot lines, in file order: where they write is the runner's to judge.
  std::vector<ScriptEvent> shots() const;
  bool empty() const { return events_.empty(); }

 private:
  bool refuse(int line, const std::string& why, std::string& error);
  std::vector<ScriptEvent> events_;  // sorted by frame, stable
};

}  // namespace engine
