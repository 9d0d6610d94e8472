#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A failed write of one of the game's files: the file's name, errno and its text.
struct WriteFailure {
  std::string file;
  int error = 0;
  std::string reason;
};

// What became of the writes of the game's files. A failure is logged and traced as
// "save-failed" once per file and cause, and handed to the listener (the game tells the
// player); every later change simply tries again. At exit, the files whose latest write failed
// are what the session would lose.
class WriteLog {
 public:
  using Listener = std::function<void(const WriteFailure&)>;
  static WriteLog* getInstance();

  void succeeded(const std::string& path);
  void failed(const std::string& path, int error);
  void setListener(Listener listener) { listener_ = std::move(listener); }
  // How many writes have succeeded so far: where files live in memory until copied out (the
  // browser), a change of it says there is something to copy.
  size_t savedCount() const { return saved_; }
  // Names of the files whose latest write failed, with the reason.
  std::vector<WriteFailure> failing() const;
  // Forgets everything, the listener too (tests).
  void reset();

 private:
  std::set<std::pair<std::string, int>> reported_;
  std::map<std::string, WriteFailure> failing_;  // by path
  Listener listener_;
  size_t saved_ = 0;
};

}  // namespace engine
