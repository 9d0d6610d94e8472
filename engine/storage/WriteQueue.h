#pragma once
#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/WriteLog.h"

namespace engine {

// Every replacement of a file of the writable folder goes through here, in the order asked. Each
// write is atomic (writeFileAtomically); the writes of one WriteGroup reach the disk together
// through the change journal (ChangeJournal.h). Once the thread is started, the writing and its
// flushes to disk happen on a thread of its own, so that no frame waits for the disk: it takes
// the writes queued in order, and what is queued while it is busy is written in one change, so
// the disk always holds the files as they were at one moment of the run. Before the thread is
// started (tests, tools) each write is done at once on the caller's thread.
class WriteQueue {
 public:
  static WriteQueue* getInstance();
  ~WriteQueue();

  void startThread();
  // Writes what is queued, ends the thread and delivers the results; writes are done at once again.
  void stopThread();

  // Replaces the file at `path` with `bytes`: with the other writes of the open WriteGroup when
  // there is one, else alone. Bytes over the save file limit are refused (EFBIG), so the game
  // never writes a file it would refuse to read back; so is the rest of their change.
  void write(const std::string& path, std::string bytes);
  // Whether `bytes` are within that limit: a caller that asks before it changes anything can
  // refuse the whole change up front instead of leaving the rest of it to be written later.
  static bool withinLimit(const std::string& bytes);
  // The file now at `path` could not be read: the first write that replaces it keeps it aside as
  // "<path>.broken-N" first, and fails, leaving it, when it cannot. Told to the WriteLog.
  void keepAsideBeforeReplacing(const std::string& path);

  // Hands what became of the writes done since the last call to the WriteLog, on the caller's
  // thread (the frame loop calls it every frame; without the thread it happens at once).
  void deliverResults();
  // Waits until every write asked for is on disk, then delivers the results.
  void drain();

 private:
  friend class WriteGroup;
  using Files = std::map<std::string, std::string>;  // path → bytes
  struct Outcome {
    explicit Outcome(std::string file, int failure = 0) : path(std::move(file)), error(failure) {}
    std::string path;
    int error = 0;  // 0: written
    WriteStep step = WriteStep::Replace;
    std::string keptAs;  // where the unreadable file went
  };
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
  };

  WriteQueue() = default;
  void submit(Files files);
  void run();
  // Writes the files, each folder's in one change; on whichever thread writes.
  std::vector<Outcome> apply(Files files);
  std::vector<Outcome> applyInFolder(const std::string& folder, Files files);
  // The whole change refused for `fault`: the other files fail for going with it.
  static std::vector<Outcome> refused(const Files& files, const Outcome& fault,
                                      const std::map<std::string, std::string>& keptAs = {});
  // False, with the outcome's error set, when an unreadable file at `path` must stay and could not
  // be kept aside.
  bool keptAsideIfUnreadable(const std::string& path, Outcome& outcome);
  void record(std::vector<Outcome> outcomes);

  std::mutex mutex_;  // guards what follows, up to the group
  std::condition_variable wake_, idle_;
  std::deque<Files> queue_;
  std::vector<Outcome> done_;
  std::map<std::string, Identity> unreadable_;
  bool busy_ = false, stopping_ = false;
  std::thread thread_;

  Files group_;  // the caller's thread only
  int groupDepth_ = 0;
};

// The writes made while it lives reach the disk together, whole or not at all; groups nest, the
// outermost one writes.
class WriteGroup {
 public:
  WriteGroup() { ++WriteQueue::getInstance()->groupDepth_; }
  ~WriteGroup();
  WriteGroup(const WriteGroup&) = delete;
  WriteGroup& operator=(const WriteGroup&) = delete;
};

}  // namespace engine
