/*
 * Finds assets, reads whole files and looks after the one folder the game writes in. An asset name
 * is checked, then tried in each search folder in turn and last at the asset root. Reads go
 * through readFile, which opens first, then examines the open descriptor and takes only a regular
 * file within the caller's limit. The writable folder is claimed at its first use, in a fixed
 * order: make it, check it, close it to others, lock it, and only then clean up after earlier
 * runs.
 */
#include "engine/storage/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/ChangeJournal.h"

namespace engine {

namespace {

// An empty folder stays empty: it means "none given", and a slash would turn it into the root of
// the disk.
std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Folders the game creates hold the player's profile: only the user may look inside, whatever
// the umask (mkdir's mode passes through it; chmod's does not).
void makeFolders(const std::string& folder) {
  // Makes each prefix that ends before a slash, then the whole: "/a/b/" gives "/a", "/a/b" and
  // "/a/b/". Starting at 1 skips the root. Failures pass unreported here; claimWritableFolder
  // examines the result with stat.
  for (size_t i = 1; i <= folder.size(); ++i) {
    if (i < folder.size() && folder[i] != '/') continue;
    std::string part = folder.substr(0, i);
    // The chmod follows only a mkdir that succeeded, so folders that were there already, such as
    // the user's home, keep their mode.
    if (::mkdir(part.c_str(), 0700) == 0) ::chmod(part.c_str(), 0700);
  }
}

// A data folder others may write in is closed as a new one is made: they could plant files or
// links where the game writes. One the user merely lets others read is left as it is.
void makePrivate(const std::string& folder, mode_t mode) {
  // 022 are the write bits of group and others: 0755 has neither and is left, while 0775 keeps 020
  // and is closed.
  if ((mode & 022) == 0) return;
  if (::chmod(folder.c_str(), 0700) == 0) {
    log("the data folder %s was open to others (%03o); made it private", folder.c_str(), unsigned(mode & 0777));
  } else {
    log("the data folder %s is open to others (%03o) and cannot be made private: %s", folder.c_str(),
        unsigned(mode & 0777), std::strerror(errno));
  }
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  // An empty or relative HOME is passed over for the user database, since the result must not
  // depend on the working directory.
  if (home && *home == '/') return home;
  struct passwd entry {};
  struct passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    // The text lies in the local buffer; the returned string copies it before the buffer goes.
    return found->pw_dir;
  }
  return std::string();
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// Reads everything from an open regular file, refusing more than `maxBytes` even if it grows.
bool readAll(int fd, size_t expected, size_t maxBytes, std::string& out) {
  out.assign(expected, '\0');
  size_t done = 0;
  for (;;) {
    // A full buffer has to grow before the next read, because a read of zero bytes returns 0 and
    // would pass for the end of the file. With 100 bytes expected, the first read fills 100, the
    // buffer grows to 4196, and the next read returns 0 and ends the loop.
    if (done == out.size()) {
      if (out.size() > maxBytes) return false;
      out.resize(out.size() + 4096);
    }
    ssize_t n = ::read(fd, &out[done], out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  // The buffer may run up to 4096 bytes past the limit, so a file that grew by less than that is
  // caught only here.
  return done <= maxBytes;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

FileUtils::FileUtils() : assetRoot_("assets/") {}

void FileUtils::setAssetRoot(const std::string& folder) { assetRoot_ = withSlash(folder); }

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) { searchPaths_ = folders; }

bool FileUtils::isSafeAssetName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  std::stringstream parts(name);
  std::string part;
  while (std::getline(parts, part, '/')) {
    // Only a whole part ".." is refused: "a..b" passes, while "a/../b" does not, though it would
    // stay inside the tree.
    if (part == "..") return false;
  }
  return name.find('\0') == std::string::npos && name.find('\\') == std::string::npos;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (!isSafeAssetName(name)) {
    if (!name.empty()) log("refused asset name outside the asset tree: %s", name.c_str());
    return std::string();
  }
  // The first folder that has the file wins, so the order of the search paths is their priority.
  for (const std::string& folder : searchPaths_) {
    std::string path = assetRoot_ + withSlash(folder) + name;
    if (isRegularFile(path)) return path;
  }
  std::string atRoot = assetRoot_ + name;
  return isRegularFile(atRoot) ? atRoot : std::string();
}

bool FileUtils::isFileExist(const std::string& fullPath) const { return isRegularFile(fullPath); }

std::string FileUtils::treePath(const std::string& name) const {
  std::string full = fullPathForFilename(name);
  if (full.empty()) return name;
  return full.compare(0, assetRoot_.size(), assetRoot_) == 0 ? full.substr(assetRoot_.size()) : full;
}

std::string FileUtils::fileStamp(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "";
  return std::to_string(info.st_size) + "@" + std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

bool FileUtils::canCreateFile(const std::string& path, std::string& why) {
  struct stat info {};
  if (path.empty() || path.back() == '/') {
    why = "\"" + path + "\" is not a file name";
    return false;
  }
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    why = path + " is " + kindOf(info.st_mode);
    return false;
  }
  size_t slash = path.find_last_of('/');
  // "save.json" lies in ".", "/save.json" in "/", and "a/save.json" in "a".
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    why = "the folder " + folder + " does not exist";
    return false;
  }
  // Making a file in a folder takes the right to search it as well as to write it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    why = "the folder " + folder + " cannot be written";
    return false;
  }
  return true;
}

ReadStatus FileUtils::readFile(const std::string& fullPath, std::string& out, size_t maxBytes) const {
  // Cleared first, and again when readAll fails, so any status but Read leaves the caller an empty
  // string.
  out.clear();
  // Non-blocking, so that a pipe or a device at the name cannot hang the game in open().
  int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // ENOTDIR means that a part of the path is itself a file, so nothing can have the full name.
    if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
    log("%s: not read: %s", fullPath.c_str(), std::strerror(errno));
    return ReadStatus::Unreadable;
  }
  struct stat info {};
  ReadStatus status = ReadStatus::Unreadable;
  if (::fstat(fd, &info) != 0) {
    log("%s: not read: %s", fullPath.c_str(), std::strerror(errno));
  } else if (!S_ISREG(info.st_mode)) {
    log("%s: not read: it is %s", fullPath.c_str(), kindOf(info.st_mode));
  } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    // Checked before readAll sizes its buffer from st_size, so an oversized file costs no memory.
    log("%s: not read: %lld bytes, over the limit of %zu", fullPath.c_str(), static_cast<long long>(info.st_size),
        maxBytes);
  } else if (errno = 0, !readAll(fd, static_cast<size_t>(info.st_size), maxBytes, out)) {
    // The condition zeroes errno first, because readAll also returns false for a file that grew,
    // where no call failed.
    log("%s: not read: %s", fullPath.c_str(), errno ? std::strerror(errno) : "it grew over the size limit");
    out.clear();
  } else {
    status = ReadStatus::Read;
  }
  ::close(fd);
  return status;
}

