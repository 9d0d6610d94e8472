#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// The step of a write that failed: the replacement itself, keeping an unreadable file aside
// before it, the size check that keeps the game from writing what it would not read back, or
// none of its own: another file of its change could not be written, so none was.
enum class WriteStep { Replace, KeepAside, Size, Companion };

// A failed write of one of the game's files: the file's name, errno and what it means.
struct WriteFailure {
  std::string file;
  int error = 0;
  std::string reason;
};

// What became of the game's files. A failure is logged and traced as "save-failed" once per
// file and cause, and handed to the listener (the game tells the player) unless it only went
// with another file's; every later change simply tries again. At exit, the files whose latest write failed are what the session would
// lose. A file found unreadable is handed to its own listener.
class WriteLog {
 public:
  using Listener = std::function<void(const WriteFailure&)>;
  using UnreadableListener = std::function<void(const std::string& file)>;
  static WriteLog* getInstance();

  void succeeded(const std::string& path);
  void failed(const std::string& path, int error, WriteStep step = WriteStep::Replace);
  // An unreadable file was kept aside under another name before it was replaced.
  void keptAside(const std::string& path, const std::string& keptAs);
  // A file the game reads could not be read; it is kept aside at its first replacement.
  void foundUnreadable(const std::string& path);
  void setListener(Listener listener) { listener_ = std::move(listener); }
  // How many writes have succeeded so far: where files live in memory until copied out (the
  // browser), a change of it says there is something to copy.
  size_t savedCount() const { return saved_; }
  void setUnreadableListener(UnreadableListener listener) { unreadableListener_ = std::move(listener); }
  // Names of the files whose latest write failed, with the reason.
  std::vector<WriteFailure> failing() const;
  bool isFailing(const std::string& path) const { return failing_.count(path) > 0; }
  // Forgets everything, the listeners too (tests).
  void reset();

 private:
  std::set<std::tuple<std::string, int, WriteStep>> reported_;
  std::map<std::string, WriteFailure> failing_;  // by path
  Listener listener_;
  size_t saved_ = 0;
  UnreadableListener unreadableListener_;
};

}  // namespace engine
