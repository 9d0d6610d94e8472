#include "engine/storage/FileUtils.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void makeFolders(const std::string& folder) {
  for (size_t i = 1; i <= folder.size(); ++i) {
    if (i == folder.size() || folder[i] == '/') ::mkdir(folder.substr(0, i).c_str(), 0755);
  }
}

std::string defaultWritablePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return withSlash(dataHome) + "hero/";
  const char* home = std::getenv("HOME");
  return withSlash(home && *home ? home : "/tmp") + ".local/share/hero/";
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
    if (part == "..") return false;
  }
  return name.find('\0') == std::string::npos && name.find('\\') == std::string::npos;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (!isSafeAssetName(name)) {
    if (!name.empty()) log("refused asset name outside the asset tree: %s", name.c_str());
    return std::string();
  }
  for (const std::string& folder : searchPaths_) {
    std::string path = assetRoot_ + withSlash(folder) + name;
    if (isRegularFile(path)) return path;
  }
  std::string atRoot = assetRoot_ + name;
  return isRegularFile(atRoot) ? atRoot : std::string();
}

bool FileUtils::isFileExist(const std::string& fullPath) const { return isRegularFile(fullPath); }

namespace {
// The whole file in one read; empty when it cannot be read.
template <class Bytes>
Bytes readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Bytes();
  std::streamoff size = in.tellg();
  if (size <= 0) return Bytes();
  Bytes bytes(static_cast<size_t>(size), 0);
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(&bytes[0]), size)) return Bytes();
  return bytes;
}
}  // namespace

std::string FileUtils::getStringFromFile(const std::string& fullPath) const { return readWhole<std::string>(fullPath); }

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& fullPath) const {
  return readWhole<std::vector<uint8_t>>(fullPath);
}

void FileUtils::setWritablePath(const std::string& folder) { writablePath_ = withSlash(folder); }

std::string FileUtils::getWritablePath() const {
  std::string path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
  makeFolders(path);
  return path;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
  return writeFileAtomically(fullPath, data);
}

void FileUtils::preserveBrokenFile(const std::string& fullPath) const {
  if (!isRegularFile(fullPath)) return;
  for (int n = 1; n < 1000; ++n) {
    std::string aside = fullPath + ".broken-" + std::to_string(n);
    if (isRegularFile(aside)) continue;
    if (writeFileAtomically(aside, getStringFromFile(fullPath))) {
      log("%s could not be read; kept a copy as %s", fullPath.c_str(), aside.c_str());
    }
    return;
  }
}

}  // namespace engine
