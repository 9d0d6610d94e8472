#include "engine/storage/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// "<file>.tmp-<pid>-XXXXXX": the writer's process id tells a crashed writer's leftovers from a
// running one's.
const char kTemporaryMark[] = ".tmp-";
// Copies kept of one unreadable file, "<file>.broken-1" and up.
constexpr int kMostKeptAside = 1000;

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Read once: the umask can only be read by setting it, and the game never changes it. The owner
// always keeps reading and writing: under a umask that takes that away (0777, as some platforms
// start with) the game could not read its own saves and would set the profile aside.
mode_t creationMode() {
  static const mode_t mode = [] {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>((0666 & ~mask) | 0600);
  }();
  return mode;
}

// The process id in a temporary name, or 0 when the name is not one of ours.
long writerOf(const std::string& name) {
  size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos) return 0;
  const char* digits = name.c_str() + mark + sizeof kTemporaryMark - 1;
  char* end = nullptr;
  long pid = std::strtol(digits, &end, 10);
  bool shaped = end != digits && *end == '-' && std::strlen(end + 1) == 6 && pid > 0;
  return shaped ? pid : 0;
}

// Renames `from` to `to` unless `to` exists (EEXIST then). Where the system cannot do that in
// one step (no renameat2, as in the browser), the game is the folder's only writer, so looking
// first is enough.
bool renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#else
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
#endif
}

bool isRunning(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

}  // namespace

bool isTemporaryName(const std::string& name) { return writerOf(name) != 0; }

void syncFolderOf(const std::string& path) {
  std::string folder = path.substr(0, path.find_last_of('/') + 1);
  if (folder.empty()) folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool keepAside(const std::string& path, std::string& keptAs, int& error) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    error = errno;
    return errno == ENOENT;
  }
  for (int n = 1; n < kMostKeptAside; ++n) {
    std::string aside = path + ".broken-" + std::to_string(n);
    // Never over an earlier copy, even one that appears while we look.
    if (renameNoReplace(path, aside)) {
      keptAs = aside;
      return true;
    }
    if (errno != EEXIST) break;
  }
  error = errno;
  return false;
}

bool writeFileAtomically(const std::string& path, const std::string& data, int* error) {
  std::string temp = path + kTemporaryMark + std::to_string(::getpid()) + "-XXXXXX";
  // mkostemp creates the file exclusively: a link or file planted under the name is never used.
  int fd = ::mkostemp(&temp[0], O_CLOEXEC);
  bool ok = fd >= 0;
  if (ok) {
    ok = ::fchmod(fd, creationMode()) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    int saved = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok && saved != 0) errno = saved;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  }
  if (ok) {
    syncFolderOf(path);
    return true;
  }
  int failure = errno ? errno : EIO;
  if (fd >= 0) ::unlink(temp.c_str());
  if (error) *error = failure;
  return false;
}

void removeStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (dirent* entry = ::readdir(dir)) {
    long pid = writerOf(entry->d_name);
    if (pid != 0 && !isRunning(pid)) ::unlink((base + entry->d_name).c_str());
  }
  ::closedir(dir);
}

}  // namespace engine
