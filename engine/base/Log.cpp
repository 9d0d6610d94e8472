/*
 * Formats log lines for standard error or an installed sink, and keeps the set of missing asset
 * names already reported so that each is logged and traced once until a reset.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

#include "engine/base/Trace.h"

namespace engine {

namespace {
std::set<std::string>& reportedAssets() {
  static std::set<std::string> names;
  return names;
}
LogSink g_sink = nullptr;
}  // namespace

void setLogSink(LogSink sink) { g_sink = sink; }

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  if (g_sink) {
    char line[1024];
    // A sink gets at most 1023 characters, the rest being cut off; standard error gets the whole
    // line.
    std::vsnprintf(line, sizeof line, format, args);
    g_sink(line);
  } else {
    std::fputs("[hero] ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
  }
  va_end(args);
}

void reportMissingAsset(const std::string& name, const std::string& where) {
  if (!reportedAssets().insert(name).second) return;
  if (where.empty()) log("missing asset: %s", name.c_str());
  else log("missing asset: %s (%s)", name.c_str(), where.c_str());
  if (trace::enabled()) trace::emit("missing-asset", {{"name", name}});
}

void resetMissingAssetReports() { reportedAssets().clear(); }

}  // namespace engine
