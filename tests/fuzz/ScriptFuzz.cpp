// Fuzzes the input script and replay readers: each input is read as a script and as a replay. A
// script that reads gives its events frame by frame in order, and each of them written as a line
// reads back as the same event; a replay that reads writes a header that reads back the same.
#include <cstdint>
#include <string>

#include "engine/app/Replay.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/LocalTime.h"
#include "FuzzFolder.h"

namespace {

bool sameEvent(const engine::ScriptEvent& a, const engine::ScriptEvent& b) {
  return a.frame == b.frame && a.kind == b.kind && a.text == b.text && a.point == b.point && a.notches == b.notches &&
         a.value == b.value && engine::local_time::format(a.time) == engine::local_time::format(b.time);
}

void checkScript(const std::string& text) {
  engine::InputScript script;
  std::string error;
  bool read = script.parse(text, error);
  if (!read && error.empty()) __builtin_trap();
  for (long frame = 0; frame < 4; ++frame) {
    for (const engine::ScriptEvent& event : script.eventsAt(frame)) {
      if (event.frame != frame) __builtin_trap();
      engine::InputScript again;
      if (!again.parse(engine::scriptLine(event), error) || again.eventsAt(frame).size() != 1 ||
          !sameEvent(again.eventsAt(frame)[0], event))
        __builtin_trap();
    }
  }
}

void checkReplay(const std::string& text) {
  engine::Replay replay, again;
  std::string error;
  if (!replay.parse(text, error)) {
    if (error.empty()) __builtin_trap();
    return;
  }
  const engine::ReplayHeader& header = replay.header;
  if (!again.parse(engine::InputRecorder().text(header, 0), error)) __builtin_trap();
  const engine::ReplayHeader& back = again.header;
  bool sameClock = header.clock.has_value() == back.clock.has_value() &&
                   (!header.clock || engine::local_time::format(*header.clock) == engine::local_time::format(*back.clock));
  if (back.version != header.version || back.assetTree != header.assetTree || back.seed != header.seed || !sameClock ||
      back.choices != header.choices || back.files != header.files)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  fuzz::folder();  // quiet logs
  std::string text(reinterpret_cast<const char*>(bytes), size);
  checkScript(text);
  checkReplay(text);
  return 0;
}
