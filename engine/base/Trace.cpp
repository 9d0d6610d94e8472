#include "engine/base/Trace.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/base/Log.h"

namespace engine::trace {

namespace {
std::FILE* g_file = nullptr;
long g_frame = 0;
bool g_failed = false;
}  // namespace

bool enabled() { return g_file != nullptr; }

bool open(const std::string& path) {
  close();
  g_failed = false;
  g_file = std::fopen(path.c_str(), "wb");
  if (!g_file) {
    log("cannot write the trace file %s", path.c_str());
    return false;
  }
  // A run reads its own trace back to compare it: a umask that takes the owner's rights away
  // (0777, as some platforms start with) must not make it unreadable.
  struct stat info {};
  if (::fstat(fileno(g_file), &info) == 0 && (info.st_mode & 0600) != 0600) ::fchmod(fileno(g_file), (info.st_mode & 07777) | 0600);
  return true;
}

bool close() {
  if (!g_file) return true;
  bool ok = std::fclose(g_file) == 0 && !g_failed;
  g_file = nullptr;
  g_failed = false;
  if (!ok) log("the trace file could not be written whole");
  return ok;
}

void setFrame(long frame) { g_frame = frame; }
long frame() { return g_frame; }

void emit(const char* event, nlohmann::json fields) {
  if (!g_file) return;
  fields["frame"] = g_frame;
  fields["event"] = event;
  // Invalid UTF-8 in a string is replaced, since dump() would otherwise throw.
  std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  line += '\n';
  // Flushing each line keeps the events written so far if the program crashes.
  if (std::fwrite(line.data(), 1, line.size(), g_file) != line.size() || std::fflush(g_file) != 0) g_failed = true;
}

}  // namespace engine::trace
