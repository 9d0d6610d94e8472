#pragma once
#include <string>

namespace engine {

// An exclusive hold on a folder, by a lock file in it held with flock: the kernel lets go when
// the process ends however it ends, so a killed process never leaves a stale lock. The file
// holds the holder's process id, for the message of the one refused.
class FolderLock {
 public:
  static constexpr const char* kFileName = "lock";
  FolderLock() = default;
  ~FolderLock() { release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Holds `folder` (ending in '/'), letting go of any folder held before. False with `why` set
  // when another process holds it or the lock file cannot be made.
  bool acquire(const std::string& folder, std::string& why);
  void release();

 private:
  int fd_ = -1;
};

}  // namespace engine