bool FileUtils::readNamedFile(const std::string& path, const char* what, size_t maxBytes, std::string& out,
                              std::string& error) const {
  if (readFile(path, out, maxBytes) == ReadStatus::Read) return true;
  error = std::string("cannot read the ") + what + " " + path + " (missing, not a regular file, or over " +
          std::to_string(maxBytes) + " bytes)";
  return false;
}

std::string FileUtils::getStringFromFile(const std::string& fullPath, size_t maxBytes) const {
  std::string text;
  // The status is dropped, so an empty file and a failed read look alike; a caller that must tell
  // them apart uses readFile.
  readFile(fullPath, text, maxBytes);
  return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& fullPath, size_t maxBytes) const {
  std::string bytes;
  readFile(fullPath, bytes, maxBytes);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void FileUtils::setWritablePath(const std::string& folder) { writablePath_ = withSlash(folder); }

std::string FileUtils::defaultWritablePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return withSlash(dataHome) + "hero/";
  std::string home = homeFolder();
  return home.empty() ? std::string() : withSlash(home) + ".local/share/hero/";
}

std::string FileUtils::getWritablePath() const {
  std::string path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
  // One automatic attempt is made for each new path, so a failure is not logged at every call. The
  // path is returned whether or not the claim succeeded.
  if (!path.empty() && path != claimedPath_ && path != triedPath_) {
    triedPath_ = path;
    std::string why;
    if (!claimWritableFolder(why)) log("%s", why.c_str());
  }
  return path;
}

bool FileUtils::claimWritableFolder(std::string& why) const {
  std::string path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
  if (path.empty()) {
    why = "no folder for settings and save files: neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  // A repeated call ends here; acquire would first let go of the lock already held.
  if (path == claimedPath_) return true;
  makeFolders(path);
  struct stat info {};
  // With its slash, a path that names a plain file would fail in stat; without it, the check below
  // can say that a file is in the way.
  std::string named = path.size() > 1 ? path.substr(0, path.size() - 1) : path;  // without its '/'
  if (::stat(named.c_str(), &info) != 0) {
    why = "the data folder " + named + " cannot be made: " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(info.st_mode)) {
    why = "the data folder " + named + " is not a folder: it is " + (S_ISREG(info.st_mode) ? "a file" : kindOf(info.st_mode));
    return false;
  }
  makePrivate(path, info.st_mode);
  // The lock must come before the cleanup: the temporary files and journal of a game still running
  // must not be touched.
  if (!lock_.acquire(path, why)) return false;
  // The folder is ours alone now: what a killed run of the game left is safe to finish or sweep.
  removeStaleTemporaries(path);
  completeUnfinishedChange(path);
  claimedPath_ = path;
  return true;
}

std::string FileUtils::getWritableFilePath(const std::string& name) const {
  std::string folder = getWritablePath();
  return folder.empty() ? std::string() : folder + name;
}

}  // namespace engine
