#pragma once
#include <string>

// A private folder (mode 0700) under $TMPDIR, or /tmp when that is unset, for one scope. It is
// removed with everything in it when the scope ends, unless the running test has failed by then:
// then it stays for a look and its path is printed with the test's output.
class TempFolder {
 public:
  // `prefix` starts the folder's name, so a kept folder tells which tests made it.
  explicit TempFolder(const std::string& prefix = "hero");
  ~TempFolder();
  TempFolder(TempFolder&& other) noexcept;
  TempFolder& operator=(TempFolder&& other) noexcept;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  void release();

  std::string path_;  // empty once moved from
};
