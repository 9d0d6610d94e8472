/*
 * Turns the outcome of each write into state and messages. A map by path holds the files whose
 * latest write failed, and a success takes its file out again. A separate set remembers which
 * failures were already reported, so a retry that fails alike updates the map but stays silent.
 */
#include "engine/storage/WriteLog.h"

#include <cstring>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {

// Without a slash, npos + 1 wraps to 0 and the whole path is kept.
std::string fileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The size and companion texts leave `error` out, since the step alone explains them.
std::string reasonFor(int error, WriteStep step) {
  switch (step) {
    case WriteStep::KeepAside:
      return std::string("it could not be read and cannot be kept aside (") + std::strerror(error) + "); it is not replaced";
    case WriteStep::Size:
      return "it would be over the limit of " + std::to_string(limits::kMaxSaveFileBytes) +
             " bytes the game reads back; it is not replaced";
    case WriteStep::Companion:
      return "it changes together with a file that could not be written; it is not replaced";
    case WriteStep::Replace: break;
  }
  return std::strerror(error);
}

}  // namespace

WriteLog* WriteLog::getInstance() {
  static WriteLog instance;
  return &instance;
}

void WriteLog::succeeded(const std::string& path) {
  failing_.erase(path);
  ++saved_;
}

void WriteLog::failed(const std::string& path, int error, WriteStep step) {
  WriteFailure failure{fileNameOf(path), error, reasonFor(error, step)};
  // Recorded before the check for repeats, so isFailing() holds for silent failures too.
  failing_[path] = failure;
  // The same path with another errno or step is a new cause and is reported again.
  if (!reported_.insert({path, error, step}).second) return;
  log("cannot save %s: %s", path.c_str(), failure.reason.c_str());
  if (trace::enabled()) trace::emit("save-failed", {{"file", failure.file}, {"reason", failure.reason}});
  if (listener_ && step != WriteStep::Companion) listener_(failure);  // the player hears of the cause
}

void WriteLog::keptAside(const std::string& path, const std::string& keptAs) {
  log("%s could not be read; kept it as %s", path.c_str(), keptAs.c_str());
}

void WriteLog::foundUnreadable(const std::string& path) {
  if (unreadableListener_) unreadableListener_(fileNameOf(path));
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
  unreadableListener_ = nullptr;
}

}  // namespace engine
