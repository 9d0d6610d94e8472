#include "engine/storage/WriteLog.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {
std::string fileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
}  // namespace

WriteLog* WriteLog::getInstance() {
  static WriteLog instance;
  return &instance;
}

void WriteLog::succeeded(const std::string& path) {
  failing_.erase(path);
  ++saved_;
}

void WriteLog::failed(const std::string& path, int error) {
  WriteFailure failure{fileNameOf(path), error, std::strerror(error)};
  failing_[path] = failure;
  if (!reported_.insert({path, error}).second) return;
  log("cannot save %s: %s", path.c_str(), failure.reason.c_str());
  if (trace::enabled()) trace::emit("save-failed", {{"file", failure.file}, {"reason", failure.reason}});
  if (listener_) listener_(failure);
}

std::vector<WriteFailure> WriteLog::failing() const {
  std::vector<WriteFailure> files;
  for (const auto& entry : failing_) files.push_back(entry.second);
  return files;
}

void WriteLog::reset() {
  reported_.clear();
  failing_.clear();
  listener_ = nullptr;
}

}  // namespace engine
