#include "engine/storage/WriteQueue.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/Limits.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/ChangeJournal.h"

namespace engine {

namespace {

std::string folderOf(const std::string& path) { return path.substr(0, path.find_last_of('/') + 1); }

}  // namespace

WriteQueue* WriteQueue::getInstance() {
  static WriteQueue queue;
  return &queue;
}

WriteQueue::~WriteQueue() {
  // At the end of the process: what is queued is still written, but nobody is left to be told.
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void WriteQueue::startThread() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A page built without threads: the files live in memory until the page copies them out, so
  // writing them on the frame costs no wait for a disk.
  return;
#endif
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread(&WriteQueue::run, this);
}

void WriteQueue::stopThread() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    stopping_ = false;
  }
  deliverResults();
}

bool WriteQueue::withinLimit(const std::string& bytes) { return bytes.size() <= limits::kMaxSaveFileBytes; }

void WriteQueue::write(const std::string& path, std::string bytes) {
  if (groupDepth_ > 0) {
    group_[path] = std::move(bytes);
    return;
  }
  submit({{path, std::move(bytes)}});
}

WriteGroup::~WriteGroup() {
  WriteQueue* queue = WriteQueue::getInstance();
  if (--queue->groupDepth_ > 0) return;
  WriteQueue::Files files;
  files.swap(queue->group_);
  queue->submit(std::move(files));
}

void WriteQueue::keepAsideBeforeReplacing(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) {
    std::lock_guard<std::mutex> lock(mutex_);
    unreadable_[path] = Identity{info.st_dev, info.st_ino};
  }
  WriteLog::getInstance()->foundUnreadable(path);
}

void WriteQueue::submit(Files files) {
  if (files.empty()) return;
  if (!thread_.joinable()) {
    record(apply(std::move(files)));
    deliverResults();
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(files));
  }
  wake_.notify_one();
}

void WriteQueue::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !queue_.empty() || stopping_; });
    if (queue_.empty()) return;
    // Whatever waited is written as one change: the files go from the state before the first
    // write straight to the state after the last.
    Files merged;
    for (Files& files : queue_) {
      for (auto& file : files) merged[file.first] = std::move(file.second);
    }
    queue_.clear();
    busy_ = true;
    lock.unlock();
    std::vector<Outcome> outcomes = apply(std::move(merged));
    lock.lock();
    done_.insert(done_.end(), outcomes.begin(), outcomes.end());
    busy_ = false;
    idle_.notify_all();
  }
}

void WriteQueue::record(std::vector<Outcome> outcomes) {
  std::lock_guard<std::mutex> lock(mutex_);
  done_.insert(done_.end(), outcomes.begin(), outcomes.end());
}

void WriteQueue::deliverResults() {
  std::vector<Outcome> outcomes;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    outcomes.swap(done_);
  }
  WriteLog* writeLog = WriteLog::getInstance();
  for (const Outcome& outcome : outcomes) {
    if (!outcome.keptAs.empty()) writeLog->keptAside(outcome.path, outcome.keptAs);
    if (outcome.error) {
      writeLog->failed(outcome.path, outcome.error, outcome.step);
    } else {
      writeLog->succeeded(outcome.path);
    }
  }
}

void WriteQueue::drain() {
  if (thread_.joinable()) {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }
  deliverResults();
}

std::vector<WriteQueue::Outcome> WriteQueue::apply(Files files) {
  std::vector<Outcome> outcomes;
  std::map<std::string, Files> byFolder;
  for (auto& file : files) {
    if (file.first.empty() || file.first.back() == '/') {
      outcomes.push_back(Outcome(file.first, ENOENT));  // no writable folder
    } else {
      byFolder[folderOf(file.first)].insert(std::move(file));
    }
  }
  for (auto& folder : byFolder) {
    std::vector<Outcome> done = applyInFolder(folder.first, std::move(folder.second));
    outcomes.insert(outcomes.end(), done.begin(), done.end());
  }
  return outcomes;
}

std::vector<WriteQueue::Outcome> WriteQueue::applyInFolder(const std::string& folder, Files files) {
  // What may not be written at all is settled first, before the journal promises it; a change
  // one file of which may not be written is not written at all.
  for (const auto& file : files) {
    if (withinLimit(file.second)) continue;
    Outcome fault(file.first, EFBIG);
    fault.step = WriteStep::Size;
    return refused(files, fault);
  }
  std::map<std::string, std::string> keptAs;  // the unreadable files kept aside, by path
  for (const auto& file : files) {
    Outcome fault(file.first);
    if (!keptAsideIfUnreadable(file.first, fault)) return refused(files, fault, keptAs);
    keptAs[file.first] = fault.keptAs;
  }
  std::vector<Outcome> outcomes;
  std::string journal = folder + kJournalName;
  bool journaled = files.size() > 1;
  if (journaled) {
    std::vector<JournalFile> entries;
    for (const auto& file : files) entries.push_back({file.first.substr(folder.size()), file.second});
    int error = 0;
    if (!writeFileAtomically(journal, journalText(entries), &error)) {
      for (const auto& file : files) {
        Outcome failed(file.first, error);
        failed.keptAs = keptAs[file.first];
        outcomes.push_back(failed);
      }
      return outcomes;
    }
  }
  for (const auto& file : files) {
    Outcome outcome(file.first);
    outcome.keptAs = keptAs[file.first];
    writeFileAtomically(file.first, file.second, &outcome.error);
    outcomes.push_back(outcome);
  }
  if (journaled) {
    // Removed even when a file failed: completed at a later start, it would undo what this run
    // writes after it.
    ::unlink(journal.c_str());
    syncFolderOf(journal);
  }
  return outcomes;
}

std::vector<WriteQueue::Outcome> WriteQueue::refused(const Files& files, const Outcome& fault,
                                                     const std::map<std::string, std::string>& keptAs) {
  std::vector<Outcome> outcomes = {fault};
  for (const auto& file : files) {
    if (file.first == fault.path) continue;
    Outcome companion(file.first, ECANCELED);
    companion.step = WriteStep::Companion;
    auto kept = keptAs.find(file.first);
    if (kept != keptAs.end()) companion.keptAs = kept->second;
    outcomes.push_back(companion);
  }
  return outcomes;
}

bool WriteQueue::keptAsideIfUnreadable(const std::string& path, Outcome& outcome) {
  Identity found;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = unreadable_.find(path);
    if (it == unreadable_.end()) return true;
    found = it->second;
  }
  // Only the file that was found unreadable: one put there since is not ours to move.
  struct stat info {};
  bool same = ::lstat(path.c_str(), &info) == 0 && info.st_dev == found.device && info.st_ino == found.inode;
  int error = 0;
  if (same && !keepAside(path, outcome.keptAs, error)) {
    outcome.error = error;
    outcome.step = WriteStep::KeepAside;
    return false;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  unreadable_.erase(path);
  return true;
}

}  // namespace engine
