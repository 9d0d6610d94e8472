/*
 * Owns a temporary folder on disk through path_, where an empty path_ means there is nothing to
 * clean up. Construction fills it, moves hand it over, and release() empties it after removing or
 * keeping the folder.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

std::string makeFolder(const std::string& base, const std::string& prefix) {
  std::string pattern = base + "/" + prefix + "-XXXXXX";
  // mkdtemp overwrites the six X's in place, so on success `pattern` holds the real path; "" makes
  // the constructor fall back to /tmp or throw.
  return ::mkdtemp(&pattern[0]) ? pattern : "";
}

}  // namespace

TempFolder::TempFolder(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  if (base && *base) {
    path_ = makeFolder(base, prefix);
    if (path_.empty()) std::printf("TempFolder: cannot make a folder in TMPDIR=%s; using /tmp\n", base);
  }
  if (path_.empty()) path_ = makeFolder("/tmp", prefix);
  // Without a folder every path handed out would point at the root of the file system.
  if (path_.empty()) throw std::runtime_error("TempFolder: cannot make a temporary folder for " + prefix);
}

TempFolder::~TempFolder() { release(); }

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::exchange(other.path_, "")) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
  if (this != &other) {
    release();
    path_ = std::exchange(other.path_, "");
  }
  return *this;
}

void TempFolder::release() {
  if (path_.empty()) return;
  if (::testing::Test::HasFailure()) {
    std::printf("TempFolder: kept %s (the test failed)\n", path_.c_str());
  } else {
    // The error_code overload reports failure instead of throwing; an exception leaving the
    // destructor or the noexcept move assignment would end the process.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) std::printf("TempFolder: cannot remove %s: %s\n", path_.c_str(), error.message().c_str());
  }
  std::fflush(stdout);
  path_.clear();
}
