#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The process id the holder wrote, or "" when there is none to read.
std::string holderOf(int fd) {
  char digits[24] = {};
  ssize_t n = ::pread(fd, digits, sizeof digits - 1, 0);
  std::string text(digits, n > 0 ? static_cast<size_t>(n) : 0);
  bool number = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  return number ? text : "";
}

}  // namespace

bool FolderLock::acquire(const std::string& folder, std::string& why) {
  release();
  std::string path = folder + kFileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  // A folder this process may not write to: the lock file another process made is still held
  // for reading; with none there, no process can make one, nor write anything there to lose.
  if (fd < 0 && (errno == EROFS || errno == EACCES)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
  if (fd < 0 && errno == ENOENT) {
    log("%s cannot be made (the folder cannot be written): the profile is not locked", path.c_str());
    return true;
  }
  if (fd < 0) {
    why = "the profile in " + folder + " cannot be locked: " + std::strerror(errno);
    return false;
  }
  int held = 0;
  while ((held = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (held != 0) {
    bool busy = errno == EWOULDBLOCK;
    std::string holder = busy ? holderOf(fd) : "";
    why = busy ? "the profile in " + folder + " is in use by another game" +
                     (holder.empty() ? "" : " (process " + holder + ")")
               : "the profile in " + folder + " cannot be locked: " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  std::string pid = std::to_string(::getpid());
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
  fd_ = fd;
  return true;
}

void FolderLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // the lock goes with the descriptor
  fd_ = -1;
}

}  // namespace engine
