#include "engine/platform/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/platform/LocalTime.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

bool readPoint(std::istringstream& in, Vec2& point) {
  float x, y;
  if (!(in >> x >> y)) return false;
  point = Vec2(x, y);
  return true;
}

bool nothingLeft(std::istringstream& in) {
  std::string rest;
  return !(in >> rest);
}

}  // namespace

bool InputScript::refuse(int line, const std::string& why, std::string& error) {
  error = "script line " + std::to_string(line) + ": " + why;
  events_.clear();
  return false;
}

bool InputScript::parse(const std::string& text, std::string& error) {
  events_.clear();
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::string verb;
    ScriptEvent event;
    if (!(in >> event.frame)) {
      if (nothingLeft(in) && line.find_first_not_of(" \t\r") == std::string::npos) continue;
      return refuse(number, "expected a frame number", error);
    }
    in >> verb;
    bool ok = event.frame >= 0;
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      ok = ok && readPoint(in, event.point);
      event.kind = verb == "move" ? ScriptEvent::Kind::TouchMove
                   : verb == "up" ? ScriptEvent::Kind::TouchUp
                                  : ScriptEvent::Kind::TouchDown;
      if (ok && verb == "tap") {
        ScriptEvent up = event;
        up.frame = event.frame + 1;
        up.kind = ScriptEvent::Kind::TouchUp;
        events_.push_back(event);
        event = up;
      }
    } else if (verb == "key" || verb == "pad") {
      std::string state;
      ok = ok && static_cast<bool>(in >> event.text >> state) && (state == "down" || state == "up");
      bool down = state == "down";
      if (verb == "key") {
        event.kind = down ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
        if (ok && SDL_GetKeyFromName(event.text.c_str()) == SDLK_UNKNOWN) {
          return refuse(number, "no key is named \"" + event.text + "\"", error);
        }
      } else {
        event.kind = down ? ScriptEvent::Kind::PadDown : ScriptEvent::Kind::PadUp;
        if (ok && SDL_GameControllerGetButtonFromString(event.text.c_str()) == SDL_CONTROLLER_BUTTON_INVALID) {
          return refuse(number, "no controller button is named \"" + event.text + "\"", error);
        }
      }
    } else if (verb == "axis") {
      ok = ok && static_cast<bool>(in >> event.text >> event.value) && event.value >= -1 && event.value <= 1;
      event.kind = ScriptEvent::Kind::PadAxis;
      if (ok && SDL_GameControllerGetAxisFromString(event.text.c_str()) == SDL_CONTROLLER_AXIS_INVALID) {
        return refuse(number, "no controller axis is named \"" + event.text + "\"", error);
      }
    } else if (verb == "wheel") {
      ok = ok && readPoint(in, event.point) && readPoint(in, event.notches);
      event.kind = ScriptEvent::Kind::Wheel;
    } else if (verb == "shot") {
      ok = ok && static_cast<bool>(in >> event.text);
      event.kind = ScriptEvent::Kind::Shot;
      std::string why;
      if (ok && !FileUtils::canCreateFile(event.text, why)) return refuse(number, "cannot write the picture: " + why, error);
    } else if (verb == "clock") {
      std::string when;
      ok = ok && static_cast<bool>(in >> std::quoted(when)) && local_time::parse(when, event.time);
      event.kind = ScriptEvent::Kind::Clock;
    } else if (verb == "quit") {
      event.kind = ScriptEvent::Kind::Quit;
    } else {
      ok = false;
    }
    if (!ok || !nothingLeft(in)) return refuse(number, "cannot read \"" + line + "\"", error);
    events_.push_back(event);
  }
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
  std::string text;
  if (FileUtils::getInstance()->readFile(path, text, limits::kMaxDocumentBytes) != ReadStatus::Read) {
    error = "cannot read the script " + path + " (missing, not a regular file, or over " +
            std::to_string(limits::kMaxDocumentBytes) + " bytes)";
    return false;
  }
  return parse(text, error);
}

std::vector<ScriptEvent> InputScript::eventsAt(long frame) const {
  auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                [](const ScriptEvent& e, long f) { return e.frame < f; });
  std::vector<ScriptEvent> result;
  for (auto it = first; it != events_.end() && it->frame == frame; ++it) result.push_back(*it);
  return result;
}

}  // namespace engine
