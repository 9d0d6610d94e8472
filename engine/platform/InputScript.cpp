/*
 * Turns script text into a list of input events sorted by frame, and single events back into
 * script lines. Parsing goes line by line: the comment is cut off, the frame and verb are read,
 * and the verb's arguments fill in a ScriptEvent. One bad line refuses the whole script and leaves
 * no events. Lookup by frame is a binary search, so it relies on the order parse leaves behind.
 * The writing helpers mirror the reading ones, so a change to the syntax on one side needs its
 * match on the other.
 */
#include "engine/platform/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "engine/base/NumberText.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

using Kind = ScriptEvent::Kind;

// The line up to the first '#' that is not inside double quotes.
std::string withoutComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // Inside quotes a backslash escapes the next character, as std::quoted reads it, so that
    // character is skipped: in "a\"#b" the middle quote does not close the name and the '#' stays.
    if (quoted && line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

bool readPoint(std::istringstream& in, Vec2& point) {
  float x, y;
  if (!(in >> x >> y)) return false;
  point = Vec2(x, y);
  return true;
}

// A word, or a phrase in double quotes; no control characters in either.
bool readName(std::istringstream& in, std::string& name) {
  if (!(in >> std::quoted(name)) || name.empty()) return false;
  // Without the cast, bytes from 0x80 up are negative where char is signed and would count as
  // control characters, refusing UTF-8 names.
  return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// "down" or "up" (or the verb's own pair of words): which one it was in `first`.
bool readState(std::istringstream& in, const char* firstWord, const char* secondWord, bool& first) {
  std::string state;
  if (!(in >> state) || (state != firstWord && state != secondWord)) return false;
  first = state == firstWord;
  return true;
}

// A stream that has already failed counts as empty too. A touch without a finger number depends on
// this, since looking for the number leaves the stream failed.
bool nothingLeft(std::istringstream& in) {
  std::string rest;
  return !(in >> rest);
}

// Reads a verb's arguments into `event`. False when they cannot be read; `why` then says what is
// wrong when there is more to say than that.
bool readArguments(const std::string& verb, std::istringstream& in, ScriptEvent& event, std::string& why) {
  bool first = false;
  if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
    event.kind = verb == "move" ? Kind::TouchMove : verb == "up" ? Kind::TouchUp : Kind::TouchDown;
    if (!readPoint(in, event.point)) return false;
    // An optional finger number after the point; none is the mouse's.
    std::string finger;
    if (!(in >> finger)) return true;
    char* end = nullptr;
    long number = std::strtol(finger.c_str(), &end, 10);
    // strtol alone would take "3x" or "+3": `*end` refuses the first, the digit test the second. A
    // number too big for long comes back as LONG_MAX and fails the range test.
    if (*end || finger.empty() || !std::isdigit(static_cast<unsigned char>(finger[0])) || number < 1 || number > kMaxFinger) {
      why = "a finger is a number from 1 to " + std::to_string(kMaxFinger) + ", not \"" + finger + "\"";
      return false;
    }
    event.finger = static_cast<int>(number);
    return true;
  }
  if (verb == "key") {
    if (!readName(in, event.text) || !readState(in, "down", "up", first)) return false;
    event.kind = first ? Kind::KeyDown : Kind::KeyUp;
    // `why` is set only once the whole line has been read properly, so an unknown name gets its
    // own message and bad syntax the general one.
    if (SDL_GetKeyFromName(event.text.c_str()) == SDLK_UNKNOWN) why = "no key is named \"" + event.text + "\"";
    return why.empty();
  }
  if (verb == "pad") {
    if (!readName(in, event.text) || !readState(in, "down", "up", first)) return false;
    event.kind = first ? Kind::PadDown : Kind::PadUp;
    if (SDL_GameControllerGetButtonFromString(event.text.c_str()) == SDL_CONTROLLER_BUTTON_INVALID)
      why = "no controller button is named \"" + event.text + "\"";
    return why.empty();
  }
  if (verb == "axis") {
    event.kind = Kind::PadAxis;
    if (!readName(in, event.text) || !(in >> event.value) || event.value < -1 || event.value > 1) return false;
    if (SDL_GameControllerGetAxisFromString(event.text.c_str()) == SDL_CONTROLLER_AXIS_INVALID)
      why = "no controller axis is named \"" + event.text + "\"";
    return why.empty();
  }
  if (verb == "wheel") {
    event.kind = Kind::Wheel;
    return readPoint(in, event.point) && readPoint(in, event.notches);
  }
  if (verb == "focus") {
    if (!readState(in, "lost", "gained", first)) return false;
    event.kind = first ? Kind::FocusLost : Kind::FocusGained;
    return true;
  }
  if (verb == "shot") {
    event.kind = Kind::Shot;
    return readName(in, event.text);
  }
  if (verb == "clock") {
    event.kind = Kind::Clock;
    std::string when;
    return static_cast<bool>(in >> std::quoted(when)) && local_time::parse(when, event.time);
  }
  // Unknown verbs end up here too; they return false, and parse drops the event.
  event.kind = Kind::Quit;
  return verb == "quit";
}

std::string point(Vec2 p) { return shortestText(p.x) + " " + shortestText(p.y); }

// The mouse's 0 is left out, because readArguments takes numbers from 1 up and leaves 0 when there
// is none.
std::string finger(int number) { return number == 0 ? "" : " " + std::to_string(number); }

// A name as readName reads it back.
std::string name(const std::string& text) {
  // A bare word would end at a blank, and a '#' would start a comment, so Left Shift is written as
  // "Left Shift" while dpleft stays bare.
  if (!text.empty() && text.find_first_of(" \t\"#\\") == std::string::npos) return text;
  std::ostringstream quoted;
  quoted << std::quoted(text);
  return quoted.str();
}

std::string arguments(const ScriptEvent& event) {
  switch (event.kind) {
    case Kind::TouchDown: return "down " + point(event.point) + finger(event.finger);
    case Kind::TouchMove: return "move " + point(event.point) + finger(event.finger);
    case Kind::TouchUp: return "up " + point(event.point) + finger(event.finger);
    case Kind::KeyDown: return "key " + name(event.text) + " down";
    case Kind::KeyUp: return "key " + name(event.text) + " up";
    case Kind::PadDown: return "pad " + name(event.text) + " down";
    case Kind::PadUp: return "pad " + name(event.text) + " up";
    case Kind::PadAxis: return "axis " + name(event.text) + " " + shortestText(event.value);
    case Kind::Wheel: return "wheel " + point(event.point) + " " + point(event.notches);
    case Kind::FocusLost: return "focus lost";
    case Kind::FocusGained: return "focus gained";
    case Kind::Shot: return "shot " + name(event.text);
    case Kind::Clock: return "clock \"" + local_time::format(event.time) + "\"";
    case Kind::Quit: return "quit";
  }
  // Reached only by a value outside the enum, as each kind returns above.
  return "quit";
}

}  // namespace

