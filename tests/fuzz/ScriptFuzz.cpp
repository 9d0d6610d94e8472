// Fuzzes the input script reader: each input is a script; a script that reads must give its
// events frame by frame in order.
#include <cstdint>
#include <string>

#include "engine/platform/InputScript.h"
#include "FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  fuzz::folder();  // quiet logs
  engine::InputScript script;
  std::string error;
  bool read = script.parse(std::string(reinterpret_cast<const char*>(bytes), size), error);
  if (!read && error.empty()) __builtin_trap();
  for (long frame = 0; frame < 4; ++frame) {
    for (const engine::ScriptEvent& event : script.eventsAt(frame)) {
      if (event.frame != frame) __builtin_trap();
    }
  }
  return 0;
}
