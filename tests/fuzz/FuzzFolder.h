#pragma once
// What the file fuzzers share: a private folder in memory for the files a run reads, removed at
// exit, and quiet logs (a hostile input makes the readers log one line each, every run).
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/Log.h"

namespace fuzz {

inline std::string& folderName() {
  static std::string folder;
  return folder;
}

// Removes the folder's files and sub-folders, one level deep, then the folder.
inline void removeFolder() {
  const std::string& root = folderName();
  if (DIR* dir = ::opendir(root.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      std::string path = root + entry->d_name;
      if (entry->d_name[0] == '.') continue;
      if (::unlink(path.c_str()) != 0) {
        if (DIR* inner = ::opendir(path.c_str())) {
          while (dirent* child = ::readdir(inner)) ::unlink((path + "/" + child->d_name).c_str());
          ::closedir(inner);
        }
        ::rmdir(path.c_str());
      }
    }
    ::closedir(dir);
  }
  ::rmdir(root.c_str());
}

// The run's folder, ending in '/', made on first use ($HERO_FUZZ_DIR or /dev/shm).
inline const std::string& folder() {
  if (folderName().empty()) {
    engine::setLogSink([](const std::string&) {});
    const char* base = std::getenv("HERO_FUZZ_DIR");
    std::string pattern = std::string(base ? base : "/dev/shm") + "/hero-fuzz-XXXXXX";
    if (!::mkdtemp(&pattern[0])) std::abort();
    folderName() = pattern + "/";
    std::atexit(removeFolder);
  }
  return folderName();
}

inline void writeFile(const std::string& path, const uint8_t* bytes, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes), size);
}

}  // namespace fuzz