// A tap was stored as two events, so it comes out as a down line and an up line.
std::string scriptLine(const ScriptEvent& event) { return std::to_string(event.frame) + " " + arguments(event); }

// Drops the events gathered so far, so a script is never half loaded, and returns false for parse
// to pass on.
bool InputScript::refuse(int line, const std::string& why, std::string& error) {
  error = "script line " + std::to_string(line) + ": " + why;
  events_.clear();
  return false;
}

bool InputScript::parse(const std::string& text, std::string& error) {
  events_.clear();
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted as well, so the number matches the one an editor shows.
  for (int number = 1; std::getline(lines, line); ++number) {
    line = withoutComment(line);
    // The '\r' lets blank lines of files with CRLF endings pass.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream in(line);
    std::string verb, why;
    ScriptEvent event;
    event.line = number;
    if (!(in >> event.frame)) return refuse(number, "expected a frame number", error);
    // Left to right, each step reads on from where the last one stopped, so nothingLeft must come
    // last. A negative frame is refused here, with the general message.
    bool ok = static_cast<bool>(in >> verb) && event.frame >= 0 && readArguments(verb, in, event, why) &&
              nothingLeft(in);
    if (!why.empty()) return refuse(number, why, error);
    if (!ok) return refuse(number, "cannot read \"" + line + "\"", error);
    events_.push_back(event);
    // "10 tap 5 5" gives TouchDown at frame 10 and TouchUp at frame 11, with the same point,
    // finger and line.
    if (verb == "tap") {  // and the finger lifted a frame later
      event.frame += 1;
      event.kind = Kind::TouchUp;
      events_.push_back(event);
    }
  }
  // A tap's lift, or lines written out of order, can put a later frame first. The sort must be
  // stable so that events of one frame keep their file order.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  // The events stay for the whole run: a long script should not keep the room its growth left.
  events_.shrink_to_fit();
  return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
  std::string text;
  // When the file cannot be read, parse does not run and the events held before stay.
  return FileUtils::getInstance()->readNamedFile(path, "script", limits::kMaxDocumentBytes, text, error) &&
         parse(text, error);
}

std::vector<ScriptEvent> InputScript::shots() const {
  std::vector<ScriptEvent> shots;
  for (const ScriptEvent& event : events_) {
    if (event.kind == Kind::Shot) shots.push_back(event);
  }
  // events_ is in frame order, so sorting by line brings back the order of the file.
  std::stable_sort(shots.begin(), shots.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.line < b.line; });
  return shots;
}

std::vector<ScriptEvent> InputScript::eventsAt(long frame) const {
  // Finds the first event at or after `frame`; if that one belongs to a later frame, the loop adds
  // nothing and the result is empty.
  auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                [](const ScriptEvent& e, long f) { return e.frame < f; });
  std::vector<ScriptEvent> result;
  for (auto it = first; it != events_.end() && it->frame == frame; ++it) result.push_back(*it);
  return result;
}

}  // namespace engine
