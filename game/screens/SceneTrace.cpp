/*
 * Emits a trace event for a scene; a negative level is left out.
 */
#include "screens/SceneTrace.h"

#include "engine/base/Trace.h"

void traceScene(const std::string& name, int level) {
  if (!engine::trace::enabled()) return;
  nlohmann::json fields = {{"name", name}};
  if (level >= 0) fields["level"] = level;
  engine::trace::emit("scene", fields);
}
